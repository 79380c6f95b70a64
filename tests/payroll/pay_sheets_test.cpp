// The month pay sheets bangluong_bp and bangluong_cv over a month written in the test: which
// employees a range takes and in which order, the first of two lines, the fields each sheet
// fills, the dialogs' starting bounds, Cancel and blank bounds leaving the print table empty,
// the progress, the export copy and its failure, and the sheet read back from its PDF with the
// test's own totals.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "payroll/pay_sheet_dialogs.h"
#include "payroll/pay_sheet_programs.h"
#include "payroll/pay_sheet_row.h"
#include "platform/base/clock.h"
#include "platform/table/row_value.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "shell/command_registry.h"
#include "shell/drive_path.h"
#include "shell/reports/report_run.h"
#include "shell/shell_context.h"
#include "support/file_bytes.h"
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

// Plain substring test, exact in case and accents, used on decoded message boxes, the PDF text and
// the runner's output.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Stored VNI bytes of a Unicode text.
std::string vni(const char* utf8) { return *text::encode(text::Code::Vni, utf8); }

// Each row becomes one NV record in SetUp. The position in kEmployees matters: it is the entry
// order that breaks ties between employees with the same department and position, so moving a row
// changes the expected sheets.
struct Employee {
    const char* manv;
    const char* honv;  // Unicode; stored in VNI
    const char* tennv;
    const char* mabophan;
    const char* machucvu;
    const char* cmnd;
    const char* mst;
};

// In entry order. NV02 has no pay line; NV06 has no department.
const std::vector<Employee> kEmployees{
    {"NV05", "Nguyễn Văn", "An", "02", "NV", "0500000005", "8000000005"},
    {"NV01", "Trần Thị", "Bình", "01", "NV", "0100000001", "8000000001"},
    {"NV03", "Lê Văn", "Cường", "01", "GD", "0300000003", "8000000003"},
    {"NV02", "Phạm Thị", "Dung", "01", "NV", "0200000002", "8000000002"},
    {"NV04", "Hoàng Minh", "Em", "10", "KT", "0400000004", "8000000004"},
    {"NV06", "Võ Thị", "Giang", "", "KT", "0600000006", "8000000006"},
    {"NV07", "Đỗ Văn", "Hùng", "01", "GD", "0700000007", "8000000007"},
};

// Amounts are whole numbers that SetUp turns into text for the LG table. The headless test adds up
// the same constants, so its totals follow a change made here, apart from the one sum it states
// literally.
struct Line {
    const char* manv;
    long lcb, tongcong, bhtn, conlanh;
};

// In entry order: NV01's first line before everyone's, its second last; NV99 has no employee.
const std::vector<Line> kLines{
    {"NV01", 5'000'000, 6'000'000, 50'000, 5'500'000},
    {"NV05", 7'000'000, 7'700'000, 70'000, 7'100'000},
    {"NV99", 3'000'000, 3'000'000, 0, 3'000'000},
    {"NV03", 20'000'000, 21'000'000, 200'000, 18'000'000},
    {"NV04", 4'000'000, 4'400'000, 40'000, 4'100'000},
    {"NV06", 4'500'000, 4'600'000, 45'000, 4'300'000},
    {"NV07", 6'500'000, 6'600'000, 65'000, 6'200'000},
    {"NV01", 9'000'000, 9'900'000, 90'000, 9'000'000},
};

// gtest builds a new fixture for each test, so every test starts from freshly written tables and
// an empty print table, export folder and dialog script. Tests that run a program twice share one
// host and one print table between the runs.
class PaySheetRun : public ::testing::Test {
  protected:
    // Writes the two catalogs, then the employees, then their pay lines, and last points the
    // session at that data. The programs find the tables and the month through the session alone,
    // so this must be finished before runSheet is called.
    void SetUp() override {
        const fs::path& data = m_month.dataFolder();
        // The three codes sort as text to 01, 02, 10, which gives the department dialog its
        // opening bounds 01 and 10. Code 10 is there to tell text order from other orders: it
        // begins with 1, so a bound of 0 does not take it.
        testing::appendRows(table::resolveTableFile(data, "BOPHAN.DBF"), data::departmentLayout(),
                            {{{"mabophan", "01"}, {"tenbophan", vni("Phòng kế toán")}},
                             {{"mabophan", "02"}, {"tenbophan", vni("Phòng kinh doanh")}},
                             {{"mabophan", "10"}, {"tenbophan", vni("Phân xưởng")}}});
        // GD, KT and NV are also the order of the position sheet. Only KT and NV hold a letter
        // that some lookup case searches for in the middle or end of a code.
        testing::appendRows(table::resolveTableFile(data, "CHUCVU.DBF"), data::positionLayout(),
                            {{{"machucvu", "GD"}, {"tenchucvu", vni("Giám đốc")}},
                             {{"machucvu", "KT"}, {"tenchucvu", vni("Kế toán")}},
                             {{"machucvu", "NV"}, {"tenchucvu", vni("Nhân viên")}}});
        std::vector<Fields> employees;
        // Names go in as VNI bytes, the rest as plain ASCII. The account number is built from the
        // code, so NV05 gets TKNV05 and a row carrying another employee's account would show.
        for (const Employee& e : kEmployees)
            employees.push_back({{"manv", e.manv},
                                 {"honv", " " + vni(e.honv) + " "},  // trimmed on the sheet
                                 {"tennv", vni(e.tennv)},
                                 {"mabophan", e.mabophan},
                                 {"machucvu", e.machucvu},
                                 {"cmnd", e.cmnd},
                                 {"mst", e.mst},
                                 {"httt", "CK"},
                                 {"sotaikhoan", std::string("TK") + e.manv}});
        m_month.add("NV", employees);
        std::vector<Fields> lines;
        // Working days, grade and dependants are the same on each line; only the code and the four
        // amounts differ, so those amounts are what tells one line from another.
        for (const Line& l : kLines)
            lines.push_back({{"manv", l.manv},
                             {"lcb", std::to_string(l.lcb)},
                             {"ngaychuan", "26"},
                             {"ngaycong", "24.5"},
                             {"xeploai", "A"},
                             {"tongcong", std::to_string(l.tongcong)},
                             {"bhtn", std::to_string(l.bhtn)},
                             {"songuoipt", "1"},
                             {"conlanh", std::to_string(l.conlanh)}});
        m_month.add("LG", lines);

        // The session takes its folders from the same root that the headless runner is given.
        // Month and year are text with the leading zero kept, which the title 03/2024 relies on,
        // and they must agree with the month of m_month.
        m_session.ddata1 = m_month.dataFolder();
        m_session.droot = root();
        m_session.drepo_luong = root() / "DREPORT_luong";
        m_session._th = "03";
        m_session._nm = "2024";
    }

    fs::path root() const { return m_month.dataFolder().parent_path(); }
    fs::path printTable() const {
        return table::resolveTableFile(m_month.dataFolder(), "ND1_LUONG.DBF");
    }
    // The export folder is a drive path, mapped here with the test's root, so the copy is looked
    // for below the test's own folder.
    fs::path exportCopy() const {
        return shell::mapDrivePath(root(), shell::kReportExportFolder) / "ND1_LUONG.DBF";
    }
    // Gives one string per record with the fields joined by a slash, in the order asked for. An
    // empty field leaves nothing between its slashes, so a row without cmnd and mst reads
    // 1/NV03/GD//.
    Strings printed(std::vector<const char*> fields) const {
        return testing::tableRows(printTable(), fields);
    }
    Strings codesPrinted() const { return printed({"manv"}); }

    // One program run in the test's own host, the dialog answered by `answer`.
    Status runSheet(Status (*program)(const shell::ProgramHost&), testing::ScriptedAnswer answer) {
        // The answer is queued before the program starts, because the program asks for it in the
        // middle of its run. One answer is queued per run, so consecutive runs in a test each get
        // their own.
        m_host.dialogs.then(std::move(answer));
        return program(m_host.host);
    }

    // The order of these members matters: C++ builds them from top to bottom, m_context takes the
    // five objects above it, and m_host takes m_context. Moving either one up would hand it
    // objects that are not built yet.
    testing::VoucherMonth m_month;  // March 2024
    shell::Session m_session;
    testing::ScriptedPrompter m_prompter;
    testing::RecordingFrame m_frame;
    shell::CommandRegistry m_registry;
    const FixedClock m_clock{Date(2024, 3, 31)};
    shell::ShellContext m_context{m_session, m_prompter, m_frame, m_registry, m_clock};
    testing::TestProgramHost m_host{m_context};
};

// ---- Which employees, in which order ----

TEST_F(PaySheetRun, TheDepartmentSheetTakesEmployeesWithALineByDepartmentPositionAndEntry) {
    ASSERT_TRUE(runSheet(&bangluong_bp, testing::accept()));  // 01 to 10, as the dialog opens
    // 01/GD: NV03 then NV07 (entry order); 01/NV: NV01 (NV02 has no line and is not counted);
    // 02: NV05; 10: NV04. NV06 without a department and NV99 without an employee are absent.
    EXPECT_EQ(printed({"stt", "manv", "mabophan", "machucvu"}),
              (Strings{"1/NV03/01/GD", "2/NV07/01/GD", "3/NV01/01/NV", "4/NV05/02/NV",
                       "5/NV04/10/KT"}));
}

// NV01 has two lines in LG, the first with lcb 5,000,000 and the last with 9,000,000. The expected
// row shows 5,000,000, and NV01 appears once, so the second line neither replaces the first nor
// adds to it.
TEST_F(PaySheetRun, AnEmployeeWithTwoLinesGetsOneRowWithTheFirstLinesAmounts) {
    ASSERT_TRUE(runSheet(&bangluong_bp, testing::accept({{"mabophan1", "01"}, {"mabophan2", "01"}})));
    const Strings rows = printed({"manv", "lcb", "tongcong", "bhtn", "conlanh"});
    EXPECT_EQ(rows, (Strings{"NV03/20000000/21000000/200000/18000000",
                             "NV07/6500000/6600000/65000/6200000",
                             "NV01/5000000/6000000/50000/5500000"}));
}

TEST_F(PaySheetRun, TheRangeTakesTheCodesBetweenItsBoundsComparedAsText) {
    struct Case {
        const char* from;
        const char* to;
        Strings codes;
    };
    // Three codes have employees with a line: 01 has NV03, NV07 and NV01, 02 has NV05, 10 has
    // NV04. For 03 to 99 the text comparison leaves out 01 and 02 and takes 10, since 1 sorts
    // after 0.
    const std::vector<Case> cases{
        {"01", "02", {"NV03", "NV07", "NV01", "NV05"}},
        {"02", "10", {"NV05", "NV04"}},
        {"10", "10", {"NV04"}},
        // A typed part of a code stays the bound: every code that begins with it is taken.
        {"01", "0", {"NV03", "NV07", "NV01", "NV05"}},
        {"0", "01", {"NV03", "NV07", "NV01"}},
        // A bound longer than the codes: 01 lies below 015.
        {"015", "99", {"NV05", "NV04"}},
        // Upside down: nothing.
        {"10", "01", {}},
        // Codes the catalog lacks still bound the range.
        {"03", "99", {"NV04"}},
    };
    // The cases share one print table, so each run must clear the rows of the run before it; a
    // leftover row would break the exact comparison. The upside-down case comes after a filled one
    // and shows this best.
    for (const Case& c : cases) {
        ASSERT_TRUE(runSheet(&bangluong_bp,
                             testing::accept({{"mabophan1", c.from}, {"mabophan2", c.to}})));
        EXPECT_EQ(codesPrinted(), c.codes) << c.from << ".." << c.to;
    }
}

TEST_F(PaySheetRun, ThePositionSheetTakesPositionThenEntryOrderWithoutIdentityOrTaxCode) {
    // Within NV the order is NV05 and then NV01, because NV05 was entered first; the code itself
    // does not sort. The two empty fields at the end of each row are cmnd and mst, which this
    // sheet leaves blank although the employees have them.
    ASSERT_TRUE(runSheet(&bangluong_cv, testing::accept()));  // GD to NV
    // NV06, without a department, is on the position sheet.
    EXPECT_EQ(printed({"stt", "manv", "machucvu", "cmnd", "mst"}),
              (Strings{"1/NV03/GD//", "2/NV07/GD//", "3/NV04/KT//", "4/NV06/KT//",
                       "5/NV05/NV//", "6/NV01/NV//"}));
    // A second run on the same table: KT alone gives NV04 and NV06, and the four other rows of the
    // first run must be gone.
    ASSERT_TRUE(runSheet(&bangluong_cv, testing::accept({{"machucvu1", "KT"}, {"machucvu2", "KT"}})));
    EXPECT_EQ(codesPrinted(), (Strings{"NV04", "NV06"}));
}

// ---- The fields of a row ----

TEST_F(PaySheetRun, TheDepartmentSheetFillsTheMonthTitleTrimmedNamesAndIdentityAndTaxCode) {
    // Department 02 holds NV05 alone, so the sheet has a single row to compare field by field.
    ASSERT_TRUE(runSheet(&bangluong_bp, testing::accept({{"mabophan1", "02"}, {"mabophan2", "02"}})));
    const std::vector<testing::FieldRow> rows = testing::fieldRows(printTable());
    ASSERT_EQ(rows.size(), 1u);
    const testing::FieldRow& row = rows[0];
    // text::vni takes the text as VNI spells it, while the helper vni above takes Unicode. This
    // line fixes the stored bytes of the title, and the next one that they decode to the proper
    // word.
    EXPECT_EQ(row.at("tieude"), text::vni("Thaùng 03/2024"));
    EXPECT_EQ(text::decode(text::Code::Vni, row.at("tieude")), "Tháng 03/2024");
    // Trimmed at both ends, not only at the end.
    auto stored = table::Table::open(printTable(), &data::payrollPrintLayout());
    ASSERT_TRUE(stored);
    (*stored)->goTop();
    // Read straight from the table, so a leading blank left over from SetUp would make this fail.
    // Only the beginning is compared because the field may be padded after the name.
    EXPECT_TRUE((*stored)->getString("honv").starts_with(vni("Nguyễn Văn")));
    // Numbers come back in the form of their print field: 26 was written and 26.00 is read, 24.5
    // becomes 24.50, while the amounts have no decimals. A new print field with decimals needs its
    // value written the same way here.
    const std::map<std::string, std::string> expected{
        {"manv", "NV05"},        {"tennv", vni("An")},     {"mabophan", "02"},
        {"machucvu", "NV"},      {"cmnd", "0500000005"},   {"mst", "8000000005"},
        {"httt", "CK"},          {"sotaikhoan", "TKNV05"}, {"lcb", "7000000"},
        {"ngaychuan", "26.00"},  {"ngaycong", "24.50"},    {"xeploai", "A"},
        {"tongcong", "7700000"}, {"bhtn", "70000"},        {"songuoipt", "1"},
        {"conlanh", "7100000"}};
    for (const auto& [field, value] : expected) EXPECT_EQ(row.at(field), value) << field;
}

// Calls payrollPrintRow directly, without tables or a dialog, and compares the set of fields that
// each kind of row fills.
TEST(PayrollPrintRow, TheSlipTakesFewerFieldsThanTheSheets) {
    // The employee holds a value in each of its fields, and the names have leading blanks to be
    // trimmed.
    const table::RowValues employee{{"manv", "honv", "tennv", "mabophan", "machucvu", "httt",
                                     "sotaikhoan", "cmnd", "mst"},
                                    {"NV01", "  Tran ", " Binh", "01", "NV", "CK", "123", "0101",
                                     "8001"}};
    // None of these values is zero, because the loop below counts a zero as not filled. A zero
    // amount here would drop its field from the result and fail the sheets.
    const table::RowValues line{{"manv", "lcb", "conlanh", "bhtn", "gtgcbt", "songuoipt",
                                 "gtgcpt"},
                                {"NV01", "5000000", "4500000", "50000", "11000000", "2",
                                 "8800000"}};
    const std::set<std::string> slip{"manv", "honv", "tennv", "mabophan", "machucvu", "lcb",
                                     "conlanh"};
    // Two of these come from neither record: stt is the 7 and tieude the text passed in the call.
    // The slip gets the same arguments and still must leave both out.
    const std::set<std::string> position{"stt",    "manv",   "honv",      "tennv",
                                         "mabophan", "machucvu", "lcb",    "conlanh",
                                         "bhtn",   "gtgcbt", "songuoipt", "gtgcpt",
                                         "httt",   "sotaikhoan", "tieude"};
    std::set<std::string> department = position;
    // Identity number and tax code are the whole difference between the two sheets.
    department.insert({"cmnd", "mst"});
    const struct {
        PrintRowKind kind;
        const std::set<std::string>& filled;
    } cases[] = {{PrintRowKind::Slip, slip},
                 {PrintRowKind::PositionSheet, position},
                 {PrintRowKind::DepartmentSheet, department}};
    for (const auto& c : cases) {
        // The line goes in as a pointer because an employee may have none; the call after the loop
        // passes nullptr for that case.
        const table::RowValues row = payrollPrintRow(c.kind, {employee, &line}, 7, "Thang");
        std::set<std::string> named;
        // A field the line does not hold goes over as zero, as a blank amount reads.
        for (size_t i = 0; i < row.names.size(); ++i) {
            const std::string value = text::trimmed(row.values[i]);
            // Text that is no number, such as NV01, counts as filled. So does 7, while 0 or a
            // blank does not.
            const auto number = text::Decimal::parse(value);
            if (!value.empty() && !(number && number->isZero())) named.insert(row.names[i]);
        }
        EXPECT_EQ(named, c.filled) << int(c.kind);
        EXPECT_EQ(table::storedValue(row, "honv"), "Tran");
        EXPECT_EQ(table::storedValue(row, "tennv"), "Binh");
    }
    // Without a line the pay fields stay out of the row.
    const table::RowValues bare = payrollPrintRow(PrintRowKind::Slip, {employee, nullptr});
    EXPECT_EQ(table::storedValue(bare, "lcb"), "");
    EXPECT_EQ(table::storedValue(bare, "manv"), "NV01");
}

// ---- The dialogs ----

TEST_F(PaySheetRun, TheDialogsOpenOnTheCatalogsFirstAndLastCode) {
    // Cancel is enough here, since the host records a dialog's values as it opens. The bounds come
    // from the catalogs, two runs giving two entries in run order.
    ASSERT_TRUE(runSheet(&bangluong_bp, testing::cancel()));
    ASSERT_TRUE(runSheet(&bangluong_cv, testing::cancel()));
    ASSERT_EQ(m_host.dialogs.opened.size(), 2u);
    EXPECT_EQ(m_host.dialogs.opened[0].dialog, "khoang_bp");
    EXPECT_EQ(text::trimmed(m_host.dialogs.opened[0].values.at("mabophan1")), "01");
    EXPECT_EQ(text::trimmed(m_host.dialogs.opened[0].values.at("mabophan2")), "10");
    EXPECT_EQ(m_host.dialogs.opened[1].dialog, "khoang_cv");
    EXPECT_EQ(text::trimmed(m_host.dialogs.opened[1].values.at("machucvu1")), "GD");
    EXPECT_EQ(text::trimmed(m_host.dialogs.opened[1].values.at("machucvu2")), "NV");
}

TEST_F(PaySheetRun, ACodeBoxKeepsATypedBeginningAndOpensTheListOnAnythingElse) {
    struct Case {
        const char* field;
        const char* typed;
        const char* openedOn;  // where the list opens; none: no list
        const char* code;      // what the box then holds
        const char* name;      // Unicode
    };
    // The cases follow the search in steps. T begins no position code; GD does not hold it and KT
    // does, so the list opens on KT. X is in none of them, so it opens on GD, the first. In
    // contrast 1 begins 10, so the box keeps 1 and only the name comes from the catalog.
    const std::vector<Case> cases{
        // A part of a code that begins several: the first one's name, the typed part kept.
        {"mabophan2", "0", nullptr, "0", "Phòng kế toán"},
        {"mabophan1", "1", nullptr, "1", "Phân xưởng"},
        {"mabophan1", "02", nullptr, "02", "Phòng kinh doanh"},
        // A blank box opens the list on the first code.
        {"mabophan2", "", "01", "01", "Phòng kế toán"},
        {"machucvu1", "", "GD", "GD", "Giám đốc"},
        // Nothing begins with it: the first code holding it, else the first code.
        {"machucvu2", "T", "KT", "KT", "Kế toán"},
        {"machucvu2", "X", "GD", "GD", "Giám đốc"},
        {"mabophan1", "5", "01", "01", "Phòng kế toán"},
        // Capitals: "v" is taken as "V", which NV holds.
        {"machucvu1", "v", "NV", "NV", "Nhân viên"},
    };
    KhoangBp departments;
    KhoangCv positions;
    const shell::DialogPlace place = shell::placeOf(m_session);
    shell::DialogDescription bp = describe(departments, place);
    shell::DialogDescription cv = describe(positions, place);
    for (const Case& c : cases) {
        // field gives null for a name the dialog lacks, which is how a case finds its dialog:
        // department names are found in bp, the others fall through to cv.
        shell::DialogField* field = bp.field(c.field) ? bp.field(c.field) : cv.field(c.field);
        ASSERT_NE(field, nullptr) << c.field;
        ASSERT_TRUE(field->lookup) << c.field;
        std::optional<std::string> openedOn;
        // Takes the place of the list on the screen. It notes the code of the record the catalog
        // stands on and leaves the position alone, as if the user accepted the first offer, so the
        // chosen code must equal the noted one.
        const shell::LookupList list = [&](table::Table& catalog) {
            openedOn = text::trimRight(catalog.getString(field->catalog.keyField));
        };
        // Two layers are checked in turn: the outer result tells whether the lookup failed, the
        // inner optional whether it made a choice. Only then may the choice be read.
        auto choice = field->lookup(c.typed, list);
        ASSERT_TRUE(choice) << choice.message();
        ASSERT_TRUE(choice->has_value()) << c.field << " " << c.typed;
        const shell::LookupChoice& chosen = **choice;
        // Checked in both directions: a list opened without need fails as much as one that stays
        // closed. The choice's own listShown flag must agree with what the callback saw.
        EXPECT_EQ(openedOn.has_value(), c.openedOn != nullptr) << c.field << " " << c.typed;
        if (c.openedOn) EXPECT_EQ(openedOn.value_or(""), c.openedOn) << c.typed;
        EXPECT_EQ(chosen.listShown, c.openedOn != nullptr) << c.typed;
        EXPECT_EQ(text::trimRight(chosen.code), c.code) << c.field << " " << c.typed;
        EXPECT_EQ(text::decode(text::Code::Vni, chosen.name), c.name) << c.typed;
    }
}

// ---- Cancel, blank bounds ----

TEST_F(PaySheetRun, CancelShowsNothingExportsNothingAndLeavesThePrintTableEmpty) {
    // The print table holds the rows of an earlier slip.
    testing::appendRows(printTable(), data::payrollPrintLayout(),
                        {{{"manv", "NV01"}, {"lcb", "1"}}});
    // Makes sure the old row is really there; otherwise the empty table after Cancel would prove
    // nothing.
    ASSERT_EQ(codesPrinted().size(), 1u);
    ASSERT_TRUE(runSheet(&bangluong_bp, testing::cancel()));
    EXPECT_TRUE(codesPrinted().empty());
    EXPECT_TRUE(m_host.reports.shown().empty());
    EXPECT_FALSE(fs::exists(exportCopy()));
    EXPECT_TRUE(m_prompter.progresses().empty());
    // The frame gets one true and then one false, so the pair is completed on the cancelled path
    // as well.
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
}

TEST_F(PaySheetRun, ABlankBoundEndsTheRunWithThePrintTableEmpty) {
    // A blank bound does not mean an open range: the run ends as a success, but with no rows, no
    // report and no copy. Each side is left blank once.
    for (const auto& [from, to] : std::vector<std::pair<const char*, const char*>>{
             {"", "10"}, {"01", ""}}) {
        // Added again in each round, because the round before has emptied the table and the check
        // would otherwise pass without any clearing.
        testing::appendRows(printTable(), data::payrollPrintLayout(), {{{"manv", "NV01"}}});
        ASSERT_TRUE(runSheet(&bangluong_bp,
                             testing::accept({{"mabophan1", from}, {"mabophan2", to}})));
        EXPECT_TRUE(codesPrinted().empty()) << from << ".." << to;
    }
    EXPECT_TRUE(m_host.reports.shown().empty());
    EXPECT_FALSE(fs::exists(exportCopy()));
}

// ---- Progress, report, export ----

TEST_F(PaySheetRun, TheProgressWalksTheRangesEmployeesAndTheSheetIsShownAndCopied) {
    ASSERT_TRUE(runSheet(&bangluong_bp, testing::accept({{"mabophan1", "01"}, {"mabophan2", "02"}})));
    ASSERT_EQ(m_prompter.progresses().size(), 1u);
    const auto& progress = *m_prompter.progresses()[0];
    // The range's five employees, NV02 without a line among them.
    EXPECT_EQ(progress.upper, 5);
    EXPECT_EQ(progress.positions, (std::vector<long>{1, 2, 3, 4, 5}));
    const std::string lead = text::vni("Chöông trình ñang laäp baûng löông boä phaän: ");
    EXPECT_EQ(progress.messages,
              (Strings{lead + "01", lead + "01", lead + "01", lead + "01", lead + "02"}));

    ASSERT_EQ(m_host.reports.shown().size(), 1u);
    const report::ShownReport& shown = m_host.reports.shown()[0];
    EXPECT_EQ(shown.name, "bangluong_nv");
    // The folder must be the session's own report folder for pay, not one derived from the data
    // folder.
    EXPECT_EQ(shown.folder, m_session.drepo_luong);
    EXPECT_EQ(shown.mode, report::ShowMode::PreviewOnly);
    EXPECT_EQ(shown.rows.size(), 4u);
    ASSERT_TRUE(fs::exists(exportCopy()));
    // Compares whole files byte for byte, so the copy must be made after the print table is
    // completely written.
    EXPECT_EQ(testing::fileBytes(exportCopy()), testing::fileBytes(printTable()));

    // Position GD has NV03 and NV07, hence two messages. This run opens a second progress, read at
    // index 1.
    ASSERT_TRUE(runSheet(&bangluong_cv, testing::accept({{"machucvu1", "GD"}, {"machucvu2", "GD"}})));
    const std::string positionLead = text::vni("Chöông trình ñang laäp baûng löông chöùc vuï: ");
    EXPECT_EQ(m_prompter.progresses()[1]->messages,
              (Strings{positionLead + "GD", positionLead + "GD"}));
    // The first run has already left a copy with other rows, so this holds only if the second run
    // overwrites it.
    EXPECT_EQ(testing::fileBytes(exportCopy()), testing::fileBytes(printTable()));
}

TEST_F(PaySheetRun, AFailedCopyIsReportedAfterTheSheet) {
    // A file where the export folder should be made.
    const fs::path blocked = shell::mapDrivePath(root(), "d:\\qv2007");
    // The parent must exist before the file can be written. The stream in the next statement is a
    // temporary, so the file is flushed and closed before the program runs.
    fs::create_directories(blocked.parent_path());
    std::ofstream(blocked) << "not a folder";
    // The status is kept instead of asserted, because here the run must fail. The sheet was shown
    // once and the five printed rows stay, so the copy comes last and its failure undoes nothing.
    const Status run = runSheet(&bangluong_bp, testing::accept());
    EXPECT_FALSE(run);
    EXPECT_EQ(m_host.reports.shown().size(), 1u);
    EXPECT_EQ(codesPrinted().size(), 5u);
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_TRUE(has(text::decode(text::Code::Vni, m_prompter.boxes()[0].text),
                    "Không chép được bảng in vào thư mục xuất"))
        << text::decode(text::Code::Vni, m_prompter.boxes()[0].text);
}

// ---- Headless, the PDF ----

TEST_F(PaySheetRun, TheSheetRunsHeadlessAndItsPdfShowsTheNamesAndTheTestsTotals) {
    // The runner works on the root that SetUp filled and takes the dialog's bounds as name=value
    // arguments, so no scripted answer is queued.
    const testing::HeadlessOutcome run = testing::runHeadless(
        root(), {"bangluong_bp", "mabophan1=01", "mabophan2=02"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    // The test's own sums: the first line of each employee with a line in departments 01..02.
    std::map<std::string, std::string> department;
    for (const Employee& e : kEmployees) department[e.manv] = e.mabophan;
    std::set<std::string> seen;
    long tongcong = 0, conlanh = 0;
    for (const Line& l : kLines) {
        const auto found = department.find(l.manv);
        // NV99 is not in the map and is skipped before it reaches seen. For a known code insert
        // reports false the second time, which drops NV01's last line with its 9,900,000. This
        // needs kLines to stay in entry order.
        if (found == department.end() || !seen.insert(l.manv).second) continue;
        if (found->second == "01" || found->second == "02") {
            // conlanh adds up to 36,800,000: 5,500,000 + 7,100,000 + 18,000,000 + 6,200,000. It is
            // compared through the PDF only.
            tongcong += l.tongcong;
            conlanh += l.conlanh;
        }
    }
    EXPECT_EQ(tongcong, 41'300'000);  // 21,000,000 + 6,600,000 + 6,000,000 + 7,700,000
    // The PDF carries the report's name, bangluong_nv, and not that of the program that was run.
    const std::string pdf = testing::pdfText(root() / "PDF" / "bangluong_nv.pdf");
    for (const std::string& part :
         {std::string("BẢNG THANH TOÁN TIỀN LƯƠNG"), std::string("Tháng 03/2024"),
          std::string("Nguyễn Văn"), std::string("Cường"), std::string("Đỗ Văn"),
          std::string("Hùng"), text::formatNumber(text::Decimal(tongcong), 0),
          text::formatNumber(text::Decimal(conlanh), 0), std::string("Người lập biểu"),
          std::string("Kế toán trưởng"), std::string("Giám đốc")})
        EXPECT_TRUE(has(pdf, part)) << part << "\n" << pdf;
    // One name for each reason to be left out: NV02 has no line, NV04 is in department 10 outside
    // the range, NV06 has no department and NV99 is no employee.
    for (const char* absent : {"Phạm Thị", "Hoàng Minh", "Võ Thị", "NV99"})
        EXPECT_FALSE(has(pdf, absent)) << absent << "\n" << pdf;
    EXPECT_TRUE(fs::exists(exportCopy()));
}

// mabophan1 is a variable of the department dialog, so the position program must refuse it with a
// non-zero status and name the two variables it does take. Both output streams are searched
// together, so the test does not depend on which one carries the message.
TEST_F(PaySheetRun, TheHeadlessRunnerKnowsTheDialogsVariables) {
    const testing::HeadlessOutcome run =
        testing::runHeadless(root(), {"bangluong_cv", "mabophan1=01"});
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(has(run.err + run.out, "machucvu1, machucvu2")) << run.err << run.out;
}

}  // namespace
}  // namespace quvel::payroll
