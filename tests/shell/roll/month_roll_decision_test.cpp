/*
 * Pins down when the month roll may go forward or back, from plain values alone, with no files or
 * prompter. Each ForwardCase gives a working month, a date, a closing day and whether the target
 * exists, and one shared test compares the decision with it. Separate tests cover the booking
 * month and the way back.
 */
#include "shell/roll/month_roll_decision.h"

#include <gtest/gtest.h>

namespace quvel::shell {
namespace {

using data::Period;

struct ForwardCase {
    // Added to the output of a failed check, since the same checks serve all cases.
    const char* what;
    Period working;
    Date today;
    int closingDay;
    bool targetExists;
    RollAction action;
    bool moves;
};

class DecideForward : public ::testing::TestWithParam<ForwardCase> {};

TEST_P(DecideForward, RefusesCreatesCarriesAndMovesAsTodayAllows) {
    const ForwardCase& c = GetParam();
    const ForwardDecision d = decideForward(c.working, c.today, c.closingDay, c.targetExists);
    EXPECT_EQ(d.action, c.action) << c.what;
    // A refusal must never move, whatever the case's own flag says.
    if (c.action != RollAction::Refuse) EXPECT_EQ(d.moves, c.moves) << c.what;
    else EXPECT_FALSE(d.moves) << c.what;
    // The target is expected even when the roll is refused.
    EXPECT_EQ(d.target, data::nextPeriod(c.working)) << c.what;
}

// Two limits explain these cases. After the closing day, bookings belong to the next month, and a
// target no later than the booking month may be made; it is entered only once the calendar has
// reached it. With closing day 25, 26 January 2027 lets February be created but not entered, 1
// February lets it be entered, and 25 February still refuses March.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecideForward,
    ::testing::Values(
        ForwardCase{"December to January inside January", {12, 2026}, Date(2027, 1, 20), 25, false,
                    RollAction::CreateAndCarry, true},
        ForwardCase{"past the closing day: February made, not entered", {1, 2027},
                    Date(2027, 1, 26), 25, false, RollAction::CreateAndCarry, false},
        ForwardCase{"first of February: February exists, carried and entered", {1, 2027},
                    Date(2027, 2, 1), 25, true, RollAction::CarryOnly, true},
        ForwardCase{"a year ahead is refused", {11, 2027}, Date(2026, 12, 20), 15, false,
                    RollAction::Refuse, false},
        ForwardCase{"the month not over by the calendar", {3, 2027}, Date(2027, 3, 15), 31, true,
                    RollAction::Refuse, false},
        ForwardCase{"the closing day itself does not move today", {2, 2027}, Date(2027, 2, 25), 25,
                    false, RollAction::Refuse, false},
        ForwardCase{"the last day of the month with closing day 31", {2, 2027}, Date(2027, 3, 31),
                    31, true, RollAction::CarryOnly, true},
        ForwardCase{"closing day 0 moves every day on", {3, 2027}, Date(2027, 3, 1), 0, false,
                    RollAction::CreateAndCarry, false},
        ForwardCase{"late December prepares January of the next year", {12, 2026},
                    Date(2026, 12, 26), 25, false, RollAction::CreateAndCarry, false},
        ForwardCase{"an old working month moves one month at a time", {5, 2025}, Date(2027, 1, 3),
                    25, true, RollAction::CarryOnly, true},
        ForwardCase{"no month after the last year", {12, 9999}, Date(9999, 12, 31), 0, false,
                    RollAction::Refuse, false}));

TEST(DecideForward, TodaysBookingMonthIsReported) {
    // Day 26 is past closing day 25, so the booking month is one further on, across the year end
    // in the second check.
    EXPECT_EQ(decideForward({1, 2027}, Date(2027, 1, 26), 25, false).booking, (Period{2, 2027}));
    EXPECT_EQ(decideForward({12, 2026}, Date(2026, 12, 26), 25, false).booking, (Period{1, 2027}));
}

TEST(DecideBack, MovesOnlyIntoAMonthThatHasItsTables) {
    EXPECT_EQ(decideBack({1, 2027}, true).target, (Period{12, 2026}));
    EXPECT_TRUE(decideBack({1, 2027}, true).moves);
    EXPECT_FALSE(decideBack({1, 2027}, false).moves);
    EXPECT_FALSE(decideBack({1, 1900}, true).moves);  // no month before the first year
}

}  // namespace
}  // namespace quvel::shell
