// The working month's tables that hold a catalog's codes: whether a row of one carries a code
// (the in-use tests of a delete or a changed key), and the carry of a changed code into them; a
// catalog that another catalog's rows point to (TSCD's groups) is read the same way.
// Each table is opened for the test and closed again, so the test reads it as it is now, whoever
// else holds it open, and needs no table of the caller's. The catalogs themselves serve every
// month; only the working month's tables are read or changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "shell/catalog/catalog_definition.h"
#include "shell/catalog/catalog_workspace.h"

namespace quvel::shell {

// A table of the month, the field that holds the code and the note when a row carries it (VNI;
// unused by the carry).
struct CodeUse {
    const table::RecordLayout* layout;  // a period table (KHTS, NLNK ...)
    std::string_view field;
    std::string note;
    bool plain = false;  // the layout is a table of every month (TSCD) instead
};

// The note of the first table, in the order given, of which a row holds exactly `code` (its
// stored bytes, padded as the field holds them), or nothing. A table that cannot be read refuses
// all the same, its error the note: a code nobody can show to be free is not freed.
CatalogNote firstCarrying(const CatalogPlace& place, const std::vector<CodeUse>& uses,
                          const std::string& code);

// Every row of the month's tables whose field holds exactly `oldCode` takes `newCode` (both as
// stored, padded to the field's width). The tables are rewritten in a staging folder and moved
// into place together: all of them change, or none, and a failure names the table. A month
// without one of the tables has nothing of it to change.
Status carryCodeChange(const CatalogPlace& place, const std::vector<CodeUse>& uses,
                       const std::string& oldCode, const std::string& newCode);

}  // namespace quvel::shell
