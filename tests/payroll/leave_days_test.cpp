// The leave-days report so_ngay_nghi over a month written in the test: the entries counted by
// their own date and not by their first and last days, the sums against the test's own sums over
// a month of entries, one day's pay, the code range compared as padded text, the dialog's
// starting values and code boxes, Cancel and blank bounds, and the report read back from its PDF.
#include "payroll/leave_days.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "data/fixed_asset_tables.h"
#include "data/leave_tables.h"
#include "data/payroll_tables.h"
#include "payroll/leave_days_program.h"
#include "platform/base/clock.h"
#include "platform/table/row_value.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "shell/command_registry.h"
#include "shell/shell_context.h"
#include "support/headless_run.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/test_program_host.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

namespace fs = std::filesystem;
using testing::Fields;
using Strings = std::vector<std::string>;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Takes Unicode text and gives the VNI bytes the tables store, unlike text::vni, whose literals in
// these tests are already written as VNI. The result is dereferenced unchecked, so pass only text
// that VNI can hold.
std::string vni(const char* utf8) { return *text::encode(text::Code::Vni, utf8); }

// The values are written to the table as they stand. ngay is the entry's own date, the one the
// report counts by; tungay and denngay are the first and last days of the leave and may lie in
// another month.
struct Entry {
    const char* manv;
    const char* ngay;  // YYYYMMDD
    const char* songay;
    const char* tungay;
    const char* denngay;
};

// March 2024 is the range of most tests.
const std::vector<Entry> kEntries{
    // A01: 1.5 + 2 days dated in March; one more dated in April.
    {"A01", "20240305", "1.5", "20240305", "20240306"},
    {"A01", "20240320", "2", "20240320", "20240321"},
    {"A01", "20240401", "4", "20240325", "20240328"},
    // A02: dated February with its days in March (not counted), dated March with its days in
    // February (counted).
    {"A02", "20240228", "5", "20240301", "20240305"},
    {"A02", "20240310", "3", "20240225", "20240227"},
    // B01: only outside the dates.
    {"B01", "20240229", "1", "20240301", "20240301"},
    // B02: zero days in the range.
    {"B02", "20240315", "0", "20240315", "20240315"},
    // C01 lies outside the code range A01..B99.
    {"C01", "20240312", "2", "20240312", "20240313"},
    // A code with no employee.
    {"A05", "20240312", "2", "20240312", "20240313"},
};

// Holds a month's folder with five employees and the entries of kEntries. Tests reach the report
// at three levels: rowsOf calls the calculation alone, run goes through the dialog and the program
// in process, and the last test runs it headless down to the PDF.
class LeaveDaysRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // One department and one position are enough, because employee() gives everyone the codes
        // 01 and KT. The report's names are looked up through these rows.
        const fs::path& data = m_month.dataFolder();
        testing::appendRows(table::resolveTableFile(data, "BOPHAN.DBF"), data::departmentLayout(),
                            {{{"mabophan", "01"}, {"tenbophan", vni("Phòng kế toán")}}});
        testing::appendRows(table::resolveTableFile(data, "CHUCVU.DBF"), data::positionLayout(),
                            {{{"machucvu", "KT"}, {"tenchucvu", vni("Kế toán")}}});
        // In entry order, not code order.
        m_month.add("NV", {employee("B02", "Phan Văn", "Đức", "3000000"),
                           employee("A02", "Lê Thị", "Bình", "3000013"),
                           employee("C01", "Võ Văn", "Cường", "2600000"),
                           employee("A01", "Nguyễn Văn", "An", "3000000"),
                           employee("B01", "Trần Thị", "Em", "5200000")});
        std::vector<Fields> rows;
        for (const Entry& e : kEntries)
            rows.push_back({{"manv", e.manv},
                            {"ngay", e.ngay},
                            {"songay", e.songay},
                            {"tungay", e.tungay},
                            {"denngay", e.denngay},
                            {"malydo", "OM"}});
        testing::appendRows(leaveTable(), data::leaveLayout(), rows);

        // The session must point at the same folder and month as m_month. Month and year are held
        // as text, the month with its leading zero.
        m_session.ddata1 = data;
        m_session.droot = root();
        m_session.drepo_luong = root() / "DREPORT_luong";
        m_session._th = "03";
        m_session._nm = "2024";
    }

    // The employees differ only in code, names and base salary lcb. The salaries are chosen for
    // their daily pay: 2,600,000 / 26 = 100,000 and 5,200,000 / 26 = 200,000 come out even, while
    // 3,000,000 / 26 has to be rounded.
    static Fields employee(const char* manv, const char* honv, const char* tennv, const char* lcb) {
        return {{"manv", manv},      {"honv", vni(honv)},     {"tennv", vni(tennv)},
                {"lcb", lcb},        {"machucvu", "KT"},      {"mabophan", "01"},
                {"gioitinh", "Nam"}, {"ngaysinh", "19800115"}};
    }

    fs::path root() const { return m_month.dataFolder().parent_path(); }
    fs::path leaveTable() const {
        return table::resolveTableFile(m_month.dataFolder(), "NGHIPHEP.DBF");
    }
    // The work table the program fills with the report's rows. Tests read it after a run, or plant
    // a row beforehand to see whether the run touched it.
    fs::path workTable() const { return table::resolveTableFile(m_month.dataFolder(), "BC10.DBF"); }

    // The report's rows as "stt/manv/songay/lcb_1ngay".
    Strings rowsOf(const char* from, const char* to, Date ngay1, Date ngay2) {
        // Calls the calculation directly, without dialog, work table or report. A failure is
        // recorded and gives an empty list, so a test that expects no rows still fails on an
        // error.
        auto rows = leaveDaysRows(m_month.dataFolder(), m_month.period(), {from, to, ngay1, ngay2});
        EXPECT_TRUE(rows.isOk()) << rows.message();
        Strings out;
        if (!rows) return out;
        for (const table::RowValues& row : *rows)
            out.push_back(std::string(text::trimmed(table::storedValue(row, "stt"))) + "/" +
                          text::trimmed(table::storedValue(row, "manv")) + "/" +
                          table::numberValue(row, "songay").toFixed(1) + "/" +
                          table::numberValue(row, "lcb_1ngay").toFixed(0));
        return out;
    }

    // The answer is queued first because the program asks for it during the call. Each call uses
    // up one answer.
    Status run(testing::ScriptedAnswer answer) {
        m_host.dialogs.then(std::move(answer));
        return so_ngay_nghi(m_host.host);
    }

    testing::VoucherMonth m_month;  // March 2024
    shell::Session m_session;
    testing::ScriptedPrompter m_prompter;
    testing::RecordingFrame m_frame;
    shell::CommandRegistry m_registry;
    // Today is fixed at 20 March 2024, so the dialog's starting dates can be checked. The order of
    // these members matters: C++ constructs them as declared, the context takes the five before
    // it, and the host takes the context.
    const FixedClock m_clock{Date(2024, 3, 20)};
    shell::ShellContext m_context{m_session, m_prompter, m_frame, m_registry, m_clock};
    testing::TestProgramHost m_host{m_context};
};

const Date kMarch1{2024, 3, 1};
const Date kMarch31{2024, 3, 31};

// ---- The figures ----

TEST(LeaveDays, TheOfferCountsBothEndsAndNeedsBothDates) {
    struct Case {
        Date from, to;
        std::optional<long> days;
    };
    // Both ends count, so the result is the difference plus one: 3 to 5 May is 2 + 1 = 3, and a
    // single day is 1. From 28 February 2024 the days are the 28th, the 29th and 1 March.
    const Case cases[] = {
        {Date(2024, 5, 3), Date(2024, 5, 5), 3},   {Date(2024, 5, 3), Date(2024, 5, 3), 1},
        {Date(2024, 2, 28), Date(2024, 3, 1), 3},   // over the leap day
        {Date(2023, 12, 30), Date(2024, 1, 2), 4},  // over the year end
        {Date(), Date(2024, 5, 5), std::nullopt},  {Date(2024, 5, 3), Date(), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto offered = offeredLeaveDays(c.from, c.to);
        // Whether there is a value is settled first, since the next line dereferences the offer.
        ASSERT_EQ(offered.has_value(), c.days.has_value()) << c.from.toStored();
        if (c.days) EXPECT_EQ(*offered, text::Decimal(*c.days)) << c.from.toStored();
    }
}

TEST(LeaveDays, OneDaysPayIsTheBaseOverTwentySixRoundedHalfAwayFromZero) {
    // The first two salaries land on 115,385 from either side, one rounded up and one down. 13 /
    // 26 is exactly one half and goes up to 1; 12 / 26 is about 0.46 and goes to 0.
    const std::pair<long long, long long> cases[] = {
        {3'000'000, 115'385},  // 115,384.6
        {3'000'013, 115'385},  // 115,385.1
        {13, 1},               // 0.5 goes up
        {12, 0},
        {2'600'000, 100'000},
        {0, 0},
    };
    for (const auto& [lcb, pay] : cases)
        EXPECT_EQ(oneDayPay(text::Decimal(lcb)), text::Decimal(pay)) << lcb;
}

// An employee whose days add up to zero gets no row, and stt numbers only the rows that remain.
// A05 has an entry within the codes and dates but is no employee of the month, so it gives no row
// either.
TEST_F(LeaveDaysRun, EntriesCountByTheirOwnDateInTheCodeRangeNumberedWithoutGaps) {
    // A01: 1.5 + 2; A02: only the entry dated in March; B01 and B02 none; C01 outside the codes.
    EXPECT_EQ(rowsOf("A01", "B99", kMarch1, kMarch31),
              (Strings{"1/A01/3.5/115385", "2/A02/3.0/115385"}));
    // The April entry alone, whatever its first and last days.
    EXPECT_EQ(rowsOf("A01", "B99", Date(2024, 4, 1), Date(2024, 4, 30)),
              (Strings{"1/A01/4.0/115385"}));
    // February: A02's entry whose days lie in March, and B01's.
    EXPECT_EQ(rowsOf("A", "Z", Date(2024, 2, 1), Date(2024, 2, 29)),
              (Strings{"1/A02/5.0/115385", "2/B01/1.0/200000"}));
    // Both ends of the dates are in the range.
    EXPECT_EQ(rowsOf("A01", "A01", Date(2024, 3, 5), Date(2024, 3, 20)),
              (Strings{"1/A01/3.5/115385"}));
    // One day in from each end, the entries of 5 and 20 March both drop out and A01 has no row
    // left.
    EXPECT_EQ(rowsOf("A01", "A01", Date(2024, 3, 6), Date(2024, 3, 19)), Strings{});
    // "A" as the lower bound takes A01 (padded "A" sorts first); "B" as the upper takes no B01.
    EXPECT_EQ(rowsOf("A", "B", kMarch1, kMarch31),
              (Strings{"1/A01/3.5/115385", "2/A02/3.0/115385"}));
    // B01 and B02 lie between the two rows and are skipped, yet C01 is numbered 2.
    EXPECT_EQ(rowsOf("A02", "C99", kMarch1, kMarch31),
              (Strings{"1/A02/3.0/115385", "2/C01/2.0/100000"}));
}

// The names are compared as VNI bytes and the birth date in its stored form. The position and
// department names are not in the employee's own row: they are found through its codes KT and 01.
TEST_F(LeaveDaysRun, ARowCarriesTheEmployeesNamesPositionAndDepartment) {
    auto rows =
        leaveDaysRows(m_month.dataFolder(), m_month.period(), {"A01", "A01", kMarch1, kMarch31});
    ASSERT_TRUE(rows.isOk()) << rows.message();
    ASSERT_EQ(rows->size(), 1u);
    const table::RowValues& row = rows->front();
    EXPECT_EQ(text::trimRight(table::storedValue(row, "honv")), vni("Nguyễn Văn"));
    EXPECT_EQ(text::trimRight(table::storedValue(row, "tennv")), vni("An"));
    EXPECT_EQ(table::storedValue(row, "ngaysinh"), "19800115");
    EXPECT_EQ(text::trimRight(table::storedValue(row, "gioitinh")), "Nam");
    EXPECT_EQ(text::trimRight(table::storedValue(row, "tenchucvu")), vni("Kế toán"));
    EXPECT_EQ(text::trimRight(table::storedValue(row, "tenbophan")), vni("Phòng kế toán"));
}

// A month of entries, some dated just outside it: every row equals the test's own sum by date.
TEST_F(LeaveDaysRun, OverAMonthOfEntriesEveryRowIsTheSumOfItsEntriesDatedInTheRange) {
    // Also the order of the expected rows below, so keep the codes ascending.
    const char* codes[] = {"A01", "A02", "B01", "B02", "C01"};
    std::vector<Fields> more;
    // Whole tenths keep the test's sums exact, where adding fractions as floating point could
    // drift.
    std::map<std::string, long> tenths;  // the test's sums, in tenths of a day
    // SetUp has already stored these entries, so they belong in the sums: A01 starts at 15 + 20 =
    // 35 tenths. Comparing the dates as text works because YYYYMMDD sorts by date. Adding 0.5
    // before the cut to long rounds to the nearest tenth.
    for (const Entry& e : kEntries)
        if (std::string(e.ngay) >= "20240301" && std::string(e.ngay) <= "20240331")
            tenths[e.manv] += long(std::stod(e.songay) * 10 + 0.5);
    // A fixed seed gives the same 120 entries on every run, so a failure can be repeated. The
    // multiplication below may overflow, which is well defined for unsigned numbers.
    unsigned seed = 7;
    for (int i = 0; i < 120; ++i) {
        seed = seed * 1103515245u + 12345u;
        const std::string code = codes[(seed >> 8) % 5];
        const int day = int((seed >> 12) % 33);     // 0 and 32 fall outside March
        const long t = long((seed >> 4) % 50) + 1;  // 0.1 to 5.0 days
        // Counted from 29 February: 0 is that day itself, 1 to 31 are the days of March, and 32 is
        // 1 April.
        const Date on = Date(2024, 2, 29).addDays(day);
        // The first and last days lie 40 days either side, so even entries dated outside March
        // have leave days in it. Counting by those days instead of ngay would give other sums.
        // These rows carry no reason and are still counted.
        more.push_back({{"manv", code},
                        {"ngay", on.toStored()},
                        {"songay", std::to_string(t / 10) + "." + std::to_string(t % 10)},
                        {"tungay", on.addDays(-40).toStored()},
                        {"denngay", on.addDays(40).toStored()}});
        if (on >= kMarch1 && on <= kMarch31) tenths[code] += t;
    }
    testing::appendRows(leaveTable(), data::leaveLayout(), more);
    Strings expected;
    for (const char* code : codes) {
        // No days means no row. The number comes from the size of the list so far, so skipping an
        // employee leaves no gap.
        if (tenths[code] == 0) continue;
        // The base salaries over 26: 5,200,000 for B01, 2,600,000 for C01, and 3,000,000 or
        // 3,000,013 for the others, which round to the same figure.
        const long pay = std::string(code) == "B01"   ? 200'000
                         : std::string(code) == "C01" ? 100'000
                                                      : 115'385;
        expected.push_back(std::to_string(expected.size() + 1) + "/" + code + "/" +
                           std::to_string(tenths[code] / 10) + "." +
                           std::to_string(tenths[code] % 10) + "/" + std::to_string(pay));
    }
    // Keeps the comparison from passing on a list that is nearly empty.
    ASSERT_GE(expected.size(), 4u);
    EXPECT_EQ(rowsOf("A", "Z", kMarch1, kMarch31), expected);
}

// ---- The program ----

TEST_F(LeaveDaysRun, TheDialogOpensBlankFromTheFirstOfTodaysMonthToToday) {
    // Cancel is not an error: the run succeeds, but shows neither progress nor a report.
    ASSERT_TRUE(run(testing::cancel()));
    ASSERT_EQ(m_host.dialogs.opened.size(), 1u);
    const auto& opened = m_host.dialogs.opened[0];
    EXPECT_EQ(opened.dialog, "bc10");
    EXPECT_EQ(opened.values.at("manv1"), std::string(12, ' '));
    EXPECT_EQ(opened.values.at("manv2"), std::string(12, ' '));
    EXPECT_EQ(opened.values.at("ngay1"), "01/03/2024");
    EXPECT_EQ(opened.values.at("ngay2"), "20/03/2024");
    EXPECT_TRUE(m_host.reports.shown().empty());
    EXPECT_TRUE(m_prompter.progresses().empty());
}

TEST_F(LeaveDaysRun, ABlankBoundEndsTheRunWithoutOutput) {
    // A row left by an earlier run. It is still there at the end, which shows that a blank bound
    // stops the run before the work table is rewritten.
    testing::appendRows(workTable(), data::leaveDaysLayout(), {{{"manv", "OLD"}}});
    // Each answer leaves out just one of the four bounds; a single blank counts as empty too.
    const std::vector<std::map<std::string, std::string>> answers{
        {{"manv1", ""}, {"manv2", "Z"}, {"ngay1", "01/03/2024"}, {"ngay2", "31/03/2024"}},
        {{"manv1", "A"}, {"manv2", " "}, {"ngay1", "01/03/2024"}, {"ngay2", "31/03/2024"}},
        {{"manv1", "A"}, {"manv2", "Z"}, {"ngay1", ""}, {"ngay2", "31/03/2024"}},
        {{"manv1", "A"}, {"manv2", "Z"}, {"ngay1", "01/03/2024"}, {"ngay2", ""}},
    };
    for (const auto& answer : answers) ASSERT_TRUE(run(testing::accept(answer)));
    EXPECT_TRUE(m_host.reports.shown().empty());
    EXPECT_EQ(testing::tableRows(workTable(), {"manv"}), Strings{"OLD"});
}

TEST_F(LeaveDaysRun, TheRunWalksTheRangeAndShowsTheRowsOfBc10) {
    ASSERT_TRUE(run(testing::accept(
        {{"manv1", "A01"}, {"manv2", "Z99"}, {"ngay1", "01/03/2024"}, {"ngay2", "31/03/2024"}})));
    ASSERT_EQ(m_prompter.progresses().size(), 1u);
    const auto& progress = *m_prompter.progresses()[0];
    // Progress follows employees and not report rows. B01 and B02 are announced although they get
    // no row, and the codes come in order although B02 was entered first.
    EXPECT_EQ(progress.upper, 5);
    const std::string lead =
        text::vni("Chöông trình ñang laäp baûng soá ngaøy nghæ pheùp nhaân vieân: ");
    EXPECT_EQ(progress.messages,
              (Strings{lead + "A01", lead + "A02", lead + "B01", lead + "B02", lead + "C01"}));
    ASSERT_EQ(m_host.reports.shown().size(), 1u);
    EXPECT_EQ(m_host.reports.shown()[0].name, "SO_NGAY_NGHI");
    EXPECT_EQ(m_host.reports.shown()[0].mode, report::ShowMode::PreviewOnly);
    // The upper code Z99 lets C01 in, so there are three rows here where the range A01 to B99
    // gives two.
    EXPECT_EQ(testing::tableRows(workTable(), {"stt", "manv", "songay", "lcb_1ngay"}),
              (Strings{"1/A01/3.5/115385", "2/A02/3.0/115385", "3/C01/2.0/100000"}));
}

TEST_F(LeaveDaysRun, ACodeBoxKeepsATypedBeginningAndABlankBoxOpensTheListOnTheFirstEmployee) {
    struct Case {
        const char* typed;
        const char* openedOn;  // none: no list
        const char* code;
        const char* honv;  // Unicode
        const char* tennv;
    };
    // A typed text that begins some code is kept as typed, with the name of the first such
    // employee by code: B0 shows B01, although B02 was entered earlier. 02 begins no code, so the
    // list opens, on A02, which contains it. An empty box opens it on A01.
    const Case cases[] = {
        {"A", nullptr, "A", "Nguyễn Văn", "An"},
        {"B0", nullptr, "B0", "Trần Thị", "Em"},
        {"", "A01", "A01", "Nguyễn Văn", "An"},
        {"02", "A02", "A02", "Lê Thị", "Bình"},
    };
    Bc10 values;
    shell::DialogDescription d = describe(values, shell::placeOf(m_session));
    EXPECT_EQ(d.caption, "Chon thong so");
    for (const char* name : {"manv1", "manv2"}) {
        shell::DialogField* field = d.field(name);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->width, 12);
        EXPECT_TRUE(field->upperCase);
        for (const Case& c : cases) {
            std::optional<std::string> openedOn;
            const shell::LookupList list = [&](table::Table& employees) {
                openedOn = text::trimRight(employees.getString("manv"));
            };
            auto choice = field->lookup(c.typed, list);
            // Two levels are checked: that the lookup worked, then that it chose someone. Only
            // after both may the choice be dereferenced twice below.
            ASSERT_TRUE(choice) << choice.message();
            ASSERT_TRUE(choice->has_value()) << c.typed;
            EXPECT_EQ(openedOn.has_value(), c.openedOn != nullptr) << c.typed;
            if (c.openedOn) EXPECT_EQ(openedOn.value_or(""), c.openedOn);
            EXPECT_EQ(text::trimRight((**choice).code), c.code) << c.typed;
            // The family names as stored (25 wide), then the given name.
            EXPECT_EQ((**choice).name, text::padRight(vni(c.honv), 25) + vni(c.tennv)) << c.typed;
        }
    }
}

TEST_F(LeaveDaysRun, TheReportRunsHeadlessAndItsPdfShowsTheRows) {
    // The dialog's fields are given by name on the command line, with the same range as the
    // in-process run above, so the same three rows are expected.
    const testing::HeadlessOutcome out = testing::runHeadless(
        root(), {"so_ngay_nghi", "manv1=A01", "manv2=Z99", "ngay1=01/03/2024", "ngay2=31/03/2024"});
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    const std::string pdf = testing::pdfText(root() / "PDF" / "SO_NGAY_NGHI.pdf");
    // The texts are looked for in Unicode although the tables hold VNI, and the figures with a
    // decimal comma and dots for thousands. 8,5 is the total of the three rows: 3.5 + 3.0 + 2.0.
    for (const char* part :
         {"BẢNG SỐ NGÀY NGHỈ PHÉP NHÂN VIÊN", "Nguyễn Văn", "An", "Lê Thị", "Bình", "Võ Văn",
          "Cường", "Kế toán", "Phòng kế toán", "3,5", "115.385", "100.000", "8,5", "15/01/1980"})
        EXPECT_TRUE(has(pdf, part)) << part << "\n" << pdf;
    // The family names of B01 and B02, who have no counted days and so must not be printed.
    for (const char* absent : {"Trần Thị", "Phan Văn"})
        EXPECT_FALSE(has(pdf, absent)) << absent << "\n" << pdf;
}

}  // namespace
}  // namespace quvel::payroll
