/*
 * Rewrites one table by way of a StagedTables folder: the table is copied there, the caller's
 * function changes the copy, and the commit puts it in place. The staging object is local to
 * rewriteStaged, so an early return drops the folder through its destructor. reopenInPlace then
 * swaps a new handle into the caller's Table object.
 */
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
        // The copy is closed before the commit moves its file, and by hand, since a destructor
        // could not return the failure.
        auto copy = table::Table::open(*copyFile, &layout, table::OpenMode::ReadWrite);
        if (!copy) return copy.status();
        if (Status written = write(**copy); !written) return written;
        if (Status closed = (*copy)->close(); !closed) return closed;
    }
    if (Status s = (*staging)->checkpoint(); !s) return s;
    if (Status s = (*staging)->commit(); !s) return s;
    return held.close();
}

Status reopenInPlace(table::Table& held, const table::RecordLayout& layout) {
    const std::filesystem::path file = held.path();
    const uint32_t recno = held.eof() ? 0 : held.recno();
    const std::string order = held.order();
    // A failed close is kept for the end, so the table is opened again all the same.
    Status first = held.close();
    auto opened = table::Table::open(file, &layout, table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    held.swap(**opened);
    if (Status s = held.setOrder(order); !s) return s;
    // skip() after goBottom() steps past the last row; recno 0 stands for that end.
    if (recno == 0 || !held.go(recno)) held.goBottom(), held.skip();
    return first;
}

Status goToStagedRow(table::Table& copy, uint32_t recno) {
    if (copy.go(recno)) return Status::ok();
    return Status::error(copy.path().filename().string() + ": row " + std::to_string(recno) +
                         " is no longer in the table");
}

}  // namespace quvel::shell
