// The asset register and the disposals of a range of months consolidated into the range reports'
// work tables in the data folder: KHTSTH (one row per file that stands in any month's register:
// its row of the first month, or of the earliest month it stands in with that month in thang,
// its khkn, dc_ng and dctgkh summed over the range and tgsdtn counting its months with
// depreciation), GIAMTH (every disposal row of every month, with its month) and KHTSTH_CU (every
// register row of every month, with its month). Every month's tables are read before any work
// table is written, so a refused range leaves the work tables as they were.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "data/period.h"
#include "fixedassets/depreciation_rows.h"
#include "platform/base/status.h"

namespace quvel::fixedassets {

// The texts of the run (VNI).
const std::string& consolidationMonthText();
const std::string& consolidationProgressText();

// What the run shows: the month being consolidated (told once per month, in order, with the text
// above followed by MM/YYYY), and the two walks over the consolidated files (each opened with the
// number of rows it walks and stepped with `walkText` followed by the file number trimmed of
// surrounding blanks). Empty: nothing is shown.
struct ConsolidationProgress {
    std::function<void(const std::string& vniText)> month;
    ProgressStarter walk;
    std::string walkText = consolidationProgressText();
};

// A month as thang holds it: "MM/YYYY". Requires: isValidPeriod(month).
std::string monthStamp(data::Period month);

// Consolidates the months first..last, both ends included (December steps to January). Refused,
// with no work table touched: a range whose end precedes its start ("Thaùng khoâng hôïp leä! "),
// and a month whose register or disposals table is missing, the first such month named in the
// month-without-data message with the missing table.
// Requires: both ends valid.
Status consolidateRegister(const std::filesystem::path& dataFolder, data::Period first,
                           data::Period last, const ConsolidationProgress& progress = {});

}  // namespace quvel::fixedassets
