// Writes BIFF5 workbook streams (Excel 5/95, the `Book` stream of an .xls compound file), for the
// data-set tool's installed workbooks and the reader's tests: one worksheet of text, number,
// yes/no and date cells, text stored in the bytes of the code page given (1252 unless told). Records: the globals' BOF, CODEPAGE, five FONTs, the XFs (style
// XFs 0-15, cell XF 15 General, cell XF 16 a date format, cell XF 17 a time of day, cell XF 18
// the custom format 164 "dd/mm/yyyy hh:mm" of a FORMAT record), DATEMODE 1900, BOUNDSHEET and
// EOF; the sheet's BOF, DIMENSIONS, one LABEL, NUMBER, RK, BOOLERR or FORMULA record per cell
// (a run of RK cells in a row as one MULRK; a text formula's result in a STRING record after
// it) and EOF. Each record is a type (2 bytes), a length (2 bytes) and its data, little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quvel::sheet {

struct BiffCell {
    enum class Kind {
        Empty, Text, Number, Boolean, Date,
        Integer,      // an RK value (several side by side: one MULRK)
        Error,        // BOOLERR with the error code in `number`
        Time,         // `number` (a fraction of a day) in a time-of-day format
        DateTime,     // `number` in the custom date-and-time format
        FormulaText,  // a formula whose kept result is `text`
        FormulaNumber,
        FormulaBoolean,
        FormulaError,
    };
    Kind kind = Kind::Empty;
    std::string text;  // Text: bytes of the workbook's code page
    double number = 0;
    bool boolean = false;
    int year = 0, month = 0, day = 0;  // Date

    static BiffCell ofText(std::string bytes) { return {Kind::Text, std::move(bytes)}; }
    static BiffCell ofNumber(double value) { return {Kind::Number, {}, value}; }
    static BiffCell ofBoolean(bool value) { return {Kind::Boolean, {}, 0, value}; }
    static BiffCell ofDate(int y, int m, int d) { return {Kind::Date, {}, 0, false, y, m, d}; }
    static BiffCell of(Kind kind, double number, std::string text = {}) {
        return {kind, std::move(text), number, number != 0};
    }
};

using BiffRows = std::vector<std::vector<BiffCell>>;

// The `Book` stream of a workbook with one worksheet `sheetName` holding `rows`.
std::string biff5Workbook(const BiffRows& rows, const std::string& sheetName = "Sheet1",
                          uint16_t codePage = 1252);

// The records of a BIFF stream up to the padding that some writers put after the last EOF
// (a zero type and length): the stream as short as it can be.
std::string trimBiffPadding(const std::string& stream);

}  // namespace quvel::sheet
