// KhoiTao, the first half of start-up: the folder variables from the start-up program's place,
// the settings row read into a Session, the browse windows and the program title. Start-up
// ends here when the data folder has no settings table or a password field is not text; the
// user is told nothing then, but the reason is kept for the standard error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "shell/session.h"

namespace quvel::shell {

inline constexpr std::string_view kSettingsTableFile = "BienChung.dbf";

struct StartupOutcome {
    std::optional<Session> session;  // empty when start-up ends
    std::string reason;              // why it ended, for the standard error
    bool tellUser = false;  // the reason is also shown (a settings table that cannot be read)
};

// `startupProgram` is the program's own file (<root>/DCODE/quvel); `mainWindow` the size of the
// main window in text cells, which the browse windows are measured against.
StartupOutcome KhoiTao(const std::filesystem::path& startupProgram, ScreenCells mainWindow);

// The two browse windows for a main window of that size: m_winbrw0 for most catalogs and lists,
// m_winbrw for detail lines, notes and small catalogs.
BrowseWindow browseWindow0(ScreenCells mainWindow);
BrowseWindow browseWindow(ScreenCells mainWindow);

}  // namespace quvel::shell
