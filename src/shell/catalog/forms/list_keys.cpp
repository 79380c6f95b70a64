/*
 * Builds column descriptions and binds the F8 and F12 keys of a list. Both handlers suspend the
 * key levels, run the caller's callback, let the suspension end and only then refresh.
 */
#include "shell/catalog/forms/list_keys.h"

#include <QKeyCombination>

#include "platform/table/table.h"
#include "platform/text/literal.h"

namespace quvel::shell::forms {

CatalogColumn listColumn(const char* field, const char* header, const char* picture) {
    CatalogColumn c;
    c.field = field;
    c.header = text::vni(header);
    c.picture = picture;
    return c;
}

CatalogColumn listDateColumn(const char* field, const char* header) {
    CatalogColumn c = listColumn(field, header);
    c.date = true;
    return c;
}

void bindRemoveKey(CatalogList& list, ui::KeyLevels& keys, std::function<bool()> remove) {
    // The handler keeps references to the list and the key levels, so both must outlive the
    // binding.
    list.bindKey(QKeyCombination(Qt::Key_F8), [&list, &keys, remove = std::move(remove)] {
        bool removed = false;
        {
            auto suspended = keys.suspend();
            removed = remove();
        }
        if (removed) list.refresh();
    });
}

void bindPrintKey(CatalogList& list, ui::KeyLevels& keys,
                  std::function<void(const std::string& sophieu)> print) {
    list.bindKey(QKeyCombination(Qt::Key_F12), [&list, &keys, print = std::move(print)] {
        table::Table& rows = list.table();
        // At either end there is no current row to take a number from.
        if (rows.eof() || rows.bof()) return;
        // Read before printing, so the callback does not depend on where the table stands.
        const std::string sophieu = rows.getString("sophieu");
        {
            auto suspended = keys.suspend();
            print(sophieu);
        }
        list.refresh();
    });
}

}  // namespace quvel::shell::forms
