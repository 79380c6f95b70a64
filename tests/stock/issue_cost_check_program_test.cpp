// kiemtra_gv run headless over a month's tables: its findings table, the question and its two
// buttons, the rewrite of the issue lines, the empty month's note and the report read back.
#include <gtest/gtest.h>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/staged_tables.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

namespace fs = std::filesystem;

// The field's values over the rows of the table file, without their blanks.
std::vector<std::string> column(const fs::path& file, const char* field) {
    // A table that does not open fails the test and yields an empty list. EXPECT is used because
    // ASSERT needs a function returning void, hence the explicit return.
    std::vector<std::string> values;
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened) << file;
    if (!opened) return values;
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip())
        values.push_back(text::trimmed((*opened)->getString(field)));
    return values;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Each test fills the month's tables through m_month, runs the program on root() and reads the
// tables back from disk. A test may run the program several times over the same month, each run
// starting from what the one before it left.
class IssueCostCheckRun : public ::testing::Test {
  protected:
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    fs::path findings() const {
        return table::resolveTableFile(m_month.dataFolder(), "KQKT_GV.DBF");
    }
    // Values come in the stored order of the lines, not in date order, so the expected lists below
    // follow the order in which the test added them.
    std::vector<std::string> issues(const char* field) const {
        std::vector<std::string> values = m_month.column("NLXK", field);
        for (std::string& v : values) v = text::trimmed(v);
        return values;
    }

    testing::VoucherMonth m_month;  // March 2024
};

// The run's output appends " -> " and the chosen button to this text, which is how the tests tell
// the two answers apart.
const char* const kQuestion =
    "question: Tháng 03/2024 có đơn giá xuất, thành tiền xuất không hợp lý!. Bạn có muốn để "
    "chương trình tự tính lại không?";

// Three runs over one month: refused, accepted, then accepted again with nothing left to rewrite.
// The order matters, as the last run depends on the rewrite made by the second.
TEST_F(IssueCostCheckRun, ReportsAsksAndRewritesOnlyOnTheFirstButton) {
    // A opens with 10 worth 1000 and receives 10 worth 3000 on the 5th, so on the 6th it holds 20
    // worth 4000, or 200 each. B holds 2 worth 200, so its stored cost of 100 is right and only
    // its quantity falls short.
    m_month.add("NLDM", {{{"masp", "A"}, {"tensp", "Hang A"}, {"dvt", "kg"}, {"slt", "10"},
                          {"thanhtien", "1000"}},
                         {{"masp", "B"}, {"tensp", "Hang B"}, {"dvt", "cai"}, {"slt", "2"},
                          {"thanhtien", "200"}}});
    m_month.add("NLNK", {{{"sophieu", "0001"}, {"stt", "1"}, {"ngay", "20240305"}, {"masp", "A"},
                          {"soluong", "10"}, {"dongia", "300"}, {"thanhtien", "3000"}}});
    // B short by 3 (a report alone); A at a sale price of 250 where the stock held averages 200.
    m_month.add("NLXK", {{{"sophieu", "0002"}, {"stt", "1"}, {"ngay", "20240307"}, {"masp", "B"},
                          {"soluong", "5"}, {"dongia", "100"}, {"thanhtien", "500"}},
                         {{"sophieu", "0001"}, {"stt", "1"}, {"ngay", "20240306"}, {"masp", "A"},
                          {"soluong", "5"}, {"dongia", "250"}, {"thanhtien", "1250"}}});

    const testing::HeadlessOutcome refused = testing::runHeadless(root(), {"kiemtra_gv", "--answer", "0"});
    ASSERT_EQ(refused.status, 0) << refused.err << refused.out;
    EXPECT_TRUE(has(refused.out, std::string(kQuestion) + " -> Khong")) << refused.out;
    // Refusing must leave the issue lines untouched, although the findings table and the report
    // are still written.
    EXPECT_EQ(issues("dongia"), (std::vector<std::string>{"100.00", "250.00"}));
    EXPECT_EQ(issues("thanhtien"), (std::vector<std::string>{"500", "1250"}));

    // One row per finding in the order of the walk: the 6th's unit cost, then the 7th's shortage;
    // the quantities only on the shortage.
    EXPECT_EQ(column(findings(), "stt"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(column(findings(), "masp"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(column(findings(), "tensp"), (std::vector<std::string>{"Hang A", "Hang B"}));
    // The table is compared with text::vni literals, while the report's text further down is
    // compared with Unicode Vietnamese.
    EXPECT_EQ(column(findings(), "kqkt"),
              (std::vector<std::string>{text::vni("Ñôn giaù xuaát kho khoâng hôïp lyù !"),
                                        text::vni("Soá löôïng toàn khoâng ñuû ñeå xuaát!")}));
    EXPECT_EQ(column(findings(), "sophieu"), (std::vector<std::string>{"0001", "0002"}));
    EXPECT_EQ(column(findings(), "ngay"), (std::vector<std::string>{"20240306", "20240307"}));
    // B's row reads 2 at the opening, 5 issued and 2 - 5 = -3 left. A's row stays blank in these
    // fields because its finding is about cost.
    EXPECT_EQ(column(findings(), "sltdk"), (std::vector<std::string>{"", "2.00"}));
    EXPECT_EQ(column(findings(), "slx"), (std::vector<std::string>{"", "5.00"}));
    EXPECT_EQ(column(findings(), "sltlk"), (std::vector<std::string>{"", "-3.00"}));
    const std::string pdf = testing::pdfText(root() / "PDF" / "kqkt_gv.pdf", true);
    // The report shows the same finding in its own formats: the day first in the date, and a
    // decimal comma in -3,00 where the table holds -3.00.
    for (const char* shown : {"KẾT QUẢ KIỂM TRA GIÁ XUẤT KHO", "Đơn giá xuất kho không hợp lý !",
                              "Số lượng tồn không đủ để xuất!", "Hang B", "0002", "07/03/2024",
                              "-3,00"})
        EXPECT_TRUE(has(pdf, shown)) << shown << "\n" << pdf;

    const testing::HeadlessOutcome accepted = testing::runHeadless(root(), {"kiemtra_gv", "--answer", "1"});
    ASSERT_EQ(accepted.status, 0) << accepted.err << accepted.out;
    EXPECT_TRUE(has(accepted.out, std::string(kQuestion) + " -> Dong y")) << accepted.out;
    // Only A's line changes, to 200 and 5 x 200 = 1000. B keeps its values, since a shortage alone
    // gives no rewrite.
    EXPECT_EQ(issues("dongia"), (std::vector<std::string>{"100.00", "200.00"}));
    EXPECT_EQ(issues("thanhtien"), (std::vector<std::string>{"500", "1000"}));

    // Now the shortage alone: the report, and no question.
    const testing::HeadlessOutcome again = testing::runHeadless(root(), {"kiemtra_gv", "--answer", "1"});
    ASSERT_EQ(again.status, 0) << again.err << again.out;
    // The answer is still passed on the command line, so the missing question shows that the
    // program had no cost to ask about.
    EXPECT_FALSE(has(again.out, "question:")) << again.out;
    // A's row from the earlier runs is gone: each run replaces the findings instead of adding to
    // them.
    EXPECT_EQ(column(findings(), "masp"), (std::vector<std::string>{"B"}));
    EXPECT_EQ(issues("thanhtien"), (std::vector<std::string>{"500", "1000"}));
}

// Two lines need rewriting here, so a rewrite that stopped halfway would show as one old and one
// new value.
TEST_F(IssueCostCheckRun, ARewriteThatCannotBeCommittedLeavesEveryIssueLineAsItWas) {
    // The opening of 10 worth 1000 gives 100 each. Issuing 2 takes 200 and leaves 8 worth 800, so
    // the second line also costs 100 each and comes to 300.
    m_month.add("NLDM", {{{"masp", "A"}, {"slt", "10"}, {"thanhtien", "1000"}}});
    m_month.add("NLXK", {{{"sophieu", "0001"}, {"stt", "1"}, {"ngay", "20240306"}, {"masp", "A"},
                          {"soluong", "2"}, {"dongia", "250"}, {"thanhtien", "500"}},
                         {{"sophieu", "0001"}, {"stt", "2"}, {"ngay", "20240306"}, {"masp", "A"},
                          {"soluong", "3"}, {"dongia", "250"}, {"thanhtien", "750"}}});
    // The replacing of the table fails as a refused rename would.
    shell::StagedTables::plantInEveryStaging({0, 1, 0});
    const testing::HeadlessOutcome failed =
        testing::runHeadless(root(), {"kiemtra_gv", "--answer", "1"});
    // The planted failure is set on the class and not on one object, so it is cleared before the
    // second run and before other tests stage tables.
    shell::StagedTables::plantInEveryStaging({});
    EXPECT_NE(failed.status, 0) << failed.out;
    EXPECT_EQ(issues("dongia"), (std::vector<std::string>{"250.00", "250.00"}));
    EXPECT_EQ(issues("thanhtien"), (std::vector<std::string>{"500", "750"}));

    // The same command now succeeds, which shows that the failed run left nothing behind that
    // blocks a later one.
    const testing::HeadlessOutcome accepted =
        testing::runHeadless(root(), {"kiemtra_gv", "--answer", "1"});
    ASSERT_EQ(accepted.status, 0) << accepted.err << accepted.out;
    EXPECT_EQ(issues("dongia"), (std::vector<std::string>{"100.00", "100.00"}));
    EXPECT_EQ(issues("thanhtien"), (std::vector<std::string>{"200", "300"}));
}

TEST_F(IssueCostCheckRun, AMonthWithoutIssuesEndsWithItsNoteAndAnEmptyTable) {
    // Holding 1 and issuing 5 at the right cost gives a shortage and no question, so the run needs
    // no answer.
    m_month.add("NLDM", {{{"masp", "A"}, {"slt", "1"}, {"thanhtien", "100"}}});
    m_month.add("NLXK", {{{"sophieu", "0001"}, {"stt", "1"}, {"ngay", "20240306"}, {"masp", "A"},
                          {"soluong", "5"}, {"dongia", "100"}, {"thanhtien", "500"}}});
    ASSERT_EQ(testing::runHeadless(root(), {"kiemtra_gv"}).status, 0);
    // The findings table must hold a row at this point, or finding it empty at the end would not
    // prove that the second run cleared it.
    ASSERT_EQ(column(findings(), "masp").size(), 1u);  // the shortage of a first run

    // Every issue line deleted.
    auto lines = table::Table::open(m_month.file("NLXK"), nullptr, table::OpenMode::ReadWrite);
    ASSERT_TRUE(lines);
    for ((*lines)->goTop(); !(*lines)->eof(); (*lines)->skip()) ASSERT_TRUE((*lines)->deleteCurrent());
    // Closed, with the result checked, before the program opens the same table in the next run.
    ASSERT_TRUE((*lines)->close());
    // The first run's report is removed, otherwise the last check would find that old file and
    // fail.
    fs::remove(root() / "PDF" / "kqkt_gv.pdf");

    const testing::HeadlessOutcome empty = testing::runHeadless(root(), {"kiemtra_gv"});
    ASSERT_EQ(empty.status, 0) << empty.err << empty.out;
    EXPECT_TRUE(has(empty.out, "note: Tháng 03/2024 chưa có số liệu xuất")) << empty.out;
    EXPECT_FALSE(has(empty.out, "question:"));
    // The column helper also fails if the table cannot be opened, so this asks for a findings
    // table that exists and has no rows.
    EXPECT_TRUE(column(findings(), "masp").empty());
    EXPECT_FALSE(fs::exists(root() / "PDF" / "kqkt_gv.pdf"));
}

}  // namespace
}  // namespace quvel::stock
