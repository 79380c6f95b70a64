// The payroll reports over a range of months, as the menu runs them, over five months written in
// the test (January to May 2024): a leaver, a joiner in March, two lines in a month, a month of
// all-zero lines, an employee without pay, a line without an employee. In process for the work
// tables, the dialogs, the notes and the refusals; headless for the PDFs read back with
// pdftotext and the export copy. Every figure expected is worked out here from the raw lines.
#include "payroll/pay_range.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "data/payroll_tables.h"
#include "data/period.h"
#include "fixedassets/asset_report_month.h"
#include "payroll/faulty_payroll_month.h"
#include "payroll/payroll_program_host.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"

namespace quvel::payroll {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using testing::has;
// Table text and notes are compared as VNI bytes while the literals here are UTF-8, so a
// Vietnamese literal goes through this before it meets either one. Text read back from a PDF is
// compared as UTF-8 and must not go through it.
std::string vni(std::string_view utf8) { return testing::vniBytes(utf8); }

// An employee as one month's NV holds it (names UTF-8).
struct MonthEmployee {
    // sothanglv is the month's own count of service and grows by one each month: A01 has 10 in
    // January and 14 in May, A03 starts at 1 in March. The history test takes its starting count
    // from an employee's first row here.
    int month;
    const char* manv;
    const char* honv;
    const char* tennv;
    const char* mabophan;
    int sothanglv;
};
// A04 is stored first; A02 leaves after February (its department changes there); A03 joins in
// March and its April row is named otherwise; A05 is never paid.
const std::vector<MonthEmployee> kEmployees = [] {
    // The rows go in month by month, so the first match for a code is its earliest month; the
    // history test's search for the first sothanglv relies on that. A04 before A01 makes the
    // stored order differ from code order, which the expected tables then show to be sorted.
    std::vector<MonthEmployee> rows;
    for (int m = 1; m <= 5; ++m) {
        rows.push_back({m, "A04", "Phạm Thị", "Dung", "02", 4 + m});
        rows.push_back({m, "A01", "Nguyễn Văn", "An", "01", 9 + m});
        if (m <= 2) rows.push_back({m, "A02", "Trần Thị", "Bình", m == 1 ? "01" : "02", 29 + m});
        if (m >= 3)
            rows.push_back({m, "A03", m == 4 ? "Lê Văn Tư" : "Lê Văn", "Cường", "03", m - 2});
        rows.push_back({m, "A05", "Võ Thị", "Giang", "01", 2 + m});
    }
    return rows;
}();

// A pay line: the fields the test fills; the other summed fields stay zero.
struct Line {
    // The order of the members must follow the columns of kLines, since the rows are filled by
    // position; two amounts swapped would still compile.
    int month;
    const char* manv;
    long ngaycong, lcb, pcnl, luongnc, luong13, tongcong, trubhxh, bhtn, conlanh;
};
// The figures are plain input and no pay formula runs over them, but each line adds up: A01 in
// February has 4807692 + 500000 = 5307692 gross, less 400000 and 50000 leaves 4857692. The counts
// and service months written out in the tests (14 rows, 5 codes) depend on which lines stand here,
// so adding a line means working those out again.
const std::vector<Line> kLines{
    {1, "A01", 26, 5000000, 500000, 5000000, 0, 5500000, 400000, 50000, 5050000},
    {1, "A02", 24, 4000000, 0, 3692308, 0, 3692308, 320000, 40000, 3332308},
    {1, "A04", 26, 6000000, 0, 6000000, 0, 6000000, 480000, 60000, 5460000},
    {2, "A01", 25, 5000000, 500000, 4807692, 0, 5307692, 400000, 50000, 4857692},
    {2, "A02", 26, 4000000, 0, 4000000, 0, 4000000, 320000, 40000, 3640000},
    {2, "A04", 26, 6000000, 0, 6000000, 0, 6000000, 480000, 60000, 5460000},
    {2, "Z99", 26, 9000000, 0, 9000000, 0, 9000000, 0, 0, 9000000},  // no employee
    {3, "A01", 26, 5000000, 500000, 5000000, 0, 5500000, 400000, 50000, 5050000},
    {3, "A03", 20, 3000000, 0, 2307692, 0, 2307692, 0, 0, 2307692},
    {3, "A04", 26, 6000000, 0, 6000000, 0, 6000000, 480000, 60000, 5460000},
    {3, "A01", 0, 0, 0, 0, 2000000, 2000000, 0, 0, 2000000},  // a second line
    {4, "A01", 26, 5000000, 500000, 5000000, 0, 5500000, 400000, 50000, 5050000},
    {4, "A03", 26, 3000000, 0, 3000000, 0, 3000000, 0, 0, 3000000},
    {4, "A04", 0, 0, 0, 0, 0, 0, 0, 0, 0},  // all zero
    {5, "A01", 26, 5000000, 500000, 5000000, 0, 5500000, 400000, 50000, 5050000},
    {5, "A03", 26, 3000000, 0, 3000000, 0, 3000000, 240000, 30000, 2730000},
    {5, "A04", 26, 6000000, 0, 6000000, 0, 6000000, 480000, 60000, 5460000},
};

// Expected side of the summing: a month's or a range's lines are added in, zero() decides whether
// a row is expected, and shown() gives the text to compare with the table.
struct Sums {
    long ngaycong = 0, lcb = 0, pcnl = 0, luongnc = 0, luong13 = 0, tongcong = 0, trubhxh = 0,
         bhtn = 0, conlanh = 0;
    void add(const Line& l) {
        ngaycong += l.ngaycong, lcb += l.lcb, pcnl += l.pcnl, luongnc += l.luongnc;
        luong13 += l.luong13, tongcong += l.tongcong, trubhxh += l.trubhxh, bhtn += l.bhtn;
        conlanh += l.conlanh;
    }
    // A month counts as paid when at least one sum is not zero. That treats A04's all-zero April
    // line like having no line: no row, no number used up, no month of service.
    bool zero() const {
        return !ngaycong && !lcb && !pcnl && !luongnc && !luong13 && !tongcong && !trubhxh &&
               !bhtn && !conlanh;
    }
    // As tableRows gives the fields of kSumFields.
    std::string shown() const {
        // The order must match kSumFields, with the days at two decimals. A01 in January gives
        // 26.00/5000000/500000/5000000/0/5500000/400000/50000/5050000/0/0.00, where the last two
        // are pcdatdo and truphep, which the test leaves unfilled.
        return std::to_string(ngaycong) + ".00/" + std::to_string(lcb) + "/" +
               std::to_string(pcnl) + "/" + std::to_string(luongnc) + "/" +
               std::to_string(luong13) + "/" + std::to_string(tongcong) + "/" +
               std::to_string(trubhxh) + "/" + std::to_string(bhtn) + "/" +
               std::to_string(conlanh) + "/0/0.00";
    }
};
// A field added here needs its value at the same place in Sums::shown(), or every comparison of
// sums fails.
const std::vector<const char*> kSumFields{"ngaycong", "lcb",      "pcnl",    "luongnc",
                                          "luong13",  "tongcong", "trubhxh", "bhtn",
                                          "conlanh",  "pcdatdo",  "truphep"};

// Answers for one month, not for the range: A02 is employed in January and February and no longer
// in March, and Z99 in no month.
bool employed(const std::string& manv, int month) {
    for (const MonthEmployee& e : kEmployees)
        if (e.month == month && manv == e.manv) return true;
    return false;
}

// The sums of an employee's lines in one month, none when the month's NV lacks the employee.
Sums monthSums(const std::string& manv, int month) {
    // Several lines in the month are added together. A01 in March has 5500000 and 2000000 gross,
    // giving 7500000, and 5050000 + 2000000 = 7050000 net. Z99 comes back as zero despite its
    // 9000000, because the employee check is made before the lines are read.
    Sums sums;
    if (!employed(manv, month)) return sums;
    for (const Line& l : kLines)
        if (l.month == month && manv == l.manv) sums.add(l);
    return sums;
}

std::string twoDigits(int month) { return (month < 10 ? "0" : "") + std::to_string(month); }
std::string monthOf(int month) { return twoDigits(month) + "/2024"; }

template <class Fields>
std::vector<const char*> fieldsOf(std::initializer_list<const char*> lead, const Fields& more) {
    // The pointers are copied, not the text, so the names passed in have to outlive the result;
    // string literals do.
    std::vector<const char*> out(lead);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

using testing::PayrollPrograms;

// Fixture for the in-process runs. The months are written first, a test queues the dialog answers
// in the order the dialogs open, runs a program by name, then reads the work tables, the notes and
// the opened dialogs. An answer queued after run() comes too late for that run.
class PayRangeRun : public ::testing::Test, protected testing::AssetMonthFiles {
  protected:
    void SetUp() override {
        for (int m = 1; m <= 5; ++m) writeMonth(m);
        m_programs = std::make_unique<PayrollPrograms>(root());
    }
    // cmnd and mst are built from the code (0A01 and 8A01), so a value that lands in the wrong
    // column or on the wrong employee shows up in the comparison.
    static std::vector<testing::Fields> employeeRows(int month) {
        std::vector<testing::Fields> rows;
        for (const MonthEmployee& e : kEmployees)
            if (e.month == month)
                rows.push_back(testing::employee(e.manv, vni(e.honv).c_str(), vni(e.tennv).c_str(),
                                                 "5000000", "C",
                                                 {{"mabophan", e.mabophan},
                                                  {"sothanglv", std::to_string(e.sothanglv)},
                                                  {"cmnd", std::string("0") + e.manv},
                                                  {"mst", std::string("8") + e.manv}}));
        return rows;
    }
    // Both tables of the month are written, NV from kEmployees and LG from kLines, in the order of
    // the arrays. Z99 gets its February pay line with no NV row to go with it.
    void writeMonth(int month) {
        testing::appendRows(monthFile("NV", month), data::employeeLayout(), employeeRows(month));
        std::vector<testing::Fields> lines;
        for (const Line& l : kLines)
            if (l.month == month)
                lines.push_back({{"manv", l.manv},
                                 {"ngaycong", std::to_string(l.ngaycong)},
                                 {"lcb", std::to_string(l.lcb)},
                                 {"pcnl", std::to_string(l.pcnl)},
                                 {"luongnc", std::to_string(l.luongnc)},
                                 {"luong13", std::to_string(l.luong13)},
                                 {"tongcong", std::to_string(l.tongcong)},
                                 {"trubhxh", std::to_string(l.trubhxh)},
                                 {"bhtn", std::to_string(l.bhtn)},
                                 {"conlanh", std::to_string(l.conlanh)}});
        testing::appendRows(monthFile("LG", month), data::payLineLayout(), lines);
    }
    fs::path monthFile(const char* family, int month, int year = 2024) const {
        return data::periodFile(folder(), family, {month, year});
    }
    // Queues one answer, for the month range. The months and years are passed as typed text, so a
    // test can also give a blank month, a month 13 or a year of two digits.
    void answerRange(const char* th1, const char* th2, const char* nm1 = "2024",
                     const char* nm2 = "2024") {
        m_programs->dialogs.then(
            testing::accept({{"th1", th1}, {"nm1", nm1}, {"th2", th2}, {"nm2", nm2}}));
    }
    // Each row comes back as its fields joined by slashes. A thang value has a slash of its own,
    // so "A02/01/2024/30" is three fields: A02, 01/2024 and 30.
    Strings table(const char* name, std::vector<const char*> fields) const {
        return testing::tableRows(work(name), fields);
    }
    std::vector<std::string> noteTexts() const {
        std::vector<std::string> texts;
        for (const auto& note : m_programs->prompter.notes()) texts.push_back(note.text);
        return texts;
    }

    std::unique_ptr<PayrollPrograms> m_programs;
};

// NVTH is built from the NV tables and not from the pay: A05 is in it without a single line, and
// Z99 is absent although it has one.
TEST_F(PayRangeRun, TheRangesEmployeesAreEachKeptOnceFromTheirFirstMonth) {
    answerRange("01", "05");
    // The second answer is for the employee range and changes nothing in it, so the codes the
    // dialog opened with are taken: the first and the last of NVTH.
    m_programs->dialogs.then(testing::accept());
    ASSERT_TRUE(m_programs->run("hoso_luong"));
    // The leaver keeps January's department; the joiner its March row, not April's.
    EXPECT_EQ(
        table("NVTH.DBF", {"manv", "honv", "tennv", "mabophan", "sothanglv"}),
        (Strings{"A01/" + vni("Nguyễn Văn/An") + "/01/10", "A02/" + vni("Trần Thị/Bình") + "/01/30",
                 "A03/" + vni("Lê Văn/Cường") + "/03/1", "A04/" + vni("Phạm Thị/Dung") + "/02/5",
                 "A05/" + vni("Võ Thị/Giang") + "/01/3"}));
}

TEST_F(PayRangeRun, EachMonthGivesOneRowPerPaidEmployeeWithTheSumsOfItsLines) {
    answerRange("01", "05");
    m_programs->dialogs.then(testing::accept());
    ASSERT_TRUE(m_programs->run("hoso_luong"));
    Strings expected;
    for (int m = 1; m <= 5; ++m) {
        // The numbering starts again at 1 in each month and skips nobody: in April A01 is 1 and
        // A03 is 2, and A04 with its zero line takes no number. Z99 is in the loop to show that it
        // leads to no row.
        long stt = 0;
        for (const char* manv : {"A01", "A02", "A03", "A04", "A05", "Z99"}) {
            const Sums sums = monthSums(manv, m);
            if (sums.zero()) continue;
            // The 1 is sothang_lv, the months a row stands for. It stays 1 for A01 in March, whose
            // two lines make one row.
            expected.push_back(std::to_string(++stt) + "/" + monthOf(m) + "/" + manv + "/1/" +
                               sums.shown());
        }
    }
    EXPECT_EQ(table("LUONG_TH.DBF", fieldsOf({"stt", "thang", "manv", "sothang_lv"}, kSumFields)),
              expected);
    // The checks on the way, as the months are read and summed.
    const std::vector<std::string> notes = noteTexts();
    EXPECT_EQ(std::count(notes.begin(), notes.end(),
                         vni("Chương trình đang kiểm số liệu tháng: 01/2024->05/2024")),
              1);
    EXPECT_EQ(std::count(notes.begin(), notes.end(),
                         vni("Chương trình đang tổng hợp số liệu tháng: 03/2024")),
              1);
}

TEST_F(PayRangeRun, TheHistoryListsEachEmployeesPaidMonthsAndCountsTheMonthsOfService) {
    answerRange("01", "05");
    m_programs->dialogs.then(testing::accept());
    ASSERT_TRUE(m_programs->run("hoso_luong"));
    Strings expected;
    for (const char* manv : {"A01", "A02", "A03", "A04", "A05"}) {
        long first = 0;
        // Zero means not found yet, which works because no row of kEmployees holds a zero count.
        for (const MonthEmployee& e : kEmployees)
            if (manv == std::string(e.manv) && !first) first = e.sothanglv;
        long stt = 0;
        for (int m = 1; m <= 5; ++m) {
            const Sums sums = monthSums(manv, m);
            if (sums.zero()) continue;
            ++stt;
            // sothang_lk counts on from the first month's service by paid months, not by the
            // calendar. A04 begins at 5 and has 5, 6 and 7 for January to March; April gives no
            // row, so May is 8, although May's own NV row says 9.
            expected.push_back(std::to_string(stt) + "/" + manv + "/" + monthOf(m) + "/1/" +
                               std::to_string(first + stt - 1) + "/" + sums.shown());
        }
    }
    EXPECT_EQ(table("LUONG_TH1.DBF",
                    fieldsOf({"stt", "manv", "thang", "sothang_lv", "sothang_lk"}, kSumFields)),
              expected);
    // The names and codes come from NVTH: the joiner's March row.
    const Strings joiner = table("LUONG_TH1.DBF", {"manv", "honv", "mabophan"});
    // Three rows, for March, April and May. If the name were taken from each month's NV, April
    // would read Lê Văn Tư and the count would be 2.
    EXPECT_EQ(std::count(joiner.begin(), joiner.end(), "A03/" + vni("Lê Văn") + "/03"), 3);
    // khoang_nv6 opened on the first and the last code of NVTH.
    const auto asked = m_programs->dialogs.openedAs<KhoangNv6>();
    ASSERT_EQ(asked.size(), 1u);
    // The codes are trimmed on the right before comparing, as the dialog may hold them padded to
    // the width of the field.
    EXPECT_EQ(text::trimRight(asked[0].manv1), "A01");
    EXPECT_EQ(text::trimRight(asked[0].manv2), "A05");
    EXPECT_TRUE(m_programs->reports.shown().size() == 1u);
}

TEST_F(PayRangeRun, TheEmployeeCodeBoxesLookUpTheRangesEmployees) {
    answerRange("03", "05");
    // Cancelling the employee range still leaves NVTH built for March to May, which is what the
    // lookups below read: A01, A03, A04 and A05.
    m_programs->dialogs.then(testing::cancel());
    ASSERT_TRUE(m_programs->run("hoso_luong"));
    auto nvth = table::Table::open(work("NVTH.DBF"), &data::rangeEmployeesLayout());
    ASSERT_TRUE(nvth) << nvth.status().message();
    ASSERT_TRUE((*nvth)->setOrder("MANV"));
    KhoangNv6 values;
    // The dialog values borrow the table, which nvth goes on owning, so nvth must stay open for as
    // long as lookups are made.
    values.employees = nvth->get();
    shell::DialogDescription dialog = describe(values, shell::placeOf(m_programs->session));
    ASSERT_EQ(dialog.fields.size(), 2u);
    struct Case {
        const char* typed;
        const char* code;  // trimmed
        bool listShown;
        const char* listOpenedOn;  // the code the list opened on
    };
    const std::vector<Case> cases{
        // A part that begins several codes: the first one's names, the typed part kept.
        {"A0", "A0", false, ""},
        {" A03 ", "A03", false, ""},
        // Blank: the list on the first code; a text inside a code, in capitals: its first holder.
        {"", "A01", true, "A01"},
        {"5", "A05", true, "A05"},
        // A02 left in February: not in NVTH of March to May.
        {"A02", "A01", true, "A01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "'");
        std::string openedOn;
        // Stands in for the list a user would see. It notes the code the table is on and does not
        // move it, so the choice that comes back is the row the list opened on. openedOn stays
        // empty when no list is asked for.
        const shell::LookupList list = [&openedOn](table::Table& employees) {
            openedOn = text::trimRight(employees.getString("manv"));
        };
        auto choice = dialog.fields[0].lookup(c.typed, list);
        ASSERT_TRUE(choice) << choice.status().message();
        ASSERT_TRUE(choice->has_value());
        EXPECT_EQ(text::trimmed((*choice)->code), c.code);
        EXPECT_EQ((*choice)->listShown, c.listShown);
        EXPECT_EQ(openedOn, c.listOpenedOn);
    }
    // The second box finds names in the same way. An empty list callback will do, since "A0"
    // begins a code and opens no list.
    auto first = dialog.fields[1].lookup("A0", {});
    ASSERT_TRUE(first && first->has_value());
    EXPECT_TRUE(has((*first)->name, vni("Nguyễn Văn"))) << (*first)->name;
}

TEST_F(PayRangeRun, AnEmployeeRangeNarrowsTheHistoryAlone) {
    answerRange("01", "05");
    m_programs->dialogs.then(testing::accept({{"manv1", "A02"}, {"manv2", "A03"}}));
    ASSERT_TRUE(m_programs->run("hoso_luong"));
    // Service still counts from each employee's first month in the range: A02 has 30 and 31, A03
    // has 1 to 3.
    EXPECT_EQ(table("LUONG_TH1.DBF", {"manv", "thang", "sothang_lk"}),
              (Strings{"A02/01/2024/30", "A02/02/2024/31", "A03/03/2024/1", "A03/04/2024/2",
                       "A03/05/2024/3"}));
    // The two other tables keep the whole range: five employees, and 3 + 3 + 3 + 2 + 3 = 14
    // monthly rows from January to May.
    EXPECT_EQ(table("NVTH.DBF", {"manv"}).size(), 5u);
    EXPECT_EQ(table("LUONG_TH.DBF", {"manv"}).size(), 14u);
}

TEST_F(PayRangeRun, TheMonthsOfARangeFollowTheCalendarAcrossTheYearsEnd) {
    struct Case {
        const char* name;
        int firstMonth, firstYear, lastMonth, lastYear;
        Strings months;
    };
    const std::vector<Case> cases{
        {"November to February", 11, 2023, 2, 2024, {"11/2023", "12/2023", "01/2024", "02/2024"}},
        {"one month", 3, 2024, 3, 2024, {"03/2024"}},
    };
    // November and December 2023 as copies of January's tables.
    for (int m : {11, 12})
        for (const char* family : {"NV", "LG"})
            fs::copy_file(monthFile(family, 1), monthFile(family, m, 2023));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerRange(twoDigits(c.firstMonth).c_str(), twoDigits(c.lastMonth).c_str(),
                    std::to_string(c.firstYear).c_str(), std::to_string(c.lastYear).c_str());
        ASSERT_TRUE(m_programs->run("tonghop_luong"));
        Strings months = table("LUONG_TH.DBF", {"thang"});
        // std::unique drops neighbouring repeats and nothing else, so this also checks the order:
        // a month whose rows were split by another month's would remain twice and fail the
        // comparison.
        months.erase(std::unique(months.begin(), months.end()), months.end());
        EXPECT_EQ(months, c.months);
    }
    // A range of one month: NVTH is that month's NV, in code order.
    const std::vector<const char*> fields{"manv",      "honv", "tennv", "mabophan",
                                          "sothanglv", "cmnd", "mst",   "lcb"};
    // NV holds A04 first, so its rows are sorted before the comparison; the code leads each row,
    // which makes text order the same as code order.
    Strings march = testing::tableRows(monthFile("NV", 3), fields);
    std::sort(march.begin(), march.end());
    // NVTH is still the one built by the last case above, so the one-month case has to stay last
    // in the list.
    EXPECT_EQ(table("NVTH.DBF", fields), march);
}

TEST_F(PayRangeRun, ARangeThatCannotBeBuiltIsToldAndLeavesTheWorkTablesAsTheyWere) {
    // A first run fills the work tables.
    answerRange("01", "02");
    m_programs->dialogs.then(testing::accept());
    ASSERT_TRUE(m_programs->run("hoso_luong"));
    // April loses its pay lines for all the cases below. The thirteenth-month range runs over
    // April too, yet its note names 13/2024, so a month that cannot exist is reported ahead of a
    // missing table.
    fs::remove(monthFile("LG", 4));
    struct Case {
        const char* name;
        const char *th1, *nm1, *th2, *nm2;
        const char* note;  // UTF-8
    };
    const std::vector<Case> cases{
        {"a month without its pay lines", "01", "2024", "05", "2024",
         "Tháng 04/2024 không có số liệu!"},
        {"a month without its employees", "12", "2023", "02", "2024",
         "Tháng 12/2023 không có số liệu!"},
        {"a range that ends before it starts", "05", "2024", "03", "2024", "Tháng không hợp lệ! "},
        {"a thirteenth month", "01", "2024", "13", "2024", "Tháng 13/2024 không có số liệu!"},
        {"a year of two digits", "01", "24", "03", "2024", "Tháng 01/24 không có số liệu!"},
    };
    // Whole files are compared, not rows, so even a table rebuilt with other bytes and equal
    // content would be noticed.
    const std::vector<std::string> before{testing::fileBytes(work("NVTH.DBF")),
                                          testing::fileBytes(work("LUONG_TH.DBF")),
                                          testing::fileBytes(work("LUONG_TH1.DBF"))};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t notesBefore = m_programs->prompter.notes().size();
        answerRange(c.th1, c.th2, c.nm1, c.nm2);
        ASSERT_TRUE(m_programs->run("hoso_luong"));
        const auto& notes = m_programs->prompter.notes();
        // Exactly one note more: the refusal is the whole of what the run says, with no summing
        // note before it.
        ASSERT_EQ(notes.size(), notesBefore + 1);
        EXPECT_EQ(notes.back().text, vni(c.note));
        EXPECT_EQ(notes.back().mode, 301);
        EXPECT_EQ(testing::fileBytes(work("NVTH.DBF")), before[0]);
        EXPECT_EQ(testing::fileBytes(work("LUONG_TH.DBF")), before[1]);
        EXPECT_EQ(testing::fileBytes(work("LUONG_TH1.DBF")), before[2]);
        // The range was kept before it was checked.
        EXPECT_EQ(settings({"tuthang", "denthang"}),
                  (Strings{std::string(c.th1) + "/" + c.nm1 + "/" + c.th2 + "/" + c.nm2}));
    }
    // The one opening belongs to the first run; no refused range gets as far as asking for
    // employees.
    EXPECT_EQ(m_programs->dialogs.openedAs<KhoangNv6>().size(), 1u);
}

TEST_F(PayRangeRun, CancelBlankAndABlankCodeEndQuietlyAtTheirStep) {
    answerRange("01", "02");
    m_programs->dialogs.then(testing::accept());
    ASSERT_TRUE(m_programs->run("hoso_luong"));
    // The history of January and February serves as a marker: each later run stops before the step
    // that would rewrite LUONG_TH1, so these rows must still be there at the end.
    const Strings history = table("LUONG_TH1.DBF", {"manv", "thang"});
    const std::string settingsBefore = testing::fileBytes(work("BienChung.DBF"));

    // Cancel in the month range: nothing written, not even the settings.
    m_programs->dialogs.then(testing::cancel());
    ASSERT_TRUE(m_programs->run("hoso_luong"));
    EXPECT_EQ(testing::fileBytes(work("BienChung.DBF")), settingsBefore);

    // A blank month: the range kept as typed, nothing built.
    const std::string nvth = testing::fileBytes(work("NVTH.DBF"));
    answerRange("", "05");
    ASSERT_TRUE(m_programs->run("hoso_luong"));
    // With the month blank, tuthang is just "/2024"; denthang follows as 05/2024.
    EXPECT_EQ(settings({"tuthang", "denthang"}), (Strings{"/2024/05/2024"}));
    EXPECT_EQ(testing::fileBytes(work("NVTH.DBF")), nvth);

    // Cancel in the employee range: NVTH and LUONG_TH hold the new range, the history the old.
    answerRange("03", "05");
    m_programs->dialogs.then(testing::cancel());
    ASSERT_TRUE(m_programs->run("hoso_luong"));
    EXPECT_EQ(table("NVTH.DBF", {"manv"}), (Strings{"A01", "A03", "A04", "A05"}));
    EXPECT_EQ(table("LUONG_TH.DBF", {"thang"}).front(), "03/2024");
    EXPECT_EQ(table("LUONG_TH1.DBF", {"manv", "thang"}), history);

    // A blank employee code: the same.
    answerRange("04", "05");
    // The answer blanks manv1 and leaves manv2 as the dialog opened it, so one blank code is
    // enough to stop the run.
    m_programs->dialogs.then(testing::accept({{"manv1", ""}}));
    ASSERT_TRUE(m_programs->run("hoso_luong"));
    EXPECT_EQ(table("LUONG_TH.DBF", {"thang"}).front(), "04/2024");
    EXPECT_EQ(table("LUONG_TH1.DBF", {"manv", "thang"}), history);
    // The report shown is the first run's; none of the four runs that ended early showed another.
    EXPECT_TRUE(m_programs->reports.shown().size() == 1u);
    // Every run gave the menu back.
    for (const auto& progress : m_programs->prompter.progresses()) EXPECT_FALSE(progress->open);
}

TEST_F(PayRangeRun, TheSummaryGivesEachPaidEmployeeTheSumsOfItsLinesOverTheRange) {
    answerRange("01", "05");
    ASSERT_TRUE(m_programs->run("tonghop_luong"));
    Strings expected;
    long stt = 0;
    for (const char* manv : {"A01", "A02", "A03", "A04", "A05"}) {
        Sums total;
        long months = 0;
        // Lines are added one by one with the employee check made for their own month. A01 comes
        // to 5500000 + 5307692 + 7500000 + 5500000 + 5500000 = 29307692 gross over five months.
        for (int m = 1; m <= 5; ++m)
            for (const Line& l : kLines)
                if (l.month == m && manv == std::string(l.manv) && employed(manv, m)) total.add(l);
        // Months are counted, not lines: A01 has six lines and gets 5, A04 has five and gets 4
        // because its April is all zero. A05 ends with 0 and is left out.
        for (int m = 1; m <= 5; ++m) months += monthSums(manv, m).zero() ? 0 : 1;
        if (!months) continue;
        expected.push_back(std::to_string(++stt) + "/" + manv + "/" + std::to_string(months) + "/" +
                           total.shown() + "/0" + manv + "/8" + manv);
    }
    const std::vector<const char*> sums = fieldsOf({"stt", "manv", "sothang_lv"}, kSumFields);
    std::vector<const char*> fields = sums;
    fields.push_back("cmnd");
    fields.push_back("mst");
    EXPECT_EQ(table("LUONG_TH1.DBF", fields), expected);
    // thang and sothang_lk are blank in the summary, hence the two bare slashes after the title.
    for (const std::string& row : table("LUONG_TH1.DBF", {"tieude", "thang", "sothang_lk"}))
        EXPECT_EQ(row, vni("Từ tháng 01/2024->05/2024") + "//");
    // No employee range is asked.
    EXPECT_TRUE(m_programs->dialogs.openedAs<KhoangNv6>().empty());
    const auto asked = m_programs->dialogs.openedAs<KhoangNv5>();
    ASSERT_EQ(asked.size(), 1u);
    // The month range opened with both years set to 2024 and both months empty.
    EXPECT_EQ(asked[0].nm1 + asked[0].nm2, "20242024");
    EXPECT_TRUE(text::trimmed(asked[0].th1 + asked[0].th2).empty());
}

TEST_F(PayRangeRun, TheSummaryTitleReadsTheWholeYear) {
    // June to December are copies of May, so A01, A03 and A04 are paid in each of them. A04 gets 3
    // + 8 = 11 months, April being its zero month, and A03 gets 10.
    for (int m = 6; m <= 12; ++m)
        for (const char* family : {"NV", "LG"})
            fs::copy_file(monthFile(family, 5), monthFile(family, m));
    answerRange("01", "12");
    ASSERT_TRUE(m_programs->run("tonghop_luong"));
    const Strings titles = table("LUONG_TH1.DBF", {"tieude"});
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.front(), vni("Từ tháng 01/2024->12/2024"));
    // A01 is paid in every month; A03 from March.
    EXPECT_EQ(table("LUONG_TH1.DBF", {"manv", "sothang_lv"}),
              (Strings{"A01/12", "A02/2", "A03/10", "A04/11"}));
}

// The headless runs: the PDFs and the export copy.
class PayRangeOutput : public PayRangeRun {
  protected:
    // The range is passed as name=value arguments in place of dialog answers. No employee codes
    // are passed, so hoso_luong runs over all the employees of the range.
    testing::HeadlessOutcome runRange(const char* program, const char* th2 = "05") {
        return testing::runHeadless(
            root(), {program, "th1=01", "nm1=2024", std::string("th2=") + th2, "nm2=2024"});
    }
};

TEST_F(PayRangeOutput, TheSummarysPdfShowsTheNamesAndTheTotalsAndItsTableIsCopied) {
    // Both programs write LUONG_TH1. Running the history first leaves its monthly rows there, so
    // the copy checked below can be told apart from an old one.
    const testing::HeadlessOutcome history = runRange("hoso_luong");
    ASSERT_EQ(history.status, 0) << history.err << history.out;
    const testing::HeadlessOutcome run = runRange("tonghop_luong");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    Sums total;
    for (const Line& l : kLines)
        if (employed(l.manv, l.month)) total.add(l);
    const std::string page = testing::pdfText(pdf("bangluong_th"));
    for (const std::string& part :
         {std::string("BẢNG TỔNG HỢP LƯƠNG"), std::string("Từ tháng 01/2024->05/2024"),
          std::string("Nguyễn Văn"), std::string("Trần Thị"), std::string("Cường"),
          std::string("Tổng cộng"), std::string("Người lập biểu"), std::string("Kế toán trưởng"),
          std::string("Giám đốc"), testing::shownAmount(total.tongcong),
          testing::shownAmount(total.conlanh), testing::shownAmount(total.luongnc)})
        EXPECT_TRUE(has(page, part)) << part << "\n" << page;
    EXPECT_FALSE(has(page, "Võ Thị")) << page;
    // The copy holds the summary's rows, not the history's before them.
    const std::vector<const char*> fields{"stt", "manv", "sothang_lv", "conlanh", "tieude"};
    EXPECT_EQ(testing::tableRows(exported("LUONG_TH1.DBF"), fields),
              table("LUONG_TH1.DBF", fields));
    // One row per paid employee. A copy of the history would repeat A01 for each of its months.
    EXPECT_EQ(testing::tableRows(exported("LUONG_TH1.DBF"), {"manv"}),
              (Strings{"A01", "A02", "A03", "A04"}));
}

TEST_F(PayRangeOutput, TheHistorysPdfShowsEachEmployeesMonthsAndTheTotals) {
    const testing::HeadlessOutcome run = runRange("hoso_luong");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    Sums total;
    for (const Line& l : kLines)
        if (employed(l.manv, l.month)) total.add(l);
    // The page is searched for A01's March net of 7050000 as well as the grand total, which shows
    // that its two March lines were printed as one month.
    const std::string page = testing::pdfText(pdf("hoso_luong"));
    for (const std::string& part :
         {std::string("HỒ SƠ LƯƠNG NHÂN VIÊN"), std::string("Phạm Thị"), std::string("Lê Văn"),
          std::string("03/2024"), std::string("Cộng"), std::string("Tổng cộng"),
          testing::shownAmount(total.conlanh), testing::shownAmount(monthSums("A01", 3).conlanh)})
        EXPECT_TRUE(has(page, part)) << part << "\n" << page;
    // hoso_luong prints without leaving an export copy; tonghop_luong is the one that makes it.
    EXPECT_FALSE(fs::exists(exported("LUONG_TH1.DBF")));
}

TEST_F(PayRangeOutput, AFailedExportCopyIsReported) {
    const fs::path target = exported("LUONG_TH1.DBF").parent_path();
    fs::create_directories(target.parent_path());
    // An ordinary file takes the place of the export folder, so the copy cannot be written there.
    // The stream is a temporary and closes at the end of this statement, before the program runs.
    std::ofstream(target) << "not a folder";
    const testing::HeadlessOutcome run = runRange("tonghop_luong");
    // The failure has to reach the exit status as well as the message, while the PDF is still
    // written.
    EXPECT_NE(run.status, 0) << run.out;
    EXPECT_TRUE(has(run.out, "message: Không chép được bảng in vào thư mục xuất: ")) << run.out;
    EXPECT_TRUE(fs::exists(pdf("bangluong_th")));
}

}  // namespace
}  // namespace quvel::payroll
