// The notes and messages of the month-end closing and the number shift as stored VNI bytes:
// those the system has always shown, and our own additions, written here in Unicode.
#pragma once

#include <string>
#include <string_view>

namespace quvel::closing {

// A text of our own, given in Unicode, as stored VNI bytes.
std::string ownText(std::string_view utf8);

std::string dateOutsideMonthNote();  // the closing date is not in the working month
std::string closingDoneNote();       // the closing entries are done
std::string undoDoneNote();          // the closing entries are removed
std::string nothingUndoneNote();     // both switches "K": nothing was removed

}  // namespace quvel::closing
