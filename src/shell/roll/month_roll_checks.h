// What the month roll checks before it writes anything: the tables it reads and rewrites, and
// the files of the next month that making that month would replace.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/period.h"

namespace quvel::shell {

// The tables the roll needs that `dataFolder` lacks, by file name ("KHTS052007.DBF"): when it
// creates the month, the seventeen families of `source`; in any case the source tables the
// carries read, the movement journal DLNX, the goods groups NHOMDM_HH and, when the target month
// exists already, its five tables that the carries rewrite.
// Requires: isValidPeriod(source), isValidPeriod(target).
std::vector<std::string> missingRollTables(const std::filesystem::path& dataFolder,
                                           data::Period source, data::Period target,
                                           bool creating);

// The files of the target month's seventeen families (and their memo files) that are in
// `dataFolder` although the month is not made, by their names there.
// Requires: isValidPeriod(target).
std::vector<std::string> filesCreationReplaces(const std::filesystem::path& dataFolder,
                                               data::Period target);

// The families the carries rewrite in the target month: the five kept with their rows.
const std::vector<std::string>& carriedFamilies();

}  // namespace quvel::shell
