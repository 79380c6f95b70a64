// The stamp a voucher puts on its lines: the kind's line code (loaict), the voucher's number
// (soct) and date (ngayct), and on a posting line the kind's sort code (sapxep) as well. A
// posting line takes the full stamp when it is saved and again, with every line of its voucher,
// when the line list closes; invoice lines, and the lines a header edit restamps, take it
// without the sort code. The closing run and the data check stamp the same way.
#pragma once

#include <string_view>

#include "data/voucher_kind.h"
#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::ledger {

// loaict, soct and ngayct.
table::RowValues voucherStamp(const data::VoucherKindInfo& kind, std::string_view number,
                              Date date);
// voucherStamp and sapxep: the full stamp of a posting line.
table::RowValues lineStamp(const data::VoucherKindInfo& kind, std::string_view number, Date date);

// The full stamp written into the current row of `ctct`, in one call.
[[nodiscard]] Status stampLine(table::Table& ctct, const data::VoucherKindInfo& kind,
                               std::string_view number, Date date);
// The full stamp on every posting line of the voucher `number` (voucher_rows.h).
[[nodiscard]] Status stampVoucherLines(table::Table& ctct, const data::VoucherKindInfo& kind,
                                       std::string_view number, Date date);

}  // namespace quvel::ledger
