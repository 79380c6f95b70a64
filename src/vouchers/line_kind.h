// What the posting lines of the seven voucher kinds add to the table of kinds: the line list's
// title, the line form's captions, the notes of the kind's rule on the cash and bank accounts,
// and the few steps in which the kinds' line saves differ. Texts as the screen shows their stored
// bytes (titles and captions TCVN3, notes VNI).
#pragma once

#include <string_view>

#include "data/voucher_kind.h"

namespace quvel::vouchers {

struct LineKind {
    data::VoucherKind kind;
    std::string_view listTitle;    // TCVN3: followed by the number, then listLegend
    std::string_view listLegend;   // TCVN3
    std::string_view addCaption;   // TCVN3
    std::string_view editCaption;  // TCVN3
    // VNI notes of the kind rule: a side off its required account, a side on a forbidden one.
    std::string_view debitRequiredNote;
    std::string_view creditRequiredNote;
    std::string_view debitForbiddenNote;
    std::string_view creditForbiddenNote;
    bool debitTestedFirst;  // the empty-account tests: debit before credit
    // The customer of the foreign-currency tests: the line's own (else the voucher's) when
    // true, the list's current customer when false.
    bool customerOfLine;
    // The foreign-customer test refuses only lines on this role account (debit side for the
    // receivable, credit side for the payable); None: every line.
    data::RoleAccount foreignCustomerDebit;
    data::RoleAccount foreignCustomerCredit;
    bool newLineKeepsActivity;  // a new line takes the activity of the line under the cursor
};

const LineKind& lineKind(data::VoucherKind kind);

}  // namespace quvel::vouchers
