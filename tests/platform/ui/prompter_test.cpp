/*
 * Checks the arithmetic behind prompts and the scripted prompter that stands in for real forms in
 * other tests. The scripted prompter answers from a queue and keeps a record of the boxes, notes
 * and progress forms it was asked for. A Progress handle writes into such a record and closes it
 * when released, so the tests look at the record before and after the handle's life ends.
 */
#include "platform/base/prompter.h"

#include <gtest/gtest.h>

#include "support/scripted_prompter.h"

namespace quvel {
namespace {

struct PercentCase {
    long position, lower, upper, percent;
};

class ProgressPercent : public ::testing::TestWithParam<PercentCase> {};

// Halves move away from zero on both sides: 1 of 200 is 0.5 and gives 1, -1 gives -1. The result
// is not held to 0..100, and an empty range gives 0 instead of dividing by it. The row with upper
// below lower expects 3 over the span 4 - 10, which is -50.
TEST_P(ProgressPercent, RoundsHalfAwayFromZero) {
    const PercentCase& c = GetParam();
    EXPECT_EQ(progressPercent(c.position, c.lower, c.upper), c.percent);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgressPercent,
    ::testing::Values(PercentCase{1, 0, 200, 1}, PercentCase{1, 0, 3, 33}, PercentCase{2, 0, 3, 67},
                      PercentCase{1, 0, 8, 13}, PercentCase{-1, 0, 200, -1},
                      PercentCase{250, 0, 100, 250}, PercentCase{7, 7, 7, 0},  // empty range
                      PercentCase{0, 0, 0, 0}, PercentCase{3, 10, 4, -50}),    // upper below lower
    [](const auto& info) {
        const PercentCase& c = info.param;
        // Test names may hold letters, digits and underscores, so a minus sign is spelled out: the
        // fifth row becomes minus1_from_0_to_200. The percent is not part of the name, so two rows
        // with the same three inputs would clash.
        auto n = [](long v) { return (v < 0 ? "minus" : "") + std::to_string(v < 0 ? -v : v); };
        return n(c.position) + "_from_" + n(c.lower) + "_to_" + n(c.upper);
    });

TEST(NoteMode, UnitsOneMakeItModalAndTheHundredsPickTheIcon) {
    EXPECT_TRUE(noteIsModal(301));
    EXPECT_FALSE(noteIsModal(300));
    EXPECT_FALSE(noteIsModal(0));
    EXPECT_EQ(noteIcon(301), MessageBoxMode::Icon::Information);
    EXPECT_EQ(noteIcon(400), MessageBoxMode::Icon::Information2);
    EXPECT_EQ(noteIcon(500), MessageBoxMode::Icon::Printer);
    EXPECT_EQ(noteIcon(100), MessageBoxMode::Icon::Stop);
    EXPECT_EQ(noteIcon(0), MessageBoxMode::Icon::None);
    EXPECT_EQ(noteIcon(600), MessageBoxMode::Icon::None);
}

TEST(ScriptedPrompter, AnswersFromItsQueueThenAsEnterWould) {
    testing::ScriptedPrompter prompter;
    // One answer serves one box. The second confirm finds the queue empty and gets the button that
    // has the focus in its mode.
    prompter.queueAnswer(1);
    EXPECT_TRUE(prompter.confirm("delete?"));
    EXPECT_FALSE(prompter.confirm("delete?"));                // 222: "Khong" has the focus
    EXPECT_EQ(prompter.ThongBao("new month?", "t", 202), 1);  // 202: "Dong y" has the focus
    EXPECT_EQ(prompter.ThongBao("plain"), 1);
    ASSERT_EQ(prompter.boxes().size(), 4u);
    EXPECT_EQ(prompter.boxes()[0].mode, 222);
    EXPECT_EQ(prompter.boxes()[2].title, "t");
    EXPECT_EQ(prompter.boxes()[3].title, "Thong bao");
    EXPECT_EQ(prompter.boxes()[3].mode, 1);
}

TEST(ScriptedPrompter, RecordsNotesWithTheirTimeOutAndPlace) {
    testing::ScriptedPrompter prompter;
    prompter.ThongBao1("copy", 400, 1000, 205, 160);
    prompter.ThongBao1("refused", 301);
    // A negative time-out is recorded as 0.
    prompter.ThongBao1("negative", 0, -5);
    ASSERT_EQ(prompter.notes().size(), 3u);
    EXPECT_EQ(prompter.notes()[0].timeoutMs, 1000);
    EXPECT_EQ(prompter.notes()[0].x, 205);
    EXPECT_EQ(prompter.notes()[0].y, 160);
    EXPECT_EQ(prompter.notes()[1].mode, 301);
    EXPECT_EQ(prompter.notes()[2].timeoutMs, 0);
}

TEST(ScriptedPrompter, AProgressRecordOutlivesItsFormAndShowsZeroForAnEmptyWalk) {
    testing::ScriptedPrompter prompter;
    {
        Progress progress = prompter.startProgress(0);
        EXPECT_TRUE(progress.isOpen());
        EXPECT_TRUE(prompter.progresses().front()->open);
    }
    // The record belongs to the prompter, so it can still be read after the handle went out of
    // scope and closed it.
    const auto& record = *prompter.progresses().front();
    EXPECT_EQ(record.upper, 0);
    EXPECT_TRUE(record.positions.empty());
    EXPECT_FALSE(record.open);
}

TEST(ProgressScope, AMovedScopeReleasesOnce) {
    testing::ScriptedPrompter prompter;
    Progress outer;
    {
        Progress inner = prompter.startProgress(10);
        outer = std::move(inner);
    }
    // The moved-from inner has been destroyed by now. Had it kept its hold on the form, the record
    // would be closed here.
    EXPECT_TRUE(prompter.progresses().front()->open);
    outer.step(5, "m");
    EXPECT_EQ(prompter.progresses().front()->percents, (std::vector<long>{50}));
    // Assigning an empty handle releases the form that outer held.
    outer = Progress();
    EXPECT_FALSE(prompter.progresses().front()->open);
}

}  // namespace
}  // namespace quvel
