/*
 * Supplies the closing-entry table's shared layout and its pair order, which is built once, on the
 * first call.
 */
#include "closing/closing_entry_table.h"

#include "data/catalog_tables.h"

namespace quvel::closing {

const table::RecordLayout& closingEntryLayout() { return data::closingEntryLayout(); }

const table::TagDef& closingPairOrder() {
    static const table::TagDef order = [] {
        table::TagDef tag;
        tag.name = "tam";
        tag.fields = {"tkno", "tkco"};
        return tag;
    }();
    return order;
}

}  // namespace quvel::closing
