// One table of the data folder rewritten all or nothing: the caller's writes go into a staged
// copy (staged_tables.h), which replaces the table only once every write has succeeded, so a
// run cut short leaves the table as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::shell {

// `held` is the data folder's table, open for writing by the caller; `write` rewrites the copy,
// opened with `layout`. On success the table is replaced and `held` closed; on a failure of
// `write`, of the staging or of the commit, the table stays as it was and the failure returns.
Status rewriteStaged(table::Table& held, const table::RecordLayout& layout,
                     std::string_view stagingName,
                     const std::function<Status(table::Table& copy)>& write);

// A table held for writing opened again in place after a commit replaced its file, in its key
// order and on the row it stood on (at its end when that row is gone); those holding it by
// reference see the new file.
Status reopenInPlace(table::Table& held, const table::RecordLayout& layout);

// Makes row `recno` of the staged copy current; refused, naming the table and the row, when it
// is no longer there.
Status goToStagedRow(table::Table& copy, uint32_t recno);

}  // namespace quvel::shell
