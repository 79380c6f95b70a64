/*
 * Prepares the next month's tables in a folder of their own and hands them over in one commit.
 * After begin, the caller fills the folder either with createFrom, for a new month, or with
 * copyCarriedTables, for an existing one, lets the carries work there and then calls commit. Both
 * fillers read the data folder and write only to the staging folder.
 */
#include "shell/roll/month_roll_staging.h"

#include "data/fixed_asset_tables.h"
#include "data/layout_registry.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/roll/month_roll_checks.h"
#include "shell/period_files.h"

namespace quvel::shell {

namespace {

// For 06/2007 the name is ".roll-062007", so each target month has its own folder name.
std::string stagingName(data::Period target) {
    return ".roll-" + data::monthText(target) + data::yearText(target);
}

Status emptyTable(const std::filesystem::path& file, const table::RecordLayout& layout) {
    auto opened = table::Table::open(file, &layout, table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    if (Status s = (*opened)->zap(); !s) return s;
    return (*opened)->close();
}

// Sets the two fields to 0 in each row that go can reach, so that the new month does not start
// with the amounts copied from the working month.
Status clearAssetChanges(const std::filesystem::path& file) {
    auto opened =
        table::Table::open(file, &data::assetRegisterLayout(), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& khts = **opened;
    table::RowValues zeros{{"dctgkh", "dc_ng"}, {"0", "0"}};
    for (uint32_t recno = 1; recno <= khts.recordCount(); ++recno)
        if (khts.go(recno))
            if (Status s = khts.setRow(zeros); !s) return s;
    return khts.close();
}

// Compares the stem in upper case and ignores the extension: "khts062007.fpt" is tested as
// "KHTS062007", so a table and its memo file get the same answer.
bool isCoreFile(const std::filesystem::path& file, data::Period target) {
    const std::string stem = text::upperAscii(file.stem().string());
    for (std::string_view family : kCoreFamilies)
        if (stem == data::periodStem(family, target)) return true;
    return false;
}

}  // namespace

Result<std::unique_ptr<MonthStaging>> MonthStaging::begin(const std::filesystem::path& dataFolder,
                                                          data::Period target) {
    auto staged = StagedTables::begin(dataFolder, stagingName(target));
    if (!staged) return staged.status();
    return std::unique_ptr<MonthStaging>(
        new MonthStaging(dataFolder, std::move(staged.value()), target));
}

Status MonthStaging::createFrom(data::Period source) {
    for (const std::string& family : data::monthFamilies()) {
        const std::filesystem::path from = data::periodFile(m_dataFolder, family, source);
        const std::filesystem::path to = data::periodFile(folder(), family, m_target);
        if (Status s = table::copyTableFile(from, to); !s) return s;
        // Kept families stay filled for the carries to update. The others are copied first and
        // then emptied, which needs their record layout; a family without one stops the creation.
        if (data::keepsRowsInNewMonth(family)) continue;
        const table::RecordLayout* layout = data::findLayout(family);
        if (!layout) return Status::error(to.string() + ": no record layout for " + family);
        if (Status s = emptyTable(to, *layout); !s) return s;
    }
    // Comes after the loop because it works on the copied KHTS table.
    return clearAssetChanges(data::periodFile(folder(), "KHTS", m_target));
}

Status MonthStaging::copyCarriedTables() {
    for (const std::string& family : carriedFamilies())
        if (Status s = table::copyTableFile(data::periodFile(m_dataFolder, family, m_target),
                                            data::periodFile(folder(), family, m_target));
            !s)
            return s;
    return Status::ok();
}

Status MonthStaging::commit() {
    // The predicate tells the commit which of the staged files belong to the core families of the
    // target month.
    return m_staged->commit(
        [&](const std::filesystem::path& file) { return isCoreFile(file, m_target); });
}

}  // namespace quvel::shell
