// The department summary of a demo month against the ledger and the next month's register: the
// demo posts every purchase, cost change, disposal and month's depreciation of its asset files
// and gives every file a department of the catalog, so over the summary's lines (default
// ranges) the cost adds up to the closing balance of the asset accounts 211x and the
// accumulated depreciation with the month's charge to that of 2141, both worked out here from
// the month's openings and posting lines; after the month roll they are the next month's
// register totals.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "data/period.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"
#include "support/voucher_month.h"

namespace quvel::fixedassets {
namespace {

namespace fs = std::filesystem;

using Row = testing::FieldRow;
using testing::fieldRows;

long long number(const Row& row, const char* field) { return testing::wholeNumber(row, field); }

long long sum(const std::vector<Row>& rows, std::initializer_list<const char*> fields) {
    long long total = 0;
    for (const Row& row : rows)
        for (const char* field : fields) total += number(row, field);
    return total;
}

// Debit balance at the month's close of the leaf accounts whose number begins with `prefix`:
// their openings in the month's chart and the month's posting lines.
long long closingDebit(const std::vector<Row>& chart, const std::vector<Row>& lines,
                       const std::string& prefix) {
    return testing::openingDebit(chart, prefix) + testing::postedDebit(lines, prefix);
}

struct RunResult {
    int exit;
    std::string out, err;
};
RunResult runQuvel(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int exit = dataset::runTool(args, out, err, dataset::builtInResources());
    return {exit, out.str(), err.str()};
}

TEST(DepreciationSummaryOracle, TheDemoMonthsDepartmentLinesAddUpToTheLedgerAndTheNextRegister) {
    const testing::TempDir temp;
    const fs::path root = temp / "root";
    const fs::path folder = root / std::string(dataset::kDataFolder);
    const data::Period month{3, 2024}, next{4, 2024};
    RunResult made = runQuvel({"create", "--root", root.string(), "--company",
                               "Công ty TNHH Cơ khí Hà Nội", "--month", "03/2024", "--password",
                               "quvel1"});
    ASSERT_EQ(made.exit, 0) << made.err;
    made = runQuvel({"demo", "--root", root.string(), "--assets", "500", "--vouchers", "200"});
    ASSERT_EQ(made.exit, 0) << made.err;

    const testing::HeadlessOutcome summary = testing::runHeadless(root, {"khauhao_bophan_th"});
    ASSERT_EQ(summary.status, 0) << summary.err << summary.out;
    const std::vector<Row> lines = fieldRows(table::resolveTableFile(folder, "KH_BOPHAN.DBF"));
    ASSERT_FALSE(lines.empty());
    const long long cost = sum(lines, {"thanhtien"});
    const long long depreciated = sum(lines, {"hmlkktcq", "khkn"});

    const std::vector<Row> chart = fieldRows(data::periodFile(folder, "TK", month));
    const std::vector<Row> postings = fieldRows(data::periodFile(folder, "CTCT", month));
    EXPECT_EQ(cost, closingDebit(chart, postings, "211"));
    EXPECT_EQ(depreciated, -closingDebit(chart, postings, "2141"));
    EXPECT_GT(depreciated, 0);

    const testing::HeadlessOutcome rolled =
        testing::runHeadless(root, {"ThangTiep", "--today", "01/04/2024", "--answer", "1"});
    ASSERT_EQ(rolled.status, 0) << rolled.err << rolled.out;
    const std::vector<Row> carried = fieldRows(data::periodFile(folder, "KHTS", next));
    ASSERT_FALSE(carried.empty());
    EXPECT_EQ(sum(carried, {"thanhtien"}), cost);
    EXPECT_EQ(sum(carried, {"hmlkktcq"}), depreciated);
}

}  // namespace
}  // namespace quvel::fixedassets
