/*
 * Lists what stands in the way of a roll, by file name and without changing a file. One function
 * collects the absent tables from several overlapping family lists, and the other finds leftover
 * files of a month about to be created. An empty list means there is nothing to report, and the
 * caller decides whether to stop or ask.
 */
#include "shell/roll/month_roll_checks.h"

#include "platform/table/table.h"

namespace quvel::shell {

namespace {

// The working month's tables the four carries read besides the five they carry from.
const std::vector<std::string> kMovementFamilies{"CTCT", "GIAM", "LG", "NLNK", "NLXK"};
const std::vector<std::string> kWorkTables{"DLNX.DBF", "NHOMDM_HH.DBF"};

// Appends the name only if the table is absent and not yet listed. The lists overlap: when
// creating, a carried family of the source month is checked twice but named once.
void needTable(const std::filesystem::path& folder, const std::string& name,
               std::vector<std::string>& missing) {
    if (table::tableExists(folder, name)) return;
    for (const std::string& listed : missing)
        if (listed == name) return;
    missing.push_back(name);
}

std::string periodTableName(std::string_view family, data::Period period) {
    return data::periodStem(family, period) + ".DBF";
}

}  // namespace

// Built on the first call and kept, in the order of monthFamilies. The same keepsRowsInNewMonth
// test decides which tables staging leaves filled, so the two cannot drift apart.
const std::vector<std::string>& carriedFamilies() {
    static const std::vector<std::string> families = [] {
        std::vector<std::string> kept;
        for (const std::string& family : data::monthFamilies())
            if (data::keepsRowsInNewMonth(family)) kept.push_back(family);
        return kept;
    }();
    return families;
}

std::vector<std::string> missingRollTables(const std::filesystem::path& dataFolder,
                                           data::Period source, data::Period target,
                                           bool creating) {
    std::vector<std::string> missing;
    if (creating)
        for (const std::string& family : data::monthFamilies())
            needTable(dataFolder, periodTableName(family, source), missing);
    for (const std::string& family : carriedFamilies())
        needTable(dataFolder, periodTableName(family, source), missing);
    for (const std::string& family : kMovementFamilies)
        needTable(dataFolder, periodTableName(family, source), missing);
    // Checked only for an existing month; when creating, the target tables are not there yet and
    // would all be reported.
    if (!creating)
        for (const std::string& family : carriedFamilies())
            needTable(dataFolder, periodTableName(family, target), missing);
    for (const std::string& name : kWorkTables) needTable(dataFolder, name, missing);
    return missing;
}

std::vector<std::string> filesCreationReplaces(const std::filesystem::path& dataFolder,
                                               data::Period target) {
    std::vector<std::string> present;
    for (const std::string& family : data::monthFamilies()) {
        const std::string stem = data::periodStem(family, target);
        for (const char* extension : {".DBF", ".FPT"}) {
            const std::filesystem::path file = table::resolveTableFile(dataFolder, stem + extension);
            std::error_code error;
            // The overload with an error code does not throw; a file whose state cannot be read is
            // left out of the list.
            if (std::filesystem::exists(file, error)) present.push_back(file.filename().string());
        }
    }
    return present;
}

}  // namespace quvel::shell
