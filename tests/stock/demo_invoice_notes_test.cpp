// The demo month with goods invoices (quvel-dataset demo --goods-invoices) after its receipt and
// issue notes are made from the invoices: the issue notes carry the sale prices, every one more
// than 0.5 from the moving-average cost worked out here from the raw rows, none beyond the stock
// held; the issue-cost check reports every issue line, and its rewrite leaves each at that cost.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/text/literal.h"
#include "quvel-dataset/run_tool.h"
#include "stock/moving_average_walk.h"
#include "stock/raw_rows.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

using testing::hundredths;
using testing::Row;
using testing::rowsOf;
using testing::whole;

// The steps run in a fixed order on one temporary month: build the demo, make the notes, read them
// and work out their costs, then run the check and read the issues again. The expected costs must
// be taken before the check, because it rewrites the prices they are compared with.
TEST(DemoInvoiceNotes, TheIssueCostCheckReportsEveryNoteMadeFromTheSalesAndRewritesItToTheWalksCost) {
    testing::VoucherMonth month({3, 2024});
    const auto root = month.dataFolder().parent_path();
    std::ostringstream out, err;
    ASSERT_EQ(dataset::runTool({"demo", "--root", root.string(), "--vouchers", "7", "--stock", "40",
                                "--items", "12", "--goods-invoices", "30"},
                               out, err, dataset::builtInResources()),
              0)
        << err.str();
    for (const char* program : {"taophieunk_tudong", "taophieuxk_tudong"}) {
        const testing::HeadlessOutcome made =
            testing::runHeadless(root, {program, "manhom1=00", "manhom2=99", "--answer", "1"});
        ASSERT_EQ(made.status, 0) << program << "\n" << made.err << made.out;
    }
    const std::vector<Row> items = rowsOf(month.file("NLDM"));
    const std::vector<Row> receipts = rowsOf(month.file("NLNK"));
    const std::vector<Row> issues = rowsOf(month.file("NLXK"));
    // Each invoice line must give exactly one note line, so the counts are compared with the
    // invoices' own line tables.
    ASSERT_EQ(receipts.size(), rowsOf(month.file("NKCT")).size());
    ASSERT_EQ(issues.size(), rowsOf(month.file("XKCT")).size());
    ASSERT_GT(issues.size(), 30u);

    const std::vector<testing::WalkedIssue> walked =
        testing::movingAverageWalk(items, receipts, issues);
    // Keyed by record number, so that a line can be found again after the rewrite whatever its
    // price has become.
    std::map<uint32_t, testing::WalkedIssue> byRecno;
    for (const testing::WalkedIssue& w : walked) {
        const Row& line = *w.row;
        const std::string named = "issue " + line["sophieu"] + "/" + line["stt"] + " " + line["masp"];
        // Both sides are in hundredths, and equality passes: an issue may take all that is held.
        ASSERT_LE(hundredths(line["soluong"]), w.heldQuantity) << named << " runs short";
        // The gap must be above 50 hundredths: with a cost of 119.50, a price of 120.00 gives
        // exactly 50 and fails, while 120.01 passes. The count of findings below relies on every
        // line being this far off.
        EXPECT_GT(std::abs(hundredths(line["dongia"]) - w.unitCents), 50) << named;
        byRecno.emplace(line.recno, w);
    }

    const testing::HeadlessOutcome checked =
        testing::runHeadless(root, {"kiemtra_gv", "--answer", "1"});
    ASSERT_EQ(checked.status, 0) << checked.err << checked.out;
    EXPECT_NE(checked.out.find("-> Dong y"), std::string::npos) << checked.out;
    size_t unitCostFindings = 0;
    // One message must not occur at all; the other is counted, each match adding 1.
    for (const Row& finding :
         rowsOf(table::resolveTableFile(month.dataFolder(), "KQKT_GV.DBF"))) {
        EXPECT_NE(finding["kqkt"], text::vni("Soá löôïng toàn khoâng ñuû ñeå xuaát!"));
        unitCostFindings += finding["kqkt"] == text::vni("Ñôn giaù xuaát kho khoâng hôïp lyù !");
    }
    EXPECT_EQ(unitCostFindings, issues.size());

    const std::vector<Row> rewritten = rowsOf(month.file("NLXK"));
    ASSERT_EQ(rewritten.size(), issues.size());
    for (const Row& line : rewritten) {
        // A record the walk did not cover makes at() throw, which fails the test.
        const testing::WalkedIssue& w = byRecno.at(line.recno);
        const std::string named = "issue " + line["sophieu"] + "/" + line["stt"] + " " + line["masp"];
        // The price is compared in hundredths, the amount in whole units.
        EXPECT_EQ(hundredths(line["dongia"]), w.unitCents) << named;
        EXPECT_EQ(whole(line["thanhtien"]), w.value) << named;
        // The walk's row was read before the check ran, so this shows that the rewrite left
        // doanhso alone.
        EXPECT_EQ(line["doanhso"], (*w.row)["doanhso"]) << named;
    }
}

}  // namespace
}  // namespace quvel::stock
