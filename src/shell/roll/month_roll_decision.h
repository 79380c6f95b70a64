// What moving the working month forward or back may do, decided from the working month, today,
// the closing day and whether the month on the other side already has its tables. Pure: the
// programs ThangTiep and ThangTruoc act on the answer.
#pragma once

#include "data/period.h"
#include "platform/base/date.h"

namespace quvel::shell {

enum class RollAction {
    Refuse,          // the next month has not begun by today's booking month: nothing changes
    CreateAndCarry,  // the next month is made (after asking), then carried
    CarryOnly,       // the next month exists: its openings are computed again
};

struct ForwardDecision {
    RollAction action = RollAction::Refuse;
    // After the carry, the working month becomes `target`: the calendar month has reached it.
    bool moves = false;
    data::Period target{};
    data::Period booking{};  // today's booking month
};

// The month after `working` may be made and carried once today's booking month (closing-day
// rule, past the year's end too) has reached it; the working month moves there only once the
// calendar month of `today` has. A target past the last valid year is refused.
// Requires: isValidPeriod(working), !today.isBlank().
ForwardDecision decideForward(data::Period working, Date today, int closingDay,
                              bool targetExists);

struct BackDecision {
    bool moves = false;  // the month before has its tables
    data::Period target{};
};

// The month before `working`; it becomes the working month when it has its core tables.
// Requires: isValidPeriod(working).
BackDecision decideBack(data::Period working, bool targetExists);

}  // namespace quvel::shell
