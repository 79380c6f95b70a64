// The general journal over a range of months: the row rules on one voucher each (a table of
// cases), the walk's blank rows, labels and last voucher over months read from values, and
// so_nkc_nt itself over small months made in code: its tables, its report, its export copies,
// its refusals, its registration, its menu bar and its page with the PDF read back.
#include "rangereports/range_journal.h"

#include <gtest/gtest.h>

#include <map>

#include "data/journal_tables.h"
#include "ledger/journal_month.h"
#include "platform/report/page_dump.h"
#include "platform/text/compare.h"
#include "rangereports/range_journal_fixture.h"
#include "rangereports/range_journal_programs.h"
#include "shell/menu/menu_rows.h"

namespace quvel::rangereports {
namespace {

namespace fs = std::filesystem;
using data::Period;
using ledger::JournalLine;
using testing::postingLine;

constexpr Period kJan{1, 2024}, kFeb{2, 2024}, kMar{3, 2024};

// Builds one posting of January 2024 in memory. The month is fixed, so a test that puts the line
// into another month's table keeps a January date on it, and only the table it sits in decides its
// month.
JournalLine line(const char* kind, const char* soct, int day, const char* tkno, const char* tkco,
                 int amount, const char* makh = "", const char* text = "",
                 const char* sapxep = "") {
    JournalLine l;
    l.loaict = kind;
    l.soct = soct;
    // An empty sort code falls back on the kind: "PT" gets "03" and every other kind "04". Pass a
    // code only where a test needs two vouchers that differ in nothing else.
    l.sapxep = *sapxep ? sapxep : (std::string(kind) == "PT" ? "03" : "04");
    l.ngayct = Date(2024, 1, day);
    l.tkno = tkno;
    l.tkco = tkco;
    // One amount goes on both sides, so each posting balances by itself and any voucher built from
    // such lines must balance too.
    l.stno = l.stco = text::Decimal(amount);
    l.makh = makh;
    l.diengiai = text;
    return l;
}

// The chart supplies the account names the expected rows show. Account 9999 is left out on
// purpose, because one case below relies on it being unknown; adding it here would change that
// case's expected text.
const std::vector<ledger::JournalAccount> kChart = {
    {"111", "Tien mat"},           {"1111", "Tien Viet Nam"}, {"112", "Tien gui"},
    {"133", "Thue duoc khau tru"}, {"3331", "Thue phai nop"}, {"511", "Doanh thu"},
    {"641", "Chi phi ban hang"},   {"642", "Chi phi quan ly"}};

// "soct day loaict | taikhoan | stno | stco | diengiai" for a row; "-" for the blank row.
std::string shown(const ledger::JournalRow& row) {
    // Only a row equal to a default one in every field counts as blank. A continuation row has no
    // number, date or kind but still carries an account, so it is written out in full.
    if (row == ledger::JournalRow{}) return "-";
    std::string head = row.soct;
    // Number, date and kind are added only when present. A continuation row therefore has an empty
    // head and its text starts with a space, which is why many expected strings begin with " | ".
    if (!row.ngayct.isBlank()) head += " " + std::to_string(row.ngayct.day());
    if (!row.loaict.empty()) head += " " + row.loaict;
    return head + " | " + row.taikhoan + " | " + row.stno.toFixed(0) + " | " + row.stco.toFixed(0) +
           " | " + row.diengiai;
}

// Stands in for the tables on disk: each entry holds one month's chart and lines. The reader keeps
// a pointer to this object, so the object must outlive every reader taken from it.
struct Months {
    std::map<int, ledger::JournalMonth> byMonth;
    ledger::JournalMonthReader reader() const {
        return [this](Period month) -> Result<ledger::JournalMonth> {
            // The lookup uses the month number alone and ignores the year, so one Months value
            // cannot hold the same month of two years.
            auto found = byMonth.find(month.month);
            // A month that was never entered is an error, while a month entered with no lines is a
            // valid empty one. The tests below depend on that difference.
            if (found == byMonth.end()) return Status::error("no tables for the month");
            return found->second;
        };
    }
};

Result<ledger::MonthsJournal> walk(const Months& months, std::vector<Period> range,
                                   Prompter& prompter) {
    return ledger::journalOverMonths(range, months.reader(), prompter);
}

struct RuleCase {
    const char* name;
    std::vector<JournalLine> voucher;
    std::vector<std::string> rows;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class JournalRowRules : public ::testing::TestWithParam<RuleCase> {};

// Each case walks a single month holding a single voucher, so no blank separator row can appear
// and the row list is exactly what that voucher produces.
TEST_P(JournalRowRules, LayOutTheVoucher) {
    Months months;
    months.byMonth[1] = {kChart, GetParam().voucher};
    testing::ScriptedPrompter prompter;
    auto journal = walk(months, {kJan}, prompter);
    ASSERT_TRUE(journal) << journal.message();
    std::vector<std::string> rows;
    for (const auto& row : journal->rows) {
        rows.push_back(shown(row.row));
        EXPECT_EQ(row.thang, "01/2024");
    }
    EXPECT_EQ(rows, GetParam().rows);
    // Every voucher prints balanced.
    text::Decimal debit, credit;
    for (const auto& row : journal->rows) {
        debit += row.row.stno;
        credit += row.row.stco;
    }
    // Checked apart from the expected texts, so a new case whose rows were typed in unbalanced
    // fails here as well. In TwoDebitsOneCredit the debits 100 and 1000 meet the one credit of
    // 1100.
    EXPECT_EQ(debit.toFixed(0), credit.toFixed(0));
}

// Lines are given out of account order and come back sorted: 133 before 642, 3331 before 511. When
// one side has a single account its amounts are added into one row, 1000 + 100 = 1100, and the
// customer shown is that of the line sorted first, KH01 or KH03. With several accounts on both
// sides no total is formed; each line becomes its own debit and credit pair and the number, date
// and kind are repeated.
INSTANTIATE_TEST_SUITE_P(
    Cases, JournalRowRules,
    ::testing::Values(
        RuleCase{"OneDebitOneCredit",
                 {line("PC", "0001", 5, "642", "111", 500, "KH01", "Mua giay")},
                 {"0001 5 PC | 642 | 500 | 0 | Mua giay", " | 111 | 0 | 500 | Tien mat (KH01)"}},
        RuleCase{"TwoDebitsOneCredit",
                 {line("PC", "0002", 6, "642", "111", 1000, "KH02", "Chi phi"),
                  line("PC", "0002", 6, "133", "111", 100, "KH01", "Thue")},
                 {"0002 6 PC | 133 | 100 | 0 | Thue", " | 642 | 1000 | 0 | Chi phi",
                  " | 111 | 0 | 1100 | Tien mat (KH01)"}},
        RuleCase{"OneDebitTwoCredits",
                 {line("PT", "0003", 7, "111", "511", 1000, "KH02", "Ban hang"),
                  line("PT", "0003", 7, "111", "3331", 100, "KH03", "Thue dau ra")},
                 {"0003 7 PT | 111 | 1100 | 0 | Tien mat (KH03)", " | 3331 | 0 | 100 | Thue dau ra",
                  " | 511 | 0 | 1000 | Ban hang"}},
        RuleCase{"SeveralDebitsAndCredits",
                 {line("PC", "0004", 8, "642", "112", 200, "", "Quan ly"),
                  line("PC", "0004", 8, "641", "111", 300, "", "Ban hang")},
                 {"0004 8 PC | 641 | 300 | 0 | Ban hang", " | 111 | 0 | 300 | Tien mat",
                  "0004 8 PC | 642 | 200 | 0 | Quan ly", " | 112 | 0 | 200 | Tien gui"}},
        RuleCase{"AOneCharacterCustomerCodeAddsNoSuffix",
                 {line("PC", "0005", 9, "642", "111", 70, "K", "Tiep khach")},
                 {"0005 9 PC | 642 | 70 | 0 | Tiep khach", " | 111 | 0 | 70 | Tien mat"}},
        // Our rule, as the month's journal: the row keeps its account and amount, so the
        // voucher still prints balanced; only the name is blank.
        RuleCase{"ACreditAccountMissingFromTheChart",
                 {line("PC", "0006", 10, "642", "9999", 80, "", "Chi khac")},
                 {"0006 10 PC | 642 | 80 | 0 | Chi khac", " | 9999 | 0 | 80 | "}}),
    [](const auto& info) { return std::string(info.param.name); });

// January gives its vouchers in the wrong order, so the walk must sort them: code "03" (b) comes
// out before "07" (a). The blank row stands only between those two; none follows January's last
// voucher, and the empty February adds no row at all.
TEST(JournalOverMonths, VouchersOfAMonthAreSeparatedButMonthsFollowEachOther) {
    Months months;
    // Equal number, kind and date but different sort codes: two vouchers.
    months.byMonth[1] = {kChart,
                         {line("PT", "0001", 5, "111", "511", 10, "", "a", "07"),
                          line("PT", "0001", 5, "111", "511", 20, "", "b", "03")}};
    // An empty month must neither stop the walk nor leave a row, yet it still gets its note, as
    // the check on the second note shows.
    months.byMonth[2] = {kChart, {}};
    // Every line of a month's own table is the month's, whatever its date says.
    months.byMonth[3] = {kChart, {line("PC", "0009", 2, "642", "111", 30, "", "c")}};
    testing::ScriptedPrompter prompter;
    auto journal = walk(months, {kJan, kFeb, kMar}, prompter);
    ASSERT_TRUE(journal) << journal.message();
    std::vector<std::string> rows;
    for (const auto& row : journal->rows) rows.push_back(row.thang + " " + shown(row.row));
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "01/2024 0001 5 PT | 111 | 20 | 0 | b",
                        "01/2024  | 511 | 0 | 20 | Doanh thu",
                        "01/2024 -",
                        "01/2024 0001 5 PT | 111 | 10 | 0 | a",
                        "01/2024  | 511 | 0 | 10 | Doanh thu",
                        "03/2024 0009 2 PC | 642 | 30 | 0 | c",
                        "03/2024  | 111 | 0 | 30 | Tien mat",
                    }));
    // The flat list: every line once, in the journal's order, with its month and the range.
    ASSERT_EQ(journal->lines.size(), 3u);
    // The flat list follows the sorted order, not the order of input, so the line with sort code
    // "03" is first.
    EXPECT_EQ(journal->lines[0].line.diengiai, "b");
    EXPECT_EQ(journal->lines[0].thang, "01/2024");
    EXPECT_EQ(journal->lines[2].thang, "03/2024");
    // The range text is the same on every line, from the first month asked for to the last,
    // whichever month the line belongs to.
    for (const auto& flat : journal->lines) EXPECT_EQ(flat.tuthang, "01/2024->03/2024");
    // SO_NKC1 and SO_NKC2 keep the last voucher of the last month.
    ASSERT_EQ(journal->last.rows.size(), 2u);
    EXPECT_EQ(journal->last.rows[0].taikhoan, "642");
    ASSERT_EQ(journal->last.lines.size(), 1u);
    EXPECT_EQ(journal->last.lines[0].line.soct, "0009");

    // One note before each month; one progress step per voucher.
    ASSERT_EQ(prompter.notes().size(), 3u);
    EXPECT_EQ(prompter.notes()[1].text,
              text::vni("Chöông trình ñang toång hôïp soá lieäu ñeán thaùng: ") + "02/2024");
    EXPECT_EQ(prompter.notes()[1].timeoutMs, 1000);
    EXPECT_EQ(prompter.notes()[1].x, 205);
    EXPECT_EQ(prompter.notes()[1].y, 160);
    ASSERT_EQ(prompter.progresses().size(), 3u);
    // The upper bound of 2 matches January's two vouchers. The last message names the voucher
    // handled last, and the progress must be closed by the time the walk returns.
    EXPECT_EQ(prompter.progresses()[0]->upper, 2);
    EXPECT_EQ(prompter.progresses()[0]->messages.back(),
              text::vni("Chöông trình ñang laäp soå nhaät kyù chung: ") + "PT 0001");
    EXPECT_FALSE(prompter.progresses()[0]->open);
}

TEST(JournalOverMonths, TakesEveryLineOfTheMonthABlankDateFirst) {
    Months months;
    JournalLine undated = line("TH", "0002", 1, "642", "111", 7, "", "undated");
    // With the date cleared, only the blank date can bring this line to the front: the sort codes
    // are both "04", and its kind TH, its number 0002 and its place in the input all come after
    // those of PC 0001.
    undated.ngayct = Date();
    months.byMonth[1] = {kChart, {line("PC", "0001", 3, "642", "111", 5, "", "dated"), undated}};
    testing::ScriptedPrompter prompter;
    auto journal = walk(months, {kJan}, prompter);
    ASSERT_TRUE(journal) << journal.message();
    ASSERT_EQ(journal->lines.size(), 2u);
    EXPECT_EQ(journal->lines[0].line.diengiai, "undated");
    // Two vouchers of two rows each and one blank row between them make 5.
    EXPECT_EQ(journal->rows.size(), 5u);
}

// January can be read and February cannot. The whole result is then an error carrying the reader's
// message, so a caller never gets January's rows as if they were the full range.
TEST(JournalOverMonths, AMonthThatCannotBeReadStopsTheWalk) {
    Months months;
    months.byMonth[1] = {kChart, {line("PC", "0001", 5, "642", "111", 5)}};
    testing::ScriptedPrompter prompter;
    auto journal = walk(months, {kJan, kFeb}, prompter);
    ASSERT_FALSE(journal);
    EXPECT_NE(journal.message().find("no tables"), std::string::npos);
}

class SoNkcNtTest : public ::testing::Test {
  protected:
    // The member dir must be ready before set is built from it. The session stands in February,
    // and January is added as a second month so that a range can cover both.
    SoNkcNtTest() : set(testing::rangeJournalSession(dir, kFeb)) {
        testing::makeCompany(data(), kFeb);
        testing::makeEmptyMonth(data(), kJan);
        // Each month has its own chart table and the walk reads a month's names from that month,
        // so both need the accounts.
        for (Period month : {kJan, kFeb})
            testing::addRows(data(), "TK", month,
                             {testing::chartRow("111", "Tiền mặt", true),
                              testing::chartRow("1111", "Tiền Việt Nam", false),
                              testing::chartRow("511", "Doanh thu bán hàng", false),
                              testing::chartRow("642", "Chi phí quản lý", false)});
        // Lines dated after January's closing day stand in February's table.
        testing::addRows(data(), "CTCT", kJan,
                         {postingLine("PT", "03", "0001", "20240110", "1111", "511", "1000", "KH01",
                                      "Thu tiền bán hàng"),
                          postingLine("PC", "04", "0002", "20240112", "642", "1111", "300", "",
                                      "Chi tiếp khách")});
        testing::addRows(data(), "CTCT", kFeb,
                         {postingLine("PC", "04", "0003", "20240203", "642", "1111", "200", "",
                                      "Chi văn phòng phẩm")});
    }
    fs::path data() const { return dir / "DDATA1"; }
    // Success here does not mean a report was made: a cancelled dialog, a refused range and an
    // empty range all return success too. Tests must look at the tables, the message boxes and the
    // reports shown.
    Status run() { return so_nkc_nt(set.context, set.reports, set.dialogs); }

    // Keep dir declared before set. Members are constructed in declaration order and destroyed in
    // reverse, so the folder exists before the session uses it and is destroyed after it.
    testing::TempDir dir;
    testing::ProgramSet set;
};

TEST_F(SoNkcNtTest, WalksEveryMonthsOwnTablesIntoTheJournalAndTheFlatList) {
    set.dialogs.then(testing::monthRange("01", "2024", "02", "2024"));
    ASSERT_TRUE(run());
    const auto rows = testing::openTableRows(
        data() / "SO_NKC.DBF", {"soct", "loaict", "taikhoan", "stno", "stco", "thang"});
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string text;
        // Character fields in a DBF table are padded with spaces to their width, so values are
        // trimmed before comparing. The comma after every value keeps empty fields visible.
        for (const auto& value : row) text += text::trimmed(value) + ",";
        lines.push_back(text);
    }
    // On a voucher row the unused side reads 0, but on the blank separator row both amounts read
    // back empty. Only the month is filled there.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "0001,PT,1111,1000,0,01/2024,", ",,511,0,1000,01/2024,",
                         ",,,,,01/2024,",  // the blank row between two vouchers of January
                         "0002,PC,642,300,0,01/2024,", ",,1111,0,300,01/2024,",
                         "0003,PC,642,200,0,02/2024,", ",,1111,0,200,02/2024,"}));
    EXPECT_EQ(testing::openTableRows(data() / "SO_NKC_XLS.DBF", {"soct", "thang", "tuthang"}),
              (std::vector<std::vector<std::string>>{{"0001", "01/2024", "01/2024->02/2024"},
                                                     {"0002", "01/2024", "01/2024->02/2024"},
                                                     {"0003", "02/2024", "01/2024->02/2024"}}));
    // SO_NKC2 holds the posting lines of the last voucher and SO_NKC1 the rows laid out from them:
    // one line for 0003, two rows for its accounts 642 and 1111.
    EXPECT_EQ(testing::openTableRows(data() / "SO_NKC2.DBF", {"soct"}),
              (std::vector<std::vector<std::string>>{{"0003"}}));
    EXPECT_EQ(testing::openTableRows(data() / "SO_NKC1.DBF", {"taikhoan"}),
              (std::vector<std::vector<std::string>>{{"642"}, {"1111"}}));

    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "so_nkc_nt");
    EXPECT_EQ(set.reports.shown()[0].mode, report::ShowMode::PreviewThenPrint);
    const std::string* title = set.reports.shown()[0].parameters.find("kybc");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(*title, text::vni("Töø thaùng 01/2024 -> 02/2024"));
    // The export copy has every row of the journal, the blank one included: 2 + 1 + 2 for January
    // and 2 for February make 7. The flat copy has one row per posting, so 3.
    EXPECT_EQ(
        testing::openTableRows(table::resolveTableFile(set.exportFolder(), "so_nkc.dbf"), {"thang"})
            .size(),
        7u);
    EXPECT_EQ(testing::openTableRows(table::resolveTableFile(set.exportFolder(), "so_nkc_xls.dbf"),
                                     {"soct"})
                  .size(),
              3u);
    // Exactly one call with true and then one with false is expected, so a path that returned
    // without the second call would fail here.
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
    // The setting holds the first month alone, unlike the table column of the same name, which
    // holds the whole range.
    EXPECT_EQ(set.setting("tuthang"), "01/2024");
    EXPECT_FALSE(fs::exists(data() / "CTCTTH.DBF"));  // no month-range work table
}

TEST_F(SoNkcNtTest, AnEmptyRangeSaysSoAndStillCopiesTheEmptiedTables) {
    set.dialogs.then(testing::monthRange("01", "2024", "01", "2024"));
    ASSERT_TRUE(run());
    // The first run has to leave rows behind, 2 + 1 + 2 for January, or finding the tables empty
    // after the second run would prove nothing.
    ASSERT_EQ(testing::openTableRows(data() / "SO_NKC.DBF", {"soct"}).size(), 5u);
    // Now a range whose month holds no line.
    testing::makeEmptyMonth(data(), {12, 2023});
    set.dialogs.then(testing::monthRange("12", "2023", "12", "2023"));
    ASSERT_TRUE(run());
    EXPECT_TRUE(testing::openTableRows(data() / "SO_NKC.DBF", {"soct"}).empty());
    EXPECT_TRUE(
        testing::openTableRows(table::resolveTableFile(set.exportFolder(), "so_nkc.dbf"), {"soct"})
            .empty());
    EXPECT_TRUE(testing::openTableRows(
                    table::resolveTableFile(set.exportFolder(), "so_nkc_xls.dbf"), {"soct"})
                    .empty());
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_EQ(set.prompter.boxes()[0].text, text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!"));
    EXPECT_EQ(set.reports.shown().size(), 1u);  // the first run's only
    // SO_NKC2 keeps the last voucher the first run laid out.
    EXPECT_EQ(testing::openTableRows(data() / "SO_NKC2.DBF", {"soct"}).size(), 1u);
}

TEST_F(SoNkcNtTest, CancelOrARefusedRangeBuildsAndCopiesNothing) {
    // No answer has been queued for the dialog, and that counts as Cancel.
    ASSERT_TRUE(run());  // Cancel
    set.dialogs.then(testing::monthRange("02", "2024", "01", "2024"));
    ASSERT_TRUE(run());
    // This range is in the right order and is refused all the same, so comparing the two ends is
    // not the only check made.
    set.dialogs.then(testing::monthRange("11", "2023", "01", "2024"));
    ASSERT_TRUE(run());
    // Three runs leave two boxes: one for each refused range and none for the cancelled dialog.
    EXPECT_EQ(set.prompter.boxes().size(), 2u);
    EXPECT_FALSE(fs::exists(data() / "SO_NKC.DBF"));
    EXPECT_FALSE(fs::exists(table::resolveTableFile(set.exportFolder(), "so_nkc.dbf")));
    EXPECT_TRUE(set.reports.shown().empty());
}

TEST_F(SoNkcNtTest, IsRegisteredWithTheMonthRangesVariables) {
    shell::ProgramHost host(set.context, set.reports, set.dialogs);
    registerRangeJournalPrograms(host);
    const auto* runnable = set.registry.runnable("so_nkc_nt");
    ASSERT_NE(runnable, nullptr);
    EXPECT_EQ(runnable->fields, (std::vector<std::string>{"th1", "nm1", "th2", "nm2"}));
    set.dialogs.then(testing::monthRange("02", "2024", "02", "2024"));
    ASSERT_TRUE(runnable->run());
    // Running through the registry does the real work: February alone has one posting, 0003.
    EXPECT_EQ(testing::openTableRows(data() / "SO_NKC_XLS.DBF", {"soct"}).size(), 1u);
}

TEST(InstalledMenu, RunsTheJournalAndTheCashBookOverARangeFromTheRangePad) {
    auto rows =
        shell::readMenuRows(testing::sourceDir() / "resources" / "data" / shell::kMenuSource);
    ASSERT_TRUE(rows) << rows.message();
    const auto padOf = [&](const char* command) {
        for (const auto& row : *rows)
            if (row.procedure == command) return row.padnum;
        return 0;
    };
    // The lookup gives 0 for a command it does not find. Without this check, commands missing from
    // the menu would all yield 0 and the comparisons below would pass.
    ASSERT_NE(padOf("DO bang_cdps_nt"), 0);
    EXPECT_EQ(padOf("DO so_nkc_nt"), padOf("DO bang_cdps_nt"));
    EXPECT_EQ(padOf("DO so_quy_nt"), padOf("DO bang_cdps_nt"));
}

TEST_F(SoNkcNtTest, ThePageReadsAsKeptAndItsPdfReadsBackInVietnamese) {
    set.dialogs.then(testing::monthRange("01", "2024", "02", "2024"));
    ASSERT_TRUE(run());
    const report::ComposedReport pages = testing::composeShown(set, data() / "SO_NKC.DBF");
    // The text dump is compared before the PDF tool is looked for, so the page layout is still
    // tested on machines where the rest is skipped.
    testing::expectText(
        testing::sourceDir() / "tests" / "rangereports" / "expected" / "so_nkc_nt_page1.txt",
        report::dumpPages(pages));
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = testing::pdfText(pages, data());
    for (const char* word : {"SỔ NHẬT KÝ CHUNG NHIỀU THÁNG", "Từ tháng 01/2024 -> 02/2024",
                             "Tháng:", "01/2024", "02/2024", "Thu tiền bán hàng",
                             "Doanh thu bán hàng (KH01)", "Chi văn phòng phẩm", "Trang 1"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace quvel::rangereports
