// What defi_menu builds, worked out from the Menu table without any window: the pads in the
// order of their rows, each pad's popup with its bars, separators, disabled bars and
// sub-popups, and, in the last row's pad, the bars the builder adds (the exit bar first, the
// standard edit bars and the About bar last). The Qt menu bar is made from this, and
// RefreshMenu(true) disables the bars that tableBars() lists.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/status.h"

namespace quvel::shell {

// Popups with more entries than this are made shorter and scroll.
inline constexpr int kMaxPopupRows = 17;
inline constexpr int kMaxHiddenRows = 2;

enum class EditAction { Undo, Redo, Cut, Copy, Paste, Find, FindNext };

struct MenuEntry {
    enum class Kind {
        Bar,        // runs its command through PCommand
        Separator,  // a line
        SubPopup,   // opens `entries`
        Exit,       // ends the program
        Edit,       // one of the standard edit commands, on the widget that has the focus
        About,      // the About application
    };
    Kind kind = Kind::Bar;
    int barnum = 0;  // the bar's number in its popup (the table's barnum or barnum0)
    bool fromTable = true;
    std::string prompt;    // TCVN3, with "\<" before the access letter
    std::string command;   // trimmed command text; also the bar's message
    std::string shortcut;  // "Alt+F4", "Ctrl+Z"; empty for none
    bool enabled = true;
    EditAction edit = EditAction::Undo;
    std::vector<MenuEntry> entries;  // a sub-popup's bars
};

struct MenuPad {
    int padnum = 0;
    std::string prompt;  // TCVN3, with "\<" before the access letter
    std::vector<MenuEntry> entries;
    int hiddenRows = 0;  // how many rows shorter than its entries the popup is drawn
};

struct MenuDefinition {
    std::vector<MenuPad> pads;
};

// A bar of a pad's popup, by the numbers of the table.
struct BarRef {
    int padnum = 0;
    int barnum = 0;
    friend bool operator==(const BarRef&, const BarRef&) = default;
};

// The prompt with "\<" put before the letter at `hotkey` (from 1); unchanged when the position
// is outside the prompt.
std::string withAccessMarker(std::string_view prompt, int hotkey);
// How many rows shorter than its entries a popup of `entryCount` entries is drawn.
int hiddenRowsFor(int entryCount);

// Reads the Menu table of the data folder. `aboutAvailable` enables the About bar.
Result<MenuDefinition> readMenuDefinition(const std::filesystem::path& dataFolder,
                                          bool aboutAvailable);

// The bars RefreshMenu(true) disables: every visible row with a bar number that is not a skip
// row (for a sub-popup row its head bar), in the table's order.
Result<std::vector<BarRef>> tableBars(const std::filesystem::path& dataFolder);

}  // namespace quvel::shell
