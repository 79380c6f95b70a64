// main_m1, the second launch screen, for goods, stock notes and customer notes: its own
// buttons and those every launch screen has, without help, report list or multi-machine
// functions. Start-up does not show it; it is there for an installation that starts with it.
#pragma once

#include "shell/forms/launch_screen.h"

namespace quvel::shell::forms {

class SecondLaunchScreen : public LaunchScreen {
    Q_OBJECT

  public:
    SecondLaunchScreen(ShellContext& context, MainWindow& mainWindow);
};

}  // namespace quvel::shell::forms
