/*
 * Builds the fields that tie a line to its voucher and writes them to one row or to all rows of
 * the voucher. The short stamp is the base of the full one, so a change to voucherStamp reaches
 * both.
 */
#include "ledger/line_stamp.h"

#include "ledger/row_write.h"
#include "ledger/voucher_rows.h"

namespace quvel::ledger {

table::RowValues voucherStamp(const data::VoucherKindInfo& kind, std::string_view number,
                              Date date) {
    RowWrite stamp;
    stamp.text("loaict", kind.lineCode).text("soct", number).date("ngayct", date);
    return stamp.values();
}

table::RowValues lineStamp(const data::VoucherKindInfo& kind, std::string_view number, Date date) {
    RowWrite stamp;
    stamp.merge(voucherStamp(kind, number, date)).text("sapxep", kind.sortCode);
    return stamp.values();
}

Status stampLine(table::Table& ctct, const data::VoucherKindInfo& kind, std::string_view number,
                 Date date) {
    return RowWrite().merge(lineStamp(kind, number, date)).writeTo(ctct);
}

Status stampVoucherLines(table::Table& ctct, const data::VoucherKindInfo& kind,
                         std::string_view number, Date date) {
    RowWrite stamp;
    stamp.merge(lineStamp(kind, number, date));
    // The stamp is built once and written again for each row the walk stops on; the callback's
    // status goes back to the walk.
    return forEachVoucherRow(ctct, kind, number, [&] { return stamp.writeTo(ctct); });
}

}  // namespace quvel::ledger
