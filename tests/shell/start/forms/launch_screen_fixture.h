// Running a launch screen under test: the screen is shown by its own run(), the test acts on it
// once it is up, and it is closed afterwards. Every function a launch screen can start is
// registered to record its name.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "shell/start/forms/launch_screen.h"
#include "shell/start/forms/window_fixture.h"
#include "shell/start/launch_targets.h"

namespace quvel::testing {

class LaunchFixture : public WindowFixture {
  public:
    void registerAll() {
        for (const auto& target : shell::allLaunchTargets()) {
            const std::string name(target.name);
            base.registry.add(target.form ? shell::CommandKind::Form : shell::CommandKind::Program,
                              name, [this, name] {
                                  ran.push_back(name);
                                  busyDuringRun = base.session.m_dachay1cn;
                              });
        }
    }

    // Shows the screen with run() and acts on it once it is up and active.
    static void runScreen(shell::forms::LaunchScreen& screen, const std::function<void()>& act) {
        QTimer::singleShot(0, &screen, [&screen, act] {
            if (!QTest::qWaitForWindowActive(&screen)) ADD_FAILURE() << "the screen is not active";
            act();
            if (screen.isVisible()) screen.close();
        });
        screen.run();
    }

    std::vector<std::string> ran;
    bool busyDuringRun = false;
};

}  // namespace quvel::testing
