// The demo's catalog rows: a catalog of the data folder given the rows it lacks by its key, the
// rows already there keeping their own texts.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/record_layout.h"

namespace quvel::dataset {

// One catalog row: its key and the UTF-8 texts of its other fields.
struct CatalogRow {
    std::string key;
    std::vector<std::pair<const char*, std::string>> texts;
};

// Adds the rows the catalog (the table of `layout` under its fixed name) lacks by its key field,
// looked up through `tag`; every text is checked to fit before anything is written.
Status addCatalogRows(const std::filesystem::path& dataFolder, const table::RecordLayout& layout,
                      const char* keyField, const char* tag, const std::vector<CatalogRow>& rows);

}  // namespace quvel::dataset
