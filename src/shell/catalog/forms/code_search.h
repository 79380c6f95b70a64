// The search of a form's code box on leaving it: a code the catalog has is taken at
// once; otherwise the catalog stands on the nearest row (the longest beginning of the typed text
// that a code has, else the first row) and the catalog's lookup list opens there.
#pragma once

#include <optional>

#include "shell/catalog/field_lookup.h"
#include "shell/lookup_lists.h"

class QLineEdit;

namespace quvel::table {
class Table;
}

namespace quvel::shell::forms {

// Nothing when the catalog is empty or the text cannot be a code; else the catalog stands on the
// row taken. Requires: `catalog` is in its key order.
std::optional<LookupChoice> searchCode(const QLineEdit& box, table::Table& catalog,
                                       const char* keyField, const char* nameField,
                                       const LookupList& list);

}  // namespace quvel::shell::forms
