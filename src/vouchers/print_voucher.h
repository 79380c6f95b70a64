// The print of one voucher in its two paper copies (F12 of a voucher list): the work tables are
// emptied and filled from the list's current voucher and its posting lines, the lines grouped by
// account pair, and the kind's layout previewed once per copy with the second-copy note between.
#pragma once

#include <filesystem>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers {

// Where a print shows its layout, and the company's parameters every layout may name.
struct PrintTarget {
    report::ReportService& reports;
    std::filesystem::path reportFolder;  // DREPORT
    report::ReportParameters parameters;
};

// Fills ND11, ND1 and ND111 for the current voucher as its kind prints it. A list without a
// current voucher fills nothing.
Status fillVoucherPrint(VoucherList& list, Prompter& prompter);

// Groups the rows of ND1 that have an account by debit then credit account into ND111, keeps the
// body's texts, writes the contra list and count into ND11, and refills ND1 from ND111.
Status intonghop(VoucherList& list);

// Fills the work tables, then shows the layout twice. The list stays on its voucher; without
// one nothing is shown.
Status BC51_khac(VoucherList& list, Prompter& prompter, const PrintTarget& target);

}  // namespace quvel::vouchers
