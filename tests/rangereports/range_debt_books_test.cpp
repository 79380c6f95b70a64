// chitiet_cn_nt and tonghop_cn_nt over three small months made in code (figures worked out by
// hand): the customer's opening at the start of the range and its lines of every month on the
// exact settings account, the one-sided closing, the line on the account's both sides, the line
// on a sub-account left out, the customer missing from KHTH named after the book, the summary's
// mark and title, its export copy, the layouts, the refusals, the registration and the receivable
// detail book's PDF.
#include "rangereports/range_debt_books.h"

#include <gtest/gtest.h>

#include "data/book_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "rangereports/range_book_fixture.h"
#include "rangereports/range_report_programs.h"
#include "shell/program_host.h"
#include "shell/reports/range_settings.h"

namespace quvel::rangereports {
namespace {

namespace fs = std::filesystem;
using data::Period;
using testing::addRows;
using testing::chartRow;
using testing::customerRow;
using testing::customers;
using testing::monthRange;
using testing::postingLine;
using testing::rowsOf;

// Runs the detail and summary customer debt books over January to March 2024 and compares the
// tables they leave with hand-computed rows. The fixture seeds the tables and queues the
// month-range answer; a test then queues the customer dialog's answer, calls detail() or
// summary(), and reads the result back. The detail rows come from work() and the summary rows from
// CONGNO.DBF. The dialog script, shown reports, message boxes and saved settings live in the
// shared set, so a test that runs a book twice sees both runs there.
constexpr Period kJan{1, 2024}, kFeb{2, 2024}, kMar{3, 2024};

// GoogleTest builds a new fixture object for each test, so the constructor's seeding and queued
// answer start over each time. Changing a seeded amount shifts the expected rows of several tests
// at once.
class RangeDebtBooksTest : public ::testing::Test, public testing::RangeBookMonths {
  protected:
    RangeDebtBooksTest() {
        // Account 1311 stands beside 131 so that matching by prefix instead of by the exact
        // account would change the figures.
        for (Period month : {kJan, kFeb, kMar})
            addRows(data(), "TK", month,
                    {chartRow("1111", "Tiền Việt Nam", false), chartRow("131", "Phải thu", false),
                     chartRow("1311", "Phải thu khác", false), chartRow("331", "Phải trả", false),
                     chartRow("5111", "Doanh thu", false)});
        // The range opens on January's customers; KH09 stands only on posting lines.
        addRows(data(), "KHDM", kJan,
                {customerRow("KH01", "Công ty An Bình", "100"),
                 customerRow("KH02", "Nhà cung cấp Hòa Phát", "0", "0", "0", "40"),
                 customerRow("KH04", "Cửa hàng Minh Châu", "100"),
                 customerRow("KH05", "Công ty Đông Á", "0", "0", "0", "25")});
        // 300 is January's opening 100 plus voucher 0001's 200. A book that took its opening from
        // a later month of the range would show 300 where the tests expect 100.
        addRows(data(), "KHDM", kFeb, {customerRow("KH01", "Công ty An Bình", "300")});
        // Voucher 0002 clears KH02's credit opening of 40 on account 331. Voucher 0003 posts 77 to
        // 1311; if it were counted under 131, KH01 would close at 227 instead of 150. Voucher 0004
        // belongs to KH09, which has no customer row.
        addRows(data(), "CTCT", kJan,
                {postingLine("HD", "0001", "20240110", "131", "5111", "200", "KH01"),
                 postingLine("PC", "0002", "20240112", "331", "1111", "40", "KH02"),
                 postingLine("BT", "0003", "20240113", "1311", "5111", "77", "KH01"),
                 postingLine("HD", "0004", "20240114", "131", "5111", "9", "KH09")});
        // Voucher 0006 debits and credits 131 for the same customer, so it adds 20 to both
        // turnovers and leaves the balance alone.
        addRows(data(), "CTCT", kFeb,
                {postingLine("PT", "0005", "20240205", "1111", "131", "150", "KH01"),
                 postingLine("BT", "0006", "20240206", "131", "131", "20", "KH01"),
                 postingLine("HD", "0007", "20240207", "131", "5111", "60", "KH05")});
        // KH04 pays 150 against an opening of 100, which pushes its balance over to the credit
        // side by 50.
        addRows(data(), "CTCT", kMar,
                {postingLine("PT", "0008", "20240301", "1111", "131", "150", "KH04")});
        // Answers the month dialog, which comes before the customer dialog, so a test that runs
        // one book queues just the customer answer.
        set.dialogs.then(monthRange("01", "2024", "03", "2024"));
    }
    Status detail() { return chitiet_cn_nt(set.context, set.reports, set.dialogs); }
    Status summary() { return tonghop_cn_nt(set.context, set.reports, set.dialogs); }
    // The summary's table sits in the data folder under a fixed name, so a second run meets the
    // table left by the first.
    fs::path congno() const { return data() / "CONGNO.DBF"; }
};

TEST_F(RangeDebtBooksTest, EachCustomerOpensAtTheRangesStartAndClosesOnOneSide) {
    // The range has to reach KH09 for its line to be considered at all; the ranges ending at KH05
    // leave that customer out.
    set.dialogs.then<ledger::ChitietCnNt>(customers("PHAITHU", "KH01", "KH09"));
    ASSERT_TRUE(detail());
    // Openings stand on a customer's first row and closings on its last. KH01: 100 + 200 - 150 +
    // 20 - 20 = 150 debit. KH04: 100 - 150 = -50, shown as 50 credit. KH05 opens at zero here
    // because its 25 belongs to account 331. An empty column leaves two spaces in the joined text.
    EXPECT_EQ(rowsOf(work(), {"makh", "sotk", "soct", "tkdu", "stno", "stco", "no", "co", "nodk",
                              "codk", "nock", "cock"}),
              (std::vector<std::string>{"KH01 131 0001 5111 200 0 0001  100 0 0 0",
                                        "KH01 131 0005 1111 0 150  0005 0 0 0 0",
                                        "KH01 131 0006 131 20 20 0006 0006 0 0 150 0",
                                        "KH04 131 0008 1111 0 150  0008 100 0 0 50",
                                        "KH05 131 0007 5111 60 0 0007  0 0 60 0"}));
    for (const auto& month : testing::openTableRows(work(), {"thang"})) EXPECT_EQ(month[0], "");
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "chitiet_cn131_nt");
    EXPECT_FALSE(fs::exists(data() / "KQKT.DBF"));  // no posting check
    EXPECT_EQ(set.setting("tumakh"), "KH01");
    EXPECT_EQ(set.setting("denmakh"), "KH09");
    // The line of KH09, in the range but not in KHTH, is named after the book.
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_NE(set.prompter.boxes()[0].text.find("KH09"), std::string::npos);
    // Unlike the summary, the detail book leaves no copy of its table in the export folder.
    EXPECT_FALSE(fs::exists(set.exportFolder() / work().filename()));
}

// KH01 and KH04 lie inside the code range but have neither an opening nor a line on 331, so they
// get no row.
TEST_F(RangeDebtBooksTest, ThePayableBookListsOnlyThePayableAccountsCustomers) {
    set.dialogs.then<ledger::ChitietCnNt>(customers("PHAITRA", "KH01", "KH05"));
    ASSERT_TRUE(detail());
    // KH02 opens at 40 credit and voucher 0002 debits 40, closing at zero. KH05 has no line on
    // 331, yet still gets a row with a blank voucher number to carry its 25 from opening to
    // closing.
    EXPECT_EQ(rowsOf(work(), {"makh", "sotk", "soct", "nodk", "codk", "nock", "cock"}),
              (std::vector<std::string>{"KH02 331 0002 0 40 0 0", "KH05 331  0 25 0 25"}));
    EXPECT_EQ(set.reports.shown()[0].name, "chitiet_cn331_nt");
}

TEST_F(RangeDebtBooksTest, TheDialogOpensOnTheKeptCustomerRange) {
    // The settings must be written before the run, since the dialog takes its starting codes from
    // them when it opens.
    ASSERT_TRUE(shell::writeSettings(
        data(), {{"tumakh", std::string("KH02")}, {"denmakh", std::string("KH04")}}));
    // No customer answer is queued here. Leaving the dialog counts as success, so the status is
    // true although no report is shown.
    ASSERT_TRUE(detail());  // closed by its box
    ASSERT_EQ(set.dialogs.openedAs<ledger::ChitietCnNt>().size(), 1u);
    EXPECT_EQ(text::trimmed(set.dialogs.openedAs<ledger::ChitietCnNt>()[0].makh1), "KH02");
    EXPECT_EQ(text::trimmed(set.dialogs.openedAs<ledger::ChitietCnNt>()[0].makh2), "KH04");
    EXPECT_EQ(set.dialogs.openedAs<ledger::ChitietCnNt>()[0].loaicn1, "PHAITHU");
    EXPECT_TRUE(set.reports.shown().empty());
}

TEST_F(RangeDebtBooksTest, ABlankCodeIsKeptAndABlankOrUnknownKindEndsTheRun) {
    const struct {
        // PHAITRAX begins with a valid kind, so it would slip through if kinds were compared by
        // prefix.
        const char* kind;
        const char* from;
    } cases[] = {{"PHAITHU", " "}, {" ", "KH01"}, {"PHAITRAX", "KH01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.kind + "] [" + c.from + "]");
        set.dialogs.then(monthRange("01", "2024", "03", "2024"));
        set.dialogs.then<ledger::ChitietCnNt>(customers(c.kind, c.from, "KH09"));
        ASSERT_TRUE(detail());
        // The typed start code is saved even when the run ends without a book; for the blank case
        // the expected setting is the empty string.
        EXPECT_EQ(set.setting("tumakh"), text::trimmed(c.from));
        EXPECT_TRUE(set.reports.shown().empty());
        EXPECT_FALSE(fs::exists(work()));
    }
}

TEST_F(RangeDebtBooksTest, TheSummaryMarksTheOtherAccountAndCarriesTheRangesTitle) {
    // A CONGNO made when its title took a month's title only is made again.
    table::RecordLayout narrow = data::debtSummaryLayout();
    for (table::FieldDef& field : narrow.fields)
        if (field.name == "tieude") field.width = 20;
    testing::makeTable(congno(), narrow, {{{"makh", "OLD"}}});
    set.dialogs.then<ledger::ChitietCnNt>(customers("PHAITHU", "KH01", "KH05"));
    ASSERT_TRUE(summary());
    // KH01's turnovers include both sides of voucher 0006: 200 + 20 = 220 debit and 150 + 20 = 170
    // credit, so 100 + 220 - 170 = 150. KH05 is marked 331 because it also has 25 on that account.
    EXPECT_EQ(
        rowsOf(congno(), {"stt", "makh", "nodk", "codk", "psno", "psco", "nock", "cock", "gc"}),
        (std::vector<std::string>{"1 KH01 100 0 220 170 150 0", "2 KH04 100 0 0 150 0 50",
                                  "3 KH05 0 0 60 0 60 0 331"}));
    for (const auto& title : testing::openTableRows(congno(), {"tieude"}))
        EXPECT_EQ(title[0], text::vni("Töø thaùng 01/2024->03/2024"));
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "tonghop_cn131_nt");
    EXPECT_EQ(rowsOf(set.exportFolder() / congno().filename(), {"makh"}),
              (std::vector<std::string>{"KH01", "KH04", "KH05"}));
    EXPECT_FALSE(testing::composeShown(set, congno()).pages.empty());
}

TEST_F(RangeDebtBooksTest, ThePayableSummaryMarksReceivablesWith131) {
    set.dialogs.then<ledger::ChitietCnNt>(customers("PHAITRA", "KH01", "KH05"));
    ASSERT_TRUE(summary());
    // KH05 keeps its 25 credit without any movement on 331, and its mark is 131 because voucher
    // 0007 leaves it owing 60 there. KH02 has nothing on 131, so its mark stays blank.
    EXPECT_EQ(rowsOf(congno(), {"makh", "codk", "psno", "cock", "gc"}),
              (std::vector<std::string>{"KH02 40 40 0", "KH05 25 0 25 131"}));
    EXPECT_EQ(set.reports.shown()[0].name, "tonghop_cn331_nt");
}

TEST_F(RangeDebtBooksTest, AForeignSummaryOfDomesticCustomersIsEmptyAndKeepsTheOlderCopy) {
    set.dialogs.then<ledger::ChitietCnNt>(customers("PHAITHU", "KH01", "KH05"));
    ASSERT_TRUE(summary());
    ASSERT_TRUE(fs::exists(set.exportFolder() / congno().filename()));
    set.dialogs.then(monthRange("01", "2024", "03", "2024"));
    // The seeded lines carry no foreign amounts, so switching the first currency flag to C leaves
    // nothing to list.
    set.dialogs.then<ledger::ChitietCnNt>(customers("PHAITHU", "KH01", "KH05", "C", "K"));
    ASSERT_TRUE(summary());
    EXPECT_TRUE(rowsOf(congno(), {"makh"}).empty());
    EXPECT_EQ(set.prompter.boxes().back().text,
              text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!"));
    EXPECT_EQ(set.reports.shown().size(), 1u);  // the first run's only
    // An empty result clears CONGNO.DBF but must not overwrite the export copy, which still holds
    // the first run's three customers.
    EXPECT_EQ(rowsOf(set.exportFolder() / congno().filename(), {"makh"}).size(), 3u);
}

TEST_F(RangeDebtBooksTest, TheCurrencySwitchesChooseTheDetailLayout) {
    // With the first switch at C, the kind picks the 131 or 331 family, and the second switch
    // picks between the nt and nt1 layouts.
    const struct {
        const char* kind;
        const char* bcnt1;
        const char* bcnt2;
        const char* layout;
    } cases[] = {{"PHAITHU", "C", "K", "chitiet_cn131nt_nt"},
                 {"PHAITHU", "C", "C", "chitiet_cn131nt1_nt"},
                 {"PHAITRA", "C", "K", "chitiet_cn331nt_nt"},
                 {"PHAITRA", "C", "C", "chitiet_cn331nt1_nt"}};
    // Each pass below queues its own pair of answers, so the constructor's month range is dropped
    // to keep the script in step.
    set.dialogs.script.clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        // A foreign amount on each book's account, so the foreign books have a row.
        testing::Fields line = postingLine("BT", "0009", "20240302", "131", "331", "5", "KH01");
        line.push_back({"stnont", "1"});
        line.push_back({"stcont", "1"});
        addRows(data(), "CTCT", kMar, {line});
        set.dialogs.then(monthRange("01", "2024", "03", "2024"));
        set.dialogs.then<ledger::ChitietCnNt>(customers(c.kind, "KH01", "KH05", c.bcnt1, c.bcnt2));
        ASSERT_TRUE(detail());
        ASSERT_FALSE(set.reports.shown().empty());
        EXPECT_EQ(set.reports.shown().back().name, c.layout);
        EXPECT_FALSE(testing::composeShown(set, work()).pages.empty());  // it composes
    }
}

// Checks the field lists in order, the month dialog's four names before the customer dialog's
// five, then runs the summary through the registry to show that the registered entry reaches the
// real program.
TEST_F(RangeDebtBooksTest, BothBooksAreRegisteredWithTheirDialogsVariables) {
    shell::ProgramHost host(set.context, set.reports, set.dialogs);
    registerRangeBookPrograms(host);
    for (const char* name : {"chitiet_cn_nt", "tonghop_cn_nt"}) {
        const auto* runnable = set.registry.runnable(name);
        ASSERT_NE(runnable, nullptr) << name;
        EXPECT_EQ(runnable->fields, (std::vector<std::string>{"th1", "nm1", "th2", "nm2", "loaicn1",
                                                              "makh1", "makh2", "bcnt1", "bcnt2"}));
    }
    set.dialogs.then<ledger::ChitietCnNt>(customers("PHAITHU", "KH01", "KH05"));
    ASSERT_TRUE(set.registry.runnable("tonghop_cn_nt")->run());
    EXPECT_EQ(rowsOf(congno(), {"makh"}).size(), 3u);
}

TEST_F(RangeDebtBooksTest, TheReceivableDetailBooksPdfReadsBackInVietnamese) {
    set.dialogs.then<ledger::ChitietCnNt>(customers("PHAITHU", "KH01", "KH05"));
    ASSERT_TRUE(detail());
    // Composing comes before the tool check, so this step is still exercised on a machine without
    // pdftotext, where the rest is skipped.
    const report::ComposedReport pages = testing::composeShown(set, work());
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = testing::pdfText(pages, data());
    // The words are written in Unicode, so text left in VNI bytes in the PDF would not match them.
    for (const char* word : {"SỔ CHI TIẾT THANH TOÁN VỚI NGƯỜI MUA", "Từ tháng 01/2024 -> 03/2024",
                             "Công ty An Bình", "Cửa hàng Minh Châu", "KH01", "0005", "131"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace quvel::rangereports
