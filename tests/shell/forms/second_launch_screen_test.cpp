/*
 * Runs the second launch screen over a fixture that writes down the name of each function started.
 * It checks which controls the screen has and lacks, then clicks the button of every target and
 * compares the name that ran.
 */
#include "shell/forms/second_launch_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <fstream>

#include "shell/forms/launch_screen_fixture.h"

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
    // The screen's own targets come first, then those in the shared list.
    targets.insert(targets.end(), sharedTargets().begin(), sharedTargets().end());
    testing::LaunchFixture::runScreen(screen, [&] {
        // The focus is checked inside the callback, while the screen is running.
        EXPECT_EQ(screen.focusWidget(), screen.button("Command3"));
        for (const auto& target : targets) {
            QPushButton* button = screen.button(QString::fromLatin1(target.control.data()));
            // A failed ASSERT leaves only this lambda, not the test.
            ASSERT_NE(button, nullptr) << target.control;
            button->click();
            ASSERT_FALSE(f.ran.empty());
            EXPECT_EQ(f.ran.back(), target.name);
        }
    });
    // One run for each click; the count also falls short when the lambda left early.
    EXPECT_EQ(f.ran.size(), targets.size());
}

}  // namespace
}  // namespace quvel::shell::forms
