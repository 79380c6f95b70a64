// lenh_browse, the maintenance list the Menu table can name as a command: the menu is disabled,
// the user picks a table file of the data folder, the table is shown in an editable list until
// the list is closed, and the menu is built again. pickTableFile is also lenh_replace's picker.
#pragma once

#include <filesystem>
#include <optional>

#include "shell/shell_context.h"

class QWidget;

namespace quvel::shell::forms {

// A file dialog on the data folder for a table file; nothing when the user gives up.
std::optional<std::filesystem::path> pickTableFile(const Session& session, QWidget* parent);

void lenh_browse(ShellContext& context, QWidget* mainWindow);

// The editable list of an open table file (modal).
void browseTable(const std::filesystem::path& file, ShellContext& context, QWidget* mainWindow);

}  // namespace quvel::shell::forms
