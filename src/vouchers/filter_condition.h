// The condition of a voucher filter: the criteria the dialog's values give, each a typed test of
// a header field against a bound value, joined by "and" in a fixed order. Nothing typed is ever
// evaluated as an expression. The line and invoice tests (an account range or a customer on the
// posting lines, an invoice number range or a goods group on the invoice lines) and the tax-code
// test read the lines and the customer catalog once, when the condition is built.
#pragma once

#include <string>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "vouchers/filter_values.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers {

struct FilterCondition {
    table::RowPredicate test;  // over CT rows of the list's kind; always set
    int criteria = 0;          // how many criteria the values gave
};

// What a kind's filter reads besides the header: the side of the posting lines whose account
// range is tested, and whether the single-customer field is a criterion.
struct FilterKind {
    bool debitAccount;     // CMTK on tkno (else tkco)
    bool customerOnLines;  // CMKH
};
FilterKind filterKind(data::VoucherKind kind);

// Builds the condition from `values`; reading the line tables may fail. Leaves the list's line
// tables showing the current voucher's rows again.
Result<FilterCondition> buildFilter(VoucherList& list, const FilterValues& values);

}  // namespace quvel::vouchers
