// The increase/decrease analysis of three demo months against the ledger: the demo posts every
// purchase (a second-hand file also crediting 2141 with the depreciation it brings), cost change,
// disposal and month's depreciation of its asset files, so over the lines of either analysis
// (default ranges) the opening and the closing are the balances of the asset accounts 211x and of
// 2141 at the range's start and end, and the increase less the decrease their net movement, all
// worked out here from the first month's chart and the three months' posting lines.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/period.h"
#include "platform/table/table.h"
#include "support/demo_months.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::fixedassets {
namespace {

namespace fs = std::filesystem;
using Row = testing::FieldRow;

long long number(const Row& row, const char* field) { return testing::wholeNumber(row, field); }

long long total(const std::vector<Row>& rows, const char* field) {
    long long sum = 0;
    for (const Row& row : rows) sum += number(row, field);
    return sum;
}

struct Totals {
    long long ng_dk, ng_tang, ng_giam, ng_ck, hmlk_dk, hmlk_tang, hmlk_giam, hmlk_ck;
};
Totals totalsOf(const std::vector<Row>& lines) {
    return {total(lines, "ng_dk"),   total(lines, "ng_tang"),   total(lines, "ng_giam"),
            total(lines, "ng_ck"),   total(lines, "hmlk_dk"),   total(lines, "hmlk_tang"),
            total(lines, "hmlk_giam"), total(lines, "hmlk_ck")};
}

TEST(IncreaseDecreaseOracle, TheTotalsOfThreeDemoMonthsAreTheBalancesAndMovementsOfTheLedger) {
    const testing::DemoMonths months({1, 2024}, 3, 14, "assets", {}, 40);
    const fs::path folder = months.dataFolder();
    const std::vector<data::Period>& range = months.months();
    std::vector<Row> postings;
    for (const data::Period& month : range)
        for (Row& line : testing::fieldRows(data::periodFile(folder, "CTCT", month)))
            postings.push_back(std::move(line));
    const std::vector<Row> chart = testing::fieldRows(data::periodFile(folder, "TK", range[0]));

    std::map<std::string, Totals> analyses;
    for (const char* program : {"phantich_tanggiam_bophan", "phantich_tanggiam_nhomts"}) {
        SCOPED_TRACE(program);
        const testing::HeadlessOutcome done = testing::runHeadless(
            months.root(), {program, "th1=01", "nm1=2024", "th2=03", "nm2=2024"});
        ASSERT_EQ(done.status, 0) << done.err << done.out;
        const std::vector<Row> lines =
            testing::fieldRows(table::resolveTableFile(folder, "TANGGIAM.DBF"));
        ASSERT_FALSE(lines.empty());
        analyses[program] = totalsOf(lines);
    }

    // What the range holds: a file bought second-hand in February, bringing depreciation, and a
    // file disposed of in two months.
    bool secondHand = false;
    for (const Row& file : testing::fieldRows(table::resolveTableFile(folder, "KHTSTH.DBF")))
        if (file.at("thang") == "02/2024" && number(file, "hmlkktcq") > 0) secondHand = true;
    EXPECT_TRUE(secondHand);
    std::map<std::string, std::set<std::string>> disposalMonths;
    for (const Row& disposal : testing::fieldRows(table::resolveTableFile(folder, "GIAMTH.DBF")))
        disposalMonths[disposal.at("mahoso")].insert(disposal.at("thang"));
    bool twice = false;
    for (const auto& [mahoso, inMonths] : disposalMonths) twice = twice || inMonths.size() > 1;
    EXPECT_TRUE(twice);

    const long long costOpening = testing::openingDebit(chart, "211");
    const long long costMoved = testing::postedDebit(postings, "211");
    const long long depreciationOpening = -testing::openingDebit(chart, "2141");
    const long long depreciationMoved = -testing::postedDebit(postings, "2141");
    for (const auto& [program, t] : analyses) {
        SCOPED_TRACE(program);
        EXPECT_EQ(t.ng_dk, costOpening);
        EXPECT_EQ(t.ng_ck, costOpening + costMoved);
        EXPECT_EQ(t.ng_tang - t.ng_giam, costMoved);
        EXPECT_EQ(t.hmlk_dk, depreciationOpening);
        EXPECT_EQ(t.hmlk_ck, depreciationOpening + depreciationMoved);
        EXPECT_EQ(t.hmlk_tang - t.hmlk_giam, depreciationMoved);
        EXPECT_GT(t.ng_tang, 0);
        EXPECT_GT(t.ng_giam, 0);
        EXPECT_GT(t.hmlk_giam, 0);
    }
}

}  // namespace
}  // namespace quvel::fixedassets
