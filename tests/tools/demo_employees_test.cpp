// quvel-dataset demo --employees, checked on the tables it leaves: the employees asked for, of
// the positions and departments of the catalogs, insured or not, with every number of
// dependants and base salaries worked out here from the minimum wage and the coefficient; one or
// two pay lines each whose every computed figure is the pay formulas' for the line and its
// employee; notes rows of the demo's employees; and a second run that adds under the next codes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "payroll/insurance_rates.h"
#include "payroll/pay_formulas.h"
#include "payroll/pay_line_row.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "quvel-dataset/run_tool.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::dataset {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessOutcome;
using testing::runDataset;
using testing::VoucherMonth;
using text::Decimal;

// The tests below lean on this size: the last code is spelled out as NV0060, and the staff must
// show both insurance answers, 0 to 3 dependants, a taxed line and employees with one and with two
// lines. A smaller count could lose one of these cases.
constexpr int kEmployees = 60;

using Row = testing::FieldRow;
long long number(const Row& row, const char* field) { return testing::wholeNumber(row, field); }

// The distinct values of one field over a table's rows; duplicates collapse, so the size of the
// set is not a row count.
std::set<std::string> keys(const fs::path& file, const char* field) {
    std::set<std::string> found;
    for (const Row& row : testing::fieldRows(file)) found.insert(row.at(field));
    return found;
}

class DemoEmployeeMonthTest : public ::testing::Test {
  protected:
    // One demo run serves all tests of the fixture, so a test here must leave the tables as it
    // found them. The month is created first because root() reads it through s_month.
    static void SetUpTestSuite() {
        s_month = new VoucherMonth;
        const HeadlessOutcome demo = runDataset(
            {"demo", "--root", root().string(), "--employees", std::to_string(kEmployees)});
        ASSERT_EQ(demo.status, 0) << demo.err;
    }
    static void TearDownTestSuite() {
        delete s_month;
        s_month = nullptr;
    }
    static fs::path root() { return s_month->dataFolder().parent_path(); }
    static fs::path dataFolder() { return s_month->dataFolder(); }
    static fs::path file(const char* family) { return s_month->file(family); }
    // For tables kept once per data folder: the name is the layout's stem alone, whereas file()
    // asks the month for its own table of a family.
    static fs::path shared(const table::RecordLayout& layout) {
        return table::resolveTableFile(dataFolder(), layout.stem + ".DBF");
    }
    static VoucherMonth* s_month;
};
VoucherMonth* DemoEmployeeMonthTest::s_month = nullptr;

TEST_F(DemoEmployeeMonthTest, TheEmployeesAreOfTheCatalogsWithTheirOfferedBaseSalaries) {
    const std::vector<Row> staff = testing::fieldRows(file("NV"));
    ASSERT_EQ(staff.size(), static_cast<size_t>(kEmployees));
    const std::set<std::string> positions = keys(shared(data::positionLayout()), "machucvu");
    const std::set<std::string> departments = keys(shared(data::departmentLayout()), "mabophan");
    std::set<std::string> insurance, dependants, codes;
    for (const Row& e : staff) {
        const std::string manv = e.at("manv");
        codes.insert(manv);
        EXPECT_TRUE(positions.count(e.at("machucvu"))) << manv << " " << e.at("machucvu");
        EXPECT_TRUE(departments.count(e.at("mabophan"))) << manv << " " << e.at("mabophan");
        EXPECT_FALSE(e.at("honv").empty()) << manv;
        EXPECT_FALSE(e.at("tennv").empty()) << manv;
        // Insured exactly when the contract is registered, as the form sets it.
        EXPECT_EQ(e.at("phainopbh"), e.at("ngaydkhdld").empty() ? "K" : "C") << manv;
        insurance.insert(e.at("phainopbh"));
        // Paid in cash, or by transfer to the account given.
        EXPECT_TRUE(e.at("httt") == "TM" || (e.at("httt") == "CK" && !e.at("sotaikhoan").empty()))
            << manv;
        dependants.insert(e.at("songuoipt"));
        // lcb = round(luongtt x hesoluong, 0), in hundredths of the coefficient.
        const long long wage = number(e, "luongtt");
        // Rounded, not truncated, since the product may fall just below the whole number: 1.15 *
        // 100 is 114.99999999999999 in a double and must give 115.
        const long long hundredths = std::llround(std::stod(e.at("hesoluong")) * 100);
        // Adding 50 before the integer division rounds a half up: a wage of 1002 at 1.25 gives
        // (1002 * 125 + 50) / 100 = 1253 for the exact 1252.5. This holds for amounts that are not
        // negative.
        EXPECT_EQ(number(e, "lcb"), (wage * hundredths + 50) / 100) << manv;
    }
    // The codes are zero-padded to one length, so the set's text order is also their numeric order
    // and its ends are the lowest and highest code.
    EXPECT_EQ(*codes.begin(), "NV0001");
    EXPECT_EQ(*codes.rbegin(), "NV0060");
    EXPECT_EQ(insurance, (std::set<std::string>{"C", "K"}));
    EXPECT_EQ(dependants, (std::set<std::string>{"0", "1", "2", "3"}));
}

// Each formula is given the line as stored, not the results recomputed before it, so a wrong
// figure is reported at its own check and need not fail the ones derived from it.
TEST_F(DemoEmployeeMonthTest, EveryLineHoldsTheFormulasFiguresForItsEmployee) {
    std::map<std::string, Row> staff;
    for (const Row& e : testing::fieldRows(file("NV"))) staff[e.at("manv")] = e;
    auto rates = payroll::readInsuranceRates(dataFolder());
    ASSERT_TRUE(rates);
    // The installed rates of the settings.
    EXPECT_EQ(rates->social, Decimal(8));
    auto opened = table::Table::open(file("LG"), &data::payLineLayout(), table::OpenMode::ReadOnly);
    ASSERT_TRUE(opened);
    table::Table& lines = **opened;
    std::map<std::string, int> linesOf;
    int taxed = 0, uninsured = 0;
    for (lines.goTop(); !lines.eof(); lines.skip(1)) {
        const payroll::PayLine line = payroll::readPayLine(lines);
        const std::string manv = text::trimmed(lines.getString("manv"));
        // Must come before the lookup: staff[manv] would insert an empty row for an unknown code,
        // and the at() calls would then throw instead of naming the line.
        ASSERT_TRUE(staff.count(manv)) << "a line without employee: " << manv;
        const Row& e = staff[manv];
        ++linesOf[manv];
        const std::string what = manv + " line " + std::to_string(linesOf[manv]);
        EXPECT_EQ(line.lcb, Decimal(number(e, "lcb"))) << what;
        EXPECT_EQ(line.pcnl, Decimal(number(e, "pcnl"))) << what;
        EXPECT_EQ(line.songuoipt, Decimal(number(e, "songuoipt"))) << what;
        EXPECT_EQ(line.luongnc, payroll::dayPay(line)) << what;
        // A grading for which the formula returns nothing counts as a zero allowance, so the
        // stored field must then be zero.
        EXPECT_EQ(line.pchqabc,
                  payroll::performanceAllowance(line.xeploai, line.luongnc).value_or(Decimal()))
            << what;
        EXPECT_EQ(line.tongcong, payroll::gross(line)) << what;
        // Whether insurance is due comes from the employee's row, while the base is the salary
        // held on the line. The three deductions are compared as one value, so their order in the
        // braces must follow the members of Insurance.
        const bool insured = payroll::isInsured(e.at("phainopbh"));
        const payroll::Insurance due = payroll::insurance(line.lcb, *rates, insured);
        EXPECT_EQ((payroll::Insurance{line.trubhxh, line.trubhyt, line.bhtn}), due) << what;
        EXPECT_EQ(line.thuetncn, payroll::incomeTax(payroll::taxableIncome(line))) << what;
        EXPECT_EQ(line.conlanh, payroll::netPay(line)) << what;
        taxed += !line.thuetncn.isZero();
        uninsured += !insured;
    }
    ASSERT_TRUE(lines.close());
    std::set<int> counts;
    // Walks the staff rather than linesOf, because an employee without a line then yields 0
    // through operator[] and breaks the comparison with {1, 2}.
    for (const auto& [manv, e] : staff) counts.insert(linesOf[manv]);
    EXPECT_EQ(counts, (std::set<int>{1, 2}));  // everyone has a line, some two
    // Without these two counts the tax and insurance checks could pass on a month where no line is
    // taxed and everyone is insured.
    EXPECT_GT(taxed, 0);
    EXPECT_GT(uninsured, 0);
}

TEST_F(DemoEmployeeMonthTest, ThePayrollCheckFindsNothing) {
    // Read before the check runs, as the reference for the byte comparison at the end.
    const std::string lines = testing::fileBytes(file("LG"));
    const fs::path pdf = root() / "payroll-check-pdf";
    const HeadlessOutcome check = runDataset({"run", "--root", root().string(), "kiemtra_luong",
                                              "--answer", "1", "--pdf", pdf.string()});
    ASSERT_EQ(check.status, 0) << check.err << check.out;
    // No tax to rewrite, no pass with a finding to print.
    EXPECT_EQ(check.out.find("question:"), std::string::npos) << check.out;
    // The closing note shows that the check ran to its end; the absence of a question alone would
    // also hold for a run that stopped early.
    EXPECT_NE(check.out.find("note: Chương trình đã kiểm lại số liệu xong!"), std::string::npos)
        << check.out;
    EXPECT_FALSE(fs::exists(pdf) && !fs::is_empty(pdf)) << "the check printed findings";
    EXPECT_TRUE(
        testing::fieldRows(table::resolveTableFile(dataFolder(), "KQKT_luong.DBF")).empty());
    // Compared inside EXPECT_TRUE so that a failure prints the message and not both files' binary
    // contents.
    EXPECT_TRUE(testing::fileBytes(file("LG")) == lines) << "the check changed the pay lines";
}

TEST_F(DemoEmployeeMonthTest, SomeEmployeesHaveANotesRow) {
    const std::set<std::string> staff = keys(file("NV"), "manv");
    const std::vector<Row> notes = testing::fieldRows(shared(data::employeeNotesLayout()));
    EXPECT_FALSE(notes.empty());
    // Strictly fewer rows than employees, so some employees are left without notes.
    EXPECT_LT(notes.size(), staff.size());
    std::set<std::string> noted;
    for (const Row& n : notes) {
        EXPECT_TRUE(staff.count(n.at("manv"))) << n.at("manv");
        EXPECT_TRUE(noted.insert(n.at("manv")).second) << "two rows for " << n.at("manv");
        EXPECT_FALSE(n.at("nghenghiep").empty()) << n.at("manv");
    }
}

TEST(DemoEmployees, ASecondRunAddsUnderTheNextCodesAndACountOutOfRangeIsRefused) {
    VoucherMonth month;
    const std::string root = month.dataFolder().parent_path().string();
    // The refused counts run on the same month as the later runs, so any employee they left behind
    // would show in the final list of codes.
    for (const char* count : {"0", "10000"}) {
        const HeadlessOutcome refused = runDataset({"demo", "--root", root, "--employees", count});
        EXPECT_NE(refused.status, 0) << count;
        EXPECT_NE(refused.err.find("--employees"), std::string::npos) << refused.err;
    }
    // Occupies a code in the middle of the sequence: the run for two must step over it and take
    // NV0001 and NV0003, and the run for one continues with NV0004.
    month.add("NV", {{{"manv", "NV0002"}, {"honv", "Da co"}}});
    ASSERT_EQ(runDataset({"demo", "--root", root, "--employees", "2"}).status, 0);
    ASSERT_EQ(runDataset({"demo", "--root", root, "--employees", "1"}).status, 0);
    EXPECT_EQ(testing::tableRows(month.file("NV"), {"manv"}),
              (std::vector<std::string>{"NV0002", "NV0001", "NV0003", "NV0004"}));
    // Row 0 is the employee added by hand; the name shows that neither run overwrote it.
    EXPECT_EQ(testing::tableRows(month.file("NV"), {"honv"})[0], "Da co");
}

}  // namespace
}  // namespace quvel::dataset
