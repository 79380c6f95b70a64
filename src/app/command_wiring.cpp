#include "app/command_wiring.h"

#include "shell/forms/shell_commands.h"

namespace quvel::app {

void wireCommands(shell::ShellContext& context, shell::forms::MainWindow& mainWindow) {
    shell::forms::registerShellCommands(context, mainWindow);
}

}  // namespace quvel::app
