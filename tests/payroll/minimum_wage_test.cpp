// sua_luong_tt over a small March 2024, headless and in process: the new minimum wage and the
// base salary it gives (rounded half away from zero), an employee whose minimum wage is 0 and
// those outside the range untouched, the pay lines untouched, the dialog's starting bounds, and
// the runs that change nothing (Cancel, a blank bound, a wage of 0, a failed commit).
#include <gtest/gtest.h>

#include "payroll/minimum_wage.h"
#include "payroll/payroll_program_host.h"
#include "platform/text/literal.h"
#include "shell/staged_tables.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using testing::Fields;

// The figures go in as text. luongtt is the minimum wage, hesoluong the coefficient, and lcb the
// base salary that the program sets to their product.
Fields employee(const char* manv, const char* luongtt, const char* hesoluong, const char* lcb) {
    return {{"manv", manv}, {"luongtt", luongtt}, {"hesoluong", hesoluong}, {"lcb", lcb}};
}

// NV05 is entered before NV01: the walk goes by code.
class MinimumWage : public ::testing::Test {
  protected:
    // The starting salaries already fit their wages: 1,000,000 x 2.34 = 2,340,000 and 900,000 x
    // 1.99 = 1,791,000. NV02 is the exception: its 777 is not 0 x 3.00, so recomputing it by
    // mistake would show.
    void SetUp() override {
        m_month.add("NV", {employee("NV05", "1000000", "2.34", "2340000"),
                           employee("NV01", "1000000", "2.34", "2340000"),
                           employee("NV02", "0", "3.00", "777"),
                           employee("NV03", "900000", "1.99", "1791000"),
                           employee("NV04", "1000000", "2.34", "2340000")});
        // Pay lines that hold the old base salaries of two employees whose NV rows do change. They
        // are there to show that the program leaves them alone.
        m_month.add("LG", {{{"manv", "NV01"}, {"lcb", "2340000"}},
                           {{"manv", "NV03"}, {"lcb", "1791000"}}});
    }
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    // Read without an order, so the rows come as they were entered, NV05 first.
    Strings employees() const {
        return testing::tableRows(m_month.file("NV"), {"manv", "luongtt", "hesoluong", "lcb"});
    }
    // The fields are taken by value because the program's name is put in front of them. Each one
    // reads "name=value", as on the command line.
    testing::HeadlessOutcome run(std::vector<std::string> fields) const {
        fields.insert(fields.begin(), "sua_luong_tt");
        return testing::runHeadless(root(), fields);
    }

    testing::VoucherMonth m_month;
};

// The wage is kept as typed, since it may come with dots for thousands or without.
struct WageCase {
    const char* name;
    const char* wage;
    const char* first;
    const char* last;
    Strings after;  // NV in physical order: NV05, NV01, NV02, NV03, NV04
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of WageCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const WageCase& c, std::ostream* os) { *os << c.name; }

class EachWage : public MinimumWage, public ::testing::WithParamInterface<WageCase> {};

TEST_P(EachWage, SetsTheWageAndTheBaseSalaryInTheRange) {
    const WageCase& c = GetParam();
    // Read before the run and compared byte for byte after it, so even a rewrite of a single field
    // in the pay lines would be noticed.
    const std::string linesBefore = testing::fileBytes(m_month.file("LG"));
    const testing::HeadlessOutcome out = run({std::string("manv1=") + c.first,
                                              std::string("manv2=") + c.last,
                                              std::string("luong_moi=") + c.wage});
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    EXPECT_EQ(employees(), c.after);
    EXPECT_EQ(testing::fileBytes(m_month.file("LG")), linesBefore);
}

// The last case uses a nine-digit wage: 999,999,999 x 2.34 = 2,339,999,997.66, stored as
// 2,339,999,998. The case names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    All, EachWage,
    ::testing::Values(
        // 1,050,000 x 2.34 = 2,457,000; x 1.99 = 2,089,500.
        WageCase{"Whole", "1.050.000", "NV01", "NV03",
                 {"NV05/1000000/2.34/2340000", "NV01/1050000/2.34/2457000", "NV02/0/3.00/777",
                  "NV03/1050000/1.99/2089500", "NV04/1000000/2.34/2340000"}},
        // 1,050,005 x 2.34 = 2,457,011.7 and x 1.99 = 2,089,509.95: both rounded up.
        WageCase{"RoundedHalfAwayFromZero", "1050005", "NV01", "NV03",
                 {"NV05/1000000/2.34/2340000", "NV01/1050005/2.34/2457012", "NV02/0/3.00/777",
                  "NV03/1050005/1.99/2089510", "NV04/1000000/2.34/2340000"}},
        // 1,000,002 x 1.99 = 1,990,003.98; a range of one code.
        WageCase{"OneCode", "1.000.002", "NV03", "NV03",
                 {"NV05/1000000/2.34/2340000", "NV01/1000000/2.34/2340000", "NV02/0/3.00/777",
                  "NV03/1000002/1.99/1990004", "NV04/1000000/2.34/2340000"}},
        // The bounds as typed (trailing blanks off) include both ends: NV04 and NV05.
        WageCase{"TheLastCodes", "999.999.999", "NV04", "NV05",
                 {"NV05/999999999/2.34/2339999998", "NV01/1000000/2.34/2340000",
                  "NV02/0/3.00/777", "NV03/900000/1.99/1791000",
                  "NV04/999999999/2.34/2339999998"}}),
    [](const ::testing::TestParamInfo<WageCase>& info) { return info.param.name; });

TEST_F(MinimumWage, ABlankBoundOrAWageOfZeroChangesNothing) {
    const std::string before = testing::fileBytes(m_month.file("NV"));
    // The last set leaves luong_moi out altogether, with the same outcome as 0. None of these runs
    // is an error: the status is 0 and the file keeps its bytes.
    for (const std::vector<std::string>& fields :
         {std::vector<std::string>{"manv1=", "manv2=NV05", "luong_moi=1.050.000"},
          std::vector<std::string>{"manv1=NV01", "manv2=", "luong_moi=1.050.000"},
          std::vector<std::string>{"manv1=NV01", "manv2=NV05", "luong_moi=0"},
          std::vector<std::string>{"manv1=NV01", "manv2=NV05"}}) {
        const testing::HeadlessOutcome out = run(fields);
        EXPECT_EQ(out.status, 0) << out.err << out.out;
        EXPECT_EQ(testing::fileBytes(m_month.file("NV")), before) << fields[0] << fields[1];
    }
}

TEST_F(MinimumWage, TheDialogOpensOnTheFirstAndLastCodeAndCancelChangesNothing) {
    const std::string before = testing::fileBytes(m_month.file("NV"));
    // Run in process instead of headless, so that the test can see the opened dialog and the calls
    // to the frame.
    testing::PayrollPrograms programs(root());
    programs.dialogs.then(testing::cancel());
    ASSERT_TRUE(programs.run("sua_luong_tt"));
    const std::vector<KhoangNv1> opened = programs.dialogs.openedAs<KhoangNv1>();
    ASSERT_EQ(opened.size(), 1u);
    // Only the first four characters are compared, so padding after the code doesn't matter. NV01
    // is the lowest code although NV05 is the first row in the file.
    EXPECT_EQ(opened[0].manv1.substr(0, 4), "NV01");
    EXPECT_EQ(opened[0].manv2.substr(0, 4), "NV05");
    EXPECT_EQ(programs.dialogs.opened[0].dialog, "khoang_nv1");
    EXPECT_EQ(testing::fileBytes(m_month.file("NV")), before);
    // The menu is disabled for the run and rebuilt after it.
    EXPECT_EQ(programs.frame.calls, (std::vector<bool>{true, false}));
}

TEST_F(MinimumWage, TheWalkShowsEachCodeOfTheRange) {
    testing::PayrollPrograms programs(root());
    programs.dialogs.then(testing::accept({{"manv1", "NV02"}, {"manv2", "NV04"},
                                           {"luong_moi", "1.050.000"}}));
    ASSERT_TRUE(programs.run("sua_luong_tt"));
    ASSERT_EQ(programs.prompter.progresses().size(), 1u);
    const auto& progress = *programs.prompter.progresses()[0];
    // The upper end counts all five employees while the positions count only those in the range,
    // so the progress stops at 3 of 5. NV02 is shown and counted too, although its wage of 0 keeps
    // it unchanged.
    EXPECT_EQ(progress.upper, 5);  // every employee of the month
    EXPECT_EQ(progress.positions, (std::vector<long>{1, 2, 3}));
    ASSERT_EQ(progress.messages.size(), 3u);
    EXPECT_EQ(progress.messages.back(),
              text::tcvn3("Ch¬ng tr×nh ®ang söa ®æi møc l¬ng tèi thiÓu : ") + "NV04");
    EXPECT_FALSE(progress.open);
}

TEST_F(MinimumWage, AWriteThatCannotBeCommittedLeavesTheEmployeesAsTheyWere) {
    const std::string before = testing::fileBytes(m_month.file("NV"));
    // Two runs, each with a fault in a different place of the commit.
    for (const shell::StagingFaults fault :
         {shell::StagingFaults{1, 0, 0}, shell::StagingFaults{0, 1, 0}}) {
        // The fault is planted for the class as a whole and not for one object, so it has to be
        // cleared right after the run, before the checks. Left in place, it would reach the
        // stagings of later tests.
        shell::StagedTables::plantInEveryStaging(fault);
        const testing::HeadlessOutcome failed =
            run({"manv1=NV01", "manv2=NV05", "luong_moi=1.050.000"});
        shell::StagedTables::plantInEveryStaging({});
        // The run has to report the failure as well as keep the file: a status of 0 with unchanged
        // bytes would look like a run that had nothing to do.
        EXPECT_NE(failed.status, 0) << failed.out;
        EXPECT_EQ(testing::fileBytes(m_month.file("NV")), before);
    }
}

}  // namespace
}  // namespace quvel::payroll
