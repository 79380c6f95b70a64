// The code box of the payroll forms and dialogs, on leaving it: a code that begins with the typed
// text (blanks trimmed) is taken at once, its names shown and the typed text kept; otherwise the
// table is put on the first code, in code order, that holds the typed text anywhere (else on its
// first row) for the lookup list to open there. The table (NV, NVTH, BOPHAN or CHUCVU), what a
// blank box does and how letters compare are the caller's.
#pragma once

#include <string>
#include <string_view>

#include "shell/catalog/catalog_lookup.h"

namespace quvel::table {
class Table;
}

namespace quvel::payroll {

enum class BlankBox {
    OpensNothing,  // the box stays blank, no list (the employee filter)
    OpensOnFirst,  // the list opens on the first row (the range dialogs)
};

enum class LetterCase {
    Any,       // small letters and capitals alike, on both sides
    Capitals,  // the typed text turned into capitals, the stored codes as they are
};

struct CodeBoxRule {
    std::string keyField = "manv";
    BlankBox blank = BlankBox::OpensOnFirst;
    LetterCase letters = LetterCase::Capitals;
};

// Found: the table stands on the first code, in its current order, that begins with the typed
// text; OpenList: it stands where the list opens; StayEmpty: a blank box that opens nothing.
// Requires: `codes` is in its code order.
shell::LookupOutcome positionForCodeBox(table::Table& codes, std::string_view typed,
                                        const CodeBoxRule& rule);

}  // namespace quvel::payroll
