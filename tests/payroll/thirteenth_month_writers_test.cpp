// The four writers of the 13th-month pay and the holiday bonus, run headless as the menu runs
// them over a small March 2024 (and once in process): every employee's first line gets the
// employee's amount of luong13, 0 without a row there; the second line of an employee, the line
// of a code without an employee and the other fields keep theirs; the already-message only when
// the field sums above zero; declining changes nothing; the second instalment replaces the first;
// the recomputation then adds the amount into the gross; all or nothing.
#include <gtest/gtest.h>

#include "data/payroll_tables.h"
#include "payroll/payroll_program_host.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "shell/staged_tables.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using testing::Fields;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

const char* const kQuestion =
    "question: Bạn có chắc chắn muốn cập nhật lại vào bảng lương tháng này:  không?";
const char* const kThirteenthAlready = "message: Tháng này đã có số liệu lương tháng 13!";
const char* const kBonusAlready = "message: Tháng này đã có số liệu thưởng lễ!";

Fields employee(const char* manv, const char* honv, const char* tennv) {
    return {{"manv", manv}, {"honv", honv}, {"tennv", tennv}, {"lcb", "5000000"},
            {"phainopbh", "K"}, {"mabophan", "01"}, {"machucvu", "NV"}};
}

Fields line(const char* manv, const char* luongnc, const char* luong13, const char* pcdatdo) {
    return {{"manv", manv}, {"ngaychuan", "26"}, {"ngaycong", "26"}, {"luongnc", luongnc},
            {"luong13", luong13}, {"pcdatdo", pcdatdo}, {"tongcong", luongnc},
            {"conlanh", luongnc}};
}

Fields amounts(const char* manv, const char* dot1, const char* dot2, const char* thuongle) {
    return {{"manv", manv}, {"dot1", dot1}, {"dot2", dot2}, {"thuongle", thuongle},
            {"thang", "12/2023"}};
}

// March 2024. Lines in the order entered:
//   L1 NV02, L2 NV01 (its first), L3 NV99 (no employee), L4 NV01 (its second), L5 NV04.
// NV03 has no line; NV04 has no luong13 row; NV77 has a luong13 row and no employee.
// luong13 of the lines sums to 7,000 + 9,000 - 20,000 < 0; pcdatdo to 50,000.
class ThirteenthMonthWriters : public ::testing::Test {
  protected:
    void SetUp() override {
        m_month.add("NV", {employee("NV04", "Pham Thi", "Dung"), employee("NV01", "Nguyen Van", "An"),
                           employee("NV03", "Le Van", "Cuong"), employee("NV02", "Tran Thi", "Binh")});
        m_month.add("LG", {line("NV02", "4000000", "0", "0"), line("NV01", "5000000", "0", "0"),
                           line("NV99", "3000000", "7000", "0"),
                           line("NV01", "1000000", "9000", "50000"),
                           line("NV04", "2000000", "-20000", "0")});
        testing::appendRows(amountsFile(), data::thirteenthMonthLayout(),
                            {amounts("NV01", "500001", "500000", "100000"),
                             amounts("NV77", "1", "1", "1"),
                             amounts("NV02", "300000", "300000", "200000"),
                             amounts("NV03", "400000", "400000", "300000")});
    }
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    fs::path amountsFile() const {
        return table::resolveTableFile(m_month.dataFolder(), "luong13.DBF");
    }
    Strings lines(std::vector<const char*> fields) const {
        return testing::tableRows(m_month.file("LG"), fields);
    }
    testing::HeadlessOutcome run(const char* program, const char* answer) const {
        return testing::runHeadless(root(), {program, "--answer", answer});
    }

    testing::VoucherMonth m_month;
};

struct WriterCase {
    const char* program;
    const char* field;
    Strings after;  // the field over L1 to L5
    const char* alreadyMessage;  // none when the field sums to zero or less before the run
    const char* closingNote;
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.program; }

class EachWriter : public ThirteenthMonthWriters,
                   public ::testing::WithParamInterface<WriterCase> {};

TEST_P(EachWriter, WritesEveryEmployeesFirstLineAndNothingElse) {
    const WriterCase& c = GetParam();
    const Strings untouched = lines({"manv", "lcb", "luongnc", "tongcong", "conlanh",
                                     std::string(c.field) == "pcdatdo" ? "luong13" : "pcdatdo"});
    const testing::HeadlessOutcome out = run(c.program, "1");
    ASSERT_EQ(out.status, 0) << out.err << out.out;
    EXPECT_TRUE(has(out.out, std::string(kQuestion) + " -> Dong y")) << out.out;
    if (c.alreadyMessage)
        EXPECT_TRUE(has(out.out, c.alreadyMessage)) << out.out;
    else
        EXPECT_FALSE(has(out.out, "message: ")) << out.out;
    EXPECT_TRUE(has(out.out, std::string("note: ") + c.closingNote)) << out.out;
    EXPECT_EQ(lines({c.field}), c.after);
    EXPECT_EQ(lines({"manv", "lcb", "luongnc", "tongcong", "conlanh",
                     std::string(c.field) == "pcdatdo" ? "luong13" : "pcdatdo"}),
              untouched);
}

INSTANTIATE_TEST_SUITE_P(
    All, EachWriter,
    ::testing::Values(
        //                         L1 NV02   L2 NV01   L3 NV99  L4 NV01  L5 NV04
        WriterCase{"luong13_d1", "luong13", {"300000", "500001", "7000", "9000", "0"}, nullptr,
                   "Chương trình đã điền xong số liệu lương tháng 13 đợt 1! "},
        WriterCase{"luong13_d2", "luong13", {"300000", "500000", "7000", "9000", "0"}, nullptr,
                   "Chương trình đã điền xong số liệu lương tháng 13 đợt 2! "},
        WriterCase{"luong13_tc", "luong13", {"600000", "1000001", "7000", "9000", "0"}, nullptr,
                   "Chương trình đã điền xong số liệu lương tháng 13! "},
        WriterCase{"thuongle", "pcdatdo", {"200000", "100000", "0", "50000", "0"}, kBonusAlready,
                   "Chương trình đã điền xong số liệu thưởng lễ! "}),
    [](const ::testing::TestParamInfo<WriterCase>& info) { return info.param.program; });

TEST_F(ThirteenthMonthWriters, DecliningChangesNothing) {
    const std::string before = testing::fileBytes(m_month.file("LG"));
    for (const char* program : {"luong13_d1", "luong13_d2", "luong13_tc", "thuongle"}) {
        const testing::HeadlessOutcome out = run(program, "0");
        ASSERT_EQ(out.status, 0) << out.err << out.out;
        EXPECT_TRUE(has(out.out, std::string(kQuestion) + " -> Khong")) << program << out.out;
        EXPECT_FALSE(has(out.out, "note: ")) << program << out.out;
        EXPECT_EQ(testing::fileBytes(m_month.file("LG")), before) << program;
    }
}

TEST_F(ThirteenthMonthWriters, TheSecondInstalmentReplacesTheFirstAfterTheAlreadyMessage) {
    const testing::HeadlessOutcome first = run("luong13_d1", "1");
    ASSERT_EQ(first.status, 0) << first.err << first.out;
    EXPECT_FALSE(has(first.out, kThirteenthAlready)) << first.out;
    const testing::HeadlessOutcome second = run("luong13_d2", "1");
    ASSERT_EQ(second.status, 0) << second.err << second.out;
    // Now the field sums above zero.
    EXPECT_TRUE(has(second.out, kThirteenthAlready)) << second.out;
    EXPECT_EQ(lines({"luong13"}), (Strings{"300000", "500000", "7000", "9000", "0"}));
}

TEST_F(ThirteenthMonthWriters, TheAlreadyMessageWantsASumAboveZero) {
    // The month's 13th-month pay sums to exactly zero: 4,000 + 7,000 + 9,000 - 20,000.
    m_month.plant("LG", 2, "luong13", "4000");
    const testing::HeadlessOutcome zero = run("luong13_tc", "0");
    EXPECT_FALSE(has(zero.out, kThirteenthAlready)) << zero.out;
    m_month.plant("LG", 2, "luong13", "4001");
    const testing::HeadlessOutcome above = run("luong13_tc", "0");
    EXPECT_TRUE(has(above.out, kThirteenthAlready)) << above.out;
    // The message comes before the question, which still decides.
    EXPECT_LT(above.out.find(kThirteenthAlready), above.out.find(kQuestion)) << above.out;
}

TEST_F(ThirteenthMonthWriters, AfterTheRecomputationTheGrossIncludesTheAmount) {
    ASSERT_EQ(run("luong13_d1", "1").status, 0);
    ASSERT_EQ(run("thuongle", "1").status, 0);
    const testing::HeadlessOutcome totals = run("conglai", "1");
    ASSERT_EQ(totals.status, 0) << totals.err << totals.out;
    // The gross: the day pay, the holiday bonus and the 13th-month pay of each line; the line
    // without an employee keeps its own.
    EXPECT_EQ(lines({"manv", "tongcong"}),
              (Strings{"NV02/4500000", "NV01/5600001", "NV99/3000000", "NV01/1059000", "NV04/2000000"}));
}

TEST_F(ThirteenthMonthWriters, AnEmptyAmountsTableGivesEveryFirstLineZero) {
    fs::remove(amountsFile());
    ASSERT_TRUE(table::Table::create(amountsFile(), data::thirteenthMonthLayout()));
    m_month.plant("LG", 1, "luong13", "123");
    ASSERT_EQ(run("luong13_tc", "1").status, 0);
    EXPECT_EQ(lines({"luong13"}), (Strings{"0", "0", "7000", "9000", "0"}));
}

TEST_F(ThirteenthMonthWriters, AWriteThatCannotBeCommittedLeavesThePayLinesAsTheyWere) {
    const std::string before = testing::fileBytes(m_month.file("LG"));
    for (const shell::StagingFaults fault :
         {shell::StagingFaults{1, 0, 0}, shell::StagingFaults{0, 1, 0}}) {
        shell::StagedTables::plantInEveryStaging(fault);
        const testing::HeadlessOutcome failed = run("luong13_tc", "1");
        shell::StagedTables::plantInEveryStaging({});
        EXPECT_NE(failed.status, 0) << failed.out;
        EXPECT_FALSE(has(failed.out, "note: ")) << failed.out;
        EXPECT_EQ(testing::fileBytes(m_month.file("LG")), before);
    }
}

TEST_F(ThirteenthMonthWriters, InProcessTheQuestionHasTheProgramsTitleAndTheWalkShowsEachCode) {
    testing::PayrollPrograms programs(root());
    testing::ScriptedPrompter& prompter = programs.prompter;
    prompter.queueAnswers({kAnswerYes, kAnswerYes});  // the already-message, the question
    ASSERT_TRUE(programs.run("thuongle"));
    EXPECT_EQ(programs.frame.calls, (std::vector<bool>{true, false}));
    ASSERT_EQ(prompter.boxes().size(), 2u);
    EXPECT_EQ(prompter.boxes()[0].mode, 1);
    EXPECT_EQ(prompter.boxes()[1].title, "Quvel");
    EXPECT_EQ(prompter.boxes()[1].mode, 222);
    ASSERT_EQ(prompter.notes().size(), 1u);
    EXPECT_EQ(prompter.notes()[0].mode, 300);
    EXPECT_EQ(prompter.notes()[0].timeoutMs, 1000);

    ASSERT_EQ(prompter.progresses().size(), 1u);
    const auto& progress = *prompter.progresses()[0];
    EXPECT_EQ(progress.upper, 4);
    EXPECT_EQ(progress.positions, (std::vector<long>{1, 2, 3, 4}));
    Strings shown;
    for (const std::string& message : progress.messages)
        shown.push_back(text::decode(text::Code::Vni, message));
    EXPECT_EQ(shown, (Strings{"Chương trình đang điền tiền thưởng lễ: NV01",
                              "Chương trình đang điền tiền thưởng lễ: NV02",
                              "Chương trình đang điền tiền thưởng lễ: NV03",
                              "Chương trình đang điền tiền thưởng lễ: NV04"}));
    EXPECT_FALSE(progress.open);
}

}  // namespace
}  // namespace quvel::payroll
