/*
 * Checks the eight-character stored form of a date, the refusal of impossible stored text, and day
 * steps and ordering across month and year ends.
 */
#include "platform/base/date.h"

#include <gtest/gtest.h>

namespace quvel {
namespace {

TEST(Date, StoredFormRoundTripsAndBlankIsEightSpaces) {
    EXPECT_EQ(Date(2007, 3, 5).toStored(), "20070305");
    EXPECT_EQ(Date::fromStored("20070305"), Date(2007, 3, 5));
    EXPECT_TRUE(Date::fromStored("        ")->isBlank());
    EXPECT_EQ(Date().toStored(), "        ");
}

TEST(Date, RejectsImpossibleStoredDates) {
    // In turn: 30 February, month 13 with a blank in the day, month 13, letters, and seven
    // characters.
    for (const char* text : {"20070230", "2007133 ", "20071301", "abcdefgh", "2007030"})
        EXPECT_FALSE(Date::fromStored(text).has_value()) << text;
    EXPECT_TRUE(Date::fromStored("20080229").has_value());
}

TEST(Date, DayArithmeticCrossesMonthAndYear) {
    EXPECT_EQ(Date(2006, 12, 31).addDays(1), Date(2007, 1, 1));
    EXPECT_EQ(Date(2008, 3, 1).addDays(-1), Date(2008, 2, 29));
    EXPECT_LT(Date(2007, 1, 31), Date(2007, 2, 1));
}

}  // namespace
}  // namespace quvel
