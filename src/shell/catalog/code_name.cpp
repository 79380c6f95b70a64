/*
 * Finds a name by one exact seek in a table opened for this call alone; a blank code returns
 * before anything is opened, and a failure at any later step gives the same empty result.
 */
#include "shell/catalog/code_name.h"

#include "platform/table/table.h"
#include "platform/text/compare.h"

namespace quvel::shell {

std::optional<std::string> codeName(const CatalogPlace& place, const CodeName& catalog,
                                    std::string_view code) {
    if (text::trimmed(code).empty()) return std::nullopt;
    auto opened = table::Table::open(
        table::resolveTableFile(place.dataFolder, catalog.layout->stem + ".DBF"), catalog.layout);
    if (!opened || !(*opened)->setOrder(catalog.tag)) return std::nullopt;
    const table::FieldDef* key = catalog.layout->field(catalog.keyField);
    // The code is blank-padded to the key's declared width, so the exact seek compares it with a
    // whole stored key.
    if (!key || !(*opened)->seek(text::padRight(code, key->width), table::SeekMode::Exact))
        return std::nullopt;
    return text::trimRight((*opened)->getString(catalog.nameField));
}

}  // namespace quvel::shell
