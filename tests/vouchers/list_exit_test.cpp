/*
 * Checks what leaving a voucher list does to a month: six tables are copied into BAK under the
 * data folder, then their uutien marks are blanked unless a workstation catalog is present. Each
 * test builds its own VoucherMonth, runs the exit with a ScriptedPrompter that keeps the notes and
 * boxes, and reads the tables back by column. The last test drives the copy step alone, twice.
 */
#include "vouchers/list_exit.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scripted_prompter.h"
#include "support/voucher_month.h"
#include "vouchers/voucher_notes.h"

namespace quvel::vouchers {
namespace {

using data::VoucherKind;
using testing::ScriptedPrompter;
using testing::VoucherMonth;

// Both mark tests loop over these names, so a table left out here is no longer checked for its
// copy or its marks.
const char* const kSix[] = {"CT", "CTCT", "TK", "KHDM", "HDDV", "HDDR"};

// Puts at least one 002 mark in each table of kSix; with an empty table the loop that expects
// blanks would pass without comparing anything.
void markEverything(VoucherMonth& month) {
    month.addVoucher(VoucherKind::PT, "0001", "20240310", {{"uutien", "002"}});
    month.addLine(VoucherKind::PT, "0001", {{"uutien", "002"}});
    month.addInvoice(VoucherKind::PT, "0001", {{"uutien", "002"}});
    month.addInvoice(VoucherKind::PC, "0001", {{"uutien", "002"}});
    month.add("KHDM", {{{"makh", "KH01"}, {"uutien", "002"}}});
    month.add("TK", {{{"sotk", "9999"}, {"uutien", "002"}}});
}

// One marked row is enough, and a column without rows gives false.
bool hasMark(const std::vector<std::string>& marks) {
    for (const auto& mark : marks)
        if (mark == "002") return true;
    return false;
}

TEST(ListExitTest, CopiesTheSixTablesThenBlanksTheMarksOfAStandaloneMachine) {
    VoucherMonth month;
    markEverything(month);
    std::filesystem::remove_all(month.dataFolder() / "BAK");  // made when missing
    ScriptedPrompter prompter;
    ASSERT_TRUE(finishVoucherList(month.dataFolder(), month.period(), prompter).isOk());

    ASSERT_EQ(prompter.notes().size(), 1u);
    EXPECT_EQ(prompter.notes()[0].text, shell::backupNote());
    EXPECT_EQ(prompter.notes()[0].mode, 400);
    EXPECT_EQ(prompter.notes()[0].timeoutMs, 1000);
    EXPECT_TRUE(prompter.boxes().empty());
    const auto backup = month.dataFolder() / "BAK";
    for (const char* family : kSix) {
        SCOPED_TRACE(family);
        // The copy still holding 002 while the live table is blank proves the order: blanking
        // first would have lost the marks in both places.
        EXPECT_TRUE(hasMark(month.column(family, "uutien", backup)));
        for (const auto& mark : month.column(family, "uutien")) EXPECT_EQ(mark, "   ");
    }
}

TEST(ListExitTest, LeavesTheMarksWhenTheWorkstationCatalogIsThere) {
    VoucherMonth month;
    markEverything(month);
    month.addWorkstationCatalog();
    ScriptedPrompter prompter;
    ASSERT_TRUE(finishVoucherList(month.dataFolder(), month.period(), prompter).isOk());
    for (const char* family : kSix) EXPECT_TRUE(hasMark(month.column(family, "uutien"))) << family;
}

TEST(ListExitTest, AFailedCopyIsReported) {
    VoucherMonth month;
    std::filesystem::remove_all(month.dataFolder() / "BAK");
    // A plain file takes the name BAK, so no folder can be made there. The temporary stream closes
    // at the end of the statement, before the exit runs.
    std::ofstream(month.dataFolder() / "BAK") << "not a folder";
    ScriptedPrompter prompter;
    Status status = finishVoucherList(month.dataFolder(), month.period(), prompter);
    EXPECT_FALSE(status.isOk());
    ASSERT_EQ(prompter.boxes().size(), 1u);
    EXPECT_NE(prompter.boxes()[0].text.find("BAK"), std::string::npos) << prompter.boxes()[0].text;
}

TEST(ListExitTest, ASecondExitReplacesTheFirstCopies) {
    VoucherMonth month;
    ASSERT_TRUE(
        shell::backupMonthTables(month.dataFolder(), month.period(), backedUpTables()).isOk());
    month.addVoucher(VoucherKind::BN, "0004");
    ASSERT_TRUE(
        shell::backupMonthTables(month.dataFolder(), month.period(), backedUpTables()).isOk());
    // The first copy was taken before voucher 0004 existed. Exactly one row shows that the second
    // copy neither kept the old file nor appended to it.
    EXPECT_EQ(month.column("CT", "sophieubn", month.dataFolder() / "BAK"),
              (std::vector<std::string>{"0004"}));
}

}  // namespace
}  // namespace quvel::vouchers
