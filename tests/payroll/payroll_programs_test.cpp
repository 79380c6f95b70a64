// kiemtra_luong and conglai run headless as the menu runs them, over the month seeded with one
// fault per pass: the reports of the passes that found something read back from their PDFs, the
// tax rewrite declined (the check ends after pass 11, nothing written) and accepted (thuetncn
// alone rewritten, pass 12 then reporting the rewritten line), the recomputation's totals on
// every line of an employee, a second recomputation settling the net pay, and the writes all or
// nothing.
#include <gtest/gtest.h>

#include "payroll/faulty_payroll_month.h"
#include "payroll/payroll_program_host.h"
#include "payroll/payroll_programs.h"
#include "platform/base/clock.h"
#include "platform/report/recording_report_service.h"
#include "shell/command_registry.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/recording_frame.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_prompter.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "shell/staged_tables.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

const char* const kTaxQuestion =
    "question: Bạn có chắc chắn muốn để chương trình tự động tính lại thuế TNCN:  không?";
const char* const kTotalsQuestion =
    "question: Bạn có chắc chắn muốn chương trình cộng lại các cột bảng lương tháng này:  không?";
const char* const kCheckNote = "note: Chương trình đã kiểm lại số liệu xong! ";
const char* const kTotalsNote = "note: Chương trình đã cộng xong số liệu bảng lương! ";

class PayrollProgramRun : public ::testing::Test {
  protected:
    void SetUp() override { testing::seedFaultyPayrollMonth(m_month); }
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    fs::path results() const {
        return table::resolveTableFile(m_month.dataFolder(), "KQKT_luong.DBF");
    }
    // The report of the n-th pass that found something (from 1).
    fs::path pdf(int shown) const {
        return root() / "PDF" /
               (shown == 1 ? std::string("kqkt_luong.pdf")
                           : "kqkt_luong_" + std::to_string(shown) + ".pdf");
    }
    Strings lines(std::vector<const char*> fields) const {
        return testing::tableRows(m_month.file("LG"), fields);
    }

    testing::VoucherMonth m_month;  // March 2024
};

TEST_F(PayrollProgramRun, DecliningTheRewriteEndsTheCheckAfterTheTaxPassAndWritesNothing) {
    const std::string before = testing::fileBytes(m_month.file("LG"));
    const testing::HeadlessOutcome run =
        testing::runHeadless(root(), {"kiemtra_luong", "--answer", "0"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(has(run.out, std::string(kTaxQuestion) + " -> Khong")) << run.out;
    EXPECT_FALSE(has(run.out, kCheckNote)) << run.out;
    EXPECT_EQ(testing::fileBytes(m_month.file("LG")), before);
    // Every one of passes 1 to 11 found something; nothing after them ran.
    EXPECT_TRUE(fs::exists(pdf(11)));
    EXPECT_FALSE(fs::exists(pdf(12)));
    const Strings left = testing::tableRows(results(), {"stt", "manv", "honv", "tennv", "ketqua"});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(text::decode(text::Code::Vni, left[0]),
              "1/NV05/Hoang Van/Em/Thuế TNCN không đúng! số đúng: 44.155.000");

    // The first pass's report: the line without an employee.
    const std::string first = testing::pdfText(pdf(1));
    for (const char* part : {"KẾT QUẢ KIỂM TRA SỐ LIỆU LƯƠNG", "NV99", "Mã nhân viên chưa có hồ sơ!"})
        EXPECT_TRUE(has(first, part)) << part << "\n" << first;
    // Pass 6: the two grade bonuses, the one that does not fit ten characters in full.
    const std::string sixth = testing::pdfText(pdf(6), true);
    for (const char* part : {"NV01", "Nguyen Van", "-507.692", "NV05", "-12.000.000"})
        EXPECT_TRUE(has(sixth, part)) << part << "\n" << sixth;
}

TEST_F(PayrollProgramRun, TheRewriteWritesTheTaxAloneAndPassTwelveThenReportsTheLine) {
    const Strings before = lines({"manv", "lcb", "luongnc", "pchqabc", "tongcong", "trubhxh",
                                  "trubhyt", "bhtn", "conlanh"});
    const testing::HeadlessOutcome run =
        testing::runHeadless(root(), {"kiemtra_luong", "--answer", "1"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(has(run.out, std::string(kTaxQuestion) + " -> Dong y")) << run.out;
    EXPECT_TRUE(has(run.out, kCheckNote)) << run.out;
    //                                     L1        L2        L3        L4         L5
    EXPECT_EQ(lines({"thuetncn"}), (Strings{"181250", "200000", "377100", "5225000", "44155000",
                                            "0", "44750", ""}));
    EXPECT_EQ(lines({"manv", "lcb", "luongnc", "pchqabc", "tongcong", "trubhxh", "trubhyt",
                     "bhtn", "conlanh"}),
              before);
    // Pass 12 (the twelfth report): NV05's net pay still carries the old tax.
    const std::string twelfth = testing::pdfText(pdf(12), true);
    for (const char* part : {"NV05", "110.145.000", "NV99", "150.000.000"})
        EXPECT_TRUE(has(twelfth, part)) << part << "\n" << twelfth;
    // Passes 13 to 16 ran; the table holds the last one's findings with the numbers.
    EXPECT_FALSE(fs::exists(pdf(17)));
    EXPECT_EQ(testing::tableRows(results(), {"stt", "manv", "cmnd", "mst"}),
              (Strings{"1/NV03//8000000003", "2/NV04/0444444444/"}));
}

TEST_F(PayrollProgramRun, TheRecomputationAddsUpEveryLineAndASecondOneSettlesTheNetPay) {
    const testing::HeadlessOutcome first =
        testing::runHeadless(root(), {"conglai", "--answer", "1"});
    ASSERT_EQ(first.status, 0) << first.err << first.out;
    EXPECT_TRUE(has(first.out, std::string(kTotalsQuestion) + " -> Dong y")) << first.out;
    EXPECT_TRUE(has(first.out, kTotalsNote)) << first.out;
    EXPECT_TRUE(has(first.out, std::string(kTaxQuestion) + " -> Dong y")) << first.out;
    EXPECT_TRUE(has(first.out, kCheckNote)) << first.out;
    // L4's gross 37,000,000 (its net with the old tax 37,000,000 - 2,100,000 - 5,225,000);
    // the new gross raised its tax: 34,900,000 taxable gives 8,725,000 - 3,250,000, and L5's
    // rewritten as before. The line without an employee keeps its totals.
    EXPECT_EQ(lines({"manv", "tongcong", "thuetncn", "conlanh"}),
              (Strings{"NV01/5750000/181250/5443750", "NV02/4000000/200000/3799994",
                       "NV03/6820000/377100/5893900", "NV04/37000000/5475000/29675000",
                       "NV05/160000000/44155000/114300000", "NV01/5076923/0/4951923",
                       "NV06/1000000/44750/850250", "NV99/150000000//149000000"}));

    const testing::HeadlessOutcome second =
        testing::runHeadless(root(), {"conglai", "--answer", "1"});
    ASSERT_EQ(second.status, 0) << second.err << second.out;
    EXPECT_FALSE(has(second.out, kTaxQuestion)) << second.out;
    EXPECT_EQ(lines({"conlanh"}), (Strings{"5443750", "3799994", "5893900", "29425000",
                                           "110145000", "4951923", "850250", "149000000"}));
}

TEST_F(PayrollProgramRun, EveryLineOfAnEmployeeGetsItsTotalsNotOnlyTheFirst) {
    // Both lines of NV01 get a 13th-month pay after their totals were stored.
    for (uint32_t recno : {1u, 6u}) m_month.plant("LG", recno, "luong13", "500000");
    const testing::HeadlessOutcome run =
        testing::runHeadless(root(), {"conglai", "--answer", "0"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(has(run.out, std::string(kTotalsQuestion) + " -> Khong")) << run.out;
    EXPECT_FALSE(has(run.out, kTotalsNote)) << run.out;
    EXPECT_FALSE(fs::exists(pdf(1)));  // declined: the check does not run
    EXPECT_EQ(lines({"tongcong"})[0], "5750000");

    const testing::HeadlessOutcome accepted =
        testing::runHeadless(root(), {"conglai", "--answer", "1"});
    ASSERT_EQ(accepted.status, 0) << accepted.err << accepted.out;
    const Strings totals = lines({"manv", "tongcong", "conlanh"});
    EXPECT_EQ(totals[0], "NV01/6250000/5943750");  // 5,750,000 + 500,000
    EXPECT_EQ(totals[5], "NV01/5576923/5451923");  // 5,076,923 + 500,000
}

TEST_F(PayrollProgramRun, ARewriteThatCannotBeCommittedLeavesThePayLinesAsTheyWere) {
    const std::string before = testing::fileBytes(m_month.file("LG"));
    for (const shell::StagingFaults fault :
         {shell::StagingFaults{1, 0, 0}, shell::StagingFaults{0, 1, 0}}) {
        SCOPED_TRACE(fault.failAtCheckpoint);
        for (const char* program : {"kiemtra_luong", "conglai"}) {
            shell::StagedTables::plantInEveryStaging(fault);
            const testing::HeadlessOutcome failed =
                testing::runHeadless(root(), {program, "--answer", "1"});
            shell::StagedTables::plantInEveryStaging({});
            EXPECT_NE(failed.status, 0) << program << failed.out;
            EXPECT_EQ(testing::fileBytes(m_month.file("LG")), before) << program;
        }
    }
}

// The programs registered in process, as the menu runs them: the question's title and mode, the
// progress of every pass, the menu's bracket and the reports shown.
using testing::PayrollPrograms;

TEST_F(PayrollProgramRun, InProcessTheCheckAsksWithTheProgramsTitleAndShowsEachPassThatFoundSomething) {
    PayrollPrograms programs(root());
    programs.prompter.queueAnswer(kAnswerNo);
    ASSERT_TRUE(programs.run("kiemtra_luong"));
    EXPECT_EQ(programs.frame.calls, (std::vector<bool>{true, false}));
    ASSERT_EQ(programs.prompter.boxes().size(), 1u);
    EXPECT_EQ(programs.prompter.boxes()[0].title, "Quvel");
    EXPECT_EQ(programs.prompter.boxes()[0].mode, 222);
    EXPECT_TRUE(programs.prompter.notes().empty());  // declined: no closing note

    // Eleven passes, each over the eight lines, its number and the line's employee code shown.
    const auto& progresses = programs.prompter.progresses();
    ASSERT_EQ(progresses.size(), 11u);
    EXPECT_EQ(progresses[3]->upper, 8);
    EXPECT_EQ(text::decode(text::Code::Vni, progresses[3]->messages.front()),
              "Chương trình đang kiểm tra lần 4: NV01");
    EXPECT_EQ(text::decode(text::Code::Vni, progresses[3]->messages.back()),
              "Chương trình đang kiểm tra lần 4: ");
    for (const auto& progress : progresses) EXPECT_FALSE(progress->open);

    const auto& shown = programs.reports.shown();
    ASSERT_EQ(shown.size(), 11u);
    for (const report::ShownReport& report : shown) {
        EXPECT_EQ(report.name, "kqkt_luong");
        EXPECT_EQ(report.folder, programs.session.drepo_luong);
        EXPECT_EQ(report.mode, report::ShowMode::PreviewOnly);
    }
    // Pass 8: NV01's two lines, numbered in the order they were entered.
    const report::ShownReport& eighth = shown[7];
    const auto column = [&](size_t row, const char* name) {
        for (size_t i = 0; i < eighth.fieldNames.size(); ++i)
            if (text::trimmed(eighth.fieldNames[i]) == name ||
                eighth.fieldNames[i] == text::upperAscii(name))
                return text::trimmed(eighth.rows[row][i]);
        return std::string("no field ") + name;
    };
    ASSERT_EQ(eighth.rows.size(), 2u);
    EXPECT_EQ(column(0, "stt") + column(0, "manv") + column(1, "stt") + column(1, "manv"),
              "1NV012NV01");
}

}  // namespace
}  // namespace quvel::payroll
