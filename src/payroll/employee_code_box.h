// The code box of the payroll forms and dialogs, on leaving it: a code that begins with the typed
// text (blanks trimmed) is taken at once, its names shown and the typed text kept; otherwise the
// table is put on the first code, in code order, that holds the typed text anywhere (else on its
// first row) for the lookup list to open there. The table (NV, NVTH, BOPHAN or CHUCVU), what a
// blank box does and how letters compare are the caller's.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "platform/base/status.h"
#include "shell/catalog/catalog_lookup.h"
#include "shell/catalog/field_lookup.h"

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

// Where a code box looks: the table's code order, its name fields (joined as stored, the
// trailing blanks of the last off) and the list it opens.
struct CodeBoxTable {
    std::string tag = "MANV";
    CodeBoxRule rule;
    std::vector<std::string> nameFields{"honv", "tennv"};
    shell::LookupList list;
};

// The names of the current row.
std::string codeBoxNames(const table::Table& codes, const CodeBoxTable& box);

// The box left with `typed`, over the caller's open table: a code that begins with the typed
// text keeps the text as typed and gives its names; otherwise the list opens where the rule puts
// it and the row current when it closes is the answer (a blank code when the table is empty);
// none for a blank box that opens nothing. An error when the table lacks the order.
Result<std::optional<shell::LookupChoice>> lookUpInCodeBox(table::Table& codes,
                                                           std::string_view typed,
                                                           const CodeBoxTable& box);

// The employee code box over the caller's open NV, or, when it holds none (`employees` null),
// over the month's NV of `dataFolder`, opened for the lookup and closed again.
Result<std::optional<shell::LookupChoice>> lookUpEmployee(table::Table* employees,
                                                          const std::filesystem::path& dataFolder,
                                                          data::Period month,
                                                          std::string_view typed,
                                                          const CodeBoxRule& rule,
                                                          const shell::LookupList& list);

}  // namespace quvel::payroll
