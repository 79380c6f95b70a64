#include "shell/start/forms/second_launch_screen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <fstream>

#include "platform/ui/ui_test_util.h"
#include "shell/start/forms/launch_screen_fixture.h"
#include "shell/start/forms/main_launch_screen.h"
#include "shell/menu/forms/menu_bar.h"
#include "shell/main/forms/shell_commands.h"

namespace quvel::shell::forms {
namespace {

TEST(SecondLaunchScreen, StartsTheStockSideFunctionsAndNothingOfMainsOwn) {
    testing::LaunchFixture f;
    f.registerAll();
    std::ofstream(f.base.data() / "maydm.DBF") << "";  // makes no difference here
    SecondLaunchScreen screen(f.context, f.window);

    for (const char* absent : {"Command14", "Command17", "cmdAbout", "cmdReport0", "Command10"})
        EXPECT_EQ(screen.button(absent), nullptr) << absent;
    for (int number : {1, 2, 3, 4, 5, 7, 8, 9, 10})
        EXPECT_NE(screen.findChild<QLabel*>(QStringLiteral("Image%1").arg(number)), nullptr);
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("Image6")), nullptr);

    std::vector<LaunchTarget> targets = secondScreenTargets();
    targets.insert(targets.end(), sharedTargets().begin(), sharedTargets().end());
    testing::LaunchFixture::runScreen(screen, [&] {
        EXPECT_EQ(screen.focusWidget(), screen.button("Command3"));
        for (const auto& target : targets) {
            QPushButton* button = screen.button(QString::fromLatin1(target.control.data()));
            ASSERT_NE(button, nullptr) << target.control;
            button->click();
            ASSERT_FALSE(f.ran.empty());
            EXPECT_EQ(f.ran.back(), target.name);
        }
    });
    EXPECT_EQ(f.ran.size(), targets.size());
}

// The second screen as the menu opens it: a bar "DO FORM main_m1", the shell's own opener, and
// every function a launch screen starts replaced by one that records its name.
class SecondScreenFromMenu : public ::testing::Test {
  protected:
    SecondScreenFromMenu() {
        registerShellCommands(f.context, f.window);
        f.registerAll();
        testing::writeMenu(f.base.data(),
                           {testing::padRow(1, "Kho hµng"),
                            testing::barRow(1, 1, "Mµn h×nh kho hµng",
                                            "DO FORM " + (f.base.session.dform / "main_m1").string())});
        f.window.RefreshMenu(false);
    }

    // Chooses the bar; once the second screen is up and active, presses its stock receipt
    // button and then its exit button. Returns when the screen has closed again. The bar runs
    // its command once the event loop takes it up, and the screen waits in a loop of its own,
    // so a timer acts on it from inside that loop.
    void openPressAndExit() {
        QElapsedTimer clock;
        clock.start();
        auto* poll = new QTimer(&f.window);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [this, poll, clock] {
            auto* screen = ui::testing::visibleWindow<SecondLaunchScreen>();
            const bool up = screen && screen->isActiveWindow();
            if (!up && clock.elapsed() < 2000) return;
            poll->stop();
            poll->deleteLater();
            if (!up) {
                ADD_FAILURE() << "the second launch screen is not up";
                if (screen) screen->close();
                return;
            }
            ++opened;
            screen->button(QStringLiteral("Command4"))->click();
            busyAfterRun = f.base.session.m_dachay1cn;
            screen->button(QStringLiteral("cmdThoat"))->click();
            if (screen->isVisible()) {
                ADD_FAILURE() << "the exit button did not close the screen";
                screen->close();
            }
        });
        poll->start();
        QAction* bar = f.menu->tableBar(1, 1);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isEnabled());
        bar->trigger();
        EXPECT_TRUE(ui::testing::waitUntil(
            [&] { return opened == 1 && !ui::testing::visibleWindow<SecondLaunchScreen>(); },
            4000));
    }

    void expectTheButtonRanItsFunction() {
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(f.ran, std::vector<std::string>{"NL_nhapkho"});
        EXPECT_TRUE(f.busyDuringRun);
        EXPECT_FALSE(busyAfterRun);
        EXPECT_FALSE(f.base.session.m_dachay1cn);
        EXPECT_TRUE(f.base.prompter.boxes().empty());  // no refusal, nothing unavailable
        EXPECT_EQ(ui::testing::visibleWindow<SecondLaunchScreen>(), nullptr);
    }

    testing::LaunchFixture f;
    int opened = 0;
    bool busyAfterRun = true;
};

TEST_F(SecondScreenFromMenu, OverTheLaunchScreenItsButtonsRunAndItsExitGoesBackToMain) {
    MainLaunchScreen main(f.context, f.window);
    testing::LaunchFixture::runScreen(main, [&] {
        openPressAndExit();
        expectTheButtonRanItsFunction();
        EXPECT_TRUE(main.isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        // Main's own buttons still start functions afterwards.
        main.button(QStringLiteral("Command4"))->click();
    });
    EXPECT_EQ(f.ran, (std::vector<std::string>{"NL_nhapkho", "CN_phieuthu"}));
}

TEST_F(SecondScreenFromMenu, FromTheMenuAloneItsExitGoesBackToTheMainWindow) {
    f.window.show();
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    openPressAndExit();
    expectTheButtonRanItsFunction();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f.window));
    EXPECT_TRUE(f.menu->tableBar(1, 1)->isEnabled());
}

}  // namespace
}  // namespace quvel::shell::forms
