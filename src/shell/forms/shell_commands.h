// The shell's own functions in the command registry: the password change DoiMatKhau, the
// About application (About.app, which the menu's About bar runs), and the menu table's
// maintenance programs sapxep_menu, lenh_browse and lenh_replace.
#pragma once

#include "shell/shell_context.h"

namespace quvel::shell::forms {

class MainWindow;

void registerShellCommands(ShellContext& context, MainWindow& mainWindow);

}  // namespace quvel::shell::forms
