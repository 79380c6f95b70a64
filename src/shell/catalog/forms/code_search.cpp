/*
 * Turns the text of a code box into a catalog row: it is read at the key field's width,
 * upper-cased, trimmed and handed to lookupCode with the caller's list.
 */
#include "shell/catalog/forms/code_search.h"

#include <QLineEdit>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/ui/entry_box.h"

namespace quvel::shell::forms {

std::optional<LookupChoice> searchCode(const QLineEdit& box, table::Table& catalog,
                                       const char* keyField, const char* nameField,
                                       const LookupList& list) {
    const int index = catalog.fieldIndex(keyField);
    // A key field the table lacks gives width 0 rather than an index of -1 into fields().
    const int width = index < 0 ? 0 : catalog.fields()[static_cast<size_t>(index)].width;
    auto typed = ui::boxBytes(box, width);
    if (!typed) return std::nullopt;
    LookupCatalog spec;
    spec.keyField = keyField;
    spec.nameField = nameField;
    spec.width = width;
    spec.kind = LookupVariant::Full;
    LookupChoice choice = lookupCode(catalog, spec, text::trimmed(text::upperAscii(*typed)), list);
    // An empty code means no row was taken.
    if (choice.code.empty()) return std::nullopt;
    return choice;
}

}  // namespace quvel::shell::forms
