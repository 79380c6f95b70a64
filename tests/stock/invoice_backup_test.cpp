/*
 * Runs backupInvoiceTables over a test month and checks both what it leaves on disk and what it
 * tells the user through a scripted prompter. The first test fills some tables, backs up and
 * compares the copies in BAK with the month's files, byte for byte and then by column. The second
 * spoils a fresh month before the call and expects one message box besides the failed status.
 */
#include "stock/invoice_backup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shell/month_backup.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedPrompter;
using testing::VoucherMonth;

// HHXK, NKCT and NLDM get rows in the test below; the other three must be copied too, though
// nothing is added to them.
const char* const kSix[] = {"NLDM", "KHDM", "HHXK", "XKCT", "HHNK", "NKCT"};

TEST(InvoiceBackup, ClosingCopiesTheSixInvoiceTablesIntoBak) {
    VoucherMonth month;
    fs::remove_all(month.dataFolder() / "BAK");  // made when missing
    month.add("HHXK", {{{"sophieu", "00001"}}});
    month.add("NKCT", {{{"sophieu", "00004"}, {"masp", "HH01"}}});
    month.add("NLDM", {{{"masp", "HH01"}}});
    ScriptedPrompter prompter;
    ASSERT_TRUE(backupInvoiceTables(month.dataFolder(), month.period(), prompter).isOk());

    ASSERT_EQ(prompter.notes().size(), 1u);
    EXPECT_EQ(prompter.notes()[0].text, shell::backupNote());
    EXPECT_EQ(prompter.notes()[0].mode, 400);
    EXPECT_EQ(prompter.notes()[0].timeoutMs, 1000);
    EXPECT_TRUE(prompter.boxes().empty());
    const fs::path backup = month.dataFolder() / "BAK";
    for (const char* family : kSix) {
        SCOPED_TRACE(family);
        const fs::path copy = backup / month.file(family).filename();
        ASSERT_TRUE(fs::is_regular_file(copy));
        EXPECT_EQ(testing::fileBytes(copy), testing::fileBytes(month.file(family)));
    }
    EXPECT_EQ(month.column("HHXK", "sophieu", backup), std::vector<std::string>{"00001"});
    EXPECT_EQ(month.column("NKCT", "sophieu", backup), std::vector<std::string>{"00004"});
    // Read with its padding: 4 characters and 11 blanks make the 15 of the field.
    EXPECT_EQ(month.column("NLDM", "masp", backup).back(), "HH01" + std::string(11, ' '));
    // The voucher tables are not the invoice programs' to copy.
    EXPECT_FALSE(fs::exists(backup / month.file("CT").filename()));
}

TEST(InvoiceBackup, AFailedCopyIsShownAndReturned) {
    struct Case {
        const char* what;
        void (*spoil)(VoucherMonth&);
        const char* named;  // in the message
    };
    const Case cases[] = {
        {"BAK is a file",
         [](VoucherMonth& month) {
             // The folder has to go first, since a file stream cannot open a path that is a
             // directory; the plain file then keeps BAK from being made.
             fs::remove_all(month.dataFolder() / "BAK");
             std::ofstream(month.dataFolder() / "BAK") << "not a folder";
         },
         "BAK"},
        {"the month has no sales lines",
         [](VoucherMonth& month) { fs::remove(month.file("XKCT")); }, "XKCT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoucherMonth month;
        c.spoil(month);
        ScriptedPrompter prompter;
        const Status status = backupInvoiceTables(month.dataFolder(), month.period(), prompter);
        EXPECT_FALSE(status.isOk());
        // An assertion that ends the test, because boxes()[0] is read next.
        ASSERT_EQ(prompter.boxes().size(), 1u);
        EXPECT_NE(prompter.boxes()[0].text.find(c.named), std::string::npos)
            << prompter.boxes()[0].text;
    }
}

}  // namespace
}  // namespace quvel::stock
