// The small maintenance programs that the Menu table can name as commands: sapxep_menu numbers
// the menu rows, lenh_replace writes the activity code 01 into every row of a table the user
// picks. (lenh_browse, the editable list of a picked table, is a form.)
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/status.h"
#include "shell/shell_context.h"

namespace quvel::shell {

// A row's position as sapxep holds it: 1 -> "001".
std::string sapxepText(int position);

// Writes into `sapxep` of every row of the data folder's Menu table that is not deleted its
// position among them in stored order, as three digits (001, 002, ...). The menu is not built
// again.
Status sapxep_menu(const std::filesystem::path& dataFolder);

// Sets `mahd` to "01" in every row that is not deleted. A table without a text field mahd of at
// least two characters is refused and left as it was.
Status replaceActivityCode(const std::filesystem::path& tableFile);

// The user picks a table file (nothing when he gives up).
using TablePicker = std::function<std::optional<std::filesystem::path>()>;

// lenh_replace: menu disabled, the table picked, its activity codes set, the menu rebuilt; a
// refusal or a failure is shown.
void lenh_replace(ShellContext& context, const TablePicker& pickTable);

}  // namespace quvel::shell
