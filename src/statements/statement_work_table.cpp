/*
 * Opens a table of the data folder by its layout, creating an empty one first when the file does
 * not exist.
 */
#include "statements/statement_work_table.h"

namespace quvel::statements {

Result<std::unique_ptr<table::Table>> openOrMakeTable(const std::filesystem::path& dataFolder,
                                                      const table::RecordLayout& layout,
                                                      table::OpenMode mode) {
    const std::filesystem::path file = table::resolveTableFile(dataFolder, layout.stem + ".DBF");
    if (!std::filesystem::exists(file)) {
        auto created = table::Table::create(file, layout);
        if (!created) return created.status();
        // The new table is closed before the open below, which gives both cases the caller's mode.
        if (Status closed = (*created)->close(); !closed) return closed;
    }
    return table::Table::open(file, &layout, mode);
}

}  // namespace quvel::statements
