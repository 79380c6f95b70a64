// The field lookup: what a form does with a typed catalog code when the field loses focus. An
// exact find is the answer at once; otherwise the catalog is put on the nearest row (the first
// code that begins with the typed text, then, in the full lookup, with shorter and shorter
// beginnings of it, else the first row; in the lookup by a part of the code, the first code in key
// order that holds the typed text anywhere, else the first row) and the catalog's list opens
// there for the user to choose. The lookup that runs only when the field is not empty leaves an emptied field alone.
#pragma once

#include <string_view>

namespace quvel::table {
class Table;
}

namespace quvel::shell {

// Full: the typed text, then shorter and shorter beginnings of it; Short: the typed text alone;
// Contains: the first code that holds the typed text (without its blanks) anywhere.
enum class LookupVariant { Full, Short, Contains };

enum class LookupOutcome {
    Found,      // the typed code is in the catalog: take it, open no list
    OpenList,   // the catalog stands on the nearest row: open the lookup list there
    StayEmpty,  // the field is empty and stays so
};

// Requires: `catalog` is in its key order; `width` is the key field's width; `keyField` names
// the key field (read by Contains only). A typed text longer than `width` is never Found: the
// list opens on the nearest row its first `width` bytes give.
LookupOutcome positionForLookup(table::Table& catalog, std::string_view typed, int width,
                                LookupVariant variant, bool onlyWhenNotEmpty = false,
                                std::string_view keyField = {});

}  // namespace quvel::shell
