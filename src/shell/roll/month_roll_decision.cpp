/*
 * Compares the next month with two limits: the booking month decides whether it may be carried,
 * the calendar month whether the working month follows.
 */
#include "shell/roll/month_roll_decision.h"

#include "shell/working_month.h"

namespace quvel::shell {

ForwardDecision decideForward(data::Period working, Date today, int closingDay,
                              bool targetExists) {
    ForwardDecision decision;
    decision.target = data::nextPeriod(working);
    decision.booking = bookingMonth(today, closingDay);
    // Returning here keeps the defaults, Refuse and no move. From 05/2007, a booking month of
    // 05/2007 refuses 06/2007, while 06/2007 allows it.
    if (!data::isValidPeriod(decision.target) || decision.target > decision.booking)
        return decision;
    decision.action = targetExists ? RollAction::CarryOnly : RollAction::CreateAndCarry;
    decision.moves = decision.target <= data::Period{today.month(), today.year()};
    return decision;
}

BackDecision decideBack(data::Period working, bool targetExists) {
    BackDecision decision;
    decision.target = data::previousPeriod(working);
    decision.moves = data::isValidPeriod(decision.target) && targetExists;
    return decision;
}

}  // namespace quvel::shell
