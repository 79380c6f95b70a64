/*
 * Turns the rows of the Menu table into a tree of pads, bars and sub-popup bars. readRows loads
 * the whole table in the order of its Command tag, and both public readers start from that list.
 * readMenuDefinition feeds the visible rows one by one to addRow, which relies on a pad's row
 * coming before its bars and a sub-popup's head before its own bars. When the table's rows are in,
 * the builder's bars go into the pad of the last row, and the popup heights are worked out last
 * because they count those bars too.
 */
#include "shell/menu/menu_definition.h"

#include <algorithm>
#include <memory>

#include "data/menu_table.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::shell {

namespace {

constexpr std::string_view kMenuTableFile = "Menu.dbf";
constexpr std::string_view kSeparatorMark = "\\-";

struct MenuRow {
    int padnum = 0;
    int barnum = 0;
    int barnum0 = 0;
    std::string bar;
    int hotkey = 0;
    std::string procedure;
    bool visible = false;
    bool skip = false;
    bool subbar = false;
};

int wholeNumber(const table::Table& table, std::string_view field) {
    return static_cast<int>(table.getNumber(field).wholePart());
}

// The rows that are not deleted, in the order of the tag Command.
Result<std::vector<MenuRow>> readRows(const std::filesystem::path& dataFolder) {
    const auto file = table::resolveTableFile(dataFolder, kMenuTableFile);
    auto opened = table::Table::open(file, &data::menuLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& menu = **opened;
    // The tag's order decides more than the display: which pad comes first, which of two rows with
    // the same number wins, and which row counts as the last one.
    if (auto status = menu.setOrder("Command"); !status) return status;
    std::vector<MenuRow> rows;
    for (menu.goTop(); !menu.eof(); menu.skip()) {
        MenuRow row;
        row.padnum = wholeNumber(menu, "padnum");
        row.barnum = wholeNumber(menu, "barnum");
        row.barnum0 = wholeNumber(menu, "barnum0");
        // Kept untrimmed, unlike the command text, since tableEntry strips just the right end and
        // leading blanks count towards the hotkey position.
        row.bar = menu.getString("bar");
        row.hotkey = wholeNumber(menu, "hotkey");
        row.procedure = text::trimmed(menu.getString("procedure"));
        row.visible = menu.getLogical("visible");
        row.skip = menu.getLogical("skip");
        row.subbar = menu.getLogical("subbar");
        rows.push_back(std::move(row));
    }
    return rows;
}

// Used for the lines the builder adds; a separator row of the table goes through tableEntry
// instead.
MenuEntry separator(int barnum, bool fromTable) {
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Separator;
    entry.barnum = barnum;
    entry.fromTable = fromTable;
    entry.prompt = std::string(kSeparatorMark);
    entry.enabled = false;
    return entry;
}

// A bar of the table with its prompt and message; `barnum` is its number in its own popup.
MenuEntry tableEntry(const MenuRow& row, MenuEntry::Kind kind, int barnum) {
    MenuEntry entry;
    entry.barnum = barnum;
    entry.command = row.procedure;
    // The text decides here, not the caller: a row whose text begins with the mark becomes a
    // separator even when a bar or a sub-popup was asked for.
    if (row.bar.starts_with(kSeparatorMark)) {
        entry.kind = MenuEntry::Kind::Separator;
        entry.prompt = std::string(kSeparatorMark);
    } else {
        entry.kind = kind;
        entry.prompt = withAccessMarker(text::trimRight(row.bar), row.hotkey);
    }
    entry.enabled = !row.skip;
    return entry;
}

// A bar defined again under a number it already has takes that bar's place.
void define(std::vector<MenuEntry>& entries, MenuEntry entry) {
    const auto same = std::find_if(entries.begin(), entries.end(), [&](const MenuEntry& e) {
        // Bars are matched by number among table entries, so an added bar with the same number
        // would not be overwritten.
        return e.fromTable && e.barnum == entry.barnum;
    });
    if (same != entries.end())
        *same = std::move(entry);
    else
        entries.push_back(std::move(entry));
}

// The pointer goes into the vector and holds only until entries are next added to it.
MenuEntry* findBar(std::vector<MenuEntry>& entries, int barnum) {
    for (auto& entry : entries)
        if (entry.fromTable && entry.barnum == barnum) return &entry;
    return nullptr;
}

MenuPad* findPad(MenuDefinition& definition, int padnum) {
    for (auto& pad : definition.pads)
        if (pad.padnum == padnum) return &pad;
    return nullptr;
}

void addRow(MenuDefinition& definition, const MenuRow& row) {
    if (row.barnum == 0) {
        MenuPad* pad = findPad(definition, row.padnum);
        // A second row for the same pad keeps the pad's place and its bars and changes the prompt
        // alone. emplace_back can move the pads in memory, which is why the pad is looked up anew
        // for each row.
        if (!pad) pad = &definition.pads.emplace_back();
        pad->padnum = row.padnum;
        pad->prompt = withAccessMarker(text::trimmed(row.bar), row.hotkey);
        return;
    }
    MenuPad* pad = findPad(definition, row.padnum);
    if (!pad) return;  // a pad without its row has no popup
    if (!row.subbar) {
        define(pad->entries, tableEntry(row, MenuEntry::Kind::Bar, row.barnum));
    } else if (row.barnum0 == 0) {
        // Defining a head again replaces the whole entry, so sub-popup bars gathered under the
        // earlier head are dropped with it.
        define(pad->entries, tableEntry(row, MenuEntry::Kind::SubPopup, row.barnum));
    } else {
        // A sub-popup's bar, skip rows included, goes into its sub-popup, which needs its head.
        MenuEntry* head = findBar(pad->entries, row.barnum);
        // The kind test also turns away rows whose head is an ordinary bar or became a separator
        // through its text.
        if (!head || head->kind != MenuEntry::Kind::SubPopup) return;
        define(head->entries, tableEntry(row, MenuEntry::Kind::Bar, row.barnum0));
    }
}

// Marks the bar as not from the table, which keeps its number apart from the table's numbers in
// findBar and define.
MenuEntry addedBar(MenuEntry::Kind kind, int barnum, std::string_view shownPrompt,
                   std::string_view shortcut) {
    MenuEntry entry;
    entry.kind = kind;
    entry.barnum = barnum;
    entry.fromTable = false;
    entry.prompt = text::tcvn3(shownPrompt);
    entry.shortcut = std::string(shortcut);
    return entry;
}

// These bars all carry the number 0 and are told apart by their edit action.
std::vector<MenuEntry> editBars() {
    struct Edit {
        EditAction action;
        std::string_view prompt;
        std::string_view shortcut;
    };
    static constexpr Edit kEdits[] = {
        {EditAction::Undo, "Thao t¸c tr\u00ADíc (Undo)", "Ctrl+Z"},
        {EditAction::Redo, "Lµm l¹i (Redo)", "Ctrl+R"},
        {EditAction::Cut, "C¾t v¨n b¶n (Cut)", "Ctrl+X"},
        {EditAction::Copy, "Sao chÐp (Copy)", "Ctrl+C"},
        {EditAction::Paste, "D¸n v¨n b¶n (Paste)", "Ctrl+V"},
        {EditAction::Find, "T×m", "Ctrl+F"},
        {EditAction::FindNext, "T×m tiÕp", "Ctrl+G"},
    };
    std::vector<MenuEntry> bars;
    for (const auto& edit : kEdits) {
        MenuEntry bar = addedBar(MenuEntry::Kind::Edit, 0, edit.prompt, edit.shortcut);
        bar.edit = edit.action;
        bars.push_back(std::move(bar));
    }
    return bars;
}

// The bars the builder adds to the popup of the last row's pad P, numbered after its bar B:
// the exit bar B+2 first with the separator B+3 under it, then the pad's own bars, the
// separator B+1, the edit bars, the separator B+4 and the About bar B+5.
void addBuilderBars(MenuPad& pad, int lastBar, bool aboutAvailable) {
    auto& entries = pad.entries;
    // With a last bar of 5 the popup reads 7 (exit), 8 (line), the pad's own bars, 6 (line), seven
    // edit bars, 9 (line), 10 (About). That is 12 entries more than the table gave.
    entries.insert(entries.begin(), {addedBar(MenuEntry::Kind::Exit, lastBar + 2,
                                              "\\<0. KÕt thóc ch\u00AD¬ng tr×nh", "Alt+F4"),
                                     separator(lastBar + 3, false)});
    entries.push_back(separator(lastBar + 1, false));
    for (auto& bar : editBars()) entries.push_back(std::move(bar));
    entries.push_back(separator(lastBar + 4, false));
    MenuEntry about =
        addedBar(MenuEntry::Kind::About, lastBar + 5, "Giíi thiÖu vÒ Visual Quvel 1.0", "");
    about.enabled = aboutAvailable;
    entries.push_back(std::move(about));
}

}  // namespace

// The position counts bytes from 1: "Tools" with hotkey 3 becomes "To\<ols". A hotkey of 0 or one
// past the end adds no marker.
std::string withAccessMarker(std::string_view prompt, int hotkey) {
    std::string result(prompt);
    if (hotkey >= 1 && static_cast<size_t>(hotkey) <= result.size())
        result.insert(static_cast<size_t>(hotkey) - 1, "\\<");
    return result;
}

// Up to 17 entries nothing is hidden, 18 hide one row, and 19 or more hide two, the upper limit of
// the clamp.
int hiddenRowsFor(int entryCount) {
    return std::clamp(entryCount - kMaxPopupRows, 0, kMaxHiddenRows);
}

Result<MenuDefinition> readMenuDefinition(const std::filesystem::path& dataFolder,
                                          bool aboutAvailable) {
    auto rows = readRows(dataFolder);
    if (!rows) return rows.status();
    MenuDefinition definition;
    for (const auto& row : *rows)
        if (row.visible) addRow(definition, row);
    if (!rows->empty()) {
        // The last row is taken from the full list, so an invisible one still picks the pad and
        // the number to count from. If no visible row defined that pad, the builder's bars, the
        // exit bar among them, are not added.
        const MenuRow& last = rows->back();
        if (MenuPad* pad = findPad(definition, last.padnum))
            addBuilderBars(*pad, last.barnum, aboutAvailable);
    }
    // Runs after addBuilderBars: a pad with 6 bars of its own has 18 entries by now and hides one
    // row, where 6 alone would hide none.
    for (auto& pad : definition.pads)
        pad.hiddenRows = hiddenRowsFor(static_cast<int>(pad.entries.size()));
    return definition;
}

Result<std::vector<BarRef>> tableBars(const std::filesystem::path& dataFolder) {
    auto rows = readRows(dataFolder);
    if (!rows) return rows.status();
    std::vector<BarRef> bars;
    // A sub-popup's rows carry their head's barnum, so one head can be listed several times. No
    // check is made that the pad exists, so a reference may name a bar that the built menu does
    // not have.
    for (const auto& row : *rows)
        if (row.barnum != 0 && row.visible && !row.skip) bars.push_back({row.padnum, row.barnum});
    return bars;
}

}  // namespace quvel::shell
