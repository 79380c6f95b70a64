/*
 * Turns the text of a code box into a choice from a catalog through the shared lookup, with the
 * key and name fields named by the caller.
 */
#include "stock/forms/code_search.h"

#include <QLineEdit>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/ui/entry_box.h"

namespace quvel::stock::forms {

std::optional<shell::LookupChoice> searchCode(const QLineEdit& box, table::Table& catalog,
                                              const char* keyField, const char* nameField,
                                              const shell::LookupList& list) {
    const int index = catalog.fieldIndex(keyField);
    // A key field the catalog lacks gives width 0 instead of an access at index -1.
    const int width = index < 0 ? 0 : catalog.fields()[static_cast<size_t>(index)].width;
    auto typed = ui::boxBytes(box, width);
    if (!typed) return std::nullopt;
    shell::LookupCatalog spec;
    spec.keyField = keyField;
    spec.nameField = nameField;
    spec.width = width;
    spec.kind = shell::LookupVariant::Full;
    shell::LookupChoice choice =
        shell::lookupCode(catalog, spec, text::trimmed(text::upperAscii(*typed)), list);
    // An empty choice and an unreadable box both come back as nullopt.
    if (choice.code.empty()) return std::nullopt;
    return choice;
}

}  // namespace quvel::stock::forms
