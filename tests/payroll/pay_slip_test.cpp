// The pay slip over the month seeded for the payroll check: the row written into nd1_luong from
// the employee and the line entered first, the fields the slip does not fill blank whatever the
// table held, an employee without a line and a list standing on none, the note and the preview,
// the pay lines left where they stood and the menu left alone; and the headless print by the
// employee's code read back from its PDF.
#include "payroll/pay_slip.h"

#include <gtest/gtest.h>

#include "data/payroll_tables.h"
#include "payroll/faulty_payroll_month.h"
#include "platform/base/clock.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/command_registry.h"
#include "shell/program_run.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/headless_run.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/test_program_host.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

namespace fs = std::filesystem;
using testing::FieldRow;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Every field of nd1_luong that the slip leaves blank.
const char* const kNotFilled[] = {"stt",    "bhtn",       "gtgcbt", "songuoipt", "gtgcpt",
                                  "httt",   "sotaikhoan", "tieude", "cmnd",      "mst"};
// Every field the slip takes from the pay line.
const char* const kLineFields[] = {
    "lcb",      "pcnl",     "ngaychuan", "ngaycong", "truphep", "chinhsach", "luongnc",
    "pcdoanhso", "pcdatdo", "xeploai",   "pchqabc",  "luong13", "tongcong",  "trubhxh",
    "trubhyt",  "thuetncn", "tamung",    "cuocdt",   "thechan", "trukhac",   "conlanh"};

class PaySlipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::seedFaultyPayrollMonth(m_month);
        // An employee without a line, whose names carry blanks at both ends.
        m_month.add("NV", {testing::employee("NV07", "  Do Thi", " Hoa ", "3000000", "K",
                                             {{"machucvu", "NV"}, {"mabophan", "02"}})});
        m_session.ddata1 = m_month.dataFolder();
        m_session.drepo_luong = root() / "DREPORT_luong";
        m_session._th = "03";
        m_session._nm = "2024";
        auto opened = Employees::open(m_month.dataFolder(), m_month.period());
        ASSERT_TRUE(opened) << opened.message();
        m_employees = std::move(*opened);
    }

    fs::path root() const { return m_month.dataFolder().parent_path(); }
    fs::path printTable() const {
        return table::resolveTableFile(m_month.dataFolder(), "nd1_luong.DBF");
    }
    void standOn(const char* manv) {
        ASSERT_TRUE(m_employees->employees().seek(text::padRight(manv, 12),
                                                  table::SeekMode::Exact))
            << manv;
    }
    // The one row of nd1_luong after the slip, each field without its blanks.
    FieldRow slip() {
        const Status printed = BC51_khac(m_test.host, *m_employees);
        EXPECT_TRUE(printed) << printed.message();
        const std::vector<FieldRow> rows = testing::fieldRows(printTable());
        EXPECT_EQ(rows.size(), 1u);
        return rows.empty() ? FieldRow{} : rows.front();
    }
    // A stored field of the slip's row as the table holds it, blanks kept.
    std::string storedSlipField(const char* field) {
        auto work = table::Table::open(printTable(), &data::payrollPrintLayout());
        EXPECT_TRUE(work) << work.message();
        if (!work) return {};
        (*work)->goTop();
        return (*work)->eof() ? std::string() : (*work)->getString(field);
    }

    testing::VoucherMonth m_month;  // March 2024
    shell::Session m_session;
    testing::ScriptedPrompter m_prompter;
    testing::RecordingFrame m_frame;
    shell::CommandRegistry m_registry;
    const FixedClock m_clock{Date(2024, 3, 31)};
    shell::ShellContext m_context{m_session, m_prompter, m_frame, m_registry, m_clock};
    testing::TestProgramHost m_test{m_context};
    std::unique_ptr<Employees> m_employees;
};

// NV01 has L1 (entered first) and L6: the slip carries L1's figures, none of L6's, and none of
// the pay sheets' fields although L1 holds an unemployment insurance, family deductions and a
// dependant, and NV01 a payment method, an account, an identity number and a tax code.
TEST_F(PaySlipTest, TheSlipTakesTheEmployeeAndTheLineEnteredFirst) {
    standOn("NV01");
    const FieldRow row = slip();
    const FieldRow expected{
        {"manv", "NV01"},       {"honv", "Nguyen Van"},  {"tennv", "An"},
        {"mabophan", "01"},     {"machucvu", "GD"},      {"lcb", "5000000"},
        {"pcnl", "500000"},     {"ngaychuan", "26.00"},  {"ngaycong", "24.00"},
        {"truphep", "0.00"},    {"chinhsach", "0.00"},   {"luongnc", "5000000"},
        {"pcdoanhso", "1000000"}, {"pcdatdo", "0"},      {"xeploai", "A-"},
        {"pchqabc", "-250000"}, {"luong13", "0"},        {"tongcong", "5750000"},
        {"trubhxh", "0"},       {"trubhyt", "75000"},    {"thuetncn", "181250"},
        {"tamung", "0"},        {"cuocdt", "0"},         {"thechan", "0"},
        {"trukhac", "0"},       {"conlanh", "5443750"}};
    for (const auto& [field, value] : expected) EXPECT_EQ(row.at(field), value) << field;
    for (const char* field : kNotFilled) EXPECT_EQ(row.at(field), "") << field;

    // The note names the employee; the preview shows the one row with the net pay in words.
    ASSERT_FALSE(m_prompter.notes().empty());
    EXPECT_EQ(m_prompter.notes().back().text,
              text::vni("Chöông trình ñang taïo soá lieäu in phieáu tính löông NV: ") + "NV01");
    EXPECT_EQ(m_prompter.notes().back().mode, 400);
    EXPECT_EQ(m_prompter.notes().back().timeoutMs, 0);
    ASSERT_EQ(m_test.reports.shown().size(), 1u);
    const report::ShownReport& shown = m_test.reports.shown().front();
    EXPECT_EQ(shown.name, "phieuluong");
    EXPECT_EQ(shown.folder, m_session.drepo_luong);
    EXPECT_EQ(shown.mode, report::ShowMode::PreviewOnly);
    EXPECT_EQ(shown.title, "XEM TRUOC KHI IN,  ESC THOAT");
    EXPECT_EQ(shown.rows.size(), 1u);
    const std::string* words = shown.parameters.find("tienchu");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(*words, text::vni("Naêm trieäu boán traêm boán möôi ba ngaøn baûy traêm naêm möôi "
                                "ñoàng"));
    EXPECT_TRUE(m_employees->close());
}

// Whatever the table held (here two rows of a pay sheet with every field filled), the slip's row
// is the only one left and the fields it does not fill are blank.
TEST_F(PaySlipTest, TheFieldsTheSlipDoesNotFillStayBlankAfterAPaySheet) {
    testing::Fields sheetRow{{"stt", "1"},          {"manv", "NV09"},         {"honv", "Cu"},
                             {"tennv", "Cu"},       {"luongnc", "999"},       {"bhtn", "12345"},
                             {"gtgcbt", "11000000"}, {"songuoipt", "3"},      {"gtgcpt", "4400000"},
                             {"httt", "CK"},        {"sotaikhoan", "0071000123"},
                             {"tieude", text::vni("Thaùng 03/2024")},
                             {"cmnd", "0123456789"}, {"mst", "8000000001"}};
    testing::appendRows(printTable(), data::payrollPrintLayout(), {sheetRow, sheetRow});

    standOn("NV02");  // not insured; L2 holds bhtn 3 and 2 dependants
    const FieldRow row = slip();
    EXPECT_EQ(row.at("manv"), "NV02");
    EXPECT_EQ(row.at("honv"), "Tran Thi");
    EXPECT_EQ(row.at("luongnc"), "4000000");
    EXPECT_EQ(row.at("conlanh"), "3799994");
    for (const char* field : kNotFilled) EXPECT_EQ(row.at(field), "") << field;
}

// An employee without a line: the codes and the names, their blanks off both ends, and every
// pay field blank; the net pay in words is blank too.
TEST_F(PaySlipTest, AnEmployeeWithoutALineGetsTheNamesAndBlankAmounts) {
    standOn("NV07");
    const FieldRow row = slip();
    EXPECT_EQ(row.at("manv"), "NV07");
    EXPECT_EQ(row.at("mabophan"), "02");
    EXPECT_EQ(row.at("machucvu"), "NV");
    EXPECT_EQ(text::trimRight(storedSlipField("honv")), "Do Thi");
    EXPECT_EQ(text::trimRight(storedSlipField("tennv")), "Hoa");
    for (const char* field : kLineFields) EXPECT_EQ(row.at(field), "") << field;
    ASSERT_EQ(m_test.reports.shown().size(), 1u);
    EXPECT_EQ(*m_test.reports.shown().front().parameters.find("tienchu"), "");
}

// A list that stands on no employee: the slip is one blank row, and the note names no code.
TEST_F(PaySlipTest, AListOnNoEmployeeGivesABlankRow) {
    testing::appendRows(printTable(), data::payrollPrintLayout(),
                        {{{"manv", "NV09"}, {"conlanh", "100"}}});
    table::Table& nv = m_employees->employees();
    nv.goBottom();
    nv.skip();
    ASSERT_TRUE(nv.eof());
    const FieldRow row = slip();
    for (const auto& [field, value] : row) EXPECT_EQ(value, "") << field;
    ASSERT_FALSE(m_prompter.notes().empty());
    EXPECT_EQ(m_prompter.notes().back().text,
              text::vni("Chöông trình ñang taïo soá lieäu in phieáu tính löông NV: "));
    EXPECT_EQ(m_test.reports.shown().size(), 1u);
}

// The screen's pay-line list stands where it stood (on NV01's second line, in the screen's
// order or one of its own), and the slip, run inside the screen's program run, leaves the menu disabled.
TEST_F(PaySlipTest, ThePayLinesStayWhereTheyStoodAndTheMenuStaysDisabled) {
    standOn("NV01");
    table::Table& lines = m_employees->payLines();
    ASSERT_TRUE(lines.setOrder("MANV"));
    ASSERT_TRUE(lines.go(6));  // L6
    {
        const shell::ProgramRun screen(m_context);
        ASSERT_EQ(m_frame.calls, std::vector<bool>{true});
        EXPECT_EQ(slip().at("luongnc"), "5000000");
        EXPECT_EQ(m_frame.calls, std::vector<bool>{true});
    }
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(lines.order(), "MANV");
    ASSERT_FALSE(lines.eof());
    EXPECT_EQ(lines.recno(), 6u);

    // In an order of the screen's own (net pay first, NV01's second line there) the order stays
    // and so does the line.
    table::TagDef byNetPay;
    byNetPay.name = "bynetpay";
    byNetPay.key = [](const table::RecordView& r) { return std::string(r.raw("conlanh")); };
    lines.setTemporaryOrder(byNetPay);
    ASSERT_TRUE(lines.go(6));
    EXPECT_EQ(slip().at("luongnc"), "5000000");
    EXPECT_EQ(lines.order(), "bynetpay");
    EXPECT_EQ(lines.recno(), 6u);
    lines.goTop();
    EXPECT_EQ(lines.recno(), 7u);  // NV06's 850,250 is the smallest net pay

    // In the physical order past the last line, it stays past it.
    ASSERT_TRUE(lines.setOrder(""));
    lines.goBottom();
    lines.skip();
    ASSERT_TRUE(lines.eof());
    EXPECT_EQ(slip().at("conlanh"), "5443750");
    EXPECT_EQ(lines.order(), "");
    EXPECT_TRUE(lines.eof());
}

// ---- The headless print by the employee's code ----

class PaySlipRun : public ::testing::Test {
  protected:
    void SetUp() override { testing::seedFaultyPayrollMonth(m_month); }
    fs::path root() const { return m_month.dataFolder().parent_path(); }

    testing::VoucherMonth m_month;  // March 2024
};

TEST_F(PaySlipRun, TheSlipOfTheNamedEmployeeIsWrittenAsPdf) {
    const testing::HeadlessOutcome run = testing::runHeadless(root(), {"phieuluong_nv", "manv=NV01"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::string pdf = testing::pdfText(root() / "PDF" / "phieuluong.pdf");
    for (const char* part :
         {"PHIẾU LƯƠNG", "Tháng 03 năm 2024", "NV01", "Nguyen Van", "An", "5.000.000", "-250.000",
          "5.750.000", "181.250", "5.443.750",
          "Năm triệu bốn trăm bốn mươi ba ngàn bảy trăm năm mươi đồng", "Người nhận lương"})
        EXPECT_TRUE(has(pdf, part)) << part << "\n" << pdf;
    // The second line's day pay is not on it.
    EXPECT_FALSE(has(pdf, "5.076.923")) << pdf;
    EXPECT_EQ(testing::tableRows(table::resolveTableFile(m_month.dataFolder(), "nd1_luong.DBF"),
                                 {"manv", "luongnc", "conlanh"}),
              std::vector<std::string>{"NV01/5000000/5443750"});
}

struct RefusedCase {
    std::vector<std::string> args;
    const char* message;
};

TEST_F(PaySlipRun, AnEmployeeTheMonthLacksIsRefusedByItsCode) {
    const RefusedCase cases[] = {
        {{"phieuluong_nv", "manv=NV77"}, "phieuluong_nv: the working month has no employee NV77"},
        {{"phieuluong_nv", "manv=NV0"}, "phieuluong_nv: the working month has no employee NV0"},
        {{"phieuluong_nv", "manv=NV01234567890"},
         "phieuluong_nv: the working month has no employee NV01234567890"},
        {{"phieuluong_nv", "manv=  "}, "phieuluong_nv: name the employee by its code"},
        {{"phieuluong_nv"}, "phieuluong_nv: name the employee by its code"},
    };
    for (const RefusedCase& c : cases) {
        const testing::HeadlessOutcome run = testing::runHeadless(root(), c.args);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_TRUE(has(run.out + run.err, c.message)) << run.out << run.err;
        EXPECT_FALSE(fs::exists(root() / "PDF" / "phieuluong.pdf")) << c.message;
    }
}

}  // namespace
}  // namespace quvel::payroll
