// Whether a month has its ledger: the six core period tables (chart of accounts, customers,
// voucher headers, posting lines, purchase and sales invoice lines) in the data folder. The month
// roll asks it before it creates a month; the range reports and the file mover before they use
// one.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/period.h"

namespace quvel::shell {

// The core families of a month, each a table file stem + MM + YYYY + ".DBF".
inline constexpr std::array<std::string_view, 6> kCoreFamilies{"TK",   "KHDM", "CT",
                                                               "CTCT", "HDDV", "HDDR"};

// True when `dataFolder` holds every core table of the month (TK052007.DBF and the others, found
// without regard to case); false when any one is missing. Index files are not tested. The month
// must be two digits 01 to 12 and the year four digits ("05", "2007"); anything else is false
// and never names a file.
bool FTT(const std::filesystem::path& dataFolder, std::string_view month, std::string_view year);

// The file name of the first core table of `month` (in the order of kCoreFamilies) that
// `dataFolder` lacks, as the month would name it ("CTCT052007.DBF"); none when it holds them all.
std::optional<std::string> missingCoreTable(const std::filesystem::path& dataFolder,
                                            data::Period month);

}  // namespace quvel::shell
