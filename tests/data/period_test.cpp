/*
 * Checks how a month and year become a checked period, the texts and file names built from it, and
 * the steps to the months beside it. Numbers go through makePeriod and settings texts through
 * parsePeriod, and both report a bad value as a failed result. The later tests cover the list of
 * table families kept per month and the search for a month's file on disk.
 */
#include "data/period.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quvel::data {
namespace {

TEST(PeriodTest, MakesTheNamesOfAMonth) {
    auto period = makePeriod(5, 2007);
    ASSERT_TRUE(period.isOk()) << period.message();
    EXPECT_EQ(monthText(*period), "05");
    EXPECT_EQ(yearText(*period), "2007");
    EXPECT_EQ(periodStem("CT", *period), "CT052007");
    EXPECT_EQ(periodStem("CTCT", Period{12, 2026}), "CTCT122026");
}

TEST(PeriodTest, RefusesMonthsAndYearsOutOfRange) {
    struct Case { int month; int year; };
    // The bad values sit just outside the limits, and the two calls after the loop take the limits
    // themselves: 1/1900 and 12/9999.
    for (auto c : {Case{0, 2007}, Case{13, 2007}, Case{-1, 2007}, Case{5, 1899}, Case{5, 10000}}) {
        auto period = makePeriod(c.month, c.year);
        EXPECT_FALSE(period.isOk()) << c.month << "/" << c.year;
        EXPECT_FALSE(period.message().empty());
    }
    EXPECT_TRUE(makePeriod(1, 1900).isOk());
    EXPECT_TRUE(makePeriod(12, 9999).isOk());
}

TEST(PeriodTest, ParsesTheSettingsTexts) {
    auto period = parsePeriod("05", "2007");
    ASSERT_TRUE(period.isOk());
    EXPECT_EQ(*period, (Period{5, 2007}));
    EXPECT_EQ(*parsePeriod(" 5", "2007 "), (Period{5, 2007}));
    for (auto [month, year] : {std::pair{"", "2007"}, {"5a", "2007"}, {"13", "2007"}, {"05", ""},
                               {"05", "20O7"}, {"-1", "2007"}, {"05", "12345"}})
        EXPECT_FALSE(parsePeriod(month, year).isOk()) << month << "/" << year;
}

TEST(PeriodTest, StepsOverTheTurnOfTheYear) {
    EXPECT_EQ(nextPeriod({12, 2007}), (Period{1, 2008}));
    EXPECT_EQ(nextPeriod({5, 2007}), (Period{6, 2007}));
    EXPECT_EQ(previousPeriod({1, 2008}), (Period{12, 2007}));
    EXPECT_EQ(previousPeriod({6, 2007}), (Period{5, 2007}));
    EXPECT_EQ(periodStem("TK", nextPeriod({12, 2025})), "TK012026");
    // nextPeriod hands back a period even past the last year, so a caller near the limit must test
    // the result with isValidPeriod.
    EXPECT_FALSE(isValidPeriod(nextPeriod({12, 9999})));
}

TEST(PeriodTest, OrdersByYearThenMonth) {
    EXPECT_LT((Period{12, 2007}), (Period{1, 2008}));
    EXPECT_LT((Period{1, 2008}), (Period{2, 2008}));
    EXPECT_GT((Period{1, 2009}), (Period{12, 2008}));
}

TEST(PeriodTest, ListsTheSeventeenFamiliesInCopyOrder) {
    const std::vector<std::string> expected = {"CT",   "CTCT", "TK",   "KHDM", "HDDV", "HDDR",
                                               "KHTS", "GIAM", "NV",   "LG",   "NLDM", "NLNK",
                                               "NLXK", "HHNK", "HHXK", "NKCT", "XKCT"};
    EXPECT_EQ(monthFamilies(), expected);
    int kept = 0;
    // Each true adds 1, so the sum is the number of families that keep their rows.
    for (const auto& family : monthFamilies()) kept += keepsRowsInNewMonth(family);
    EXPECT_EQ(kept, 5);
    EXPECT_TRUE(keepsRowsInNewMonth("khdm"));
    EXPECT_FALSE(keepsRowsInNewMonth("CTCT"));
}

TEST(PeriodTest, FindsAnExistingFileWithoutRegardToCase) {
    testing::TempDir dir;
    std::ofstream(dir / "ct052007.dbf") << "x";
    EXPECT_EQ(periodFile(dir.path(), "CT", {5, 2007}), dir / "ct052007.dbf");
    // With no such file on disk, the answer is the upper-case name, even for a family given in
    // small letters.
    EXPECT_EQ(periodFile(dir.path(), "ctct", {5, 2007}), dir / "CTCT052007.DBF");
}

}  // namespace
}  // namespace quvel::data
