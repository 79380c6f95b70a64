// A voucher's number carried to its lines. When a header's number changes, every posting and
// invoice line under the old number takes the new one; on every header edit its lines take the
// header's number and date again (the stamp without the sort code, line_stamp.h). The voucher
// number shift moves numbers the same way.
//
// Both see past any filter: they clear the table's filter (a line list's filter shows the old
// number's lines only), and put the table in the order of the kind's number field.
#pragma once

#include <string_view>
#include <vector>

#include "data/voucher_kind.h"
#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "shell/row_write_journal.h"

namespace quvel::ledger {

// Every row of `table` whose kind's number field holds `from` exactly takes `to`.
[[nodiscard]] Status renumberRows(table::Table& table, const data::VoucherKindInfo& kind,
                                  std::string_view from, std::string_view to);

// Every row of `table` under `number` takes the stamp loaict, soct and ngayct of the header.
[[nodiscard]] Status restampRows(table::Table& table, const data::VoucherKindInfo& kind,
                                 std::string_view number, Date date);

// What renumberRows(from, to) then restampRows(to, date) would write, gathered as row writes
// before anything is written (shell/row_write_journal.h): each row under `from` takes `to`
// (when the two differ), and each row of the voucher takes the header's stamp. A header edit
// writes them with the header in one go.
[[nodiscard]] Result<std::vector<shell::RowChange>> headerCarry(table::Table& table,
                                                                const data::VoucherKindInfo& kind,
                                                                std::string_view from,
                                                                std::string_view to, Date date);

}  // namespace quvel::ledger
