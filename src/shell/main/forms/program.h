// The program from start to end, as main runs it: KhoiTao, the data folder taken for this
// program alone, the main window prepared, the login, the menu bar built from the Menu table,
// the launch screen Main, and then the menu bar alone until the user ends the program.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>

#include "platform/base/clock.h"
#include "shell/shell_context.h"

namespace quvel::shell::forms {

class MainWindow;

inline constexpr int kExitEnded = 0;       // the user ended the program
inline constexpr int kExitNotStarted = 1;  // start-up, the data folder or the login refused

// Puts the program's functions into the registry once the window and the context exist.
using CommandWiring = std::function<void(ShellContext&, MainWindow&)>;

// Requires: a QApplication. `startupProgram` is the program's own file (<root>/DCODE/quvel).
// Reasons for ending that the user is not told go to `err`, one line each.
int runProgram(const std::filesystem::path& startupProgram, const CommandWiring& wiring,
               const Clock& clock, std::ostream& err);

}  // namespace quvel::shell::forms
