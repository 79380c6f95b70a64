// The shell's own functions in the command registry: the password change DoiMatKhau, the
// About application (About.app, which the menu's About bar runs), the menu table's
// maintenance programs sapxep_menu, lenh_browse and lenh_replace, and the second launch screen,
// the form main_m1, which a menu bar opens over the launch screen or the main window it was
// chosen from and which gives that window back the focus when it closes.
#pragma once

#include "shell/shell_context.h"

namespace quvel::shell::forms {

class MainWindow;

void registerShellCommands(ShellContext& context, MainWindow& mainWindow);

}  // namespace quvel::shell::forms
