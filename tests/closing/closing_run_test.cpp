// The closing run and its undo on a month made in code: the closing-day rule with the year, the
// run's vouchers and their stamps and totals, its final note, a repeated run, the families kept
// apart, the undo back to the month as it was, and nothing at all on Cancel.
#include "closing/closing_run.h"

#include <gtest/gtest.h>

#include "closing/closing_dialogs.h"
#include "closing/closing_fixture.h"
#include "closing/closing_texts.h"
#include "closing/closing_undo.h"
#include "platform/text/compare.h"
#include "shell/reports/range_settings.h"

namespace quvel::closing {
namespace {

using data::VoucherKind;
using testing::ClosingMonth;

// The month is the working month within 2024, the year the test passes for each case; fits is the
// answer expected for date with a closing day of 25.
struct DateCase {
    const char* name;
    int month;
    Date date;
    bool fits;
};

class ClosingDateTest : public ::testing::TestWithParam<DateCase> {};

// A day after the closing day counts for the following month: 26 February belongs to March and
// fits, 26 March belongs to April and does not. December is the exception, as 28 December still
// fits month 12. The year of the date itself must be 2024, and a blank date never fits.
TEST_P(ClosingDateTest, TheClosingDayRuleGivesTheMonthAndTheYearMustMatch) {
    const DateCase& c = GetParam();
    EXPECT_EQ(closingDateFits(c.date, {c.month, 2024}, 25), c.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, ClosingDateTest,
    ::testing::Values(DateCase{"PastTheClosingDayOfFebruary", 3, Date(2024, 2, 26), true},
                      DateCase{"PastTheClosingDayOfMarch", 3, Date(2024, 3, 26), false},
                      DateCase{"BeforeTheClosingDay", 3, Date(2024, 3, 25), true},
                      DateCase{"AnotherYear", 3, Date(2023, 3, 15), false},
                      DateCase{"DecemberPastTheClosingDay", 12, Date(2024, 12, 28), true},
                      DateCase{"Blank", 3, Date(), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A small month: revenue with a discount, expenses, other income, and a production cost.
class ClosingRunTest : public ::testing::Test {
  protected:
    // The figures give a profit of 200: revenue 1000 less discount 100, plus other income 50, less
    // expenses 600 and 150. The 400 on 621 counts only when the production cost is chosen, and
    // 511/911 is there as a pair that fits no rule.
    void SetUp() override {
        m.setCatalog({{"154", "621", "Ket chuyen NVL", "GTSX"},
                      {"5111", "5211"},
                      {"5111", "911"},
                      {"711", "911"},
                      {"911", "4212"},
                      {"911", "632"},
                      {"911", "6421"},
                      {"511", "911"}});
        // The accounts are given debit first, then credit, so this one puts 1000 on the credit of
        // 5111.
        m.voucher(VoucherKind::PT, "0001", "1111", "5111", "1000");
        m.voucher(VoucherKind::PK, "0001", "5211", "131", "100");
        m.voucher(VoucherKind::PK, "0002", "632", "1561", "600");
        m.voucher(VoucherKind::PC, "0001", "6421", "1111", "150");
        m.voucher(VoucherKind::PT, "0002", "1111", "711", "50");
        m.voucher(VoucherKind::PK, "0003", "621", "152", "400");
    }

    // The lines of the closing voucher `number` as "tkno/tkco amount", trailing blanks off.
    std::vector<std::string> linesOf(const std::string& number) const {
        // The four columns are read apart and matched by position, so they must list the same rows
        // in the same order. The result keeps the table's order and is empty when no line carries
        // the number.
        std::vector<std::string> lines;
        const auto numbers = m.month.column("CTCT", "sophieuk");
        const auto debit = m.month.column("CTCT", "tkno");
        const auto credit = m.month.column("CTCT", "tkco");
        const auto amount = m.month.column("CTCT", "stno");
        for (size_t i = 0; i < numbers.size(); ++i)
            if (numbers[i] == number)
                lines.push_back(text::trimmed(debit[i]) + "/" + text::trimmed(credit[i]) + " " +
                                text::trimmed(amount[i]));
        return lines;
    }

    ClosingMonth m;
};

TEST_F(ClosingRunTest, TheRunPostsTheMonthsClosingEntries) {
    ASSERT_TRUE(m.run("20240331"));
    // 5111 gives 900 here because the 100 of 5211 was posted to it first. The 50 of 711 shares the
    // voucher, since all income goes under KC01.
    EXPECT_EQ(linesOf("KC01"),
              (std::vector<std::string>{"5111/5211 100", "5111/911 900", "711/911 50"}));
    EXPECT_EQ(linesOf("KC02"), (std::vector<std::string>{"911/632 600", "911/6421 150"}));
    EXPECT_EQ(linesOf("KC03"), std::vector<std::string>{"911/4212 200"});
    EXPECT_TRUE(linesOf("GT01").empty());  // production cost not chosen
    const auto headers = m.month.column("CT", "sophieuk");
    // A voucher has one header however many lines it holds: three lines for KC01 and still a count
    // of 1.
    EXPECT_EQ(std::count(headers.begin(), headers.end(), "KC01"), 1);
    EXPECT_EQ(std::count(headers.begin(), headers.end(), "KC03"), 1);
    EXPECT_EQ(std::count(headers.begin(), headers.end(), "GT01"), 0);
}

TEST_F(ClosingRunTest, GeneratedLinesCarryTheirStampAndHeadersTheirTotal) {
    ASSERT_TRUE(m.run("20240331"));
    const auto numbers = m.month.column("CTCT", "sophieuk");
    const auto soct = m.month.column("CTCT", "soct");
    const auto sapxep = m.month.column("CTCT", "sapxep");
    const auto loaict = m.month.column("CTCT", "loaict");
    const auto ngayct = m.month.column("CTCT", "ngayct");
    int generated = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // Skips the vouchers made in SetUp, which carry plain numbers and dates of their own.
        if (!numbers[i].starts_with("KC")) continue;
        ++generated;
        EXPECT_EQ(soct[i], numbers[i]);
        EXPECT_EQ(sapxep[i], "07");
        EXPECT_EQ(loaict[i], "TH");
        EXPECT_EQ(ngayct[i], "20240331");
    }
    // Three lines of KC01, two of KC02 and one of KC03. Without this count the loop would pass
    // even if no line had been posted.
    EXPECT_EQ(generated, 6);
    const auto headers = m.month.column("CT", "sophieuk");
    const auto sotien = m.month.column("CT", "sotien");
    const auto ngay = m.month.column("CT", "ngay");
    for (size_t i = 0; i < headers.size(); ++i) {
        // The header total is the sum of the voucher's lines: 100 + 900 + 50 = 1050, and for KC02
        // 600 + 150 = 750.
        if (headers[i] == "KC01") EXPECT_EQ(text::trimmed(sotien[i]), "1050");
        if (headers[i] == "KC02") EXPECT_EQ(text::trimmed(sotien[i]), "750");
        if (headers[i] == "KC03") EXPECT_EQ(text::trimmed(sotien[i]), "200");
        if (headers[i].starts_with("KC")) EXPECT_EQ(ngay[i], "20240331");
    }
}

TEST_F(ClosingRunTest, TheFinalNoteCountsTheLinesAndNamesWhatWasLeft) {
    m.voucher(VoucherKind::PK, "0004", "6422", "1111", "30");  // an expense the catalog lacks
    ASSERT_TRUE(m.run("20240331"));
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(m.prompter.notes().empty());
    const auto& note = m.prompter.notes().back();
    EXPECT_EQ(note.mode, 401);
    EXPECT_TRUE(note.text.starts_with(closingDoneNote()));
    EXPECT_NE(note.text.find(ownText("Số dòng đã ghi: 6")), std::string::npos) << note.text;
    // 511 fits no rule and is a parent; 6422 and the production cost's 621 (not chosen) and 152
    // keep a balance; 1111 is not of classes 5 to 9.
    EXPECT_NE(note.text.find(ownText("không theo quy tắc nào: 511/911;")), std::string::npos);
    EXPECT_NE(note.text.find(ownText("tài khoản mẹ: 511/911;")), std::string::npos);
    // The blank before the code and the semicolon after the amount are part of the search, so a
    // longer code or a longer amount cannot match by chance.
    EXPECT_NE(note.text.find(" 6422 30;"), std::string::npos) << note.text;
    EXPECT_NE(note.text.find(" 621 400;"), std::string::npos) << note.text;
    EXPECT_EQ(note.text.find(" 1111 "), std::string::npos);
    // 5111 was emptied by the run, so it must not be listed among the accounts that keep a
    // balance.
    EXPECT_EQ(note.text.find(" 5111 "), std::string::npos);
}

TEST_F(ClosingRunTest, ANegativeLineIsPostedSignedAndNamed) {
    // 5211 now has 100 debit and 130 credit, so its rule gives 100 - 130 = -30, which is posted as
    // it is and not turned round to the other side.
    m.voucher(VoucherKind::PK, "0004", "131", "5211", "130");  // more discount taken back
    ASSERT_TRUE(m.run("20240331"));
    EXPECT_EQ(linesOf("KC01").front(), "5111/5211 -30");
    EXPECT_NE(m.prompter.notes().back().text.find(" 5111/5211 -30;"), std::string::npos);
}

// A repeated run has to take its own earlier vouchers out before it sums the month. If they were
// counted, 5111 would already stand at zero and the second run would post nothing for it.
TEST_F(ClosingRunTest, ASecondRunLeavesTheTablesRowForRowAsTheFirst) {
    ASSERT_TRUE(m.run("20240331"));
    const auto ct = m.rows("CT");
    const auto ctct = m.rows("CTCT");
    ASSERT_TRUE(m.run("20240331"));
    EXPECT_EQ(m.rows("CT"), ct);
    EXPECT_EQ(m.rows("CTCT"), ctct);
}

// The second argument of run switches the business result, the third the production cost, with "C"
// for on and "K" for off. A run replaces the vouchers of its chosen family only, so GT01 outlives
// the second run.
TEST_F(ClosingRunTest, EachFamilyLeavesTheOthersVouchersAlone) {
    ASSERT_TRUE(m.run("20240331", "K", "C"));
    EXPECT_EQ(linesOf("GT01"), std::vector<std::string>{"154/621 400"});
    EXPECT_TRUE(linesOf("KC01").empty());
    ASSERT_TRUE(m.run("20240331", "C", "K"));
    EXPECT_EQ(linesOf("GT01"), std::vector<std::string>{"154/621 400"});
    EXPECT_EQ(linesOf("KC03"), std::vector<std::string>{"911/4212 200"});
}

TEST_F(ClosingRunTest, TheUndoRestoresTheMonthAsBeforeTheRun) {
    const auto ct = m.rows("CT");
    const auto ctct = m.rows("CTCT");
    ASSERT_TRUE(m.run("20240331", "C", "C"));
    ASSERT_TRUE(m.undo("C", "C"));
    EXPECT_EQ(m.rows("CT"), ct);
    EXPECT_EQ(m.rows("CTCT"), ctct);
    EXPECT_EQ(m.prompter.notes().back().text, undoDoneNote());
    EXPECT_EQ(m.prompter.notes().back().mode, 400);
    // Posting again after the undo gives the same vouchers.
    ASSERT_TRUE(m.run("20240331", "C", "C"));
    // Taken after a first undo and run, then compared after another round, so that repeated
    // undoing and posting is shown not to drift.
    const auto again = m.rows("CTCT");
    ASSERT_TRUE(m.undo("C", "C"));
    ASSERT_TRUE(m.run("20240331", "C", "C"));
    EXPECT_EQ(m.rows("CTCT"), again);
}

TEST_F(ClosingRunTest, TheUndoWithTheDefaultSwitchesKeepsTheProductionCost) {
    ASSERT_TRUE(m.run("20240331", "C", "C"));
    // Called without switches, the undo takes the business result only, which is why GT01 is still
    // there although the run had posted both families.
    ASSERT_TRUE(m.undo());
    EXPECT_TRUE(linesOf("KC01").empty());
    EXPECT_EQ(linesOf("GT01"), std::vector<std::string>{"154/621 400"});
}

TEST_F(ClosingRunTest, AVoucherNumberedByHandWithTheReservedLettersGoesToo) {
    // No run comes first: the undo picks vouchers by the letters of their number, so one typed in
    // by hand under KC is removed like a generated one.
    m.voucher(VoucherKind::PK, "KC99", "6421", "1111", "5");
    ASSERT_TRUE(m.undo());
    const auto numbers = m.month.column("CTCT", "sophieuk");
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "KC99"), 0);
}

// Unlike a run with both switches off, which says nothing, an undo that was confirmed with both
// off still answers with a note.
TEST_F(ClosingRunTest, TheUndoWithBothSwitchesOffSaysNothingWasRemoved) {
    ASSERT_TRUE(m.run("20240331"));
    const auto ctct = m.rows("CTCT");
    ASSERT_TRUE(m.undo("K", "K"));
    EXPECT_EQ(m.rows("CTCT"), ctct);
    EXPECT_EQ(m.prompter.notes().back().text, nothingUndoneNote());
}

TEST_F(ClosingRunTest, CancelAndBothSwitchesOffChangeNothingAndSayNothing) {
    // The files are compared as bytes here, not as rows, so even a rewrite that kept the same rows
    // would be noticed.
    const std::string ct = m.bytes("CT"), ctct = m.bytes("CTCT");
    const auto tungay = shell::readSettingDate(m.dataFolder(), "tungay");
    ASSERT_TRUE(closing::thuchien_buttoan_kctd(m.context, m.dialogs));  // no answer: Cancel
    ASSERT_TRUE(m.run("20240331", "K", "K"));
    ASSERT_TRUE(closing::huybo_buttoan_kctd(m.context, m.dialogs));
    EXPECT_EQ(m.bytes("CT"), ct);
    EXPECT_EQ(m.bytes("CTCT"), ctct);
    EXPECT_TRUE(m.prompter.notes().empty());
    EXPECT_TRUE(m.prompter.boxes().empty());
    EXPECT_EQ(shell::readSettingDate(m.dataFolder(), "tungay").value(), tungay.value());
    // The menu went off and came back each time.
    EXPECT_EQ(m.frame.calls, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(ClosingRunTest, ARefusedDateIsRememberedAndNothingElseChanges) {
    const std::string ct = m.bytes("CT"), ctct = m.bytes("CTCT");
    m.month.setClosingDay(25);
    // With a closing day of 25, 26 March already belongs to April, so the run stops before it
    // touches the tables. It still returns success, because a refused date is answered by a note
    // and is not an error.
    ASSERT_TRUE(m.run("20240326"));
    EXPECT_EQ(m.bytes("CT"), ct);
    EXPECT_EQ(m.bytes("CTCT"), ctct);
    ASSERT_EQ(m.prompter.notes().size(), 1u);
    EXPECT_EQ(m.prompter.notes()[0].text, dateOutsideMonthNote());
    EXPECT_EQ(m.prompter.notes()[0].mode, 301);
    EXPECT_EQ(shell::readSettingDate(m.dataFolder(), "tungay").value(), Date(2024, 3, 26));
    // The next run opens on the remembered date.
    ASSERT_TRUE(m.run("20240226"));
    // Shows the date the dialog opened with, which is the refused one and not the one answered in
    // this run.
    EXPECT_EQ(m.dialogs.openedAs<KhoangNgayKc>().back().ngay1, Date(2024, 3, 26));
    EXPECT_FALSE(linesOf("KC01").empty());
}

// A failure planted at each write of the staged tables, and at each move into place, leaves
// the month's tables byte for byte as they were.
class ClosingFaultTest : public ClosingRunTest {
  protected:
    // Plants the fault at write 1, 2, 3 and so on until the change succeeds, which means the
    // number has passed the last write. The number of writes thus need not be known here, but the
    // last round really does change the month.
    void expectUntouched(const std::function<Status(shell::StagingFaults)>& change,
                         const std::vector<std::string_view>& families) {
        std::vector<std::string> before;
        for (auto family : families) before.push_back(m.bytes(family));
        int faults = 0;
        for (int at = 1;; ++at) {
            const Status outcome = change({at, 0});
            if (outcome) break;  // past the last write
            ++faults;
            for (size_t i = 0; i < families.size(); ++i)
                ASSERT_EQ(m.bytes(families[i]), before[i]) << families[i] << " at write " << at;
        }
        // A change that succeeded at once would have tested nothing, so at least three writes must
        // have failed.
        EXPECT_GT(faults, 2);
    }
    // Expects one move for each family. A fault at move 2 is the telling one: the first table is
    // already in place by then and has to be put back.
    void expectMovesTakenBack(const std::function<Status(shell::StagingFaults)>& change,
                              const std::vector<std::string_view>& families) {
        std::vector<std::string> before;
        for (auto family : families) before.push_back(m.bytes(family));
        for (int move = 1; move <= static_cast<int>(families.size()); ++move) {
            EXPECT_FALSE(change({0, move})) << "move " << move;
            for (size_t i = 0; i < families.size(); ++i)
                ASSERT_EQ(m.bytes(families[i]), before[i]) << families[i] << " at move " << move;
        }
    }
};

TEST_F(ClosingFaultTest, TheRunIsAllOrNothing) {
    auto post = [&](shell::StagingFaults faults) {
        return postClosingEntries(m.dataFolder(), {3, 2024}, Date(2024, 3, 31), {true, true},
                                  faults)
            .status();
    };
    // The fault list left empty plants nothing, so this run goes through.
    ASSERT_TRUE(post({}));  // a run to replace, so the next one removes as well as posts
    expectUntouched(post, {"CT", "CTCT"});
    expectMovesTakenBack(post, {"CT", "CTCT"});
}

TEST_F(ClosingFaultTest, TheUndoIsAllOrNothing) {
    ASSERT_TRUE(postClosingEntries(m.dataFolder(), {3, 2024}, Date(2024, 3, 31), {true, true}));
    auto undo = [&](shell::StagingFaults faults) {
        return removeClosingEntries(m.dataFolder(), {3, 2024}, {true, true}, faults);
    };
    // This ends with an undo that succeeds, so the move check after it works on a month without
    // closing vouchers. The undo still has to replace both tables then, or the planted move faults
    // would never be met.
    expectUntouched(undo, {"CT", "CTCT"});
    expectMovesTakenBack(undo, {"CT", "CTCT"});
}

TEST_F(ClosingFaultTest, AFailureIsShownAndReturnedByTheProgram) {
    // Supplies the user's answer to the dialog; with none the program would take it as Cancel and
    // never reach the planted fault.
    m.dialogs.then<KhoangNgayKc>([](KhoangNgayKc& v) {
        v.ngay1 = Date(2024, 3, 31);
        v.btv = true;
    });
    const std::string ctct = m.bytes("CTCT");
    // The third write fails and the second figure, 0, plants no fault in the moves.
    EXPECT_FALSE(thuchien_buttoan_kctd(m.context, m.dialogs, {3, 0}));
    EXPECT_EQ(m.bytes("CTCT"), ctct);
    ASSERT_EQ(m.prompter.boxes().size(), 1u);
    EXPECT_TRUE(m.prompter.notes().empty());
    // The folder the new tables are staged in must be gone after a failure too.
    EXPECT_FALSE(std::filesystem::exists(m.dataFolder() / ".closing"));
}

}  // namespace
}  // namespace quvel::closing
