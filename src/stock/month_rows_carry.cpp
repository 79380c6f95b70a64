/*
 * Searches the given tables one after another for a row with the code, and the first hit or failed
 * open ends the search.
 */
#include "stock/month_rows_carry.h"

#include "data/period.h"
#include "platform/table/table.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::stock {

shell::CatalogNote firstCarrying(const shell::CatalogPlace& place,
                                 const std::vector<CarryTest>& tests, const std::string& code) {
    for (const CarryTest& test : tests) {
        auto opened = table::Table::open(
            data::periodFile(place.dataFolder, test.layout->stem, place.period), test.layout);
        if (!opened) return shell::vniNote(opened.message());
        // The table belongs to this turn of the loop and is released before the next one is
        // opened.
        table::Table& rows = **opened;
        if (rows.locate(shell::fieldEquals(test.field, code))) return test.note;
    }
    return std::nullopt;
}

}  // namespace quvel::stock
