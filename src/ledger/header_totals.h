// The sums a voucher's header carries from its lines, written when the line list or the invoice
// list closes and recomputed by the closing run and the data check.
//
// From the posting lines: sotien (the credit amounts), sotiennt (the foreign credit amounts),
// dvnt (the currency of the last line with a foreign amount), a blank lydo takes the first
// line's description, and ks = 1 when the invoice total is not 0 and differs by absolute value
// from the line total.
// From the invoice lines: tienhang, thuevat and tongcong, tong_sohd (the count text) and, when
// some invoice counts (its goods and VAT do not add up to 0), the 50-character list of their
// numbers in ctkemtheo; ks as above, against sotien.
#pragma once

#include <string>
#include <string_view>

#include "data/voucher_kind.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::ledger {

struct LineTotals {
    text::Decimal amount;          // sum of stco
    text::Decimal foreignAmount;   // sum of stcont
    std::string currency = "   ";  // dvnt of the last line whose stnont is not 0
    std::string firstDescription;  // diengiai of the first line, as stored
    int lines = 0;
};

// Over the posting lines of the voucher `number` in `ctct` (voucher_rows.h).
Result<LineTotals> lineTotals(table::Table& ctct, const data::VoucherKindInfo& kind,
                              std::string_view number);
// The header's fields for these totals. Requires: `header` stands on the voucher's CT row.
table::RowValues lineTotalsRow(const LineTotals& totals, const table::Table& header);

struct InvoiceTotals {
    text::Decimal goods;   // sum of tienhang
    text::Decimal vat;     // sum of thuevat
    int counted = 0;       // invoice lines whose goods and VAT do not add up to 0
    std::string listText;  // "Hoaù ñôn: 123, 124" (VNI): the counted lines' numbers
};

// Over the invoice lines of the voucher `number` in `invoices`. The sales side names every list
// "Hoaù ñôn: "; the purchase side names it by the type (loaihd) of the first counted line.
Result<InvoiceTotals> invoiceTotals(table::Table& invoices, const data::VoucherKindInfo& kind,
                                    std::string_view number, bool salesSide);
// The header's fields for these totals. Requires: `header` stands on the voucher's CT row.
table::RowValues invoiceTotalsRow(const InvoiceTotals& totals, const table::Table& header);

// The 50 characters of ctkemtheo from the list text and the count of its invoices.
std::string attachedDocuments(std::string_view listText, int count);
// tong_sohd for `count` invoices; empty for none.
std::string invoiceCountText(int count);

}  // namespace quvel::ledger
