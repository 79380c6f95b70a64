// The older insurance deduction of a pay period: the amount of a base salary against the test's
// own whole-unit arithmetic, and tru_bhxh_yt1 and tru_bhxh_yt2 run headless over a small March
// 2024 (and in process for the dialog): only the first line of the period of each employee in
// the range changes, clearing sets it to 0 whatever it held, nothing else changes, all or
// nothing.
#include <gtest/gtest.h>

#include "data/contract_tables.h"
#include "payroll/payroll_program_host.h"
#include "payroll/period_deduction.h"
#include "platform/table/table.h"
#include "shell/staged_tables.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/scripted_dialog_service.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using testing::Fields;

// lcb x 6 / 100 rounded half up, in whole units (the salaries are positive).
long long expectedDeduction(long long lcb) { return (lcb * 6 + 50) / 100; }

// The neighbours 2'450'008 and 2'450'009 lie on either side of the rounding step: times 6 they end
// in 48 and 54 hundredths, so the first gives 147000 and the second 147001. 8 and 9 do the same at
// the bottom of the scale, giving 0 and 1, and a salary of 0 gives 0.
TEST(PeriodDeduction, SixPerCentOfTheBaseSalaryRoundedToAWholeUnit) {
    for (long long lcb : {2'450'000LL, 2'450'010LL, 2'450'008LL, 2'450'009LL, 1LL, 8LL, 9LL, 0LL,
                          123'456'789LL}) {
        EXPECT_EQ(periodDeduction(text::Decimal(lcb)), text::Decimal(expectedDeduction(lcb)))
            << lcb;
    }
    // Two amounts are written out as literals so that a mistake shared by periodDeduction and the
    // test's own arithmetic would still show. They are also what NV01 and NV02 receive in the runs
    // below.
    EXPECT_EQ(periodDeduction(text::Decimal(2'450'000)), text::Decimal(147'000));
    EXPECT_EQ(periodDeduction(text::Decimal(2'450'010)), text::Decimal(147'001));
}

// The code doubles as the given name, and the salary is passed as text, so a table of staff reads
// as pairs of code and lcb.
Fields employee(const char* manv, const char* lcb) {
    return {{"manv", manv}, {"honv", "Nguyen"}, {"tennv", manv}, {"lcb", lcb}};
}

// The other amounts are fixed and not zero, so a run that wrote to the wrong column, for instance
// trubhxh in place of trubhxhyt, would change a value that kOtherFields compares.
Fields line(const char* manv, const char* makyluong, const char* trubhxhyt) {
    return {{"manv", manv},        {"makyluong", makyluong}, {"trubhxhyt", trubhxhyt},
            {"trubhxh", "100"},    {"trubhyt", "20"},        {"tongcong", "5000000"},
            {"conlanh", "4000000"}};
}

// March 2024. Lines in the order entered:
//   L1 NV02/02, L2 NV01/01 (NV01's first of 01), L3 NV01/01, L4 NV01/02, L5 NV02/01,
//   L6 NV03/01 (outside NV01..NV02), L7 NV99/01 (no employee), L8 NV04/01 (lcb 0).
class PeriodDeductionRun : public ::testing::Test {
  protected:
    // The employees are entered out of code order and the lines out of employee order, so a run
    // that relied on the order of either file would fail. The lines start with different amounts
    // in trubhxhyt, which tells an untouched line from one written by mistake.
    void SetUp() override {
        m_month.add("NV", {employee("NV03", "3000000"), employee("NV01", "2450000"),
                           employee("NV02", "2450010"), employee("NV04", "0")});
        m_month.add("LG", {line("NV02", "02", "5"), line("NV01", "01", "7"),
                           line("NV01", "01", "8"), line("NV01", "02", "9"),
                           line("NV02", "01", "0"), line("NV03", "01", "11"),
                           line("NV99", "01", "12"), line("NV04", "01", "13")});
    }
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    Strings lines(std::vector<const char*> fields) const {
        return testing::tableRows(m_month.file("LG"), fields);
    }
    // The argument names are those of the dialog's variables, so the headless run and the scripted
    // dialog answers fill the same three values.
    testing::HeadlessOutcome run(const char* program, const char* manv1, const char* manv2,
                                 const char* period) const {
        return testing::runHeadless(root(), {program, std::string("manv1=") + manv1,
                                             std::string("manv2=") + manv2,
                                             std::string("makyluong1=") + period});
    }

    // gtest builds a new fixture for each test, so the changes one run leaves in the pay lines do
    // not reach the next case.
    testing::VoucherMonth m_month;
};

// The list leaves out trubhxhyt alone among the fields that line() sets. It adds lcb, which line()
// leaves unset, so a run that copied the salary onto the pay line would be noticed.
const std::vector<const char*> kOtherFields{"manv", "makyluong", "trubhxh", "trubhyt",
                                            "tongcong", "conlanh", "lcb"};

struct RunCase {
    const char* name;
    const char* program;
    const char* manv1;
    const char* manv2;
    const char* period;
    Strings after;  // trubhxhyt over L1 to L8
};

// gtest finds this function by the type of its argument and uses it in failure messages; without
// it the case would be printed as raw bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class EachRun : public PeriodDeductionRun, public ::testing::WithParamInterface<RunCase> {};

TEST_P(EachRun, ChangesOnlyTheFirstLineOfThePeriodOfEachEmployeeInTheRange) {
    const RunCase& c = GetParam();
    // The snapshot has to be taken before the run, as it is the reference for the comparison of
    // the other fields afterwards.
    const Strings untouched = lines(kOtherFields);
    const testing::HeadlessOutcome out = run(c.program, c.manv1, c.manv2, c.period);
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    EXPECT_EQ(lines({"trubhxhyt"}), c.after);
    EXPECT_EQ(lines(kOtherFields), untouched);
}

// In Deduction01 NV01's first line of period 01 is L2, which goes from 7 to 147000 while the
// second, L3, keeps 8. In DeductionWholeMonth NV03 gets 3000000 x 6 / 100 = 180000, NV04's salary
// of 0 turns 13 into 0, and NV99 lies beyond the range and keeps 12. L5 starts at 0, so a 0 there
// in Deduction02 and ClearingOneEmployee is the starting value.
INSTANTIATE_TEST_SUITE_P(
    All, EachRun,
    ::testing::Values(
        //                                               L1   L2        L3   L4   L5       L6    L7    L8
        RunCase{"Deduction01", "tru_bhxh_yt1", "NV01", "NV02", "01",
                {"5", "147000", "8", "9", "147001", "11", "12", "13"}},
        RunCase{"Deduction02", "tru_bhxh_yt1", "NV01", "NV02", "02",
                {"147001", "7", "8", "147000", "0", "11", "12", "13"}},
        RunCase{"DeductionWholeMonth", "tru_bhxh_yt1", "NV01", "NV04", "01",
                {"5", "147000", "8", "9", "147001", "180000", "12", "0"}},
        RunCase{"Clearing01", "tru_bhxh_yt2", "NV01", "NV02", "01",
                {"5", "0", "8", "9", "0", "11", "12", "13"}},
        RunCase{"ClearingOneEmployee", "tru_bhxh_yt2", "NV03", "NV03", "01",
                {"5", "7", "8", "9", "0", "0", "12", "13"}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// The second run works on what the first one wrote to disk. L2 goes 7, 147000, 0: clearing does
// not bring back the amount held before the deduction.
TEST_F(PeriodDeductionRun, ClearingAfterTheDeductionSetsTheAmountBackToZero) {
    ASSERT_EQ(run("tru_bhxh_yt1", "NV01", "NV02", "01").status, 0);
    ASSERT_EQ(run("tru_bhxh_yt2", "NV01", "NV02", "01").status, 0);
    EXPECT_EQ(lines({"trubhxhyt"}), (Strings{"5", "0", "8", "9", "0", "11", "12", "13"}));
}

TEST_F(PeriodDeductionRun, TheInstalledPeriodsAreTheDialogsChoices) {
    EXPECT_EQ(testing::tableRows(table::resolveTableFile(m_month.dataFolder(), "KYLUONG.DBF"),
                                 {"makyluong"}),
              (Strings{"01", "02"}));
    // A period the catalog lacks is not taken, and nothing changes.
    const std::string before = testing::fileBytes(m_month.file("LG"));
    const testing::HeadlessOutcome out = run("tru_bhxh_yt1", "NV01", "NV02", "07");
    EXPECT_NE(out.status, 0) << out.out;
    EXPECT_EQ(testing::fileBytes(m_month.file("LG")), before);
}

// A cancel, a blank period and a blank first employee each end the program successfully, without
// an error, and the file must stay the same byte for byte.
TEST_F(PeriodDeductionRun, ACancelOrABlankValueChangesNothing) {
    const std::string before = testing::fileBytes(m_month.file("LG"));
    for (testing::ScriptedAnswer answer :
         {testing::cancel(), testing::accept({{"makyluong1", ""}}),
          testing::accept({{"manv1", ""}, {"makyluong1", "01"}})}) {
        // A new host for each answer starts its records empty, so the counts of opened dialogs and
        // frame calls belong to this answer alone.
        testing::PayrollPrograms programs(root());
        programs.dialogs.then(answer);
        ASSERT_TRUE(programs.run("tru_bhxh_yt1"));
        ASSERT_EQ(programs.dialogs.opened.size(), 1u);
        EXPECT_EQ(programs.dialogs.opened[0].dialog, "Khoang_nv2");
        // The frame receives one true and then one false even when nothing is done, so a way out
        // that skipped the second call would fail here.
        EXPECT_EQ(programs.frame.calls, (std::vector<bool>{true, false}));
        EXPECT_EQ(testing::fileBytes(m_month.file("LG")), before);
    }
}

TEST_F(PeriodDeductionRun, InProcessTheClearingAsksItsOwnDialogAndTheWalkShowsEachCode) {
    testing::PayrollPrograms programs(root());
    programs.dialogs.then(
        testing::accept({{"manv1", "NV01"}, {"manv2", "NV02"}, {"makyluong1", "01"}}));
    ASSERT_TRUE(programs.run("tru_bhxh_yt2"));
    ASSERT_EQ(programs.dialogs.opened.size(), 1u);
    EXPECT_EQ(programs.dialogs.opened[0].dialog, "Khoang_nv3");
    ASSERT_EQ(programs.prompter.progresses().size(), 1u);
    const auto& progress = *programs.prompter.progresses()[0];
    // The progress moves once for each employee in the range and not once for each pay line: NV01
    // and NV02 own five lines but give two steps.
    EXPECT_EQ(progress.positions, (std::vector<long>{1, 2}));
    EXPECT_FALSE(progress.open);
    EXPECT_EQ(lines({"trubhxhyt"}), (Strings{"5", "0", "8", "9", "0", "11", "12", "13"}));
}

TEST_F(PeriodDeductionRun, AWriteThatCannotBeCommittedLeavesThePayLinesAsTheyWere) {
    const std::string before = testing::fileBytes(m_month.file("LG"));
    for (const shell::StagingFaults fault :
         {shell::StagingFaults{1, 0, 0}, shell::StagingFaults{0, 1, 0}}) {
        // The planted fault applies to stagings made afterwards until another call replaces it. It
        // is therefore taken away straight after the run and before the checks, so that neither
        // the next turn nor a later test meets it.
        shell::StagedTables::plantInEveryStaging(fault);
        // This range would change four lines (L2, L5, L6 and L8), so a write that got only part of
        // the way would show in the bytes.
        const testing::HeadlessOutcome failed = run("tru_bhxh_yt1", "NV01", "NV04", "01");
        shell::StagedTables::plantInEveryStaging({});
        EXPECT_NE(failed.status, 0) << failed.out;
        EXPECT_EQ(testing::fileBytes(m_month.file("LG")), before);
    }
}

}  // namespace
}  // namespace quvel::payroll
