#include "shell/staged_rewrite.h"

#include <filesystem>
#include <string>

#include "shell/staged_tables.h"

namespace quvel::shell {

Status rewriteStaged(table::Table& held, const table::RecordLayout& layout,
                     std::string_view stagingName,
                     const std::function<Status(table::Table& copy)>& write) {
    const std::filesystem::path file = held.path();
    auto staging = StagedTables::begin(file.parent_path(), stagingName);
    if (!staging) return staging.status();
    auto copyFile = (*staging)->stage(file);
    if (!copyFile) return copyFile.status();
    (*staging)->heldByCaller(file);
    {
        auto copy = table::Table::open(*copyFile, &layout, table::OpenMode::ReadWrite);
        if (!copy) return copy.status();
        if (Status written = write(**copy); !written) return written;
        if (Status closed = (*copy)->close(); !closed) return closed;
    }
    if (Status s = (*staging)->checkpoint(); !s) return s;
    if (Status s = (*staging)->commit(); !s) return s;
    return held.close();
}

Status goToStagedRow(table::Table& copy, uint32_t recno) {
    if (copy.go(recno)) return Status::ok();
    return Status::error(copy.path().filename().string() + ": row " + std::to_string(recno) +
                         " is no longer in the table");
}

}  // namespace quvel::shell
