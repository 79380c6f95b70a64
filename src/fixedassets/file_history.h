// One asset file's history over a range of months (quatrinh_kh_hoso, QTRINH_KH): one row per
// month of the range whose register holds the file, in month order, from the register rows of
// every month as the consolidation kept them (KHTSTH_CU): the month's cost and accumulated
// depreciation at its start, its depreciation, cost change and life change, and what they leave.
// Disposals do not appear.
#pragma once

#include <string>
#include <vector>

#include "fixedassets/depreciation_rows.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::fixedassets {

// A register row of one month of the range, with its month (thang, "MM/YYYY").
struct MonthFileRow {
    RegisterFile file;
    std::string thang;
};

// A row of QTRINH_KH.
struct FileHistoryRow {
    long stt = 0;
    std::string thang;
    RegisterFile file;  // the month's row as stored (its tgsdtn unused)
    text::Decimal gtcl;     // thanhtien - hmlkktcq: at the start of the month
    text::Decimal gtclcks;  // dc_ng + thanhtien - hmlkktcq - khkn: carried to the next month
    text::Decimal tgsdcl;   // sothangkh + dctgkh - tgdakh
};

// The progress text of the history (VNI), followed by the file number.
const std::string& fileHistoryProgressText();

// The rows of the file `mahoso` (compared without trailing blanks) among `months`, numbered from
// 1 in their order. The progress opens with the number of the file's rows.
// Requires: `months` in month order.
std::vector<FileHistoryRow> fileHistory(const std::vector<MonthFileRow>& months,
                                        const std::string& mahoso,
                                        const ProgressStarter& progress = {});

// Every row of KHTSTH_CU in stored order (month order).
Result<std::vector<MonthFileRow>> readMonthFileRows(table::Table& history);

// Empties QTRINH_KH and writes `rows` into it in their order. A value that does not fit its field
// is refused naming the field.
Status writeFileHistory(table::Table& table, const std::vector<FileHistoryRow>& rows);

}  // namespace quvel::fixedassets
