// The bulk print run headless (quvel-dataset run in_chungtu), its dialog answered by its
// variables' names: bounds typed without their leading zeros select the vouchers they mean, the
// run prints the kind's report as PDF, and a name the dialog does not have is refused.
#include <gtest/gtest.h>

#include <sstream>

#include "books/book_fixture.h"
#include "quvel-dataset/run_tool.h"

namespace quvel::books {
namespace {

struct Outcome {
    int exit;
    std::string out, err;
};

TEST(BulkPrintHeadless, TheAnsweredKindAndBoundsPrintTheVouchersAsPdf) {
    testing::BookDataSet set;
    const std::filesystem::path root = set.dataFolder().parent_path();
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"run", "--root", root.string(), "in_chungtu"});
        std::ostringstream out, err;
        const int exit = dataset::runTool(args, out, err, dataset::builtInResources());
        return Outcome{exit, out.str(), err.str()};
    };
    for (const char* number : {"0001", "0002", "0003"}) {
        set.month.addVoucher(data::VoucherKind::PT, number, "20240305", {{"sotien", "200"}});
        set.line(data::VoucherKind::PT, number, 5, "1111", "131", "200");
    }

    const Outcome printed = run({"loaict1=PT", "tuso1=1", "denso1=2"});
    ASSERT_EQ(printed.exit, 0) << printed.err;
    const auto rows = set.rows(set.workFile("DL_IN_CT"), {"sophieu"});
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0][0], "0001");
    EXPECT_EQ(rows[6][0], "0002");
    EXPECT_TRUE(std::filesystem::exists(root / "PDF" / "phieuthu_n.pdf")) << printed.out;
    EXPECT_EQ(set.setting("tuso"), "0001");
    EXPECT_EQ(set.setting("denso"), "0002");

    const Outcome unknown = run({"loaict1=PT", "sophieu1=1"});
    EXPECT_NE(unknown.exit, 0);
    EXPECT_NE(unknown.err.find("loaict1, tuso1, denso1"), std::string::npos) << unknown.err;
}

}  // namespace
}  // namespace quvel::books
