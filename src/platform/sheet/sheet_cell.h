// One cell of a worksheet as the workbook stores it: empty, text (UTF-8), a number, a yes/no or
// a date. Only stored values: a formula's cell gives what the workbook kept, nothing is
// evaluated.
#pragma once

#include <string>
#include <vector>

#include "platform/base/date.h"

namespace quvel::sheet {

struct SheetCell {
    enum class Kind { Empty, Text, Number, Boolean, Date };
    Kind kind = Kind::Empty;
    std::string text;     // Text: the text in UTF-8
    double number = 0;    // Number
    bool boolean = false; // Boolean
    Date date;            // Date (a time of day with it is dropped)

    // The shortest decimal text that reads back as `number`, without an exponent (1.1 for 1.1,
    // 100000000000000000000 for 1e20, 0.0000001 for 1e-7).
    std::string numberText() const;
};

using SheetRow = std::vector<SheetCell>;

// The first worksheet: its name and its rows from the first, each with as many cells as the
// sheet's widest row.
struct Worksheet {
    std::string name;
    std::vector<SheetRow> rows;
};

}  // namespace quvel::sheet
