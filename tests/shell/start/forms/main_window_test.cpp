/*
 * Checks the main window alone, without a launch screen: its caption from the session, its look
 * after prepare(), and when its close box asks for the program to end. The fixture's callback just
 * counts those requests, so a test can go on after one.
 */
#include "shell/start/forms/main_window.h"

#include <gtest/gtest.h>

#include <QTest>

#include "shell/start/forms/window_fixture.h"

namespace quvel::shell::forms {
namespace {

TEST(MainWindow, CaptionShowsTheTitleAndTheWorkingMonth) {
    testing::WindowFixture f;
    f.window.prepare();
    EXPECT_EQ(f.window.windowTitle(),
              QString::fromUtf8("Phần mềm kế toán Visual Quvel 1.0- Tháng đang làm việc:05/2007"));
    // Changing the session does not by itself rewrite the caption here; refreshCaption() reads
    // both values again, giving 12/2026.
    f.base.session._th = "12";
    f.base.session._nm = "2026";
    f.window.refreshCaption();
    EXPECT_TRUE(f.window.windowTitle().endsWith(QString::fromUtf8("việc:12/2026")));
}

TEST(MainWindow, IsPreparedMaximisedWithItsBackgroundAndTheHourglass) {
    testing::WindowFixture f;
    f.window.prepare();
    EXPECT_TRUE(f.window.isMaximized());
    EXPECT_EQ(f.window.cursor().shape(), Qt::WaitCursor);
    ASSERT_NE(f.window.centralWidget(), nullptr);
    EXPECT_EQ(f.window.centralWidget()->palette().color(QPalette::Window), QColor(64, 128, 128));
    // QWIDGETSIZE_MAX is Qt's value for no maximum, so prepare() must leave the size unrestricted.
    EXPECT_EQ(f.window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST(MainWindow, TheCloseBoxEndsTheProgramOnlyWhenAllowedAndNoFunctionRuns) {
    struct Case {
        bool closeBox;
        bool running;
        int ends;
    };
    // Each case has its own fixture, so the count starts at 0. One request is expected when the
    // box is enabled and nothing runs; either condition failing gives none.
    for (const Case c : {Case{true, false, 1}, Case{false, false, 0}, Case{true, true, 0}}) {
        testing::WindowFixture f;
        f.window.show();
        f.window.setCloseBoxEnabled(c.closeBox);
        f.base.session.m_dachay1cn = c.running;
        f.window.close();
        EXPECT_EQ(f.ends, c.ends) << c.closeBox << c.running;
        EXPECT_TRUE(f.window.isVisible());  // ending the program takes it down, not the box
    }
}

}  // namespace
}  // namespace quvel::shell::forms
