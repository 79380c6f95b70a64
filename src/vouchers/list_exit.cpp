#include "vouchers/list_exit.h"

#include <strings.h>

#include <array>
#include <string_view>
#include <system_error>

#include "data/voucher_maintenance.h"
#include "platform/table/table.h"
#include "shell/program_run.h"
#include "vouchers/voucher_notes.h"

namespace quvel::vouchers {

namespace {

constexpr std::string_view kBackupFolder = "BAK";
constexpr std::array<std::string_view, 6> kBackedUp = {"CT", "CTCT", "TK", "KHDM", "HDDV", "HDDR"};

// Where the note stands, and how long.
constexpr int kNoteMode = 400;
constexpr int kNoteTimeoutMs = 1000;
constexpr int kNoteX = 205;
constexpr int kNoteY = 160;

// The backup folder as the data folder holds it, in whatever case; "BAK" when there is none.
std::filesystem::path backupFolder(const std::filesystem::path& dataFolder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder, error))
        if (strcasecmp(entry.path().filename().c_str(), kBackupFolder.data()) == 0)
            return entry.path();
    return dataFolder / kBackupFolder;
}

}  // namespace

Status backupMonthTables(const std::filesystem::path& dataFolder, data::Period period) {
    const std::filesystem::path backup = backupFolder(dataFolder);
    std::error_code error;
    std::filesystem::create_directories(backup, error);
    if (error || !std::filesystem::is_directory(backup))
        return Status::error(
            backup.string() + ": cannot make the backup folder" +
            (error ? ": " + error.message() : std::string(": a file has its name")));
    for (auto family : kBackedUp) {
        const std::filesystem::path source = data::periodFile(dataFolder, family, period);
        const std::filesystem::path target =
            table::resolveTableFile(backup, source.filename().string());
        if (Status status = table::copyTableFile(source, target); !status) return status;
    }
    return Status::ok();
}

Status finishVoucherList(const std::filesystem::path& dataFolder, data::Period period,
                         Prompter& prompter) {
    prompter.ThongBao1(backupNote(), kNoteMode, kNoteTimeoutMs, kNoteX, kNoteY);
    Status backedUp = backupMonthTables(dataFolder, period);
    (void)shell::tellFailure(prompter, backedUp);
    Status reset = data::resetOriginMarksIfStandalone(dataFolder, period);
    (void)shell::tellFailure(prompter, reset);
    return backedUp ? reset : backedUp;
}

}  // namespace quvel::vouchers
