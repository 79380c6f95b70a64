// The closing programs run headless (quvel-dataset run), their dialogs answered by their
// variables' names: the run posts, the undo removes, the shift renumbers, and a name the
// dialog does not have is refused before anything runs.
#include <gtest/gtest.h>

#include <sstream>

#include "closing/closing_fixture.h"
#include "quvel-dataset/run_tool.h"

namespace quvel::closing {
namespace {

struct Outcome {
    int exit;
    std::string out, err;
};

Outcome run(const testing::ClosingMonth& m, std::vector<std::string> args) {
    args.insert(args.begin(), {"run", "--root", m.dataFolder().parent_path().string()});
    std::ostringstream out, err;
    const int exit = dataset::runTool(args, out, err, dataset::builtInResources());
    return {exit, out.str(), err.str()};
}

TEST(ClosingHeadlessTest, TheRunTheShiftAndTheUndoAnswerTheirDialogsByName) {
    testing::ClosingMonth m;
    m.voucher(data::VoucherKind::PT, "0001", "1111", "5111", "1000");
    const Outcome posted = run(m, {"thuchien_buttoan_kctd", "ngay1=31/03/2024"});
    ASSERT_EQ(posted.exit, 0) << posted.err;
    const auto numbers = m.month.column("CTCT", "sophieuk");
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "KC01"), 1);

    m.voucher(data::VoucherKind::PT, "0002", "1111", "711", "5");
    const Outcome shifted = run(m, {"chinh_sophieu", "loaict1=PT", "sophieu1=1", "sophieu2=2",
                                    "tang_giam=+3", "--answer", "1"});
    ASSERT_EQ(shifted.exit, 0) << shifted.err;
    EXPECT_EQ(m.month.column("CT", "sophieut"),
              (std::vector<std::string>{"0004", "    ", "    ", "    ", "0005"}));

    const Outcome undone = run(m, {"huybo_buttoan_kctd"});
    ASSERT_EQ(undone.exit, 0) << undone.err;
    const auto left = m.month.column("CT", "sophieuk");
    EXPECT_EQ(std::count(left.begin(), left.end(), "KC01"), 0);

    const Outcome unknown = run(m, {"huybo_buttoan_kctd", "ngay1=31/03/2024"});
    EXPECT_NE(unknown.exit, 0);
    EXPECT_NE(unknown.err.find("loaikc1, loaikc2"), std::string::npos) << unknown.err;
}

}  // namespace
}  // namespace quvel::closing
