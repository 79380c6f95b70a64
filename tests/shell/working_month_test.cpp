/*
 * Checks how a closing day ties dates to accounting months. periodFromTexts reads the working
 * month from its two stored texts, inWorkingMonth tests a date against such a month, and
 * voucherMonth and bookingMonth name the month of a date. The last two differ in December:
 * voucherMonth stays in the year, bookingMonth goes on to January.
 */
#include "shell/working_month.h"

#include <gtest/gtest.h>

namespace quvel::shell {
namespace {

using data::Period;

// Both texts must have their full width in digits, with no blanks; a month outside 01 to 12 and
// the year 0000 are refused as well.
TEST(PeriodFromTexts, TakesTwoAndFourDigits) {
    Result<Period> period = periodFromTexts("05", "2007");
    ASSERT_TRUE(period.isOk()) << period.message();
    EXPECT_EQ(*period, (Period{5, 2007}));
    EXPECT_EQ(*periodFromTexts("12", "2024"), (Period{12, 2024}));
    for (auto [month, year] :
         std::initializer_list<std::pair<const char*, const char*>>{{"5", "2007"},
                                                                    {" 5", "2007"},
                                                                    {"13", "2007"},
                                                                    {"00", "2007"},
                                                                    {"05", "207"},
                                                                    {"05", " 2007"},
                                                                    {"0a", "2007"},
                                                                    {"05", "0000"}})
        EXPECT_FALSE(periodFromTexts(month, year).isOk()) << month << "/" << year;
}

// With closing day 25, March 2024 runs from 26 February to 25 March, both included. An empty date
// lies in no month.
TEST(ClosingDayRule, DatesAfterTheClosingDayBelongToTheNextMonth) {
    const Period march{3, 2024};
    EXPECT_TRUE(inWorkingMonth(Date(2024, 2, 26), march, 25));
    EXPECT_TRUE(inWorkingMonth(Date(2024, 3, 25), march, 25));
    EXPECT_FALSE(inWorkingMonth(Date(2024, 2, 25), march, 25));
    EXPECT_FALSE(inWorkingMonth(Date(2024, 3, 26), march, 25));
    EXPECT_FALSE(inWorkingMonth(Date(2023, 3, 10), march, 25));
    EXPECT_FALSE(inWorkingMonth(Date(), march, 25));
}

// 26 January 2025 is past the closing day and so leaves January, while 31 December 2024 does not
// enter it.
TEST(ClosingDayRule, DecemberDatesNeverMoveAndTheYearNeverChanges) {
    EXPECT_TRUE(inWorkingMonth(Date(2024, 11, 26), Period{12, 2024}, 25));
    EXPECT_TRUE(inWorkingMonth(Date(2024, 12, 31), Period{12, 2024}, 25));
    EXPECT_FALSE(inWorkingMonth(Date(2024, 12, 31), Period{1, 2025}, 25));
    EXPECT_FALSE(inWorkingMonth(Date(2025, 1, 26), Period{1, 2025}, 25));
    EXPECT_EQ(voucherMonth(Date(2024, 12, 31), 0), (Period{12, 2024}));
}

// No day comes after 31 and each day comes after 0, so these are the two ends of the rule.
TEST(ClosingDayRule, ThirtyOneKeepsEveryDateAndZeroMovesEveryDate) {
    for (int day = 1; day <= 31; ++day) {
        EXPECT_EQ(voucherMonth(Date(2024, 1, day), 31), (Period{1, 2024})) << day;
        EXPECT_EQ(voucherMonth(Date(2024, 1, day), 0), (Period{2, 2024})) << day;
        EXPECT_EQ(bookingMonth(Date(2024, 1, day), 31), (Period{1, 2024})) << day;
        EXPECT_EQ(bookingMonth(Date(2024, 1, day), 0), (Period{2, 2024})) << day;
    }
}

TEST(BookingMonth, MovesPastTheClosingDayAndPastTheYearEnd) {
    EXPECT_EQ(bookingMonth(Date(2024, 1, 20), 25), (Period{1, 2024}));
    EXPECT_EQ(bookingMonth(Date(2024, 1, 26), 25), (Period{2, 2024}));
    EXPECT_EQ(bookingMonth(Date(2023, 12, 20), 15), (Period{1, 2024}));
    EXPECT_EQ(bookingMonth(Date(2023, 12, 15), 15), (Period{12, 2023}));
}

}  // namespace
}  // namespace quvel::shell
