/*
 * Loads menu rows from a tab-separated text file and appends them to a Menu table. readMenuRows
 * takes the first line that is neither blank nor a comment as the header, and uses it to find
 * where each column stands. cellsOf then splits the later lines and rowOf checks and converts the
 * cells. Each row keeps its source line number, so that errors from parsing, and later from
 * appendMenuRows, can name the line.
 */
#include "shell/menu/menu_rows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/menu/menu_maintenance.h"

namespace quvel::shell {

namespace {

// The values index kColumns and the position array, so the enumerators and the names below must
// stay in the same order.
enum Column { kPadnum, kBarnum, kBarnum0, kBar, kHotkey, kProcedure, kVisible, kSkip, kSubbar };
constexpr std::array<std::string_view, 9> kColumns = {
    "padnum", "barnum", "barnum0", "bar", "hotkey", "procedure", "visible", "skip", "subbar"};

// Empty cells are kept, so "a", two tabs and "b" give three cells with an empty one in the middle.
// Blanks around a cell are trimmed away.
std::vector<std::string> cellsOf(std::string_view line) {
    std::vector<std::string> cells;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        cells.push_back(text::trimmed(line.substr(start, tab - start)));
        // For the last cell tab is npos, and substr cuts the oversized count at the end of the
        // line.
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

// An empty cell means 0. The end check refuses "12a", the sign check refuses "-3", and from_chars
// itself reports a number too large for int.
Result<int> wholeNumber(std::string_view cell) {
    if (cell.empty()) return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size() || value < 0)
        return Status::error("\"" + std::string(cell) + "\" is not a whole number");
    return value;
}

// Unlike a number, an empty cell is refused here, so the three flags must be written out in each
// row.
Result<bool> logical(std::string_view cell) {
    if (cell == "T") return true;
    if (cell == "F") return false;
    return Status::error("\"" + std::string(cell) + "\" is not T or F");
}

Result<MenuRowSource> rowOf(const std::vector<std::string>& cells,
                            const std::array<int, kColumns.size()>& at) {
    auto cell = [&](Column column) -> std::string_view {
        const int index = at[column];
        // A line may stop early: the cells it lacks read as empty, which gives 0 for a number and
        // an error for a flag.
        return static_cast<size_t>(index) < cells.size() ? std::string_view(cells[index]) : "";
    };
    MenuRowSource row;
    // Runs in step with numberColumns below, as flags does with flagColumns; a new entry needs its
    // partner at the same place.
    int* numbers[] = {&row.padnum, &row.barnum, &row.barnum0, &row.hotkey};
    const Column numberColumns[] = {kPadnum, kBarnum, kBarnum0, kHotkey};
    for (size_t i = 0; i < std::size(numbers); ++i) {
        auto number = wholeNumber(cell(numberColumns[i]));
        if (!number)
            return Status::error(std::string(kColumns[numberColumns[i]]) + " " + number.message());
        *numbers[i] = *number;
    }
    bool* flags[] = {&row.visible, &row.skip, &row.subbar};
    const Column flagColumns[] = {kVisible, kSkip, kSubbar};
    for (size_t i = 0; i < std::size(flags); ++i) {
        auto flag = logical(cell(flagColumns[i]));
        if (!flag)
            return Status::error(std::string(kColumns[flagColumns[i]]) + " " + flag.message());
        *flags[i] = *flag;
    }
    auto bar = text::shownBytes(cell(kBar));
    if (!bar) return Status::error("bar: " + bar.message());
    row.bar = std::move(*bar);
    row.procedure = std::string(cell(kProcedure));
    // The unsigned type matters: with a signed char, bytes from 0x80 up would be negative and pass
    // the comparison.
    for (unsigned char c : row.procedure)
        if (c >= 0x80 || c == '"')
            return Status::error("procedure: a command text holds plain ASCII and no double quote");
    return row;
}

}  // namespace

Result<std::vector<MenuRowSource>> readMenuRows(const std::filesystem::path& source) {
    // Binary mode leaves line ends untouched on Windows as well, so the carriage return is removed
    // by hand in the loop.
    std::ifstream in(source, std::ios::binary);
    if (!in) return Status::error("cannot read " + source.string());
    std::ostringstream content;
    content << in.rdbuf();
    std::istringstream lines(content.str());

    const std::string name = source.filename().string();
    std::array<int, kColumns.size()> at{};
    bool haveHeader = false;
    std::vector<MenuRowSource> rows;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The blank test comes first because front() needs a non-empty line. A # marks a comment
        // only as the very first character; after a blank it is read as data.
        if (text::trimmed(line).empty() || line.front() == '#') continue;
        const std::string where = name + " line " + std::to_string(number) + ": ";
        const auto cells = cellsOf(line);
        if (!haveHeader) {
            for (size_t c = 0; c < kColumns.size(); ++c) {
                // Columns may stand in any order, and extra ones are ignored. If a name occurs
                // twice, the first position is used.
                const auto found = std::find(cells.begin(), cells.end(), kColumns[c]);
                if (found == cells.end())
                    return Status::error(where + "the header has no column " +
                                         std::string(kColumns[c]));
                at[c] = static_cast<int>(found - cells.begin());
            }
            haveHeader = true;
            continue;
        }
        auto row = rowOf(cells, at);
        if (!row) return Status::error(where + row.message());
        // Counts blank and comment lines too, so the number matches what a text editor shows.
        row->line = number;
        rows.push_back(std::move(*row));
    }
    if (!haveHeader) return Status::error(name + ": no header line naming the columns");
    return rows;
}

Status appendMenuRows(table::Table& menu, const std::vector<MenuRowSource>& rows) {
    int position = 0;
    for (const auto& row : rows) {
        const std::string where = "menu row of line " + std::to_string(row.line) + ": ";
        Status status = menu.append();
        // Does nothing once a step has failed, so status keeps the first error and a failed append
        // is not followed by writes to whatever record is current.
        auto write = [&](std::string_view field, auto value) {
            if (status) status = menu.replace(field, value);
        };
        write("padnum", text::Decimal(row.padnum));
        write("barnum", text::Decimal(row.barnum));
        write("barnum0", text::Decimal(row.barnum0));
        write("bar", std::string_view(row.bar));
        write("hotkey", text::Decimal(row.hotkey));
        write("procedure", std::string_view(row.procedure));
        write("visible", row.visible);
        write("skip", row.skip);
        write("subbar", row.subbar);
        // Numbering starts at 001 on each call and takes no account of rows already in the table.
        write("sapxep", std::string_view(sapxepText(++position)));
        // Rows appended before the failure are not taken back here.
        if (!status) return Status::error(where + status.message());
    }
    return Status::ok();
}

Status fillMenuTable(table::Table& menu, const std::filesystem::path& source) {
    // The whole source is parsed before the first append, so a bad line anywhere in it leaves the
    // table untouched.
    auto rows = readMenuRows(source);
    if (!rows) return rows.status();
    return appendMenuRows(menu, *rows);
}

}  // namespace quvel::shell
