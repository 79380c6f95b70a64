/*
 * Loads a tab-separated file and checks it line by line into a header and rows. `read` fetches the
 * bytes and `parse` does the rest, so text from memory obeys the same rules. Every row parsed is
 * as wide as the header, so an index found by `column` fits the cells of each row.
 */
#include "quvel-dataset/tsv_source.h"

#include <fstream>
#include <sstream>

namespace quvel::dataset {

namespace {

// Dropping '\r' makes CRLF files read like LF files. Tabs stay, since they separate cells: a line
// of tabs alone is not blank.
std::string_view trimmedCell(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// A line with n tabs gives n + 1 cells, empty ones included: "a\t\tb" gives "a", "" and "b".
std::vector<std::string> splitTabs(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        cells.emplace_back(
            trimmedCell(line.substr(start, tab == std::string_view::npos ? tab : tab - start)));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return cells;
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates.
bool isUtf8(std::string_view text) {
    // Example: E1 BA A1 has two bytes to follow and starts with point 1; these make it 0x7A and
    // then 0x1EA1, above the minimum 0x800, so it passes.
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        unsigned minimum = 0;
        unsigned point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, minimum = 0x80, point = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, minimum = 0x800, point = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, minimum = 0x10000, point = c & 0x07;
        } else {
            return false;
        }
        // `i + extra` is the last byte of the sequence, so one cut off by the line's end is
        // refused before it is read.
        if (i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80.
        if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

Result<TsvSource> TsvSource::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Status::error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return Status::error("cannot read " + file.string());
    return parse(content.str(), file);
}

Result<TsvSource> TsvSource::parse(std::string_view content, std::filesystem::path file) {
    TsvSource source;
    source.m_file = std::move(file);
    const std::string name = source.m_file.filename().string();
    int lineNumber = 0;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        const std::string_view line = content.substr(start, end - start);
        start = end + 1;
        // Comments and blank lines count too, so the number matches what an editor shows.
        ++lineNumber;
        const std::string where = name + " line " + std::to_string(lineNumber) + ": ";
        if (!isUtf8(line)) return Status::error(where + "not UTF-8 text");
        // '#' counts only as the very first character; after a blank it is ordinary data.
        if (trimmedCell(line).empty() || line.front() == '#') continue;
        auto cells = splitTabs(line);
        if (source.m_header.empty()) {
            for (const auto& cell : cells)
                if (cell.empty())
                    return Status::error(where + "a column of the header has no name");
            source.m_header = std::move(cells);
            continue;
        }
        if (cells.size() > source.m_header.size())
            return Status::error(where + std::to_string(cells.size()) +
                                 " cells, the header names " +
                                 std::to_string(source.m_header.size()) + " columns");
        // Fills missing cells with empty text. Under three columns "a\tb" gains a third cell,
        // while "a\tb\tc\t" has four and was refused above.
        cells.resize(source.m_header.size());
        source.m_rows.push_back({lineNumber, std::move(cells)});
    }
    if (source.m_header.empty()) return Status::error(name + ": no header line naming the columns");
    return source;
}

int TsvSource::column(std::string_view name) const {
    // Names match exactly, case included; of two equal names the first is found.
    for (size_t i = 0; i < m_header.size(); ++i)
        if (m_header[i] == name) return static_cast<int>(i);
    return -1;
}

std::string TsvSource::where(const TsvRow& row) const {
    return m_file.filename().string() + " line " + std::to_string(row.line) + ": ";
}

}  // namespace quvel::dataset
