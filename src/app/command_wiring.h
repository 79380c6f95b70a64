// Every function the program offers, put into the command registry by name: the launch
// screens, the menu bars and the functions themselves find them there.
#pragma once

#include "shell/shell_context.h"

namespace quvel::shell::forms {
class MainWindow;
}

namespace quvel::app {

void wireCommands(shell::ShellContext& context, shell::forms::MainWindow& mainWindow);

}  // namespace quvel::app
