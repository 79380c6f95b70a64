/*
 * Checks a month's core tables in the data folder one by one, stopping at the first that is
 * missing.
 */
#include "shell/period_files.h"

#include "data/period.h"
#include "platform/table/table.h"
#include "shell/working_month.h"

namespace quvel::shell {

bool FTT(const std::filesystem::path& dataFolder, std::string_view month, std::string_view year) {
    const Result<data::Period> period = periodFromTexts(month, year);
    // Texts that name no month end the test here, so *period is read only when it holds a value.
    return period && !missingCoreTable(dataFolder, *period);
}

std::optional<std::string> missingCoreTable(const std::filesystem::path& dataFolder,
                                            data::Period month) {
    for (std::string_view family : kCoreFamilies) {
        std::string file = data::periodStem(family, month) + ".DBF";
        if (!table::tableExists(dataFolder, file)) return file;
    }
    return std::nullopt;
}

}  // namespace quvel::shell
