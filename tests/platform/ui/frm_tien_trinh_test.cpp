/*
 * Covers the progress window at three levels: the bar that draws a percentage, the form that turns
 * a position within bounds into that percentage, and the scope object a prompter hands out, whose
 * lifetime opens and closes the form. A caller only counts steps; the form rounds the share and
 * passes it to the bar. The last case checks that the scripted prompter records the same
 * percentages without a window.
 */
#include "platform/ui/frm_tien_trinh.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include "platform/text/literal.h"
#include "platform/ui/ctn_progress_bar.h"
#include "platform/ui/qt_prompter.h"
#include "support/scripted_prompter.h"
#include "ui_test_util.h"

namespace quvel::ui {
namespace {

// Null when no such form is visible, which is how a case tells that the form has gone.
FrmTienTrinh* openProgressForm() { return testing::visibleWindow<FrmTienTrinh>(); }

// The indicator's width at 100 percent: the bar's width less 2 pixels.
int fullWidth(const FrmTienTrinh& form) { return form.progressBar()->width() - 2; }

TEST(ProgressForm, OpensAtZeroWithAnEmptyBar) {
    FrmTienTrinh form;
    EXPECT_EQ(form.ghDuoi(), 0);
    EXPECT_EQ(form.ghTren(), 100);
    EXPECT_EQ(form.phantram(), 0);
    EXPECT_EQ(form.progressBar()->percentText(), QStringLiteral("0%"));
    EXPECT_EQ(form.progressBar()->indicatorWidth(), 0);
    EXPECT_TRUE(form.shownMessage().isEmpty());
}

struct PositionCase {
    long upper;
    long position;
    long percent;
    const char* label;
};

class ProgressPositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(ProgressPositions, ShowTheRoundedShareOfTheRange) {
    const PositionCase& c = GetParam();
    FrmTienTrinh form;
    form.setGhTren(c.upper);
    form.setVitri(c.position);
    EXPECT_EQ(form.phantram(), c.percent);
    EXPECT_EQ(form.progressBar()->percentText(), QString::fromLatin1(c.label));
}

// The share is 100 * position / upper, rounded with halves going up: 1 of 200 is 0.5 and shows 1%,
// 7 of 8 is 87.5 and shows 88%. It is not capped, so 250 of 100 shows 250%. An upper bound of 0
// gives 0% instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressPositions,
    ::testing::Values(PositionCase{200, 1, 1, "1%"},  // 0.5 away from zero
                      PositionCase{3, 1, 33, "33%"}, PositionCase{3, 2, 67, "67%"},
                      PositionCase{3, 3, 100, "100%"}, PositionCase{100, 250, 250, "250%"},
                      PositionCase{8, 7, 88, "88%"},  // short of the end
                      PositionCase{0, 5, 0, "0%"}),   // empty range
    [](const auto& info) {
        return std::to_string(info.param.position) + "_of_" + std::to_string(info.param.upper);
    });

TEST(ProgressForm, TheIndicatorGrowsWithThePercentageAndStopsAtFull) {
    FrmTienTrinh form;
    CtnProgressBar& bar = *form.progressBar();
    form.setVitri(57);
    // The width is cut to whole pixels, not rounded, so the expected value repeats the same
    // floating-point steps before the cast.
    EXPECT_EQ(bar.indicatorWidth(), static_cast<int>((bar.width() - 2) / 100.0 * 57));
    form.setVitri(250);
    // Past 100 percent the indicator stays at its full width, while the label goes on showing the
    // real figure.
    EXPECT_EQ(bar.indicatorWidth(), fullWidth(form));
    EXPECT_EQ(bar.percentText(), QStringLiteral("250%"));
}

TEST(ProgressForm, TheLowerBoundIsNotTakenOffThePosition) {
    FrmTienTrinh form;
    form.setGhDuoi(50);
    form.setGhTren(150);
    form.setVitri(60);
    // The lower bound counts only in the size of the range: 60 over 150 - 50 gives 60. Taking it
    // off the position as well would give 10.
    EXPECT_EQ(form.phantram(), 60);
}

TEST(ProgressForm, NewBoundsCountFromTheNextPosition) {
    FrmTienTrinh form;
    form.setVitri(10);
    form.setGhTren(20);
    EXPECT_EQ(form.phantram(), 10);
    // The same position is set again on purpose: it must be worked out anew, now as 10 of 20, and
    // not be skipped as unchanged.
    form.setVitri(10);
    EXPECT_EQ(form.phantram(), 50);
}

TEST(ProgressForm, HienthiSetsWhatItIsGiven) {
    FrmTienTrinh form;
    const std::string text = text::vni("Chöông trình ñang chuyeån soá dö taøi khoaûn: 111");
    form.hienthi(40L, text);
    EXPECT_EQ(form.phantram(), 40);
    EXPECT_EQ(form.shownMessage(),
              QString::fromUtf8("Chương trình đang chuyển số dư tài khoản: 111"));
    // An empty position leaves the percentage alone and changes only the message. The form keeps
    // the message as VNI bytes and decodes it for display, hence the two getters.
    form.hienthi(std::nullopt, text::vni("Chöông trình"));
    EXPECT_EQ(form.phantram(), 40);
    EXPECT_EQ(form.progressBar()->percentText(), QStringLiteral("40%"));
    EXPECT_EQ(form.thongbao(), text::vni("Chöông trình"));
}

TEST(ProgressForm, AResizeEmptiesTheIndicatorAndKeepsTheLabel) {
    CtnProgressBar bar;
    bar.resize(202, 20);
    // A hidden widget gets its resize event only when it is shown, so the bar must be visible for
    // the second resize to act at once.
    bar.show();
    bar.progressing(50);
    EXPECT_EQ(bar.indicatorWidth(), 100);
    bar.resize(302, 20);
    EXPECT_EQ(bar.indicatorWidth(), 0);
    EXPECT_EQ(bar.percentText(), QStringLiteral("50%"));
}

TEST(ProgressScope, TheFormLivesAsLongAsTheScopeThatOpenedIt) {
    QtPrompter prompter(nullptr);
    QPointer<FrmTienTrinh> form;
    {
        Progress progress = prompter.startProgress(4);
        form = openProgressForm();
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
        progress.step(1, text::vni("Chöông trình ñang laäp danh muïc khaùch haøng: KH01"));
        EXPECT_EQ(form->phantram(), 25);
        EXPECT_EQ(form->shownMessage(),
                  QString::fromUtf8("Chương trình đang lập danh mục khách hàng: KH01"));
    }
    // The QPointer turns null only when the form is deleted, so leaving the scope must destroy it
    // and not merely hide it.
    EXPECT_TRUE(form.isNull());
}

TEST(ProgressScope, AnEmptyWalkShowsZeroUntilReleased) {
    QtPrompter prompter(nullptr);
    Progress progress = prompter.startProgress(0);
    FrmTienTrinh* form = openProgressForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->progressBar()->percentText(), QStringLiteral("0%"));
    progress.finish();
    EXPECT_EQ(openProgressForm(), nullptr);
    // A late step must do nothing, since there is no longer a form to update.
    progress.step(1, "x");  // after finish nothing is shown any more
}

TEST(ProgressScope, TheScriptedPrompterRecordsTheWalk) {
    quvel::testing::ScriptedPrompter prompter;
    {
        Progress progress = prompter.startProgress(3);
        for (long i = 1; i <= 3; ++i) progress.step(i, "k");
    }
    ASSERT_EQ(prompter.progresses().size(), 1u);
    const auto& record = *prompter.progresses().front();
    EXPECT_EQ(record.percents, (std::vector<long>{33, 67, 100}));
    EXPECT_FALSE(record.open);
}

}  // namespace
}  // namespace quvel::ui
