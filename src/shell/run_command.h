// The two runners of command texts. ChayChucNang serves the launch screens, PCommand the menu
// bars; both resolve the text through the command registry and run the function it names.
// While a function runs, m_dachay1cn is set, so that the program is not ended from the menu or
// the main window in the middle of its work. A launch screen is not such a function: while one
// is open the flag stays as it was, so that its own buttons can start functions.
#pragma once

#include <string_view>

#include "shell/shell_context.h"

namespace quvel::shell {

// Refuses with the message "Chuong Trinh dang chay mot chuc nang" while m_dachay1cn is set. A
// text that names no registered function shows the not-available message. Both give false;
// true once the function has run.
bool ChayChucNang(ShellContext& context, std::string_view command);

// Runs the command text of a menu bar; a name that is not registered shows the not-available
// message and runs nothing.
void PCommand(ShellContext& context, std::string_view command);

}  // namespace quvel::shell
