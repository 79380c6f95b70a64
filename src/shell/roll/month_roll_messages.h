// The texts the month roll shows (VNI).
#pragma once

#include <string>
#include <vector>

#include "data/period.h"
#include "platform/base/date.h"

namespace quvel::shell {

// "MM/YYYY"
std::string monthYearText(data::Period month);

// The next month has not begun: nothing was done; today's date follows.
std::string notOverYetText(Date today);
// The question before a new month is made.
std::string createMonthQuestionText(data::Period target);
// The question before making the month replaces files of it that are already there.
std::string replaceFilesQuestionText(data::Period target, const std::vector<std::string>& files);
// The next month was made and carried but the calendar has not reached it: the working month
// stays.
std::string monthPreparedText(data::Period target, data::Period working);
// The new working month, for one second.
std::string currentMonthNoteText(data::Period working);
// The month before has no tables.
std::string noPreviousMonthText();
// Why the roll did not run.
std::string missingTablesText(const std::vector<std::string>& files);
std::string rollFailedText(const std::string& reason);
std::string badWorkingMonthText(const std::string& reason);

}  // namespace quvel::shell
