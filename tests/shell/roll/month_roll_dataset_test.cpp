// The month roll on a company as the data-set tool makes it: the installed data holds every
// table the roll needs, and the carried chart keeps its parents as the sums of their leaves.
#include <gtest/gtest.h>

#include "platform/text/compare.h"
#include "quvel-dataset/dataset_builder.h"
#include "shell/roll/month_roll.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::shell {
namespace {

using data::Period;

TEST(MonthRollOnANewCompany, RollsForwardAndBack) {
    testing::TempDir root;
    dataset::CreateOptions options;
    options.root = root.path();
    options.company = "Test";
    options.month = {12, 2026};
    options.password = "secret1";
    options.resources = testing::sourceDir() / "resources" / "data";
    ASSERT_TRUE(dataset::createDataSet(options).isOk());
    const std::filesystem::path data = root / "DDATA1";

    testing::addRows(data, "CTCT", {12, 2026},
                     {{{"tkno", "1111"}, {"tkco", "1112"}, {"stno", "300"}, {"stco", "300"}}});

    Session session;
    session.ddata1 = data;
    session._th = "12";
    session._nm = "2026";
    session.m_ngaykhoaso = 25;
    testing::ScriptedPrompter prompter;
    prompter.queueAnswer(kAnswerYes);
    const FixedClock clock(Date(2027, 1, 5));
    ASSERT_EQ(rollForward(session, prompter, clock).outcome, MonthRollResult::Outcome::Moved);

    auto chart = testing::rowsByKey(data::periodFile(data, "TK", {1, 2027}));
    EXPECT_EQ(chart.size(), testing::rowsByKey(data::periodFile(data, "TK", {12, 2026})).size());
    EXPECT_EQ(chart["1111"]["SDNO"], "300");
    EXPECT_EQ(chart["1112"]["SDCO"], "300");
    EXPECT_EQ(chart["111"]["SDNO"], "300");  // a parent: the sums of its leaves, not netted
    EXPECT_EQ(chart["111"]["SDCO"], "300");

    EXPECT_EQ(rollBack(session, prompter).outcome, MonthRollResult::Outcome::Moved);
    EXPECT_EQ(session._th, "12");
}

}  // namespace
}  // namespace quvel::shell
