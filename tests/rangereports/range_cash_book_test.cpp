// The cash and bank book over a range of months: the month walk over values (a table of cases:
// an opening alone, nothing at all, a voucher on both sides, a transfer under a parent, the
// re-keyed sort codes of a bank account, figures that sum to 0, each month's own opening, an
// account a chart lacks), and so_quy_nt itself over small months made in code: its tables, the
// layout each pair of switches picks, the empty book still printed and copied, the missing
// account, its refusals, its registration and its page with the PDF read back.
#include "rangereports/range_cash_book.h"

#include <gtest/gtest.h>

#include <map>

#include "ledger/cash_book.h"
#include "platform/report/page_dump.h"
#include "platform/text/compare.h"
#include "rangereports/range_journal_fixture.h"
#include "rangereports/range_journal_programs.h"

namespace quvel::rangereports {
namespace {

namespace fs = std::filesystem;
using data::Period;
using ledger::BookAccount;
using ledger::BookLine;
using text::Decimal;

constexpr Period kJan{1, 2024}, kFeb{2, 2024};

BookAccount account(const char* sotk, bool parent, int sdno = 0, int sdco = 0) {
    BookAccount a;
    a.sotk = sotk;
    a.tentk = std::string("Tai khoan ") + sotk;
    a.parent = parent;
    a.opening.no = Decimal(sdno);
    a.opening.co = Decimal(sdco);
    return a;
}

// The day always falls in January 2024, even for lines that a test puts in February's tables.
// Debit and credit get the same amount.
BookLine line(const char* kind, const char* sapxep, const char* soct, int day, const char* tkno,
              const char* tkco, int amount) {
    BookLine l;
    l.loaict = kind;
    l.sapxep = sapxep;
    l.soct = soct;
    l.ngayct = Date(2024, 1, day);
    l.tkno = tkno;
    l.tkco = tkco;
    l.stno = l.stco = Decimal(amount);
    l.diengiai = std::string("Dong ") + soct;
    return l;
}

// The charts: 111 over 1111 and 1112, 112 over 1121, and the counter accounts.
std::vector<BookAccount> chart(int cashOpening = 0) {
    // Only the opening of 1111 can vary, while 1121 always opens at 900. The parents 111 and 112
    // have no opening of their own, so a book asked for a parent has to gather its figures from
    // the accounts below it.
    return {account("111", true),        account("1111", false, cashOpening),
            account("1112", false),      account("112", true),
            account("1121", false, 900), account("331", false),
            account("511", false),       account("642", false)};
}

// "loaict sophieut sophieuc day | stno stco | tondk tonlk | thang" for a SOQUY row.
std::string shown(const ledger::CashBookRow& row) {
    // Blank parts become "-" so that a row without a voucher keeps its columns: an opening of 500
    // alone reads "- - - - | 0 0 | 500 500 | 01/2024".
    std::string day = row.ngay.isBlank() ? "-" : std::to_string(row.ngay.day());
    return (row.loaict.empty() ? "-" : row.loaict) + " " +
           (row.sophieut.empty() ? "-" : row.sophieut) + " " +
           (row.sophieuc.empty() ? "-" : row.sophieuc) + " " + day + " | " + row.stno.toFixed(0) +
           " " + row.stco.toFixed(0) + " | " + row.tondk.toFixed(0) + " " + row.tonlk.toFixed(0) +
           " | " + row.thang;
}

// Month tables held in memory for the month walk to read. The reader captures this object, so it
// must outlive the walk. Months are found by their number alone, the year being ignored, and one
// that was never filled gives an error, not an empty month.
struct Months {
    std::map<int, ledger::BookPeriod> byMonth;
    ledger::BookMonthReader reader() const {
        return [this](Period month) -> Result<ledger::BookPeriod> {
            auto found = byMonth.find(month.month);
            if (found == byMonth.end()) return Status::error("no tables for the month");
            return found->second;
        };
    }
};

// One run of the walk over January: the account asked for, the chart and lines it reads, and the
// expected rows in the form that shown() writes.
struct BookCase {
    const char* name;
    const char* account;
    std::vector<BookAccount> january;
    std::vector<BookLine> lines;
    std::vector<std::string> rows;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const BookCase& c, std::ostream* out) { *out << c.name; }

class CashBookCases : public ::testing::TestWithParam<BookCase> {};

TEST_P(CashBookCases, GiveTheMonthsRows) {
    Months months;
    months.byMonth[1].accounts = GetParam().january;
    months.byMonth[1].lines = GetParam().lines;
    testing::ScriptedPrompter prompter;
    auto book = ledger::cashBookOverMonths({kJan}, months.reader(), GetParam().account,
                                           ledger::BookCurrency::Local, prompter);
    ASSERT_TRUE(book) << book.message();
    EXPECT_FALSE(book->missingAccount);
    std::vector<std::string> rows;
    for (const auto& row : book->rows) rows.push_back(shown(row));
    EXPECT_EQ(rows, GetParam().rows);
    // The ledger rows are a second result beside the book's rows, and they too must carry the
    // month they were read from.
    for (const auto& row : book->ledgerRows) EXPECT_EQ(row.thang, "01/2024");
}

// In AVoucherOnBothSides two lines of one voucher fold into one row, and 1000 + 300 - 100 gives
// 1200. In the transfer both sides lie under 111, so 50 in and 50 out leave 1000. The bank account
// runs 900, 910, 930, 900, 860, with PC first and PT last although the lines are given the other
// way round. With -100 on an opening of 100 the row is kept and closes on 0. The lambda at the end
// turns each name into part of the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CashBookCases,
    ::testing::Values(
        BookCase{"AnOpeningAlone", "1111", chart(500), {}, {"- - - - | 0 0 | 500 500 | 01/2024"}},
        BookCase{"NeitherOpeningNorLines", "1111", chart(), {}, {}},
        BookCase{"AVoucherOnBothSides",
                 "1111",
                 chart(1000),
                 {line("PT", "03", "0001", 5, "1111", "511", 300),
                  line("PT", "03", "0001", 5, "642", "1111", 100)},
                 {"PT 0001 0001 5 | 300 100 | 1000 1200 | 01/2024"}},
        BookCase{"ATransferUnderTheParent",
                 "111",
                 chart(1000),
                 {line("TH", "07", "0001", 5, "1111", "1112", 50)},
                 {"TH 0001 0001 5 | 50 50 | 1000 1000 | 01/2024"}},
        // A bank account: the cash payment stands first in the day, the receipt last.
        BookCase{
            "CashVouchersReKeyedForABankAccount",
            "112",
            chart(),
            {line("PT", "03", "0004", 5, "1111", "1121", 40),
             line("BN", "06", "0003", 5, "331", "1121", 30),
             line("BC", "05", "0002", 5, "1121", "511", 20),
             line("PC", "04", "0001", 5, "1121", "1111", 10)},
            {"PC 0001 - 5 | 10 0 | 900 910 | 01/2024", "BC 0002 - 5 | 20 0 | 900 930 | 01/2024",
             "BN - 0003 5 | 0 30 | 900 900 | 01/2024", "PT - 0004 5 | 0 40 | 900 860 | 01/2024"}},
        BookCase{
            "CashVouchersKeepTheirCodesForTheCashAccount",
            "111",
            chart(100),
            {line("PC", "04", "0001", 5, "1121", "1111", 10),
             line("PT", "03", "0004", 5, "1111", "1121", 40)},
            {"PT 0004 - 5 | 40 0 | 100 140 | 01/2024", "PC - 0001 5 | 0 10 | 100 130 | 01/2024"}},
        // Our rule: each figure is tested, not their sum.
        BookCase{"FiguresThatSumToZero",
                 "1111",
                 chart(100),
                 {line("PT", "03", "0001", 5, "1111", "511", -100)},
                 {"PT 0001 - 5 | -100 0 | 100 0 | 01/2024"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CashBookOverMonths, ReKeysTheSortCodesOfABankAccountInItsLedgerRows) {
    Months months;
    months.byMonth[1].accounts = chart();
    // The lines are given with codes 04, 03, 05, and the ledger rows are expected in the order 03,
    // 04, 05, that is, by the codes as they were before the change. For the bank account PT then
    // goes from 03 to 07 and PC from 04 to 01, while BC keeps 05. Taken by the new codes, the book
    // puts PC first and PT last.
    months.byMonth[1].lines = {line("PC", "04", "0001", 5, "1121", "1111", 10),
                               line("PT", "03", "0002", 5, "1111", "1121", 40),
                               line("BC", "05", "0003", 5, "1121", "511", 20)};
    testing::ScriptedPrompter prompter;
    auto bank = ledger::cashBookOverMonths({kJan}, months.reader(), "1121",
                                           ledger::BookCurrency::Local, prompter);
    ASSERT_TRUE(bank);
    std::vector<std::string> codes;
    for (const auto& row : bank->ledgerRows) codes.push_back(row.loaict + row.sapxep);
    // In the lines' own order; the book's vouchers are then taken by the codes written.
    EXPECT_EQ(codes, (std::vector<std::string>{"PT07", "PC01", "BC05"}));
    // The same lines asked for the cash account give two rows, since the BC line touches no
    // account under 111. PT and PC keep 03 and 04 here, and tkdu names the account on the other
    // side of the line.
    auto cash = ledger::cashBookOverMonths({kJan}, months.reader(), "111",
                                           ledger::BookCurrency::Local, prompter);
    ASSERT_TRUE(cash);
    ASSERT_EQ(cash->ledgerRows.size(), 2u);
    EXPECT_EQ(cash->ledgerRows[0].loaict + cash->ledgerRows[0].sapxep, "PT03");
    EXPECT_EQ(cash->ledgerRows[0].tkdu, "1121");
    EXPECT_EQ(cash->ledgerRows[1].loaict + cash->ledgerRows[1].sapxep, "PC04");
}

TEST(CashBookOverMonths, EachMonthStartsFromItsOwnOpening) {
    Months months;
    months.byMonth[1].accounts = chart(1000);
    months.byMonth[1].lines = {line("PT", "03", "0001", 5, "1111", "511", 200)};
    // February's chart opens at 5,000 whatever January closed on.
    months.byMonth[2].accounts = chart(5000);
    // This line's date is 3 January, yet its row is expected under 02/2024: the month shown comes
    // from the tables being read, not from the voucher's date.
    months.byMonth[2].lines = {line("PC", "04", "0002", 3, "642", "1111", 100)};
    testing::ScriptedPrompter prompter;
    // January closes on 1000 + 200 = 1200, but February's row starts from 5000 and ends on 4900.
    // Nothing is carried over from one month to the next.
    auto book = ledger::cashBookOverMonths({kJan, kFeb}, months.reader(), "1111",
                                           ledger::BookCurrency::Local, prompter);
    ASSERT_TRUE(book);
    std::vector<std::string> rows;
    for (const auto& row : book->rows) rows.push_back(shown(row));
    EXPECT_EQ(rows, (std::vector<std::string>{"PT 0001 - 5 | 200 0 | 1000 1200 | 01/2024",
                                              "PC - 0002 3 | 0 100 | 5000 4900 | 02/2024"}));
    EXPECT_EQ(book->rows[1].tieude, text::vni("Thaùng 02/2024"));
    // The user is told of the progress once for each month, and within a month the messages go on
    // to the voucher being booked, here ending with PC 0002.
    ASSERT_EQ(prompter.notes().size(), 2u);
    EXPECT_EQ(prompter.notes()[1].text,
              text::vni("Chöông trình ñang laäp soå quõy ñeán thaùng: ") + "02/2024");
    EXPECT_EQ(prompter.progresses()[1]->messages.back(),
              text::vni("Chöông trình ñang laäp soå quyõ tieàn maët: ") + "PC 0002");
}

TEST(CashBookOverMonths, StopsAtTheMonthWhoseChartLacksTheAccount) {
    Months months;
    months.byMonth[1].accounts = chart(1000);
    months.byMonth[2].accounts = {account("511", false)};
    testing::ScriptedPrompter prompter;
    // An account missing from a chart is not an error status. The walk returns normally, names the
    // month in missingAccount and keeps the rows of the months before it, here January's opening
    // of 1000.
    auto book = ledger::cashBookOverMonths({kJan, kFeb}, months.reader(), "1111",
                                           ledger::BookCurrency::Local, prompter);
    ASSERT_TRUE(book);
    ASSERT_TRUE(book->missingAccount);
    EXPECT_EQ(book->missingAccount->month, 2);
    EXPECT_EQ(book->rows.size(), 1u);  // January's opening
}

// Runs so_quy_nt over real table files for January and February 2024. The member dir is declared
// before set because the session is built from it, and that order has to stay.
class SoQuyNtTest : public ::testing::Test {
  protected:
    SoQuyNtTest() : set(testing::rangeJournalSession(dir, kFeb)) {
        testing::makeCompany(data(), kFeb);
        testing::makeEmptyMonth(data(), kJan);
        testing::addRows(data(), "TK", kJan,
                         {testing::chartRow("111", "Tiền mặt", true),
                          testing::chartRow("1111", "Tiền Việt Nam", false, "1000"),
                          testing::chartRow("1388", "Phải thu khác", false),
                          testing::chartRow("511", "Doanh thu bán hàng", false),
                          testing::chartRow("642", "Chi phí quản lý", false)});
        // February opens 1111 at 1300, which is what January closes on: 1000 + 500 - 200. Account
        // 1388 is in both charts but has no opening and no lines, which gives the empty book its
        // case.
        testing::addRows(data(), "TK", kFeb,
                         {testing::chartRow("111", "Tiền mặt", true),
                          testing::chartRow("1111", "Tiền Việt Nam", false, "1300"),
                          testing::chartRow("1388", "Phải thu khác", false),
                          testing::chartRow("511", "Doanh thu bán hàng", false),
                          testing::chartRow("642", "Chi phí quản lý", false)});
        testing::addRows(data(), "CTCT", kJan,
                         {testing::postingLine("PT", "03", "0001", "20240110", "1111", "511", "500",
                                               "KH01", "Thu tiền bán hàng"),
                          testing::postingLine("PC", "04", "0002", "20240112", "642", "1111", "200",
                                               "", "Chi tiếp khách")});
        testing::addRows(data(), "CTCT", kFeb,
                         {testing::postingLine("PC", "04", "0003", "20240203", "642", "1111", "300",
                                               "", "Chi văn phòng phẩm")});
        // The two settings differ on purpose of the checks: tk_thuchi holds the cash account with
        // a trailing blank, while tutk holds 642, so that a run which saved its chosen account
        // there would be noticed.
        EXPECT_TRUE(shell::writeSettings(
            data(), {{"tk_thuchi", std::string("1111 ")}, {"tutk", std::string("642")}}));
    }
    fs::path data() const { return dir / "DDATA1"; }
    Status run() { return so_quy_nt(set.context, set.reports, set.dialogs); }
    // Queues the answers for one run in the order the program asks for them, first the months and
    // then the account with its switches. A test that runs the program again has to call this
    // again.
    void ask(const char* sotk1, const char* bcnt1 = "K", const char* bcnt2 = "C") {
        set.dialogs.then(testing::monthRange("01", "2024", "02", "2024"));
        set.dialogs.then<ledger::ChitietSoquy>(testing::soquyAccount(sotk1, bcnt1, bcnt2));
    }

    testing::TempDir dir;
    testing::ProgramSet set;
};

TEST_F(SoQuyNtTest, BooksEveryMonthFromItsOwnTablesAndCopiesTheBook) {
    ask("1111");
    ASSERT_TRUE(run());
    const auto opened = set.dialogs.openedAs<ledger::ChitietSoquy>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].sotk1, "1111");
    EXPECT_EQ(opened[0].bcnt1, "K");
    EXPECT_EQ(opened[0].bcnt2, "C");
    const auto rows = testing::openTableRows(
        data() / "SOQUY.DBF", {"sotk", "loaict", "sophieut", "sophieuc", "lydo", "stno", "stco",
                               "tondk", "tonlk", "thang"});
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string text;
        for (const auto& value : row) text += text::trimmed(value) + ",";
        lines.push_back(text);
    }
    // The opening column repeats the month's own opening on each of its rows, 1000 twice and then
    // 1300, while the balance moves 1500, 1300, 1000. The reason text ends with the customer code
    // in brackets, and the brackets stay when there is no customer.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"1111,PT,0001,," + testing::vniBytes("Thu tiền bán hàng") +
                                            " (KH01),500,0,1000,1500,01/2024,",
                                        "1111,PC,,0002," + testing::vniBytes("Chi tiếp khách") +
                                            " (),0,200,1000,1300,01/2024,",
                                        "1111,PC,,0003," + testing::vniBytes("Chi văn phòng phẩm") +
                                            " (),0,300,1300,1000,02/2024,"}));
    EXPECT_EQ(testing::openTableRows(data() / "SOCAI_CT.DBF", {"thang"}).size(), 3u);
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "soquy_lt");
    EXPECT_EQ(set.reports.shown()[0].mode, report::ShowMode::PreviewThenPrint);
    EXPECT_EQ(
        testing::openTableRows(table::resolveTableFile(set.exportFolder(), "soquy.dbf"), {"sotk"})
            .size(),
        3u);
    EXPECT_EQ(set.setting("tutk"), "642");  // the chosen account is not kept
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
}

TEST_F(SoQuyNtTest, TheSwitchesPickTheLayout) {
    // With bcnt1 at K the second switch makes no difference. With C it decides between soquy_lt_nt
    // for K and soquy_lt_nt1 for C.
    const struct {
        const char *bcnt1, *bcnt2, *layout;
    } cases[] = {{"K", "C", "soquy_lt"},
                 {"K", "K", "soquy_lt"},
                 {"C", "K", "soquy_lt_nt"},
                 {"C", "C", "soquy_lt_nt1"}};
    for (const auto& c : cases) {
        ask("111", c.bcnt1, c.bcnt2);
        ASSERT_TRUE(run());
        ASSERT_FALSE(set.reports.shown().empty());
        // The report list grows with each pass of the loop, so the last entry is the one that
        // belongs to this case.
        EXPECT_EQ(set.reports.shown().back().name, c.layout) << c.bcnt1 << c.bcnt2;
    }
}

TEST_F(SoQuyNtTest, AnEmptyBookIsStillPrintedAndCopied) {
    // The charts do hold 1388, so this is an empty result and not a missing account: no message
    // box appears, and both the report and the copy are still made.
    ask("1388");
    ASSERT_TRUE(run());
    EXPECT_TRUE(testing::openTableRows(data() / "SOQUY.DBF", {"sotk"}).empty());
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "soquy_lt");
    ASSERT_TRUE(fs::exists(table::resolveTableFile(set.exportFolder(), "soquy.dbf")));
    EXPECT_TRUE(
        testing::openTableRows(table::resolveTableFile(set.exportFolder(), "soquy.dbf"), {"sotk"})
            .empty());
    EXPECT_TRUE(set.prompter.boxes().empty());
}

TEST_F(SoQuyNtTest, AnAccountNoChartHoldsStopsTheRunWithoutReportOrCopy) {
    ask("9999");
    // The run still returns success; the message box is how the user learns of the missing
    // account. SOQUY.DBF can be opened afterwards but holds no rows.
    ASSERT_TRUE(run());
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_EQ(set.prompter.boxes()[0].text, text::vni("Taøi khoaûn khoâng toàn taïi!"));
    EXPECT_TRUE(set.reports.shown().empty());
    EXPECT_FALSE(fs::exists(table::resolveTableFile(set.exportFolder(), "soquy.dbf")));
    EXPECT_TRUE(testing::openTableRows(data() / "SOQUY.DBF", {"sotk"}).empty());
}

TEST_F(SoQuyNtTest, CancelABlankAccountOrABlankSwitchBuildNothing) {
    // A dialog with no answer queued counts as cancelled. The first run is given only the months,
    // so it stops at the account; the next two answer with a blank account and a blank switch. The
    // last has nothing queued and stops at the months, which is why the account dialog was opened
    // three times in four runs.
    set.dialogs.then(testing::monthRange("01", "2024", "02", "2024"));
    ASSERT_TRUE(run());  // chitiet_soquy cancelled
    ask("  ");
    ASSERT_TRUE(run());
    ask("1111", " ");
    ASSERT_TRUE(run());
    ASSERT_TRUE(run());  // the range cancelled: the account is not asked
    EXPECT_EQ(set.dialogs.openedAs<ledger::ChitietSoquy>().size(), 3u);
    EXPECT_TRUE(set.reports.shown().empty());
    EXPECT_FALSE(fs::exists(data() / "SOQUY.DBF"));
    EXPECT_TRUE(set.prompter.boxes().empty());
}

TEST_F(SoQuyNtTest, IsRegisteredWithBothDialogsVariables) {
    shell::ProgramHost host(set.context, set.reports, set.dialogs);
    registerRangeJournalPrograms(host);
    const auto* runnable = set.registry.runnable("so_quy_nt");
    ASSERT_NE(runnable, nullptr);
    // The order is part of the check: the four variables of the month range come first, then the
    // three of the account dialog, as the program asks for them.
    EXPECT_EQ(runnable->fields,
              (std::vector<std::string>{"th1", "nm1", "th2", "nm2", "sotk1", "bcnt1", "bcnt2"}));
    ask("111");
    // Running through the registry entry uses the same queued answers as a direct call. Asking for
    // the parent 111 finds the three vouchers posted on 1111.
    ASSERT_TRUE(runnable->run());
    EXPECT_EQ(testing::openTableRows(data() / "SOQUY.DBF", {"sotk"}).size(), 3u);
}

TEST_F(SoQuyNtTest, ThePageReadsAsKeptAndItsPdfReadsBackInVietnamese) {
    ask("111");
    ASSERT_TRUE(run());
    const report::ComposedReport pages = testing::composeShown(set, data() / "SOQUY.DBF");
    testing::expectText(
        testing::sourceDir() / "tests" / "rangereports" / "expected" / "soquy_lt_page1.txt",
        report::dumpPages(pages));
    // The page layout has been compared by this point, so a machine without pdftotext loses just
    // the PDF half, though the test is then reported as skipped.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The words are looked for in Unicode although the tables hold VNI bytes, so this also covers
    // the conversion on the way to the PDF. Each phrase only has to occur somewhere in the text;
    // its position is not checked.
    const std::string text = testing::pdfText(pages, data());
    for (const char* word :
         {"SỔ QUỸ NHIỀU THÁNG", "Từ tháng 01/2024 -> 02/2024", "Tiền mặt", "Tháng:", "01/2024",
          "02/2024", "Số tồn đầu kỳ", "Thu tiền bán hàng", "Chi văn phòng phẩm", "Trang 1"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace quvel::rangereports
