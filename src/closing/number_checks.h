// The data check's number passes. The invoice-number pass finds the invoice numbers that stand
// on more than one invoice line, first among the sales invoices (HDDR), then among the purchase
// invoices (HDDV), comparing the numbers by their value (0000123 and 123 are one number; a
// number that does not begin with a digit is 0), and shows each table's repeats in kqkt_trunghd
// over KQKT1; the purchase half stays in KQKT1. On a single machine it also blanks the invoice
// lines' merge tags. The repeated-number pass and the gap pass walk each voucher kind's headers
// in number order, kind by kind: the first lists the numbers that more than one header of the
// kind carries (kqkt_trung), the second the gaps in the numbering with the count of missing
// numbers (kqkt_trong), both over KQKT, one preview per kind with findings.
#pragma once

#include <string_view>

#include "closing/check_month.h"

namespace quvel::closing {

// The value a number begins with, leading blanks skipped; 0 when it does not begin with a digit.
long long numberValue(std::string_view number);

Status checkInvoiceNumbers(CheckMonth& month, Prompter& prompter);
Status checkRepeatedNumbers(CheckMonth& month, Prompter& prompter);
Status checkNumberGaps(CheckMonth& month, Prompter& prompter);

}  // namespace quvel::closing
