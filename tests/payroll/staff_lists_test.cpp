// The staff lists: which employees each list takes over rows written in the test (the active
// rule at the month's edges, the contracts without an end, the birthday period across the year
// end, the salary changes and the joiners and leavers against the previous month, the employee
// files of leavers with their note and photo); the programs in process (the dialogs' starting
// dates, what they keep in the settings, Cancel and blank dates, the previous month of January,
// the note when the previous month is missing); and bc1 and hoso_nv run headless and read back
// from their PDFs.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <map>

#include "data/fixed_asset_tables.h"
#include "data/layout_registry.h"
#include "data/payroll_tables.h"
#include "data/staff_list_tables.h"
#include "payroll/staff_list_dialogs.h"
#include "payroll/staff_list_programs.h"
#include "payroll/staff_lists.h"
#include "platform/base/clock.h"
#include "platform/table/row_value.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/command_registry.h"
#include "shell/reports/range_settings.h"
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

// This takes ordinary UTF-8 and encodes it as VNI, the form in which these tests write names to
// the tables. text::vni, used for notes and for the words of change, is given text already spelled
// as VNI shows it. The result is dereferenced, so the text must have a VNI form.
std::string vni(const char* utf8) { return *text::encode(text::Code::Vni, utf8); }

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// An NV row as the store gives it back: the fields named, the others absent (read as blank).
table::RowValues employee(Fields fields) {
    // Names and values are parallel lists: the value at a position belongs to the name at the same
    // position, so both are extended together.
    table::RowValues row;
    for (auto& [name, value] : fields) {
        row.names.push_back(name);
        row.values.push_back(value);
    }
    return row;
}

// Stored values can carry padding, so they are trimmed before a comparison; a field the row lacks
// gives an empty text.
std::string field(const table::RowValues& row, const char* name) {
    return text::trimmed(table::storedValue(row, name));
}

// The listed rows as "stt/manv" or with more fields.
Strings listed(const StaffRows& rows, std::vector<const char*> fields) {
    // The fields are joined with slashes, and a slash is put in as soon as the line has some text.
    // The first field asked for should therefore be one that is filled, such as stt or manv;
    // blanks after it keep their place, as in "A10//".
    Strings out;
    for (const table::RowValues& row : rows) {
        std::string line;
        for (const char* name : fields) line += (line.empty() ? "" : "/") + field(row, name);
        out.push_back(line);
    }
    return out;
}

const data::Period kMarch{3, 2024};
// With empty catalogs the position and department names come out blank, which suits the tests that
// look at the choice of employees alone.
const StaffCatalogs kNoCatalogs;

// ---- The active rule and the lists of the working month ----

TEST(StaffLists, AnEmployeeLeavingDuringTheMonthIsActiveOneWhoLeftBeforeIsNot) {
    struct Case {
        const char* ngaytv;
        bool active;
    };
    // The limit is the first day of the month: a leaving date of 01/03/2024 still counts as active
    // and 28/02/2024 does not. A blank date or one in a later month is active. 15/03/2023 shows
    // that the year counts and not just the month.
    const std::vector<Case> cases{
        {"", true},          {"20240315", true},  {"20240301", true}, {"20240331", true},
        {"20240401", true},  {"20240228", false}, {"20230315", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isActive(employee({{"manv", "A01"}, {"ngaytv", c.ngaytv}}), kMarch), c.active)
            << c.ngaytv;
}

TEST(StaffLists, TheInsuranceListsTakeTheActiveStaffByTheirChoiceNumberedInCodeOrder) {
    // A02 left before March and drops out of all three lists. A01 left during March and stays. A01
    // has no salary and is listed with 0, while the padded salary of A04 reads as 4500000.
    const std::vector<table::RowValues> staff{
        employee({{"manv", "A01"}, {"phainopbh", "C"}, {"ngaytv", "20240315"}}),
        employee({{"manv", "A02"}, {"phainopbh", "C"}, {"ngaytv", "20240228"}}),
        employee({{"manv", "A03"}, {"phainopbh", "K"}}),
        employee({{"manv", "A04"}, {"phainopbh", "C"}, {"lcb", "   4500000"}}),
    };
    // The numbering is given after the choice, so there are no gaps: A04 is the fourth employee
    // but second in the list, and the "K" list starts at 1 again.
    EXPECT_EQ(listed(insuredStaffRows(staff, kNoCatalogs, kMarch, "C"), {"stt", "manv", "lcb"}),
              (Strings{"1/A01/0", "2/A04/4500000"}));
    EXPECT_EQ(listed(insuredStaffRows(staff, kNoCatalogs, kMarch, "K"), {"stt", "manv"}),
              (Strings{"1/A03"}));
    // The general list ignores phainopbh, so A03 with "K" takes its place between the two insured
    // employees.
    EXPECT_EQ(listed(activeStaffRows(staff, kNoCatalogs, kMarch), {"stt", "manv"}),
              (Strings{"1/A01", "2/A03", "3/A04"}));
}

TEST(StaffLists, TheRowsCarryThePositionAndDepartmentNamesBlankForAnUnknownCode) {
    StaffCatalogs catalogs;
    catalogs.positions["KT"] = vni("Kế toán");
    catalogs.departments["01"] = vni("Phòng kế toán");
    // The code "KT  " carries blanks while the key of the catalog has none, so it has to be
    // trimmed before the lookup. Unknown codes leave the names blank and do not remove the
    // employee.
    const std::vector<table::RowValues> staff{
        employee({{"manv", "A01"}, {"machucvu", "KT  "}, {"mabophan", "01"}}),
        employee({{"manv", "A02"}, {"machucvu", "XX"}, {"mabophan", "99"}}),
    };
    const StaffRows rows = activeStaffRows(staff, catalogs, kMarch);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(field(rows[0], "tenchucvu"), vni("Kế toán"));
    EXPECT_EQ(field(rows[0], "tenbophan"), vni("Phòng kế toán"));
    EXPECT_EQ(field(rows[1], "tenchucvu"), "");
    EXPECT_EQ(field(rows[1], "tenbophan"), "");
    // Each row has exactly its table's fields, in the table's order.
    for (const table::RowValues& row : rows) {
        // The names are compared with the layout in order, so a field that is missing, extra or
        // out of place in the built rows fails here.
        Strings names;
        for (const table::FieldDef& f : data::activeStaffLayout().fields) names.push_back(f.name);
        EXPECT_EQ(row.names, names);
    }
}

TEST(StaffLists, AnInsuredEmployeeWithoutAContractEndIsAmongTheEndingContracts) {
    // Each employee tests one condition: A01 has no end, A02 ends the day before the limit, A03
    // ends on the limit, A04 is not insured, and A05 is insured with an early end but left in
    // January and is no longer active in March.
    const std::vector<table::RowValues> staff{
        employee({{"manv", "A01"}, {"phainopbh", "C"}, {"thoihanhd", ""}}),
        employee({{"manv", "A02"}, {"phainopbh", "C"}, {"thoihanhd", "20240630"}}),
        employee({{"manv", "A03"}, {"phainopbh", "C"}, {"thoihanhd", "20240701"}}),
        employee({{"manv", "A04"}, {"phainopbh", "K"}, {"thoihanhd", "20240101"}}),
        employee({{"manv", "A05"}, {"phainopbh", "C"}, {"thoihanhd", "20240101"},
                  {"ngaytv", "20240131"}}),
    };
    // Earlier than 01/07/2024: the end on 30/06 is, the end on the day itself is not.
    EXPECT_EQ(listed(endingContractRows(staff, kNoCatalogs, kMarch, Date(2024, 7, 1)),
                     {"stt", "manv", "thoihanhd"}),
              (Strings{"1/A01/", "2/A02/20240630"}));
    // Any date at all still lists the one without an end.
    EXPECT_EQ(listed(endingContractRows(staff, kNoCatalogs, kMarch, Date(1990, 1, 1)), {"manv"}),
              (Strings{"A01"}));
}

TEST(StaffLists, TheBirthdayPeriodComparesMonthAndDayAndRunsOverTheYearEnd) {
    // B01 and B06 lie one day outside the period from 20/12 to 10/01, and B02 and B05 lie on its
    // ends. B07 has no birthday and B09 left on 29/02/2024, the day before the working month, so
    // neither appears even when the whole year is asked for.
    const std::vector<table::RowValues> staff{
        employee({{"manv", "B01"}, {"ngaysinh", "19801219"}}),
        employee({{"manv", "B02"}, {"ngaysinh", "19851220"}}),
        employee({{"manv", "B03"}, {"ngaysinh", "19901231"}}),
        employee({{"manv", "B04"}, {"ngaysinh", "20000101"}}),
        employee({{"manv", "B05"}, {"ngaysinh", "19750110"}}),
        employee({{"manv", "B06"}, {"ngaysinh", "19750111"}}),
        employee({{"manv", "B07"}, {"ngaysinh", ""}}),
        employee({{"manv", "B08"}, {"ngaysinh", "19880315"}}),
        employee({{"manv", "B09"}, {"ngaysinh", "19880316"}, {"ngaytv", "20240229"}}),
    };
    struct Case {
        Date from, to;
        Strings codes;
    };
    // When the month and day of the start come after those of the end, a birthday belongs to the
    // period if it is on or after the start or on or before the end. From 20/12 to 10/01 this
    // takes 31/12 and 01/01 but not 15/03. The result keeps the order of the staff and is not
    // sorted by birthday.
    const std::vector<Case> cases{
        // Across the year end both ends are found, the days between them in the year are not.
        {Date(2024, 12, 20), Date(2025, 1, 10), {"B02", "B03", "B04", "B05"}},
        // The years play no part: the same period typed within one year.
        {Date(2024, 12, 20), Date(2024, 1, 10), {"B02", "B03", "B04", "B05"}},
        {Date(2024, 3, 1), Date(2024, 3, 31), {"B08"}},
        {Date(2024, 3, 15), Date(2024, 3, 15), {"B08"}},
        {Date(2024, 1, 1), Date(2024, 12, 31),
         {"B01", "B02", "B03", "B04", "B05", "B06", "B08"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listed(birthdayRows(staff, kNoCatalogs, kMarch, c.from, c.to), {"manv"}), c.codes)
            << c.from.toStored() << ".." << c.to.toStored();
}

TEST(StaffLists, TheEmployeeFilesTakeTheRangeLeaversIncludedWithTheFirstNoteAndPhoto) {
    // A02 left in 2020 and would be missing from the active lists, but this list goes by the range
    // of codes alone. A01 and B01 lie just outside the range on either side.
    const std::vector<table::RowValues> staff{
        employee({{"manv", "A01"}}),
        employee({{"manv", "A02"}, {"ngaytv", "20200105"}}),
        employee({{"manv", "A10"}}),
        employee({{"manv", "B01"}}),
    };
    // The notes are looked up by employee code; A10 has none and gets a blank note and photo but
    // keeps its row.
    const std::map<std::string, StaffNote> notes{{"A02", {"note", "photo bytes"}}};
    Strings steps;
    // The callback reports the position among the chosen employees, counted from 1: A02 is second
    // in the staff but is reported as 1. The callback can be left out, as the call below does.
    const StaffRows rows =
        employeeFileRows(staff, kNoCatalogs, notes, "A02", "A10",
                         [&](long at, std::string_view code) {
                             steps.push_back(std::to_string(at) + ":" + std::string(code));
                         });
    EXPECT_EQ(listed(rows, {"manv", "ghichu", "photo"}),
              (Strings{"A02/note/photo bytes", "A10//"}));
    EXPECT_EQ(steps, (Strings{"1:A02", "2:A10"}));
    // A typed beginning is a bound as text: "A" lies below every A code.
    EXPECT_EQ(listed(employeeFileRows(staff, kNoCatalogs, notes, "A", "A99"), {"manv"}),
              (Strings{"A01", "A02", "A10"}));
}

// ---- Against the previous month ----

TEST(StaffLists, ASalaryChangeIsListedWithBothSalariesAndItsWord) {
    // Two employees have no counterpart to compare with: Z99 exists in the previous month alone
    // and A04 in the current one alone. Neither is a salary change, and A03 with the same salary
    // in both months is not listed either.
    const std::vector<table::RowValues> previous{
        employee({{"manv", "A01"}, {"lcb", "4000000"}}),
        employee({{"manv", "A02"}, {"lcb", "5000000"}}),
        employee({{"manv", "A03"}, {"lcb", "3000000"}}),
        employee({{"manv", "Z99"}, {"lcb", "1000000"}}),
    };
    // A02 falls by a single unit, from 5000000 to 4999999, so the smallest difference must count
    // as a change.
    const std::vector<table::RowValues> current{
        employee({{"manv", "A01"}, {"lcb", "4500000"}}),
        employee({{"manv", "A02"}, {"lcb", "4999999"}}),
        employee({{"manv", "A03"}, {"lcb", "3000000"}}),
        employee({{"manv", "A04"}, {"lcb", "6000000"}}),  // absent from the previous month
    };
    const StaffRows rows = salaryChangeRows(current, previous, kNoCatalogs);
    EXPECT_EQ(listed(rows, {"stt", "manv", "lcbcu", "lcbmoi"}),
              (Strings{"1/A01/4000000/4500000", "2/A02/5000000/4999999"}));
    // The size is asserted before the rows are indexed, since reading past the end of the list
    // would be undefined.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(field(rows[0], "tang_giam"), text::vni("Taêng"));
    EXPECT_EQ(field(rows[1], "tang_giam"), text::vni("Giaûm"));
}

// A joiner is missing from the previous month, like A05. A02 has a leaving date now and had none
// before. A06 is new and already has a leaving date, so it gives two rows, first up and then down,
// and stt counts rows and not employees. A03 had its leaving date in the previous month too and is
// not listed again.
TEST(StaffLists, JoinersAndLeaversAgainstThePreviousMonth) {
    const std::vector<table::RowValues> previous{
        employee({{"manv", "A01"}}),
        employee({{"manv", "A02"}}),
        employee({{"manv", "A03"}, {"ngaytv", "20240210"}}),
        employee({{"manv", "A09"}}),  // gone from the working month: not listed
    };
    const std::vector<table::RowValues> current{
        employee({{"manv", "A01"}}),
        employee({{"manv", "A02"}, {"ngaytv", "20240320"}}),
        employee({{"manv", "A03"}, {"ngaytv", "20240210"}}),
        employee({{"manv", "A05"}}),
        employee({{"manv", "A06"}, {"ngaytv", "20240325"}}),
    };
    const StaffRows rows = joinerLeaverRows(current, previous, kNoCatalogs);
    const std::string up = text::vni("Taêng"), down = text::vni("Giaûm");
    EXPECT_EQ(listed(rows, {"stt", "manv", "tang_giam"}),
              (Strings{"1/A02/" + down, "2/A05/" + up, "3/A06/" + up, "4/A06/" + down}));
}

// ---- The programs in process ----

class StaffListRun : public ::testing::Test {
  protected:
    // The month goes through the constructor because m_month is built with it before SetUp runs; a
    // fixture for another month passes its own, as the January one does.
    explicit StaffListRun(data::Period month = {3, 2024}) : m_month(month) {}

    // The catalogs hold one department and one position, for the tests that look at names. The
    // session is pointed at the folders and month of m_month, and the programs are then registered
    // through the host, which makes them available to run().
    void SetUp() override {
        const fs::path& data = m_month.dataFolder();
        testing::appendRows(table::resolveTableFile(data, "BOPHAN.DBF"), data::departmentLayout(),
                            {{{"mabophan", "01"}, {"tenbophan", vni("Phòng kế toán")}}});
        testing::appendRows(table::resolveTableFile(data, "CHUCVU.DBF"), data::positionLayout(),
                            {{{"machucvu", "KT"}, {"tenchucvu", vni("Kế toán viên")}}});
        m_session.ddata1 = data;
        m_session.droot = root();
        m_session.drepo_luong = root() / "DREPORT_luong";
        m_session._th = data::monthText(m_month.period());
        m_session._nm = data::yearText(m_month.period());
        registerStaffListPrograms(m_host.host);
    }

    // The headless runner is started on this folder, and the PDF folder it writes to is looked for
    // below it.
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    fs::path work(const char* file) const {
        return table::resolveTableFile(m_month.dataFolder(), file);
    }
    // The month is a parameter because the comparisons read two employee files. A test that adds
    // nothing for the previous month leaves it without data, and the missing-month note depends on
    // that.
    void addStaff(data::Period month, const std::vector<Fields>& rows) {
        testing::appendRows(data::periodFile(m_month.dataFolder(), "NV", month),
                            data::employeeLayout(), rows);
    }
    // A name that is not registered fails the test and comes back as an error status, so the
    // caller's ASSERT_TRUE ends the test and no null pointer is called.
    Status run(const char* program) {
        const auto* runnable = m_registry.runnable(program);
        EXPECT_NE(runnable, nullptr) << program;
        return runnable ? runnable->run() : Status::error("no program");
    }
    // The value is dereferenced without a check, so a test should ask for a date that a program
    // has already stored.
    Date setting(const char* name) const { return *shell::readSettingDate(m_session.ddata1, name); }

    // The order of these members matters, because C++ builds them in the order they are declared:
    // m_context is given the session, prompter, frame, registry and clock, and m_host is given
    // m_context. A member moved below the one that takes it would be handed over before it is
    // built.
    testing::VoucherMonth m_month;
    shell::Session m_session;
    testing::ScriptedPrompter m_prompter;
    testing::RecordingFrame m_frame;
    shell::CommandRegistry m_registry;
    // The clock stands still on 18/03/2024, so the starting dates of the dialogs can be compared
    // with fixed text.
    const FixedClock m_clock{Date(2024, 3, 18)};
    shell::ShellContext m_context{m_session, m_prompter, m_frame, m_registry, m_clock};
    testing::TestProgramHost m_host{m_context};
};

// A missing previous month is not an error: the program returns success, shows a note that closes
// after 1000 ms and opens no report.
TEST_F(StaffListRun, TheComparisonsWithoutThePreviousMonthSayItAndShowNothing) {
    addStaff(m_month.period(), {{{"manv", "A01"}}});
    for (const char* program : {"tang_giam_lcb", "tang_giam_nv"}) {
        ASSERT_TRUE(run(program)) << program;
        ASSERT_FALSE(m_prompter.notes().empty()) << program;
        const auto& note = m_prompter.notes().back();
        EXPECT_EQ(note.text, text::vni("Thaùng tröôùc khoâng coù soá lieäu!"));
        EXPECT_EQ(note.mode, 100);
        EXPECT_EQ(note.timeoutMs, 1000);
    }
    // The count is checked after the loop to show that each program gave exactly one note; inside
    // the loop the last note alone is looked at.
    EXPECT_EQ(m_prompter.notes().size(), 2u);
    EXPECT_TRUE(m_host.reports.shown().empty());
}

TEST_F(StaffListRun, TheDateListsOpenOnTodayAndKeepTheirDates) {
    // A01 has no contract end and A02 ends on 01/01/2025, after the date answered below, so the
    // ending contracts list A01 alone. Both birthdays fall in the period over the year end.
    addStaff(m_month.period(),
             {{{"manv", "A01"}, {"phainopbh", "C"}, {"ngaysinh", "19801225"}},
              {{"manv", "A02"}, {"phainopbh", "C"}, {"ngaysinh", "19900105"},
               {"thoihanhd", "20250101"}}});

    // The answer has to be queued before the program runs, because the dialog is answered during
    // the run. The record of the dialog holds the values it opened with, so today's date appears
    // there and not the typed one.
    m_host.dialogs.then(testing::accept({{"ngay1", "01/06/2024"}}));
    ASSERT_TRUE(run("ds_nv_hethan"));
    ASSERT_EQ(m_host.dialogs.opened.size(), 1u);
    EXPECT_EQ(m_host.dialogs.opened[0].dialog, "khoang_ngay2");
    EXPECT_EQ(m_host.dialogs.opened[0].values.at("ngay1"), "18/03/2024");
    EXPECT_FALSE(m_host.dialogs.opened[0].values.count("ngay2"));
    // The single date of this dialog is kept under denngay, the same setting that the birthday
    // list uses for the end of its period.
    EXPECT_EQ(setting("denngay"), Date(2024, 6, 1));
    EXPECT_EQ(testing::tableRows(work("BC14.DBF"), {"stt", "manv"}), (Strings{"1/A01"}));
    ASSERT_EQ(m_host.reports.shown().size(), 1u);
    EXPECT_EQ(m_host.reports.shown()[0].name, "bc14");
    EXPECT_EQ(m_host.reports.shown()[0].folder, m_session.drepo_luong);

    m_host.dialogs.then(testing::accept({{"ngay1", "20/12/2024"}, {"ngay2", "10/01/2025"}}));
    ASSERT_TRUE(run("ds_nv_sinhnhat"));
    ASSERT_EQ(m_host.dialogs.opened.size(), 2u);
    // The dialog opens on today again although denngay now holds 01/06/2024, so the kept dates do
    // not serve as starting values. This run then replaces denngay with 10/01/2025.
    EXPECT_EQ(m_host.dialogs.opened[1].values.at("ngay1"), "18/03/2024");
    EXPECT_EQ(m_host.dialogs.opened[1].values.at("ngay2"), "18/03/2024");
    EXPECT_EQ(setting("tungay"), Date(2024, 12, 20));
    EXPECT_EQ(setting("denngay"), Date(2025, 1, 10));
    EXPECT_EQ(testing::tableRows(work("DS_NV_HIENTAI.DBF"), {"stt", "manv", "ngaysinh"}),
              (Strings{"1/A01/19801225", "2/A02/19900105"}));
    ASSERT_EQ(m_host.reports.shown().size(), 2u);
    EXPECT_EQ(m_host.reports.shown()[1].name, "BC9");
}

TEST_F(StaffListRun, CancelOrABlankDateEndsTheListWithItsTableEmpty) {
    // The employee would qualify for the lists with today's date, having no contract end and a
    // birthday on 18/03, so an empty table is due to the answer and not to a lack of matches.
    addStaff(m_month.period(), {{{"manv", "A01"}, {"phainopbh", "C"}, {"ngaysinh", "19800318"}}});
    struct Case {
        const char* program;
        testing::ScriptedAnswer answer;
        const char* table;
    };
    // An answer changes the values it names and leaves the others as the dialog opened them. The
    // blank ngay2 therefore stands beside a starting date that is filled, and the last case gives
    // the first code of the range without the second.
    const std::vector<Case> cases{
        {"ds_nv_hethan", testing::cancel(), "BC14.DBF"},
        {"ds_nv_hethan", testing::accept({{"ngay1", ""}}), "BC14.DBF"},
        {"ds_nv_sinhnhat", testing::cancel(), "DS_NV_HIENTAI.DBF"},
        {"ds_nv_sinhnhat", testing::accept({{"ngay2", ""}}), "DS_NV_HIENTAI.DBF"},
        {"hoso_nv", testing::cancel(), "HOSO_NV.DBF"},
        {"hoso_nv", testing::accept({{"manv1", "A01"}}), "HOSO_NV.DBF"},
    };
    for (const Case& c : cases) {
        // An old row is put into the table before each run, so finding it empty proves that the
        // program cleared it. The layout is found by the file name without its extension, for
        // example BC14.
        testing::appendRows(work(c.table), *data::findLayout(fs::path(c.table).stem().string()),
                            {{{"manv", "OLD"}}});
        m_host.dialogs.then(c.answer);
        ASSERT_TRUE(run(c.program)) << c.program;
        EXPECT_TRUE(testing::tableRows(work(c.table), {"manv"}).empty()) << c.program;
    }
    EXPECT_TRUE(m_host.reports.shown().empty());
    // The birthday list keeps its dates whatever the answer.
    EXPECT_EQ(setting("tungay"), Date(2024, 3, 18));
}

// The working month is January, where the previous month has another year as well as another month
// number.
class JanuaryStaffListRun : public StaffListRun {
  protected:
    JanuaryStaffListRun() : StaffListRun({1, 2024}) {}
};

TEST_F(JanuaryStaffListRun, JanuaryComparesWithDecemberOfTheYearBefore) {
    // The December file belongs to 2023. A comparison that lowered the month without changing the
    // year would not find it and would give the note about missing data, which the last check
    // rules out.
    addStaff({12, 2023}, {{{"manv", "A01"}, {"lcb", "4000000"}}});
    addStaff({1, 2024}, {{{"manv", "A01"}, {"lcb", "4500000"}, {"machucvu", "KT"},
                          {"mabophan", "01"}},
                         {{"manv", "A02"}, {"lcb", "3000000"}, {"ngaytv", "20240131"}}});
    // A02 has no December row and so is missing from the salary changes. In the second program the
    // same employee is a joiner with a leaving date and gives one row up and one down.
    ASSERT_TRUE(run("tang_giam_lcb"));
    EXPECT_EQ(testing::tableRows(work("TANG_GIAM_LCB.DBF"),
                                 {"stt", "manv", "lcbcu", "lcbmoi", "tang_giam", "tenchucvu"}),
              (Strings{"1/A01/4000000/4500000/" + text::vni("Taêng") + "/" +
                       vni("Kế toán viên")}));
    ASSERT_TRUE(run("tang_giam_nv"));
    const std::string up = text::vni("Taêng"), down = text::vni("Giaûm");
    EXPECT_EQ(testing::tableRows(work("TANG_GIAM_NV.DBF"), {"stt", "manv", "tang_giam"}),
              (Strings{"1/A02/" + up, "2/A02/" + down}));
    ASSERT_EQ(m_host.reports.shown().size(), 2u);
    EXPECT_EQ(m_host.reports.shown()[0].name, "bc12");
    EXPECT_EQ(m_host.reports.shown()[1].name, "bc11");
    EXPECT_TRUE(m_prompter.notes().empty());
}

// ---- Headless, the PDFs ----

std::string pngFile(int width, int height) {
    // The picture is made in memory and returned as the bytes of a PNG file, so the test can store
    // it in a memo field and compare it exactly. Its size is chosen by the caller and can be found
    // again in the PDF.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The lines of `pdfimages -list` after its two heading lines: one per image drawn.
Strings pdfImages(const fs::path& pdf) {
    Strings lines;
    // The path is put in single quotes so that blanks in it do not split the argument. Error
    // output is dropped; if the tool is missing or fails, the list comes back empty and the
    // caller's check of the count fails.
    const std::string command = "pdfimages -list '" + pdf.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) lines.emplace_back(buffer);
    pclose(pipe);
    // A shorter output has no complete heading and is left as it is, which also keeps the erase
    // within the list.
    if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
    return lines;
}

TEST_F(StaffListRun, TheInsuredListRunsHeadlessAndItsPdfShowsTheActiveInsuredStaff) {
    // A01 leaves during March and still belongs to the list. A02 is insured but left in February,
    // and A03 is active but has "K", so each of the two absent names tests one condition.
    addStaff(m_month.period(),
             {{{"manv", "A01"}, {"honv", vni("Nguyễn Văn")}, {"tennv", vni("An")},
               {"phainopbh", "C"}, {"lcb", "4500000"}, {"machucvu", "KT"}, {"mabophan", "01"},
               {"ngaytv", "20240315"}},
              {{"manv", "A02"}, {"honv", vni("Trần Thị")}, {"tennv", vni("Bình")},
               {"phainopbh", "C"}, {"ngaytv", "20240228"}},
              {{"manv", "A03"}, {"honv", vni("Lê Văn")}, {"tennv", vni("Cường")},
               {"phainopbh", "K"}}});
    // The program has no dialog, so it is started without values. It is called ds_nv_dongbh1,
    // while its PDF carries the name of the report, bc1.
    const testing::HeadlessOutcome outcome = testing::runHeadless(root(), {"ds_nv_dongbh1"});
    ASSERT_EQ(outcome.status, 0) << outcome.err << outcome.out;
    // The names were stored in VNI and are searched for in UTF-8, so the check also covers the
    // conversion on the way to the PDF. The salary 4500000 is expected with dots between the
    // thousands.
    const std::string pdf = testing::pdfText(root() / "PDF" / "bc1.pdf");
    for (const char* part : {"DANH SÁCH NHÂN VIÊN ĐÓNG BẢO HIỂM", "Nguyễn Văn", "An",
                             "4.500.000", "Kế toán viên", "Phòng kế toán"})
        EXPECT_TRUE(has(pdf, part)) << part << "\n" << pdf;
    for (const char* absent : {"Trần Thị", "Lê Văn"})
        EXPECT_FALSE(has(pdf, absent)) << absent << "\n" << pdf;
}

TEST_F(StaffListRun, TheEmployeeFilesRunHeadlessWithTheLeaversNoteAndPhoto) {
    // A02 left in 2023 and lies in the range from A01 to A99, so the file is printed. B01 comes
    // after A99 and must be missing.
    addStaff(m_month.period(),
             {{{"manv", "A01"}, {"honv", vni("Nguyễn Văn")}, {"tennv", vni("An")}},
              {{"manv", "A02"}, {"honv", vni("Trần Thị")}, {"tennv", vni("Bình")},
               {"ngaytv", "20231130"}, {"dienthoai", "0909123456"}},
              {{"manv", "B01"}, {"honv", vni("Lê Văn")}, {"tennv", vni("Cường")}}});
    const std::string photo = pngFile(90, 120);
    // A02 has two notes. The first one entered is the one to print, and just that one has a photo;
    // the text of the second must not appear in the PDF.
    testing::appendRows(work("GHICHU_NV.DBF"), data::employeeNotesLayout(),
                        {{{"manv", "A02"}, {"ghichu", vni("Đã nghỉ việc cuối năm")},
                          {"photo", photo}},
                         {{"manv", "A02"}, {"ghichu", vni("Dòng thứ hai")}}});
    const testing::HeadlessOutcome outcome =
        testing::runHeadless(root(), {"hoso_nv", "manv1=A01", "manv2=A99"});
    ASSERT_EQ(outcome.status, 0) << outcome.err << outcome.out;

    auto files = table::Table::open(work("HOSO_NV.DBF"));
    ASSERT_TRUE(files) << files.status().message();
    // The table is read into a map by code, with the note first and the photo second, so the
    // checks do not depend on the order of the rows.
    std::map<std::string, std::pair<std::string, std::string>> noteOf;
    for ((*files)->goTop(); !(*files)->eof(); (*files)->skip())
        noteOf[text::trimmed((*files)->getString("manv"))] = {(*files)->getMemo("ghichu"),
                                                              (*files)->getMemo("photo")};
    ASSERT_TRUE((*files)->close());
    // The size is asserted before the lookups because operator[] adds an empty entry for a code
    // that is missing, which would let the check of A01 pass without a row.
    ASSERT_EQ(noteOf.size(), 2u);
    EXPECT_EQ(noteOf["A02"].first, vni("Đã nghỉ việc cuối năm"));
    // The photo must come back byte for byte, so a memo that cut or converted the binary data
    // would fail.
    EXPECT_EQ(noteOf["A02"].second, photo);
    EXPECT_EQ(noteOf["A01"], (std::pair<std::string, std::string>{}));

    const fs::path pdf = root() / "PDF" / "hoso_nv.pdf";
    const std::string text = testing::pdfText(pdf);
    for (const char* part : {"HỒ SƠ NHÂN VIÊN", "Nguyễn Văn", "Trần Thị", "0909123456",
                             "Đã nghỉ việc cuối năm"})
        EXPECT_TRUE(has(text, part)) << part << "\n" << text;
    EXPECT_FALSE(has(text, "Lê Văn")) << text;
    EXPECT_FALSE(has(text, "Dòng thứ hai")) << text;
    const Strings images = pdfImages(pdf);
    // A01 has no photo and must draw no picture, so the two files together give one image.
    ASSERT_EQ(images.size(), 1u);
    // The width and height are searched for with blanks around them, so 90 does not match inside a
    // longer number. Both appearing in one line shows that the photo kept its size in pixels.
    EXPECT_TRUE(has(images[0], " 90 ") && has(images[0], " 120 ")) << images[0];
}

TEST_F(StaffListRun, TheHeadlessRunnerKnowsEachDialogsVariables) {
    addStaff(m_month.period(), {{{"manv", "A01"}}});
    // The third member is the list of names that the refusal must mention, written as the message
    // joins them.
    struct Case {
        const char* program;
        const char* wrong;
        const char* names;
    };
    // The names are checked for each program: ngay2 belongs to the birthday list but is refused
    // for ds_nv_hethan, whose dialog has ngay1 alone.
    for (const Case& c : std::vector<Case>{{"ds_nv_hethan", "ngay2=01/01/2024", "ngay1"},
                                           {"ds_nv_sinhnhat", "manv1=A01", "ngay1, ngay2"},
                                           {"hoso_nv", "ngay1=01/01/2024", "manv1, manv2"},
                                           {"ds_nv_hientai", "ngay1=01/01/2024", ""}}) {
        const testing::HeadlessOutcome outcome = testing::runHeadless(root(), {c.program, c.wrong});
        EXPECT_NE(outcome.status, 0) << c.program;
        // Both outputs are searched together, so the test does not depend on which of them carries
        // the message.
        EXPECT_TRUE(has(outcome.err + outcome.out, c.names)) << outcome.err << outcome.out;
    }
}

}  // namespace
}  // namespace quvel::payroll
