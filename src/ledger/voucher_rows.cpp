/*
 * Brings a voucher number to the exact text its field holds, then uses that text both to seek the
 * first row and to tell when the walk has left the voucher.
 */
#include "ledger/voucher_rows.h"

#include "platform/text/compare.h"

namespace quvel::ledger {

std::string storedVoucherNumber(const table::Table& table, const data::VoucherKindInfo& kind,
                                std::string_view number) {
    const int index = table.fieldIndex(kind.numberField);
    const int width = index < 0 ? 0 : table.fields()[static_cast<size_t>(index)].width;
    std::string stored(number);
    // A number of 6 characters in a field of 8 gets two blanks; a longer one is not cut.
    if (static_cast<int>(stored.size()) < width) stored.resize(static_cast<size_t>(width), ' ');
    return stored;
}

Status forEachVoucherRow(table::Table& table, const data::VoucherKindInfo& kind,
                         std::string_view number, const std::function<Status()>& visit) {
    const std::string field(kind.numberField);
    if (text::upperAscii(table.order()) != text::upperAscii(field))
        if (Status ordered = table.setOrder(field); !ordered) return ordered;
    const std::string stored = storedVoucherNumber(table, kind, number);
    // The walk goes on from wherever the visit leaves the table, so a visit must keep its row and
    // order.
    for (bool found = table.seek(stored, table::SeekMode::Exact);
         found && !table.eof() && table.getString(field) == stored; table.skip(1))
        if (Status visited = visit(); !visited) return visited;
    return Status::ok();
}

}  // namespace quvel::ledger
