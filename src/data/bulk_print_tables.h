// Record layouts of the bulk voucher print's work tables, one file each in the data folder and
// not per month: DL_IN_CT1, the rows of the voucher being laid out (one per posting line, then
// the filler rows of a cash or bank voucher); DL_IN_CT2, that voucher's finished rows (one per
// account pair, then the rows that complete its minimum); and DL_IN_CT, the finished rows of
// every voucher of the run, the report's source. The three share one set of fields, so a row
// moves from one to the next as it stands; none has tags (rows read in the order written).
//
// Texts are wide enough that nothing is cut: the longest row text is the reason line of a cash
// voucher (a 12-character label and the 105-character reason), the amount line reaches 95
// characters (label, the amount in 15, the words label and the first 44 characters of the
// words). `sttct`, the voucher's position in the run, is ours: it is on every row of a voucher,
// including the pair rows past the sixth that carry no number, so the layouts can tell where one
// voucher ends and the next begins.
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& bulkPrintRowsLayout();     // DL_IN_CT
const table::RecordLayout& bulkPrintLinesLayout();    // DL_IN_CT1
const table::RecordLayout& bulkPrintVoucherLayout();  // DL_IN_CT2

inline constexpr int kBulkPrintTextWidth = 120;         // diengiai
inline constexpr int kBulkPrintWordsWidth = 50;         // tienchu1: 44 characters at most
inline constexpr int kBulkPrintWordsRestWidth = 150;    // tienchu2
inline constexpr int kBulkPrintAccountListWidth = 254;  // tkdu, the widest text field

}  // namespace quvel::data
