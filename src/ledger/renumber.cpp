/*
 * Carries a voucher's number, kind and date to its rows, either written at once or gathered as
 * changes for a later write. Each public function first clears the filter and sets the number
 * field's order, on which the seeks rely, and leaves the table that way for the caller.
 */
#include "ledger/renumber.h"

#include <string>

#include "ledger/line_stamp.h"
#include "ledger/row_write.h"
#include "ledger/voucher_rows.h"
#include "platform/text/compare.h"

namespace quvel::ledger {

namespace {

Status seeEveryRow(table::Table& table, const data::VoucherKindInfo& kind) {
    table.setFilter({});
    const std::string field(kind.numberField);
    if (text::upperAscii(table.order()) == text::upperAscii(field)) return Status::ok();
    return table.setOrder(field);
}

}  // namespace

Status renumberRows(table::Table& table, const data::VoucherKindInfo& kind, std::string_view from,
                    std::string_view to) {
    if (Status seen = seeEveryRow(table, kind); !seen) return seen;
    const std::string old = storedVoucherNumber(table, kind, from);
    // The stored forms are compared because equal ones would keep each written row in the range
    // sought, and the loop below would never end.
    if (old == storedVoucherNumber(table, kind, to)) return Status::ok();
    RowWrite renumbered;
    renumbered.text(kind.numberField, to);
    // Each row leaves the old number's range as it is written, so the seek finds the next.
    while (table.seek(old, table::SeekMode::Exact))
        if (Status written = renumbered.writeTo(table); !written) return written;
    return Status::ok();
}

Status restampRows(table::Table& table, const data::VoucherKindInfo& kind, std::string_view number,
                   Date date) {
    if (Status seen = seeEveryRow(table, kind); !seen) return seen;
    RowWrite stamp;
    // The stamp is the same for the whole voucher, so it is built once and written to each row.
    stamp.merge(voucherStamp(kind, number, date));
    return forEachVoucherRow(table, kind, number, [&] { return stamp.writeTo(table); });
}

Result<std::vector<shell::RowChange>> headerCarry(table::Table& table,
                                                  const data::VoucherKindInfo& kind,
                                                  std::string_view from, std::string_view to,
                                                  Date date) {
    if (Status seen = seeEveryRow(table, kind); !seen) return seen;
    RowWrite stamp;
    stamp.merge(voucherStamp(kind, to, date));
    // A row under the old number gets its stamp and its new number in one change, not in two
    // steps.
    RowWrite renumbered = stamp;
    renumbered.text(kind.numberField, to);
    std::vector<shell::RowChange> changes;
    auto gather = [&](std::string_view number, const RowWrite& write) {
        // The fields are checked while gathering, so an unknown name is told before any change is
        // handed over.
        if (Status known = write.checkFields(table); !known) return known;
        return forEachVoucherRow(table, kind, number, [&] {
            // The row is kept by record number, as the cursor will have moved on by the time of
            // the write. The change points at the table, which must outlive it.
            changes.push_back({&table, table.recno(), write.values()});
            return Status::ok();
        });
    };
    // With equal numbers both passes would find the same rows and list them twice.
    if (storedVoucherNumber(table, kind, from) != storedVoucherNumber(table, kind, to))
        if (Status gathered = gather(from, renumbered); !gathered) return gathered;
    if (Status gathered = gather(to, stamp); !gathered) return gathered;
    return changes;
}

}  // namespace quvel::ledger
