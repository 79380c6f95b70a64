// The field lookup (catalog_lookup.h) as the range dialogs run it: they open the catalog for
// each lookup and close it again, and give back the code and name of the row found or chosen
// in the catalog's lookup list (the row current when the list closes).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "platform/table/table.h"
#include "shell/catalog/catalog_lookup.h"
#include "shell/lookup_lists.h"

namespace quvel::shell {

struct LookupCatalog {
    std::filesystem::path file;
    const table::RecordLayout* layout = nullptr;
    std::string tag;        // the key tag
    std::string keyField;   // "makh"
    std::string nameField;  // "tenkh"; empty for a catalog without names
    int width = 0;          // of the key field
    LookupVariant kind = LookupVariant::Short;
    // A blank code opens no list and gives a blank choice.
    bool blankOpensNothing = false;
};

struct LookupChoice {
    std::string code;  // stored bytes of the key, blank-padded; empty when the catalog is empty
    std::string name;  // stored bytes, trailing blanks off
    bool listShown = false;
};

// Requires: `catalog` is in the order of the key tag.
LookupChoice lookupCode(table::Table& catalog, const LookupCatalog& spec, std::string_view typed,
                        const LookupList& list);

// Opens the catalog (read-only for a short lookup, whose list changes nothing; for writing
// otherwise, since a full lookup list adds and edits rows), runs the lookup and closes it.
Result<LookupChoice> lookupInCatalog(const LookupCatalog& spec, std::string_view typed,
                                     const LookupList& list);

struct CodeBounds {
    std::string first, last;  // stored bytes of the key, blank-padded
};

// The first and the last code of the catalog in the order of its key tag; both empty for an
// empty or missing table.
Result<CodeBounds> catalogBounds(const LookupCatalog& spec);

}  // namespace quvel::shell
