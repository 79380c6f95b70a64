// The cash and bank books as programs: the default account, tutk written, SOQUY and its export
// copy, the bank book's names, an account the chart lacks, nothing to show, and a failed copy.
#include "books/cash_books.h"

#include <gtest/gtest.h>

#include <fstream>

#include "books/book_fixture.h"
#include "platform/text/literal.h"

namespace quvel::books {
namespace {

using data::VoucherKind;
using testing::BookDataSet;

// The order here fixes the positions the tests read by number: 1 is loaict, 4 sophieubc and 10
// tonlk. Moving a name silently shifts those checks and both expected rows.
const std::vector<std::string> kSoquyFields = {
    "sotk", "loaict", "sophieut", "sophieuc", "sophieubc", "sophieubn", "ngay",
    "stno", "stco",   "tondk",    "tonlk",    "lydo",      "tieude"};

// Voucher PC 0002 debits 1121 and credits 1111, so the one line belongs to both books. Cash goes
// 1000 + 300 + 30 - 400 = 930, and the bank goes 5000 + 400 + 70 = 5470. The tests below rely on
// these sums, so a new line on either account changes their expected figures.
void sample(BookDataSet& set) {
    set.setOpening("1111", "1000", "0");
    set.setOpening("1121", "5000", "0");
    set.line(VoucherKind::PT, "0001", 5, "1111", "131", "300",
             {{"makh", "KH01"}, {"diengiai", "Thu no"}});
    set.line(VoucherKind::PT, "0001", 5, "1111", "3331", "30");
    set.line(VoucherKind::PC, "0002", 6, "1121", "1111", "400", {{"diengiai", "Nop tien"}});
    set.line(VoucherKind::BC, "0001", 6, "1121", "131", "70");
}

TEST(CashBookProgram, BooksTheCashAccountVoucherByVoucherAndExportsSoquy) {
    BookDataSet set;
    sample(set);
    // The answer has to be in place before the program starts, because so_quy opens its dialog
    // during the call.
    set.service.then<ledger::ChitietSoquy>(testing::acceptAsIs<ledger::ChitietSoquy>);
    ASSERT_TRUE(so_quy(set.context, set.reports, set.service));

    ASSERT_EQ(set.service.openedAs<ledger::ChitietSoquy>().size(), 1u);
    EXPECT_EQ(set.service.openedAs<ledger::ChitietSoquy>()[0].sotk1, "1111");
    EXPECT_EQ(set.service.openedAs<ledger::ChitietSoquy>()[0].bcnt1, "K");
    EXPECT_EQ(set.service.openedAs<ledger::ChitietSoquy>()[0].bcnt2, "C");
    EXPECT_EQ(set.setting("tutk"), "1111");

    const std::string title = text::vni("Thaùng ") + "03/2024";
    // The two lines of PT 0001 become one row of 330 with the first line's text. tondk repeats the
    // opening 1000 on both rows, while tonlk runs on: 1000 + 330 = 1330, then 1330 - 400 = 930.
    // The customer code follows the text in brackets, which stay empty when the line has none.
    const std::vector<std::vector<std::string>> expected = {
        {"1111", "PT", "0001", "", "", "", "20240305", "330", "0", "1000", "1330", "Thu no (KH01)",
         title},
        {"1111", "PC", "", "0002", "", "", "20240306", "0", "400", "1000", "930", "Nop tien ()",
         title},
    };
    EXPECT_EQ(set.rows(set.workFile("SOQUY"), kSoquyFields), expected);
    // SOCAI_CT counts posting lines where SOQUY counts vouchers: two lines of PT 0001 and one of
    // PC 0002 touch 1111, which makes 3. The BC line does not touch the account.
    EXPECT_EQ(set.rows(set.workFile("SOCAI_CT"), {"sotk"}).size(), 3u);

    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "soquy");
    EXPECT_EQ(set.reports.shown()[0].mode, report::ShowMode::PreviewThenPrint);
    const auto copy = table::resolveTableFile(set.exportFolder(), "soquy.dbf");
    EXPECT_EQ(copy.parent_path(), set.session.droot / "drive_d" / "qv2007" / "vs_quvel" / "ddata1");
    EXPECT_EQ(set.rows(copy, kSoquyFields), expected);
    // The frame gets one call with true and then one with false. The tests of a missing account, a
    // cancel and a failed copy expect the same pair, so an early return must not skip the second
    // call.
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(set.prompter.boxes().empty());
}

TEST(BankBookProgram, BooksTheBankAccountAndExportsItAsSotiengoi) {
    BookDataSet set;
    sample(set);
    // These two switches are the reverse of the K and C the cash dialog opened with, and they lead
    // to the report name ending in _NT.
    set.service.then<ledger::ChitietSoquy>([](ledger::ChitietSoquy& v) {
        v.bcnt1 = "C";
        v.bcnt2 = "K";
        v.btv = true;
    });
    ASSERT_TRUE(so_tiengoi(set.context, set.reports, set.service));
    EXPECT_EQ(set.service.openedAs<ledger::ChitietSoquy>()[0].sotk1, "1121");
    EXPECT_EQ(set.setting("tutk"), "1121");
    const auto rows = set.rows(set.workFile("SOQUY"), kSoquyFields);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][1], "PC");  // the cash payment comes first on its day
    // The voucher is of kind PC, yet its number stands in sophieubc, because here it brings money
    // into 1121. In the cash book the same voucher fills sophieuc.
    EXPECT_EQ(rows[0][4], "0002");
    EXPECT_EQ(rows[1][1], "BC");
    EXPECT_EQ(rows[1][4], "0001");
    // The balance carries over the day's first row: 5000 + 400 = 5400, then 5400 + 70 = 5470.
    EXPECT_EQ(rows[1][10], "5470");
    EXPECT_EQ(set.reports.shown()[0].name, "sotiengoi_NT");
    const auto copy = table::resolveTableFile(set.exportFolder(), "sotiengoi.dbf");
    EXPECT_EQ(set.rows(copy, kSoquyFields), rows);
    // Both books fill the work table SOQUY, but the bank book's copy has its own file name, so it
    // must not leave or replace a soquy.dbf.
    EXPECT_FALSE(table::tableExists(set.exportFolder(), "soquy.dbf"));
}

TEST(CashBookProgram, AnAccountTheChartLacksIsSaidAfterTutkWasWritten) {
    BookDataSet set;
    sample(set);
    set.service.then<ledger::ChitietSoquy>([](ledger::ChitietSoquy& v) {
        v.sotk1 = "999";
        v.btv = true;
    });
    // An unknown account is told to the user in a box, but the run still counts as successful.
    ASSERT_TRUE(so_quy(set.context, set.reports, set.service));
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_EQ(set.prompter.boxes()[0].text, text::vni("Taøi khoaûn khoâng toàn taïi!"));
    // The setting already holds the rejected account, so the write comes before the look into the
    // chart. Swapping the two steps would break this line.
    EXPECT_EQ(set.setting("tutk"), "999");
    EXPECT_TRUE(set.reports.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(set.exportFolder()));
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
}

TEST(CashBookProgram, NothingToShowIsSaidAndSoquyKeepsThePreviousRun) {
    BookDataSet set;
    sample(set);
    set.service.then<ledger::ChitietSoquy>(testing::acceptAsIs<ledger::ChitietSoquy>);
    ASSERT_TRUE(so_quy(set.context, set.reports, set.service));
    const auto before = set.rows(set.workFile("SOQUY"), kSoquyFields);
    // The first run made this folder. Removing it lets the last check prove that the second run
    // makes no copy.
    std::filesystem::remove_all(set.exportFolder());

    // Account 1113 has no opening and no line in the sample. It gets the no-data message instead
    // of the one for an unknown account, so it passes the chart check and fails later.
    set.service.then<ledger::ChitietSoquy>([](ledger::ChitietSoquy& v) {
        v.sotk1 = "1113";
        v.btv = true;
    });
    ASSERT_TRUE(so_quy(set.context, set.reports, set.service));
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_EQ(set.prompter.boxes()[0].text, text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!"));
    // The two work tables part ways here: SOCAI_CT is emptied for the new account, while SOQUY is
    // left as the earlier run filled it. SOQUY therefore cannot be taken to match the last account
    // asked for.
    EXPECT_EQ(set.rows(set.workFile("SOQUY"), kSoquyFields), before);
    EXPECT_TRUE(set.rows(set.workFile("SOCAI_CT"), {"sotk"}).empty());
    // The count covers both runs, and the one report is the first run's.
    EXPECT_EQ(set.reports.shown().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(set.exportFolder()));
}

TEST(CashBookProgram, CancelAndAnEmptyAccountWriteNothing) {
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "empty account");
        BookDataSet set;
        sample(set);
        // A value that differs from the default 1111 shows whether the program wrote the setting
        // at all.
        set.setSetting("tutk", "511");
        set.service.then<ledger::ChitietSoquy>([cancel](ledger::ChitietSoquy& v) {
            // Three blanks count as an empty account. Unlike the unknown 999, a blank one is not
            // written to tutk and brings up no box.
            if (!cancel) v.sotk1 = "   ";
            v.btv = !cancel;
        });
        ASSERT_TRUE(so_quy(set.context, set.reports, set.service));
        EXPECT_EQ(set.setting("tutk"), "511");
        EXPECT_TRUE(set.reports.shown().empty());
        EXPECT_TRUE(set.prompter.boxes().empty());
        EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
    }
}

// Our rule, as the list reports: a copy that cannot be made is said and fails the run.
TEST(CashBookProgram, AFailedExportCopyIsReported) {
    BookDataSet set;
    sample(set);
    // A plain file takes the place of a folder on the export path, so ddata1 cannot be created
    // below it. Just the parent folders are made beforehand.
    const auto blocker = set.session.droot / "drive_d" / "qv2007" / "vs_quvel";
    std::filesystem::create_directories(blocker.parent_path());
    // The unnamed stream closes at the end of the statement, so the file is on disk before the
    // program runs.
    std::ofstream(blocker) << "a file where the folder should be";
    set.service.then<ledger::ChitietSoquy>(testing::acceptAsIs<ledger::ChitietSoquy>);
    const Status outcome = so_quy(set.context, set.reports, set.service);
    EXPECT_FALSE(outcome);
    // The report is shown although the run fails, so the copy's failure does not hold the report
    // back.
    EXPECT_EQ(set.reports.shown().size(), 1u);
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    // Searching backwards from position 0 matches at the start or not at all, so this tests the
    // prefix and leaves the rest of the message open.
    EXPECT_EQ(set.prompter.boxes()[0].text.rfind(
                  testing::vni("Không chép được bảng in vào thư mục xuất: "), 0),
              0u)
        << set.prompter.boxes()[0].text;
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace quvel::books
