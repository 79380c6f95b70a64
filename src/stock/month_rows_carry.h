// The in-use tests of the stock catalogs: whether a row of one of the working month's tables
// carries a code. Each table is opened for the test and closed again, so the test reads it as it
// is now, whoever else holds it open (the lookup lists run inside the note programs, which hold
// their own lines), and needs no table of the caller's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/table/record_layout.h"
#include "shell/catalog/catalog_definition.h"
#include "shell/catalog/catalog_workspace.h"

namespace quvel::stock {

// A table of the month, the field that holds the code and the note when a row carries it (VNI).
struct CarryTest {
    const table::RecordLayout* layout;  // a period table (NLNK, NKCT ...)
    std::string_view field;
    std::string note;
};

// The note of the first table, in the order given, of which a row holds exactly `code` (its
// stored bytes, padded as the field holds them), or nothing. A table that cannot be read refuses
// all the same, its error the note: a code nobody can show to be free is not freed.
shell::CatalogNote firstCarrying(const shell::CatalogPlace& place,
                                 const std::vector<CarryTest>& tests, const std::string& code);

}  // namespace quvel::stock
