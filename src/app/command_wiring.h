// Every function the program offers, put into the command registry by name: the launch
// screens, the menu bars and the functions themselves find them there. The procedure libraries'
// programs come from their one list (app/programs/program_list.h), over the program's Qt
// windows and dialogs; the programs that open Qt forms from the forms libraries.
#pragma once

#include "shell/shell_context.h"

namespace quvel::shell::forms {
class MainWindow;
}

namespace quvel::app {

void wireCommands(shell::ShellContext& context, shell::forms::MainWindow& mainWindow);

}  // namespace quvel::app
