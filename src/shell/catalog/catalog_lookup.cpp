/*
 * Places a catalog's current row for a code typed in a form field and tells the form what to do
 * next, trying an exact find first and looser ones after it.
 */
#include "shell/catalog/catalog_lookup.h"

#include <string>

#include "platform/table/table.h"
#include "platform/text/compare.h"

namespace quvel::shell {

LookupOutcome positionForLookup(table::Table& catalog, std::string_view typed, int width,
                                LookupVariant variant, bool onlyWhenNotEmpty,
                                std::string_view keyField) {
    // The typed text is brought to exactly the key's width. With width 4, "ABCDE" gives "ABCD",
    // and since 5 is more than 4 it does not fit: "ABCD" may place the list but is never reported
    // as Found.
    const std::string value = text::padRight(typed, width);
    const std::string trimmedValue = text::trimRight(value);
    if (trimmedValue.empty() && onlyWhenNotEmpty) return LookupOutcome::StayEmpty;
    // A typed code longer than the key (a dialog's box may be wider) is none of the catalog's,
    // though the list may open on its beginning.
    const bool fits = text::trimRight(typed).size() <= value.size();
    if (!trimmedValue.empty() && fits && catalog.seek(value)) return LookupOutcome::Found;
    if (variant == LookupVariant::Contains) {
        const std::string wanted = text::trimmed(value);
        if (!catalog.locate([&](const table::RecordView& row) {
                return row.raw(keyField).find(wanted) != std::string_view::npos;
            }))
            catalog.goTop();
        return LookupOutcome::OpenList;
    }
    // Seeking without the padding lets a longer key that begins with the typed text match.
    if (!trimmedValue.empty() && catalog.seek(trimmedValue)) return LookupOutcome::OpenList;
    if (variant == LookupVariant::Full) {
        // For "1121" this seeks "112", "11" and "1" in turn; empty text skips the loop.
        for (size_t length = trimmedValue.size(); length-- > 1;)
            if (catalog.seek(std::string_view(trimmedValue).substr(0, length)))
                return LookupOutcome::OpenList;
    }
    catalog.goTop();
    return LookupOutcome::OpenList;
}

}  // namespace quvel::shell
