/*
 * Runs the Python scripts that write and read workbooks for the tests, prints a worksheet as text,
 * and moves whole files to and from strings. A test writes a file, reads it with our reader,
 * prints the result with dumpSheet and compares that with the output readWithXlrd took from the
 * script. The two texts are compared as strings, so a change in the spelling of a cell or a
 * separator here needs the same change in xls_cells.py.
 */
#include "platform/sheet/sheet_fixtures.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/text/literal.h"
#include "support/command_output.h"
#include "support/temp_dir.h"

namespace quvel::sheet::testing {

namespace {

std::filesystem::path script(const char* name) {
    return quvel::testing::sourceDir() / "tests/platform/sheet" / name;
}

std::string shown(const SheetCell& cell) {
    switch (cell.kind) {
        case SheetCell::Kind::Empty: return "E";
        case SheetCell::Kind::Text: return "T:" + cell.text;
        case SheetCell::Kind::Number: return "N:" + cell.numberText();
        case SheetCell::Kind::Boolean: return cell.boolean ? "B:1" : "B:0";
        case SheetCell::Kind::Date: {
            // The longest usual text, such as D:2024-02-29, is 12 characters and its closing zero,
            // so 16 bytes hold it.
            char text[16];
            std::snprintf(text, sizeof text, "D:%04d-%02d-%02d", cell.date.year(),
                          cell.date.month(), cell.date.day());
            return text;
        }
    }
    return "?";
}

}  // namespace

std::string dumpSheet(const Worksheet& sheet) {
    std::string out = "sheet " + sheet.name + "\n";
    for (const auto& row : sheet.rows) {
        // The separator goes before each cell but the first. A row without cells therefore prints
        // as an empty line and still counts as a row.
        for (size_t c = 0; c < row.size(); ++c) out += (c ? " | " : "") + shown(row[c]);
        out += "\n";
    }
    return out;
}

OracleRead readWithXlrd(const std::filesystem::path& file) {
    auto outcome = quvel::testing::runCommand("/usr/bin/python3", {script("xls_cells.py").string(), file.string()});
    return {outcome.exitStatus, outcome.output};
}

int writeWithXlwt(const std::filesystem::path& file, const std::vector<std::string>& rows) {
    std::vector<std::string> arguments = {script("xlwt_write.py").string(), file.string()};
    // Each row is one argument of its own, so its tabs and spaces reach the script unchanged, and
    // an empty string stays an empty row.
    arguments.insert(arguments.end(), rows.begin(), rows.end());
    return quvel::testing::runCommand("/usr/bin/python3", arguments).exitStatus;
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // Binary mode keeps the bytes as given, and truncation lets a test write one path again with a
    // shorter file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

sheet::BiffRows smallBiffRows() {
    using sheet::BiffCell;
    // Tests address these cells by row and column and expect four rows, the header among them.
    // Rows 1 to 3 are also repeated to make larger workbooks, so row 0 has to stay the header.
    return {
        {BiffCell::ofText("phan"), BiffCell::ofText("chitieu"), BiffCell::ofText("maso"),
         BiffCell::ofText("so")},
        {BiffCell::ofText("A"), BiffCell::ofText(text::vni("Taøi saûn ngaén haïn")), BiffCell::ofText("100"),
         BiffCell::ofNumber(1234567.5)},
        {BiffCell{}, BiffCell::ofText(text::vni("Café crème")), BiffCell::ofNumber(0.1),
         BiffCell::ofNumber(-42)},
        {BiffCell::ofBoolean(true), BiffCell::ofBoolean(false), BiffCell::ofDate(2024, 2, 29),
         BiffCell::ofNumber(1e15)},
    };
}

}  // namespace quvel::sheet::testing
