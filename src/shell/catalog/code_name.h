// The name a form shows beside a code field: the name field of the catalog row whose key is the
// code, read from the catalog as it is now (one table for every month, opened and closed again).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/table/record_layout.h"
#include "shell/catalog/catalog_workspace.h"

namespace quvel::shell {

struct CodeName {
    const table::RecordLayout* layout;  // a plain catalog (BOPHAN, NHOMTSDM ...)
    std::string_view tag;               // its key order
    std::string_view keyField;
    std::string_view nameField;
};

// The stored bytes of the name, trailing blanks off; nothing when the code is blank or no row's,
// or the catalog cannot be read.
std::optional<std::string> codeName(const CatalogPlace& place, const CodeName& catalog,
                                    std::string_view code);

}  // namespace quvel::shell
