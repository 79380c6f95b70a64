/*
 * Deletes rows with a blank key field by record number, then packs; a failed delete returns before
 * the pack.
 */
#include "shell/catalog/blank_rows.h"

#include "platform/text/compare.h"

namespace quvel::shell {

Status purgeBlankRows(table::Table& table, std::string_view field) {
    const int at = table.fieldIndex(field);
    if (at < 0) return Status::error(table.path().string() + ": no field " + std::string(field));
    for (uint32_t recno = 1; recno <= table.recordCount(); ++recno)
        if (table.go(recno) && text::trimRight(table.raw(at)).empty())
            if (Status s = table.deleteCurrent(); !s) return s;
    // The two counts differ when any row is marked deleted, so a table without such rows is not
    // rewritten.
    return table.count() == table.recordCount() ? Status::ok() : table.pack();
}

}  // namespace quvel::shell
