/*
 * Turns each row into a set of field writes in memory, then opens the catalog and appends those
 * whose key the seek does not find. The two passes share one index, so writes[i] has to stay the
 * write for rows[i].
 */
#include "quvel-dataset/demo_catalog_rows.h"

#include "ledger/row_write.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "quvel-dataset/field_writer.h"

namespace quvel::dataset {

Status addCatalogRows(const std::filesystem::path& dataFolder, const table::RecordLayout& layout,
                      const char* keyField, const char* tag, const std::vector<CatalogRow>& rows) {
    std::vector<ledger::RowWrite> writes;
    for (const CatalogRow& row : rows) {
        ledger::RowWrite write;
        write.text(keyField, row.key);
        for (const auto& [field, utf8] : row.texts) {
            auto bytes = storedText(layout.stem, field, utf8);
            // A text that cannot be stored returns here, while the table is still unopened.
            if (!bytes) return bytes.status();
            write.text(field, *bytes);
        }
        writes.push_back(std::move(write));
    }
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, layout.stem + ".DBF"),
                                     &layout, table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& catalog = **opened;
    if (Status s = catalog.setOrder(tag); !s) return s;
    for (size_t i = 0; i < rows.size(); ++i) {
        const table::FieldDef* key = layout.field(keyField);
        // A key shorter than its field is filled out to the field's width before the exact seek.
        if (catalog.seek(text::padRight(rows[i].key, key ? key->width : 0), table::SeekMode::Exact))
            continue;
        if (Status s = writes[i].appendTo(catalog); !s)
            return Status::error(catalog.path().string() + ", " + rows[i].key + ": " + s.message());
    }
    return catalog.close();
}

}  // namespace quvel::dataset
