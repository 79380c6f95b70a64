// The period of the month-range reports: the month steps over the year's end, the range asked
// by months (refusals, the settings kept or left, the month without data, a month 13) and by
// dates mapped with the closing day.
#include "ledger/range_period.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/reports/khoang_thang.h"
#include "support/scripted_dialog_service.h"

namespace quvel::ledger {
namespace {

namespace fs = std::filesystem;
using data::Period;

// Builds the script for an OK press: it fills the four month and year texts and sets btv. The
// texts go in unchecked, so a test can hand over blanks or a month 13. The closure copies the
// pointers and not the characters, which is enough here because the callers pass string literals.
std::function<void(shell::KhoangThang&)> monthsOk(const char* th1, const char* nm1, const char* th2,
                                                  const char* nm2) {
    return [=](shell::KhoangThang& v) {
        v.th1 = th1;
        v.nm1 = nm1;
        v.th2 = th2;
        v.nm2 = nm2;
        v.btv = true;
    };
}

// Works on a company whose closing day is 25 and whose months run from November 2023 to February
// 2024. The scripted prompter records the message boxes and the scripted dialogs stand for the
// user's answers.
class RangePeriodTest : public ::testing::Test {
  protected:
    RangePeriodTest() {
        quvel::testing::makeCompany(data(), {1, 2024}, 25);
        // With the January made above, these give four months in a row across the year's end.
        // March 2024 is left without tables for the refusals.
        for (Period month : {Period{11, 2023}, Period{12, 2023}, Period{2, 2024}})
            quvel::testing::makeEmptyMonth(data(), month);
        // The starting range lies outside the company's months, so a test can tell a setting left
        // alone from one written by the run.
        EXPECT_TRUE(shell::writeSettings(
            data(), {{"tuthang", std::string("05/2023")}, {"denthang", std::string("06/2023")}}));
    }
    fs::path data() const { return m_dir / "DDATA1"; }
    // Trims the right end alone. Blanks in front stay, which the blank month test needs to see "
    // /2024".
    std::string setting(const char* field) const {
        auto value = shell::readSettingText(data(), field);
        EXPECT_TRUE(value) << value.message();
        return value ? text::trimRight(*value) : std::string();
    }
    // A failed call and a refused range are different things: the failure is reported here with
    // its message, while a refusal comes back as a good answer with btv false.
    RangeAnswer askMonths() {
        auto answer = askMonthRange(data(), prompter, dialogs);
        EXPECT_TRUE(answer) << answer.message();
        return answer ? *answer : RangeAnswer{};
    }
    RangeAnswer askDates() {
        auto answer = askDateRange(data(), prompter, dialogs);
        EXPECT_TRUE(answer) << answer.message();
        return answer ? *answer : RangeAnswer{};
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : prompter.boxes()) texts.push_back(box.text);
        return texts;
    }

    quvel::testing::TempDir m_dir;
    quvel::testing::ScriptedPrompter prompter;
    // Members are built in the order declared. The session reads m_dir through data(), and the
    // dialogs take the session, so this order has to stay.
    shell::Session session = [this] {
        shell::Session over;
        over.ddata1 = data();
        return over;
    }();
    quvel::testing::ScriptedDialogService dialogs{session};
};

// Both ends are included, so a range from a month to itself gives one month. An inverted range
// gives an empty list instead of running on.
TEST(MonthsOf, StepOverTheYearsEnd) {
    EXPECT_EQ(monthsOf({11, 2023}, {2, 2024}),
              (std::vector<Period>{{11, 2023}, {12, 2023}, {1, 2024}, {2, 2024}}));
    EXPECT_EQ(monthsOf({3, 2024}, {3, 2024}), (std::vector<Period>{{3, 2024}}));
    EXPECT_TRUE(monthsOf({3, 2024}, {2, 2024}).empty());
}

TEST_F(RangePeriodTest, NovemberToFebruaryWalksFourMonthsAndKeepsTheRange) {
    dialogs.always<shell::KhoangThang>(monthsOk("11", "2023", "02", "2024"));
    const RangeAnswer answer = askMonths();
    EXPECT_TRUE(answer.btv);
    EXPECT_EQ(answer.period.months(),
              (std::vector<Period>{{11, 2023}, {12, 2023}, {1, 2024}, {2, 2024}}));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(setting("tuthang"), "11/2023");
    EXPECT_EQ(setting("denthang"), "02/2024");
    // The recorded form is the one the dialog opened with, before the script filled it. It shows
    // 05 and 2023 from the settings "05/2023" and "06/2023", and btv still false.
    ASSERT_EQ(dialogs.openedAs<shell::KhoangThang>().size(), 1u);
    EXPECT_EQ(dialogs.openedAs<shell::KhoangThang>()[0].th1, "05");  // the last range kept
    EXPECT_EQ(dialogs.openedAs<shell::KhoangThang>()[0].nm2, "2023");
    EXPECT_FALSE(dialogs.openedAs<shell::KhoangThang>()[0].btv);
}

// The year is the same at both ends, so the month alone makes the range inverted. The check comes
// before the settings are written, and both keep their old values.
TEST_F(RangePeriodTest, AnInvertedRangeIsRefusedAndTheSettingsStayAsTheyWere) {
    dialogs.always<shell::KhoangThang>(monthsOk("02", "2024", "01", "2024"));
    EXPECT_FALSE(askMonths().btv);
    EXPECT_EQ(boxes(), std::vector<std::string>{text::vni("Thaùng khoâng hôïp leä! ")});
    EXPECT_EQ(setting("tuthang"), "05/2023");
    EXPECT_EQ(setting("denthang"), "06/2023");
}

TEST_F(RangePeriodTest, CancelEndsQuietly) {
    EXPECT_FALSE(askMonths().btv);  // the untouched dialog gives btv false back
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(setting("tuthang"), "05/2023");
}

// Unlike the inverted range, a blank month is written to the settings before the run ends, and no
// box is shown.
TEST_F(RangePeriodTest, ABlankFieldEndsQuietlyWithTheBlankRangeKept) {
    dialogs.always<shell::KhoangThang>(monthsOk("11", "2023", "  ", "2024"));
    EXPECT_FALSE(askMonths().btv);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(setting("denthang"), "  /2024");
}

TEST_F(RangePeriodTest, TheFirstMonthWithoutItsTablesIsNamedWithTheMissingTable) {
    // Each core table of December missing in turn (the others put back): the message keeps its
    // text and names the missing table after it.
    for (const char* family : {"TK", "KHDM", "CT", "CTCT", "HDDV", "HDDR"}) {
        // Only December's file of this family is moved aside, so the message must name exactly
        // that file.
        const fs::path file = data::periodFile(data(), family, {12, 2023});
        const fs::path aside = data() / "aside.DBF";
        fs::rename(file, aside);
        // The boxes add up over the runs, so the prompter is emptied before the next family.
        prompter = {};
        // The range also reaches March 2024, which has no tables either. One box about December
        // shows that the months are checked in order and the first one lacking a table ends the
        // check.
        dialogs.always<shell::KhoangThang>(monthsOk("11", "2023", "03", "2024"));
        EXPECT_FALSE(askMonths().btv) << family;
        EXPECT_EQ(boxes(),
                  std::vector<std::string>{
                      text::vni("Thaùng 12 naêm 2023 khoâng coù soá lieäu (thieáu baûng ") +
                      file.filename().string() + ")"})
            << family;
        // Put back before the next round, or two tables would be missing. The checks above are
        // EXPECT and not ASSERT, so a failed one still reaches this line.
        fs::rename(aside, file);
    }
}

// Our rule: an end that names no month is refused before any file is named.
TEST_F(RangePeriodTest, AMonth13GetsTheNoDataMessage) {
    // 13 comes after 11 in the same year, so the range is not inverted and the month itself is
    // what gets refused. The message carries no table name.
    dialogs.always<shell::KhoangThang>(monthsOk("11", "2023", "13", "2023"));
    EXPECT_FALSE(askMonths().btv);
    EXPECT_EQ(boxes(),
              std::vector<std::string>{text::vni("Thaùng 13 naêm 2023 khoâng coù soá lieäu")});
    prompter = {};
    // The same rule at the first end: month 00 is refused and shown with its two digits.
    dialogs.always<shell::KhoangThang>(monthsOk("00", "2024", "01", "2024"));
    EXPECT_FALSE(askMonths().btv);
    EXPECT_EQ(boxes(),
              std::vector<std::string>{text::vni("Thaùng 00 naêm 2024 khoâng coù soá lieäu")});
}

// A day after the closing day 25 belongs to the next month: 26 January 2024 gives February, while
// 25 February stays in February. December is the exception, since 26 and 31 December 2023 both
// stay in December and do not move to January.
TEST_F(RangePeriodTest, DatesMapToMonthsByTheClosingDay) {
    struct DateCase {
        Date from, to;
        Period first, last;
    };
    const DateCase cases[] = {
        {Date(2024, 1, 26), Date(2024, 2, 25), {2, 2024}, {2, 2024}},
        {Date(2023, 12, 26), Date(2024, 1, 25), {12, 2023}, {1, 2024}},  // December stays
        {Date(2023, 11, 25), Date(2023, 12, 31), {11, 2023}, {12, 2023}},
    };
    for (const DateCase& c : cases) {
        // The script holds the case by reference. That works because it runs inside askDates of
        // the same round and is replaced in the next one.
        dialogs.always<shell::KhoangNgay>([&](shell::KhoangNgay& v) {
            v.ngay1 = c.from;
            v.ngay2 = c.to;
            v.btv = true;
        });
        const RangeAnswer answer = askDates();
        EXPECT_TRUE(answer.btv) << c.from.toStored();
        EXPECT_EQ(answer.period.first, c.first) << c.from.toStored();
        EXPECT_EQ(answer.period.last, c.last) << c.to.toStored();
    }
    // The setting holds the date as entered in the last case, not the month it was mapped to.
    auto kept = shell::readSettingDate(data(), "tungay");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, Date(2023, 11, 25));
}

TEST_F(RangePeriodTest, InvertedOrBlankDatesEndTheRun) {
    dialogs.always<shell::KhoangNgay>([](shell::KhoangNgay& v) {
        v.ngay1 = Date(2024, 2, 10);
        v.ngay2 = Date(2024, 2, 9);
        v.btv = true;
    });
    EXPECT_FALSE(askDates().btv);
    EXPECT_EQ(boxes(), std::vector<std::string>{text::vni("Ngaøy khoâng hôïp leä! ")});
    // The inverted dates were refused before being written, so the setting is still blank as in a
    // new company.
    auto kept = shell::readSettingDate(data(), "tungay");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->isBlank());

    prompter = {};
    // A blank first date ends the run without a box, but the dates are written first, as with the
    // blank month.
    dialogs.always<shell::KhoangNgay>([](shell::KhoangNgay& v) {
        v.ngay1 = Date();
        v.ngay2 = Date(2024, 2, 9);
        v.btv = true;
    });
    EXPECT_FALSE(askDates().btv);
    EXPECT_TRUE(boxes().empty());
    kept = shell::readSettingDate(data(), "denngay");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, Date(2024, 2, 9));  // kept, then refused
}

TEST_F(RangePeriodTest, ADateRangeReachingAMonthWithoutTablesIsRefused) {
    dialogs.always<shell::KhoangNgay>([](shell::KhoangNgay& v) {
        // 26 February is past the closing day, so the range runs from February to March. With 25
        // February it would have stayed within February.
        v.ngay1 = Date(2024, 2, 1);
        v.ngay2 = Date(2024, 2, 26);  // March 2024 has no tables
        v.btv = true;
    });
    EXPECT_FALSE(askDates().btv);
    EXPECT_EQ(boxes(),
              std::vector<std::string>{text::vni(
                  "Thaùng 03 naêm 2024 khoâng coù soá lieäu (thieáu baûng TK032024.DBF)")});
}

}  // namespace
}  // namespace quvel::ledger
