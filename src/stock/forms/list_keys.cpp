/*
 * Builds list columns from field names and VNI headers, and binds the delete and print keys so
 * that a list's key levels rest while the caller's action runs.
 */
#include "stock/forms/list_keys.h"

#include <QKeyCombination>

#include "platform/table/table.h"
#include "platform/text/literal.h"

namespace quvel::stock::forms {

shell::CatalogColumn listColumn(const char* field, const char* header, const char* picture) {
    shell::CatalogColumn c;
    c.field = field;
    c.header = text::vni(header);
    c.picture = picture;
    return c;
}

shell::CatalogColumn listDateColumn(const char* field, const char* header) {
    shell::CatalogColumn c = listColumn(field, header);
    c.date = true;
    return c;
}

// The callback returns whether a row was really deleted; a refused or cancelled removal leaves the
// list unread.
void bindRemoveKey(shell::forms::CatalogList& list, ui::KeyLevels& keys,
                   std::function<bool()> remove) {
    list.bindKey(QKeyCombination(Qt::Key_F8), [&list, &keys, remove = std::move(remove)] {
        bool removed = false;
        {
            auto suspended = keys.suspend();
            removed = remove();
        }
        if (removed) list.refresh();
    });
}

void bindPrintKey(shell::forms::CatalogList& list, ui::KeyLevels& keys,
                  std::function<void(const std::string& sophieu)> print) {
    list.bindKey(QKeyCombination(Qt::Key_F12), [&list, &keys, print = std::move(print)] {
        table::Table& rows = list.table();
        if (rows.eof() || rows.bof()) return;
        // The number is copied out before print runs, as print may move the table. The list is
        // read again afterwards in any case, since print reports no result.
        const std::string sophieu = rows.getString("sophieu");
        {
            auto suspended = keys.suspend();
            print(sophieu);
        }
        list.refresh();
    });
}

}  // namespace quvel::stock::forms
