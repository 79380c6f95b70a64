/*
 * Turns one check finding into the named values of a table row, field by field, converting the two
 * whole-number members to decimals so that they pass through the same number writer as the
 * amounts.
 */
#include "ledger/check_result_row.h"

#include "ledger/row_write.h"

namespace quvel::ledger {

table::RowValues checkResultValues(const CheckResultRow& row) {
    RowWrite write;
    write.number("stt", text::Decimal(row.stt))
        .text("mact", row.mact)
        .text("soct", row.soct)
        .date("ngayct", row.ngayct)
        .text("noidung", row.noidung)
        .text("tkno", row.tkno)
        .text("tkco", row.tkco)
        .number("stno", row.stno)
        .number("stco", row.stco)
        .text("ketqua", row.ketqua)
        .text("nsd", row.nsd)
        .number("sotrong", text::Decimal(row.sotrong));
    return write.values();
}

}  // namespace quvel::ledger
