#include "shell/roll/month_roll_staging.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "data/layout_registry.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/roll/month_roll_checks.h"
#include "shell/period_files.h"

namespace quvel::shell {

namespace {

std::string stagingName(data::Period target) {
    return ".roll-" + data::monthText(target) + data::yearText(target);
}

Status fileError(const std::filesystem::path& file, const std::string& what,
                 const std::error_code& error) {
    return Status::error(file.string() + ": " + what + ": " + error.message());
}

Status emptyTable(const std::filesystem::path& file, const table::RecordLayout& layout) {
    auto opened = table::Table::open(file, &layout, table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    if (Status s = (*opened)->zap(); !s) return s;
    return (*opened)->close();
}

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

bool isCoreFile(const std::filesystem::path& file, data::Period target) {
    const std::string stem = text::upperAscii(file.stem().string());
    for (std::string_view family : kCoreFamilies)
        if (stem == data::periodStem(family, target)) return true;
    return false;
}

}  // namespace

Result<std::unique_ptr<MonthStaging>> MonthStaging::begin(const std::filesystem::path& dataFolder,
                                                          data::Period target) {
    const std::filesystem::path folder = dataFolder / stagingName(target);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) return fileError(folder, "cannot remove the folder of an earlier run", error);
    std::filesystem::create_directory(folder, error);
    if (error) return fileError(folder, "cannot create the folder", error);
    return std::unique_ptr<MonthStaging>(new MonthStaging(dataFolder, folder, target));
}

MonthStaging::~MonthStaging() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

Status MonthStaging::createFrom(data::Period source) {
    for (const std::string& family : data::monthFamilies()) {
        const std::filesystem::path from = data::periodFile(m_dataFolder, family, source);
        const std::filesystem::path to = data::periodFile(m_folder, family, m_target);
        if (Status s = table::copyTableFile(from, to); !s) return s;
        if (data::keepsRowsInNewMonth(family)) continue;
        const table::RecordLayout* layout = data::findLayout(family);
        if (!layout) return Status::error(to.string() + ": no record layout for " + family);
        if (Status s = emptyTable(to, *layout); !s) return s;
    }
    return clearAssetChanges(data::periodFile(m_folder, "KHTS", m_target));
}

Status MonthStaging::copyCarriedTables() {
    for (const std::string& family : carriedFamilies())
        if (Status s = table::copyTableFile(data::periodFile(m_dataFolder, family, m_target),
                                            data::periodFile(m_folder, family, m_target));
            !s)
            return s;
    return Status::ok();
}

Status MonthStaging::commit() {
    std::vector<std::filesystem::path> staged;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error))
        staged.push_back(entry.path());
    if (error) return fileError(m_folder, "cannot list the folder", error);
    std::stable_partition(staged.begin(), staged.end(), [&](const std::filesystem::path& file) {
        return !isCoreFile(file, m_target);
    });
    for (const std::filesystem::path& file : staged) {
        const std::filesystem::path into =
            table::resolveTableFile(m_dataFolder, file.filename().string());
        std::filesystem::rename(file, into, error);
        if (error) return fileError(into, "cannot move the new month's file into place", error);
    }
    return Status::ok();
}

}  // namespace quvel::shell
