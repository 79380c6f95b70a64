/*
 * Checks how a chart of accounts is built from tab-separated text: which accounts become parents,
 * how lookup works and which rows are refused. The cases go through chartOf(), which joins parsing
 * and building into one result.
 */
#include "quvel-dataset/chart_of_accounts.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quvel::dataset {
namespace {

// An error from either step comes back the same way, so a case need not know which one refused it.
// The 8 is the longest account number allowed.
Result<ChartOfAccounts> chartOf(const char* content) {
    auto source = TsvSource::parse(content, "chart.tsv");
    if (!source) return source.status();
    return ChartOfAccounts::fromSource(*source, 8);
}

// The rows are given out of order on purpose: the expected list is sorted by number, and a parent
// is recognised even when it comes after its child, as 112 does after 1121.
TEST(ChartOfAccounts, ParentIsAnAccountThatBeginsAnother) {
    auto chart = chartOf(
        "sotk\ttentk\n"
        "1121\tTiền Việt Nam\n"
        "111\tTiền mặt\n"
        "112\tTiền gửi ngân hàng\n"
        "1111\tTiền Việt Nam\n"
        "33311\tThuế GTGT đầu ra\n"
        "333\tThuế\n"
        "131\tPhải thu của khách hàng\n"
        "1331\tThuế GTGT được khấu trừ\n");  // longer than 131 but not below it
    ASSERT_TRUE(chart) << chart.message();
    std::vector<std::pair<std::string, bool>> kinds;
    for (const auto& account : chart->accounts())
        kinds.emplace_back(account.number, account.parent);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"111", true},  {"1111", false}, {"112", true}, {"1121", false},
        {"131", false}, {"1331", false}, {"333", true}, {"33311", false}};  // 333: across a gap
    EXPECT_EQ(kinds, expected);
    ASSERT_NE(chart->find("131"), nullptr);
    EXPECT_EQ(chart->find("131")->name, "Phải thu của khách hàng");
    // Lookup needs the whole number; the beginning of 131 is not enough.
    EXPECT_EQ(chart->find("13"), nullptr);
}

TEST(ChartOfAccounts, RefusesBadRows) {
    const std::pair<const char*, const char*> cases[] = {
        {"sotk\ttentk\n111\tA\n111\tB\n", "line 3: account 111 is given twice"},
        {"sotk\ttentk\n111 1\tA\n", "digits or capital letters"},
        {"sotk\ttentk\n\tA\n", "digits or capital letters"},
        {"sotk\ttentk\n123456789\tA\n", "longer than 8"},
        {"sotk\ttentk\n111\n", "has no name"},
        {"number\tname\n111\tA\n", "sotk and tentk"},
    };
    for (const auto& [content, expected] : cases) {
        auto chart = chartOf(content);
        ASSERT_FALSE(chart) << content;
        EXPECT_NE(chart.message().find(expected), std::string::npos) << chart.message();
    }
}

}  // namespace
}  // namespace quvel::dataset
