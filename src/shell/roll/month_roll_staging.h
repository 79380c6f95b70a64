// The next month as the roll builds it: in a staging folder inside the data folder
// (DDATA1/.roll-MMYYYY, the shared staged tables of staged_tables.h), moved over the data
// folder's files only once every carry has succeeded. A roll that fails leaves the staging
// folder to be removed and the data folder as it was: no half-made month.
#pragma once

#include <filesystem>
#include <memory>

#include "data/period.h"
#include "platform/base/status.h"
#include "shell/staged_tables.h"

namespace quvel::shell {

class MonthStaging {
public:
    // A fresh staging folder for `target` (one left behind by an earlier run is removed first).
    // Requires: isValidPeriod(target).
    static Result<std::unique_ptr<MonthStaging>> begin(const std::filesystem::path& dataFolder,
                                                       data::Period target);
    // The staging folder and whatever is still in it go with the staged tables.
    MonthStaging(const MonthStaging&) = delete;
    MonthStaging& operator=(const MonthStaging&) = delete;

    const std::filesystem::path& folder() const { return m_staged->folder(); }

    // A new month: each of the seventeen families of `source` copied under the target's name,
    // the twelve that start a month empty emptied, and the asset register's changes of the month
    // (dctgkh, dc_ng) set to 0 on every row.
    Status createFrom(data::Period source);
    // A month that exists: copies of its tables that the carries rewrite.
    Status copyCarriedTables();
    // Moves every staged file over the data folder's file of the same name (matched without
    // regard to case), the six core families last, so the month counts as made only once all
    // of it is in place. A move refused part-way is reported, and the files moved so far are
    // taken back: the data folder stays as it was.
    Status commit();

private:
    MonthStaging(std::filesystem::path dataFolder, std::unique_ptr<StagedTables> staged,
                 data::Period target)
        : m_dataFolder(std::move(dataFolder)), m_staged(std::move(staged)), m_target(target) {}

    std::filesystem::path m_dataFolder;
    std::unique_ptr<StagedTables> m_staged;
    data::Period m_target;
};

}  // namespace quvel::shell
