// Writes BIFF5 workbook streams (Excel 5/95, the `Book` stream of an .xls compound file) for
// tests: one worksheet of text, number, yes/no and date cells, text stored in Windows-1252
// (code page 1252). Records: the globals' BOF, CODEPAGE, five FONTs, the XFs (style XFs 0-15,
// cell XF 15 General, cell XF 16 a date format), DATEMODE 1900, BOUNDSHEET and EOF; the sheet's
// BOF, DIMENSIONS, one LABEL, NUMBER or BOOLERR record per cell and EOF. Each record is a type
// (2 bytes), a length (2 bytes) and its data, little-endian.
#pragma once

#include <string>
#include <vector>

namespace quvel::testing {

struct BiffCell {
    enum class Kind { Empty, Text, Number, Boolean, Date };
    Kind kind = Kind::Empty;
    std::string text;  // Text: Windows-1252 bytes
    double number = 0;
    bool boolean = false;
    int year = 0, month = 0, day = 0;  // Date

    static BiffCell ofText(std::string bytes) { return {Kind::Text, std::move(bytes)}; }
    static BiffCell ofNumber(double value) { return {Kind::Number, {}, value}; }
    static BiffCell ofBoolean(bool value) { return {Kind::Boolean, {}, 0, value}; }
    static BiffCell ofDate(int y, int m, int d) { return {Kind::Date, {}, 0, false, y, m, d}; }
};

using BiffRows = std::vector<std::vector<BiffCell>>;

// The `Book` stream of a workbook with one worksheet `sheetName` holding `rows`.
std::string biff5Workbook(const BiffRows& rows, const std::string& sheetName = "Sheet1");

// The records of a BIFF stream up to the padding that some writers put after the last EOF
// (a zero type and length): the stream as short as it can be.
std::string trimBiffPadding(const std::string& stream);

}  // namespace quvel::testing
