/*
 * Drives the main launch screen through a live event loop and checks what it leaves in the
 * session, the registry's record, the prompter and the window. Each test builds a screen on the
 * shared fixture, hands its actions to run(), and can check the outcome once run() has returned.
 * Files, session values and registry entries that a test needs are put in place before the screen
 * is built. Two rules recur: a flag in the session is up while a function runs, and the main
 * window's caption, close box and month label follow what happens on the screen.
 */
#include "shell/start/forms/main_launch_screen.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <fstream>

#include "platform/text/literal.h"
#include "platform/ui/ui_test_util.h"
#include "shell/command_registry.h"
#include "shell/start/forms/launch_screen_fixture.h"
#include "shell/start/forms/report_list.h"

namespace quvel::shell::forms {
namespace {

using ui::testing::waitUntil;

// Expected texts are compared as Unicode, while the session's texts are given through text::vni or
// text::tcvn3, so a match also shows that the screen converted them.
QString utf8(const char* text) { return QString::fromUtf8(text); }

// Gives each test its own session, registry and main window, so a month rolled or a function
// replaced in one test does not reach the next.
class MainLaunchScreenTest : public ::testing::Test {
  protected:
    MainLaunchScreenTest() {
        // The trailing blanks imitate a padded field. The caption expected in the first test ends
        // right after the name, so the blanks have to be dropped on the way to the title.
        f.base.session.m_tencongty = text::vni("Coâng ty Minh Hoïa   ");
        f.base.session._ctieudemain = f.base.session.m_tenct;
        // Functions that record their names come first. A test that adds its own function under
        // the same name afterwards gets that one run instead, as the ThangTiep and CauHinh tests
        // rely on.
        f.registerAll();
    }
    // Blocks until the screen's own run() has ended, so checks after the call see the final state.
    // A failed ASSERT inside act leaves just the lambda; the fixture then still closes a visible
    // screen and the test goes on after run().
    void run(MainLaunchScreen& screen, const std::function<void()>& act) {
        testing::LaunchFixture::runScreen(screen, act);
    }
    // An empty file is enough, as its presence is what counts. It has to exist before the screen
    // is constructed; the temporary stream closes it at the end of this statement.
    void makeWorkstationCatalog() { std::ofstream(f.base.data() / "MAYDM.DBF") << ""; }

    // Holds the context and the main window that each screen is built on. As a member it outlives
    // the screens, which are locals of the test bodies.
    testing::LaunchFixture f;
};

TEST_F(MainLaunchScreenTest, OpensOnTheCustomerCatalogWithItsCaptionAndLabels) {
    MainLaunchScreen screen(f.context, f.window);
    run(screen, [&] {
        EXPECT_EQ(screen.focusWidget(), screen.button("Command3"));
        EXPECT_EQ(screen.windowTitle(),
                  utf8("Phần mềm kế toán Visual Quvel 1.0 - Công ty Minh Họa"));
        EXPECT_EQ(screen.monthLabel()->text(), utf8("Tháng đang làm việc 05 năm 2007"));
        EXPECT_EQ(screen.dateLabel()->text(), utf8("Ngày hệ thống 14/05/2007"));
        EXPECT_EQ(screen.button("Command9")->text(), utf8("Cập nhật bán hàng trả chậm"));
        EXPECT_EQ(screen.button("cmdThangTruoc")->text(), utf8("Trở về tháng trước"));
        EXPECT_EQ(screen.button("cmdAbout")->text(), utf8("Hướng dẫn"));
        EXPECT_FALSE(screen.isModal());  // the menu bar stays usable
    });
}

TEST_F(MainLaunchScreenTest, MultiMachineButtonsNeedTheWorkstationCatalog) {
    {
        // The first screen lives in a block of its own, so it is gone before the catalog is made
        // and the second one is built.
        MainLaunchScreen screen(f.context, f.window);
        // isHidden() is asked and not isVisible(): this screen is never shown, so isVisible()
        // would be false for each button whether or not the screen hid it.
        EXPECT_TRUE(screen.button("Command14")->isHidden());
        EXPECT_TRUE(screen.button("Command17")->isHidden());
    }
    makeWorkstationCatalog();
    MainLaunchScreen screen(f.context, f.window);
    EXPECT_FALSE(screen.button("Command14")->isHidden());
    EXPECT_FALSE(screen.button("Command17")->isHidden());
}

TEST_F(MainLaunchScreenTest, EveryControlStartsItsFunctionThroughTheRegistry) {
    // With the catalog present, Command14 and Command17 are not hidden while the functions are
    // started.
    makeWorkstationCatalog();
    MainLaunchScreen screen(f.context, f.window);
    std::vector<LaunchTarget> targets;
    for (const auto* group : {&mainVoucherTargets(), &mainCatalogTargets(), &mainCheckTargets(),
                              &mainReportTargets(), &sharedTargets()})
        targets.insert(targets.end(), group->begin(), group->end());
    targets.push_back(helpTarget());
    run(screen, [&] {
        for (const auto& target : targets) {
            // fromLatin1 gets a bare pointer and reads up to the terminating null, so a control
            // name in the target tables must be null-terminated.
            QPushButton* button = screen.button(QString::fromLatin1(target.control.data()));
            ASSERT_NE(button, nullptr) << target.control;
            button->click();
            // Guards the back() call on the next line, which is undefined on an empty vector.
            ASSERT_FALSE(f.ran.empty()) << target.control;
            EXPECT_EQ(f.ran.back(), target.name);
            // The recording function copies the session's flag while it runs. It must be up at
            // that moment and down again once click() returns, which also shows that the function
            // runs inside the click and is not queued.
            EXPECT_TRUE(f.busyDuringRun);
            EXPECT_FALSE(f.base.session.m_dachay1cn);
        }
    });
    // Equal counts mean that no click started a second function. They also fail the test if an
    // ASSERT left the loop early.
    EXPECT_EQ(f.ran.size(), targets.size());
    EXPECT_TRUE(f.base.prompter.boxes().empty());
}

TEST_F(MainLaunchScreenTest, AFunctionNotYetInTheProgramIsNotAvailable) {
    // Drops what the constructor registered, so Command4 has a target whose name the registry does
    // not know.
    f.base.registry = CommandRegistry();
    MainLaunchScreen screen(f.context, f.window);
    run(screen, [&] {
        screen.button("Command4")->click();
        EXPECT_TRUE(screen.isVisible());
    });
    // The missing function costs one message naming CN_phieuthu, and the screen stays open for
    // other choices.
    ASSERT_EQ(f.base.prompter.boxes().size(), 1u);
    EXPECT_EQ(f.base.prompter.boxes()[0].text, notAvailableMessage("CN_phieuthu"));
}

TEST_F(MainLaunchScreenTest, AHoveredReportEntryIsBoldUntilTheMouseLeavesTheList) {
    MainLaunchScreen screen(f.context, f.window);
    ReportList* list = screen.reportList();
    run(screen, [&] {
        // The cursor is really moved as well as the event sent, because the entry has to stay bold
        // for as long as the mouse is over it. sendEvent delivers at once, so the bold state can
        // be checked on the next line without waiting.
        QCursor::setPos(list->button(2)->mapToGlobal(list->button(2)->rect().center()));
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(list->button(2), &enter);
        EXPECT_TRUE(list->isBold(2));
        EXPECT_FALSE(list->isBold(1));
        EXPECT_TRUE(list->hoverTimer()->isActive());
        // Two tick lengths leave room for the hover timer to fire with the cursor still on the
        // entry, which would expose a tick that clears the bold too early.
        QTest::qWait(2 * kHoverTickMs);
        EXPECT_TRUE(list->isBold(2));  // still over the entry

        // The cursor goes to a label outside the list and no leave event is sent by hand. Up to
        // five tick lengths are allowed for the bold to go, and the timer must then have stopped
        // as well.
        QCursor::setPos(screen.monthLabel()->mapToGlobal(QPoint(1, 1)));
        EXPECT_TRUE(waitUntil([&] { return !list->isBold(2); }, 5 * kHoverTickMs));
        EXPECT_FALSE(list->hoverTimer()->isActive());
    });
}

TEST_F(MainLaunchScreenTest, EnterOnAFocusedReportEntryRunsItAndItsLabelStandsOut) {
    MainLaunchScreen screen(f.context, f.window);
    ReportList* list = screen.reportList();
    run(screen, [&] {
        list->button(4)->setFocus();
        ASSERT_TRUE(waitUntil([&] { return list->button(4)->hasFocus(); }));
        // Copied after the focus has arrived, so the expected colour is the one the focused button
        // has.
        const QPalette buttons = list->button(4)->palette();
        EXPECT_EQ(list->label(4)->palette().color(QPalette::WindowText),
                  buttons.color(QPalette::Active, QPalette::ButtonText));
        // The others keep the buttons' caption colour: enabled entries never look disabled.
        EXPECT_EQ(list->label(5)->palette().color(QPalette::WindowText), kReportEntryText);
        // Checks the constant itself: if it equalled the disabled caption colour, the comparison
        // above would pass on entries that look disabled.
        EXPECT_NE(kReportEntryText, buttons.color(QPalette::Disabled, QPalette::ButtonText));
        QTest::keyClick(list->button(4), Qt::Key_Return);
    });
    // One name in the record means that Return ran the entry once and that moving the focus to it
    // ran nothing.
    EXPECT_EQ(f.ran, (std::vector<std::string>{"so_nkc"}));
}

TEST_F(MainLaunchScreenTest, PressingAPictureDoesNothing) {
    MainLaunchScreen screen(f.context, f.window);
    run(screen, [&] {
        for (int number : {1, 2, 5, 13}) {
            auto* image = screen.findChild<QLabel*>(QStringLiteral("Image%1").arg(number));
            // A picture that was missing would make the click meaningless, so its presence is
            // settled first.
            ASSERT_NE(image, nullptr) << number;
            QTest::mouseClick(image, Qt::LeftButton);
        }
        EXPECT_TRUE(screen.isVisible());
    });
    EXPECT_TRUE(f.ran.empty());
    EXPECT_TRUE(f.base.prompter.boxes().empty());
}

TEST_F(MainLaunchScreenTest, TheMonthLabelIsBuiltAgainWhenAMonthButtonTakesTheFocus) {
    // Changes the month in the session and does not call refreshCaption(), so the label's new text
    // has to come from the focus change below and not from the caption.
    f.base.registry.add(CommandKind::Program, "ThangTiep", [this] { f.base.session._th = "06"; });
    MainLaunchScreen screen(f.context, f.window);
    run(screen, [&] {
        QTest::mouseClick(screen.button("cmdThangTiep"), Qt::LeftButton);
        EXPECT_EQ(f.base.session._th, "06");
        // The focus moves to the other month button without pressing it; the label must then read
        // month 06 from the session.
        screen.button("cmdThangTruoc")->setFocus();
        EXPECT_TRUE(waitUntil([&] {
            return screen.monthLabel()->text() == utf8("Tháng đang làm việc 06 năm 2007");
        }));
    });
}

// The roll writes the main window's caption again (MainFrame::refreshCaption); the label follows
// at once, with the focus still on the button that rolled.
TEST_F(MainLaunchScreenTest, TheMonthLabelFollowsARollAsTheMainCaptionDoes) {
    // Both functions write the session first and then refresh the caption, since the caption is
    // built from the session. The month is captured by an initialiser because C++17 does not let a
    // lambda capture a structured binding by name; the pointer refers to a literal and stays
    // valid.
    for (const auto& [name, month] : {std::pair<const char*, const char*>{"ThangTiep", "06"},
                                      {"ThangTruoc", "04"}})
        f.base.registry.add(CommandKind::Program, name, [this, month = month] {
            f.base.session._th = month;
            f.window.refreshCaption();
        });
    MainLaunchScreen screen(f.context, f.window);
    run(screen, [&] {
        screen.button("cmdThangTiep")->setFocus();
        QTest::keyClick(screen.button("cmdThangTiep"), Qt::Key_Space);
        // Compared without waiting: the label must already have changed when the key click
        // returns.
        EXPECT_EQ(screen.monthLabel()->text(), utf8("Tháng đang làm việc 06 năm 2007"));
        EXPECT_TRUE(f.window.windowTitle().contains(QStringLiteral("06")));
        QTest::mouseClick(screen.button("cmdThangTruoc"), Qt::LeftButton);
        // Each function writes a fixed month, so the label goes 05, 06, 04 and not back to 05.
        EXPECT_EQ(screen.monthLabel()->text(), utf8("Tháng đang làm việc 04 năm 2007"));
    });
}

// An enabled button never shows the disabled caption colour, focused or not.
TEST_F(MainLaunchScreenTest, AFocusedMonthButtonLooksAsEnabledAsTheOthers) {
    MainLaunchScreen screen(f.context, f.window);
    run(screen, [&] {
        for (const char* name : {"cmdThangTiep", "cmdThangTruoc", "cmdCauHinh"}) {
            QPushButton* button = screen.button(QString::fromLatin1(name));
            button->setFocus();
            ASSERT_TRUE(waitUntil([&] { return button->hasFocus(); })) << name;
            const QColor caption = button->palette().color(QPalette::ButtonText);
            EXPECT_EQ(caption, screen.palette().color(QPalette::WindowText)) << name;
            // Without this check the one above would also pass under a palette whose window text
            // and disabled caption share a colour.
            EXPECT_NE(caption, screen.palette().color(QPalette::Disabled, QPalette::ButtonText))
                << name;
        }
    });
}

TEST_F(MainLaunchScreenTest, TheSettingsFormsNewCompanyNameReachesTheCaption) {
    f.base.registry.add(CommandKind::Form, "CauHinh",
                        [this] { f.base.session.m_tencongty = text::vni("Coâng ty Môùi"); });
    MainLaunchScreen screen(f.context, f.window);
    run(screen, [&] {
        // The function changes the company name while the button's click is being handled. The
        // title is read right afterwards, so the screen must rebuild it from the session as soon
        // as the function returns.
        screen.button("cmdCauHinh")->click();
        EXPECT_EQ(screen.windowTitle(), utf8("Phần mềm kế toán Visual Quvel 1.0 - Công ty Mới"));
    });
}

TEST_F(MainLaunchScreenTest, ExitClosesTheScreenOnlyWhenNoFunctionRuns) {
    MainLaunchScreen screen(f.context, f.window);
    run(screen, [&] {
        QTest::keyClick(&screen, Qt::Key_Escape);
        EXPECT_TRUE(screen.isVisible());
        // Set by hand to play a function that is still running: the exit button must then leave
        // the screen open. With the flag down again the same click closes it.
        f.base.session.m_dachay1cn = true;
        screen.button("cmdThoat")->click();
        EXPECT_TRUE(screen.isVisible());
        f.base.session.m_dachay1cn = false;
        screen.button("cmdThoat")->click();
        EXPECT_FALSE(screen.isVisible());
    });
    // The close box must be there once the screen has gone, or the main window could not be closed
    // by it.
    EXPECT_TRUE(f.window.closeBoxEnabled());
}

TEST_F(MainLaunchScreenTest, AnotherFormInFrontTakesTheMainWindowsCloseBoxAway) {
    MainLaunchScreen screen(f.context, f.window);
    run(screen, [&] {
        EXPECT_TRUE(f.window.closeBoxEnabled());
        // Shown with show() and not exec(), so control returns to the test while the dialog is up.
        // It is destroyed on leaving the lambda, before the main window that is its parent.
        QDialog other(&f.window);  // a function's form
        other.setModal(true);
        other.show();
        other.activateWindow();
        // Activation is a request to the window system and may take effect later, so the test
        // waits for the focus window to change before it looks at the close box.
        ASSERT_TRUE(
            waitUntil([&] { return QGuiApplication::focusWindow() == other.windowHandle(); }));
        EXPECT_FALSE(f.window.closeBoxEnabled());
        other.close();
        screen.activateWindow();
        ASSERT_TRUE(
            waitUntil([&] { return QGuiApplication::focusWindow() == screen.windowHandle(); }));
        EXPECT_TRUE(f.window.closeBoxEnabled());
    });
}

}  // namespace
}  // namespace quvel::shell::forms
