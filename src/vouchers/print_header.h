// The header row of a printed voucher or invoice list (ND11), and the emptying of the print work
// tables that every print starts with. A layout reads the header row as parameters named
// "nd11_" + the field ("nd11_tenkh", "nd11_tienchu1" ...), beside the company's own.
#pragma once

#include <string_view>

#include "platform/base/status.h"
#include "platform/report/report_parameters.h"
#include "platform/table/table.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers {

inline constexpr std::string_view kHeaderParameterPrefix = "nd11_";

// Deletes every row of ND1, ND111 and ND11 and drops them from the files.
Status emptyPrintTables(VoucherList& list);

// Appends the one ND11 row for the list's current voucher: date parts, customer code, name and
// address (empty when the catalog lacks the code), number, totals, currency, rate and the amount
// in words, with `loaict`. ND11 stands on the row. Leaves kh on the voucher's customer.
// Requires: list.hasCurrent().
Status writePrintHeader(VoucherList& list, std::string_view loaict);

// `base` with every field of ND11's current row added under the prefix above; text fields
// without their trailing blanks, numbers as their stored digits.
report::ReportParameters headerParameters(const table::Table& nd11, report::ReportParameters base);

}  // namespace quvel::vouchers
