// The installed rows of the Menu table come from a text source, resources/data/menu.tsv: UTF-8,
// tab-separated, '#' lines and blank lines skipped, the first other line naming the columns
// padnum, barnum, barnum0, bar, hotkey, procedure, visible, skip and subbar. Prompts (bar) are
// written as the program's other TCVN3 texts are, each stored byte shown as its Windows-1252
// character ("CËp nhËt phiÕu thu"); logical columns hold T or F. The dataset tool fills a new
// data set's Menu table with fillMenuTable; sapxep numbers the rows 001, 002, ... in file order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::shell {

inline constexpr std::string_view kMenuSource = "menu.tsv";

struct MenuRowSource {
    int line = 0;  // in the source, for messages
    int padnum = 0;
    int barnum = 0;
    int barnum0 = 0;
    std::string bar;  // TCVN3 bytes
    int hotkey = 0;
    std::string procedure;
    bool visible = true;
    bool skip = false;
    bool subbar = false;
};

// Reads and checks the whole source; a failure names the file and the line.
Result<std::vector<MenuRowSource>> readMenuRows(const std::filesystem::path& source);

// Appends the rows to an open Menu table.
Status appendMenuRows(table::Table& menu, const std::vector<MenuRowSource>& rows);

// Both in one: the dataset tool's call for the Menu table it has just created.
Status fillMenuTable(table::Table& menu, const std::filesystem::path& source);

}  // namespace quvel::shell
