// A stock table of the working month (stem + MMYYYY in the data folder) opened by its layout, and
// the tables a program holds closed together.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>

#include "data/period.h"
#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::stock {

inline Result<std::unique_ptr<table::Table>> openMonthTable(
    const std::filesystem::path& dataFolder, data::Period month, const table::RecordLayout& layout,
    table::OpenMode mode = table::OpenMode::ReadWrite) {
    return table::Table::open(data::periodFile(dataFolder, layout.stem, month), &layout, mode);
}

// Closes every table given (null ones skipped); the first failure is returned.
inline Status closeTables(std::initializer_list<table::Table*> tables) {
    Status first;
    for (table::Table* t : tables)
        if (t)
            if (Status s = t->close(); !s && first) first = s;
    return first;
}

}  // namespace quvel::stock
