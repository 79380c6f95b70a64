#include "shell/period_files.h"

#include "data/period.h"
#include "platform/table/table.h"
#include "shell/working_month.h"

namespace quvel::shell {

bool FTT(const std::filesystem::path& dataFolder, std::string_view month, std::string_view year) {
    const Result<data::Period> period = periodFromTexts(month, year);
    if (!period) return false;
    for (std::string_view family : kCoreFamilies)
        if (!table::tableExists(dataFolder, data::periodStem(family, *period) + ".DBF"))
            return false;
    return true;
}

}  // namespace quvel::shell
