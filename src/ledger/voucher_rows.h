// The rows of one voucher in a line table (CTCT) or an invoice table (HDDR, HDDV): those whose
// number field, the kind's, holds the voucher's number exactly. Every voucher table has a tag on
// each number field, so the rows are found by a seek on it and walked while the field holds the
// number; a filter the caller has set still hides what it hides.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/voucher_kind.h"
#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::ledger {

// `number` as the kind's number field of `table` stores it: padded with blanks to its width.
std::string storedVoucherNumber(const table::Table& table, const data::VoucherKindInfo& kind,
                                std::string_view number);

// Puts `table` in the order of the kind's number field (when it is not already) and calls
// `visit` on each row of the voucher `number`, standing on it, in that order. `visit` may write
// the row but not change its number. Stops at the first failure, which it returns.
[[nodiscard]] Status forEachVoucherRow(table::Table& table, const data::VoucherKindInfo& kind,
                                       std::string_view number,
                                       const std::function<Status()>& visit);

}  // namespace quvel::ledger
