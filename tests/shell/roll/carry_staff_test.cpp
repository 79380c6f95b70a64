/*
 * Checks how employee rows (NV) pass from March to April 2027. The tests fill tables in a
 * temporary folder, call chuyensolieu_luong and read the next month back by manv. The source
 * month's pay lines (LG) decide whether sothanglv grows, without being copied themselves. An
 * employee already present in the next month is merged field by field; one that is missing there
 * is appended.
 */
#include "shell/roll/carry_staff.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/text/compare.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::shell {
namespace {

using data::Period;

const Period kSource{3, 2027};
const Period kTarget{4, 2027};

class StaffCarry : public ::testing::Test {
protected:
    void SetUp() override {
        testing::makeCompany(m_dir.path(), kSource);
        testing::makeEmptyMonth(m_dir.path(), kTarget);
    }
    Status carry() {
        return chuyensolieu_luong({m_dir.path(), m_dir.path(), kSource, kTarget}, m_prompter);
    }
    // Rows are keyed by employee code and then by upper-case field name; passing LG as family
    // looks at the pay lines instead.
    testing::RowsByKey employees(Period period, const char* family = "NV") {
        return testing::rowsByKey(data::periodFile(m_dir.path(), family, period));
    }

    testing::TempDir m_dir;
    testing::ScriptedPrompter m_prompter;
};

TEST_F(StaffCarry, MonthsWorkedGrowOnlyForPaidEmployees) {
    // The next month is still empty, so both employees are appended. NV02 has no pay line and
    // keeps its 4.
    testing::addRows(m_dir.path(), "NV", kSource,
                     {{{"manv", "NV01"}, {"sothanglv", "11"}}, {{"manv", "NV02"}, {"sothanglv", "4"}}});
    testing::addRows(m_dir.path(), "LG", kSource,
                     {{{"manv", "NV01"}, {"lcb", "100"}}, {{"manv", "NV01"}, {"lcb", "5"}}});
    ASSERT_TRUE(carry().isOk());
    auto next = employees(kTarget);
    EXPECT_EQ(next["NV01"]["SOTHANGLV"], "12");  // two pay lines still count once
    EXPECT_EQ(next["NV02"]["SOTHANGLV"], "4");
    EXPECT_TRUE(employees(kTarget, "LG").empty());  // pay lines are not carried
}

TEST_F(StaffCarry, IdentityAlwaysFollowsOtherFieldsFillOnlyBlanks) {
    testing::addRows(m_dir.path(), "NV", kSource,
                     {{{"manv", "NV01"}, {"honv", "Changed family"}, {"diachitk", "New address"},
                       {"diachitt", "Temp address"}, {"lcb", "900"}, {"ngayvlv", "20200101"},
                       {"httt", "CK"}}});
    // NV01 meets three cases: honv differs and is overwritten, diachitk differs and stays, and
    // diachitt, ngayvlv and httt are not given here, so they take the source values.
    testing::addRows(m_dir.path(), "NV", kTarget,
                     {{{"manv", "NV01"}, {"honv", "Old family"}, {"diachitk", "Next month address"},
                       {"lcb", "0"}},
                      {{"manv", "NV99"}, {"honv", "Only next month"}},
                      {{"manv", ""}, {"honv", "No code"}}});
    ASSERT_TRUE(carry().isOk());
    auto next = employees(kTarget);
    EXPECT_EQ(next["NV01"]["HONV"], "Changed family");
    EXPECT_EQ(next["NV01"]["DIACHITK"], "Next month address");
    EXPECT_EQ(next["NV01"]["DIACHITT"], "Temp address");
    EXPECT_EQ(next["NV01"]["LCB"], "900");  // 0 counts as blank
    EXPECT_EQ(next["NV01"]["NGAYVLV"], "20200101");
    EXPECT_EQ(next["NV01"]["HTTT"], "CK");
    EXPECT_EQ(next["NV99"]["HONV"], "Only next month");  // left alone
    EXPECT_EQ(next.count(""), 0u);  // blank codes are removed from the next month too
    ASSERT_EQ(m_prompter.progresses().size(), 1u);
    // NV99 is in the next month alone and is not visited, so the last name shown is NV01.
    EXPECT_EQ(m_prompter.progresses()[0]->messages.back(),
              testing::vniText("Chöông trình ñang chuyeån maõ nhaân vieân: ") + "NV01");
}

}  // namespace
}  // namespace quvel::shell
