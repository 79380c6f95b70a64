// Record layouts of the voucher register's and the general journal's work tables, one file each
// in the data folder and not per month: BANGKE_CT, one row per listed posting line; SO_NKC, the
// journal rows of the whole run (one account per row, a blank row between two vouchers, and
// the month a row came from);
// SO_NKC1, the journal rows of the voucher being laid out; SO_NKC2, that voucher's posting
// lines; and SO_NKC_XLS, one row per posting line of the range with the month label and the
// range text. Each keeps its rows until the next run; none has tags (rows read in the order
// written).
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& voucherRegisterLayout();  // BANGKE_CT
const table::RecordLayout& journalRowsLayout();      // SO_NKC
const table::RecordLayout& voucherJournalLayout();   // SO_NKC1
const table::RecordLayout& journalLinesLayout();     // SO_NKC2
const table::RecordLayout& journalExportLayout();    // SO_NKC_XLS

// A register row's description: a posting line's description (85), " (", the customer code (15)
// and ")".
inline constexpr int kRegisterTextWidth = 85 + 2 + 15 + 1;
// A journal row's text: a posting line's description (85), or an account name (60) followed by a
// customer mark (a blank, "(", the code of up to 15 and ")": 18).
inline constexpr int kJournalTextWidth = 85 > 60 + 18 ? 85 : 60 + 18;

}  // namespace quvel::data
