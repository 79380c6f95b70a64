/*
 * Copies one month's table files into a backup folder inside the data folder and stops at the
 * first failure. The folder is looked up by name without regard to case, made if needed and
 * checked, then each family's file is located and copied. The shown variant puts up a note first
 * and passes the result through tellFailure, so its caller gets the same status back.
 */
#include "shell/month_backup.h"

#include <strings.h>

#include <system_error>

#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"

namespace quvel::shell {

namespace {

constexpr std::string_view kBackupFolder = "BAK";

constexpr int kNoteMode = 400;
constexpr int kNoteTimeoutMs = 1000;

// The backup folder as the data folder holds it, in whatever case; "BAK" when there is none.
std::filesystem::path backupFolder(const std::filesystem::path& dataFolder) {
    // The error code keeps a data folder that cannot be opened from throwing; the loop then runs
    // zero times and the default name is returned.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder, error))
        if (strcasecmp(entry.path().filename().c_str(), kBackupFolder.data()) == 0)
            return entry.path();
    return dataFolder / kBackupFolder;
}

}  // namespace

std::string backupNote() { return text::vni("Chöông trình ñang copy döï phoøng! "); }

Status backupMonthTables(const std::filesystem::path& dataFolder, data::Period period,
                         const std::vector<std::string_view>& families) {
    const std::filesystem::path backup = backupFolder(dataFolder);
    std::error_code error;
    std::filesystem::create_directories(backup, error);
    // backupFolder also matches a plain file named bak, so the directory test is needed even when
    // no error was set.
    if (error || !std::filesystem::is_directory(backup))
        return Status::error(
            backup.string() + ": cannot make the backup folder" +
            (error ? ": " + error.message() : std::string(": a file has its name")));
    for (std::string_view family : families) {
        const std::filesystem::path source = data::periodFile(dataFolder, family, period);
        const std::filesystem::path target =
            table::resolveTableFile(backup, source.filename().string());
        if (Status status = table::copyTableFile(source, target); !status) return status;
    }
    return Status::ok();
}

Status backupMonthTablesShown(const std::filesystem::path& dataFolder, data::Period period,
                              const std::vector<std::string_view>& families, Prompter& prompter,
                              NotePlace place) {
    prompter.ThongBao1(backupNote(), kNoteMode, kNoteTimeoutMs, place.x, place.y);
    return tellFailure(prompter, backupMonthTables(dataFolder, period, families));
}

}  // namespace quvel::shell
