/*
 * Reads two accounts from the first row of the settings table and writes the working month back to
 * that row. Both functions open the table through one helper, which also places the cursor, and
 * each opens it anew, so nothing is held between calls.
 */
#include "shell/roll/month_roll_settings.h"

#include <memory>

#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/start/khoi_tao.h"

namespace quvel::shell {

namespace {

// On success the cursor stands on the first row, so callers can read or write without moving. A
// table with no rows is an error here, not an empty result.
Result<std::unique_ptr<table::Table>> openSettings(const std::filesystem::path& dataFolder,
                                                   table::OpenMode mode) {
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, kSettingsTableFile),
                                     &data::settingsLayout(), mode);
    if (!opened) return opened.status();
    (*opened)->goTop();
    if ((*opened)->eof())
        return Status::error((*opened)->path().string() + ": the settings table has no row");
    return opened;
}

}  // namespace

Result<LedgerAccounts> readLedgerAccounts(const std::filesystem::path& dataFolder) {
    auto settings = openSettings(dataFolder, table::OpenMode::ReadOnly);
    if (!settings) return settings.status();
    LedgerAccounts accounts{(*settings)->getString("tk_phaithu"),
                            (*settings)->getString("tk_phaitra")};
    // Trimming serves only this test, so a field of spaces counts as blank; the accounts are
    // returned as getString gave them.
    if (text::trimmed(accounts.receivable).empty() || text::trimmed(accounts.payable).empty())
        return Status::error((*settings)->path().string() +
                             ": the receivable or the payable account (tk_phaithu, tk_phaitra) "
                             "is blank");
    return accounts;
}

Status writeWorkingMonth(const std::filesystem::path& dataFolder, data::Period month) {
    auto settings = openSettings(dataFolder, table::OpenMode::ReadWrite);
    if (!settings) return settings.status();
    table::Table& row = **settings;
    // Month and year go into one row update, so no separate write leaves a new month beside an old
    // year.
    table::RowValues values{{"thang", "nam"}, {data::monthText(month), data::yearText(month)}};
    if (Status s = row.setRow(values); !s) return s;
    return row.close();
}

}  // namespace quvel::shell
