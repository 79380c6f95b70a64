// The write of a line form's OK: its record variables appended as a new row, or written into
// the row that was edited, in one call.
#pragma once

#include <cstdint>

#include "platform/base/status.h"
#include "platform/table/table.h"
#include "shell/catalog/catalog_record.h"
#include "shell/edit_result.h"

namespace quvel::shell {

// The edited row becomes current; a row gone meanwhile, or a value that does not fit its field,
// is the error and nothing is written.
inline Status writeEditedRow(const RecordVariables& row, table::Table& table, EditMode mode,
                             uint32_t recno) {
    if (mode == EditMode::Add) return row.appendTo(table);
    if (!table.go(recno))
        return Status::error("the edited row is no longer in " + table.path().filename().string());
    return row.writeInto(table);
}

}  // namespace quvel::shell
