// main_m1, the second launch screen, for goods, stock notes and customer notes: its own
// buttons and those every launch screen has, without help, report list or multi-machine
// functions. Start-up does not show it; the menu bar "DO FORM main_m1" opens it (see
// shell_commands.h).
#pragma once

#include "shell/start/forms/launch_screen.h"

namespace quvel::shell::forms {

class SecondLaunchScreen : public LaunchScreen {
    Q_OBJECT

  public:
    SecondLaunchScreen(ShellContext& context, MainWindow& mainWindow);
};

}  // namespace quvel::shell::forms
