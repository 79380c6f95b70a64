/*
 * Runs the closing steps of a voucher list in a fixed order, backup before reset, and joins their
 * two results into one.
 */
#include "vouchers/list_exit.h"

#include "data/voucher_maintenance.h"
#include "shell/program_run.h"

namespace quvel::vouchers {

namespace {

// Where the note stands.
constexpr shell::NotePlace kNotePlace{205, 160};

}  // namespace

const std::vector<std::string_view>& backedUpTables() {
    static const std::vector<std::string_view> families{"CT", "CTCT", "TK", "KHDM", "HDDV", "HDDR"};
    return families;
}

Status finishVoucherList(const std::filesystem::path& dataFolder, data::Period period,
                         Prompter& prompter) {
    Status backedUp =
        shell::backupMonthTablesShown(dataFolder, period, backedUpTables(), prompter, kNotePlace);
    Status reset = data::resetOriginMarksIfStandalone(dataFolder, period);
    (void)shell::tellFailure(prompter, reset);
    // The reset has run even if the backup failed. When both fail, the caller gets the backup's
    // status.
    return backedUp ? reset : backedUp;
}

}  // namespace quvel::vouchers
