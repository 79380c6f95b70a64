// The copy a program makes of the working month's tables as it closes: each named family's
// table file (with its memo file) goes into the backup folder BAK of the data folder under its
// own name, replacing the copies of the previous close. The voucher lists copy their six core
// tables, the goods invoice programs the stock side's six.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"

namespace quvel::shell {

// The note shown while the copy is made: "Chöông trình ñang copy döï phoøng! ".
std::string backupNote();

// Where the note stands in the main window; both 0 centre it.
struct NotePlace {
    int x = 0, y = 0;
};

// The month's tables of `families`, in that order, into dataFolder/BAK (made when missing).
// Stops at the first copy that fails and says which.
Status backupMonthTables(const std::filesystem::path& dataFolder, data::Period period,
                         const std::vector<std::string_view>& families);

// The copy as a closing program makes it: the note (mode 400, 1000 ms, at `place`), then the
// copy; a copy that fails is shown in a message box and returned.
Status backupMonthTablesShown(const std::filesystem::path& dataFolder, data::Period period,
                              const std::vector<std::string_view>& families, Prompter& prompter,
                              NotePlace place = {});

}  // namespace quvel::shell
