// The voucher register run headless (quvel-dataset run bangke_ct), its dialog answered by its
// variables' names: the answered range and switches fill BANGKE_CT and print bangke_ct.pdf, and
// a name the dialog does not have is refused before anything runs.
#include <gtest/gtest.h>

#include <sstream>

#include "books/book_fixture.h"
#include "platform/text/compare.h"
#include "quvel-dataset/run_tool.h"

namespace quvel::books {
namespace {

struct Outcome {
    int exit;
    std::string out, err;
};

TEST(VoucherRegisterHeadless, TheAnsweredRangeAndSwitchesFillTheRegisterAndPrintIt) {
    testing::BookDataSet set;
    const std::filesystem::path root = set.dataFolder().parent_path();
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"run", "--root", root.string(), "bangke_ct"});
        std::ostringstream out, err;
        const int exit = dataset::runTool(args, out, err, dataset::builtInResources());
        return Outcome{exit, out.str(), err.str()};
    };
    set.line(data::VoucherKind::PT, "0001", 5, "1111", "131", "200", {{"diengiai", "Thu"}});
    set.line(data::VoucherKind::PC, "0001", 6, "642", "1111", "100", {{"diengiai", "Chi"}});
    set.line(data::VoucherKind::PT, "0002", 20, "1111", "131", "70");  // after the range

    const Outcome listed = run({"ngay1=01/03/2024", "ngay2=10/03/2024", "pt1=C", "pc1=K",
                                "bc1=K", "bn1=K", "bt1=K", "mt1=K", "pk1=K"});
    ASSERT_EQ(listed.exit, 0) << listed.err;
    auto rows = set.rows(set.workFile("BANGKE_CT"), {"loaict", "soct", "stno", "diengiai"});
    for (auto& row : rows)
        for (auto& value : row) value = text::trimmed(value);
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"PT", "0001", "200", "Thu"}}));
    EXPECT_TRUE(std::filesystem::exists(root / "PDF" / "bangke_ct.pdf")) << listed.out;
    // The answered choice is what the next run opens with.
    EXPECT_EQ(set.setting("pt"), "C");
    EXPECT_EQ(set.setting("pc"), "K");

    const Outcome unknown = run({"ngay1=01/03/2024", "sotk1=1111"});
    EXPECT_NE(unknown.exit, 0);
    EXPECT_NE(unknown.err.find("ngay1, ngay2, pt1"), std::string::npos) << unknown.err;
}

}  // namespace
}  // namespace quvel::books
