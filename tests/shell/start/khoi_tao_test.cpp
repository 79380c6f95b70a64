/*
 * Runs the start-up step against settings tables written into a temporary program root and checks
 * the outcome it returns. A good table gives a session filled from the row; otherwise there is no
 * session, a reason is given, and tellUser says whether the user is to see it. Each test writes
 * its table before calling KhoiTao, since a new fixture has none.
 */
#include "shell/start/khoi_tao.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/field_builders.h"
#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/start/password.h"
#include "shell/start/start_fixture.h"

namespace quvel::shell {
namespace {

namespace fs = std::filesystem;
using testing::SettingsValues;
using testing::ShellFixture;

// The first figure is smaller than the second, so a mix-up of the two would show in the window
// sizes expected below.
constexpr ScreenCells kCells{40, 120};

class KhoiTaoTest : public ::testing::Test {
  protected:
    // A valid row to start from, which tests alter one field at a time. Blanks stand after the
    // company name, before the address and on both sides of the first password, so reading has to
    // trim either end.
    SettingsValues values() {
        SettingsValues v;
        v.tencongty = text::vni("Coâng ty Minh Hoïa   ");
        v.diachi = "  12 Le Loi";
        v.matkhau = "  stored-form  ";
        v.matkhau2 = "second";
        v.thang = "05";
        v.nam = "2007";
        v.ngaykhoaso = 25;
        return v;
    }
    ShellFixture fixture;
};

TEST_F(KhoiTaoTest, ReadsTheSettingsRowIntoTheSession) {
    testing::writeSettings(fixture.data(), values());
    const StartupOutcome outcome = KhoiTao(fixture.startupProgram(), kCells);
    // The session is read through a reference below, so it must exist; the reason is printed if it
    // does not.
    ASSERT_TRUE(outcome.session) << outcome.reason;
    const Session& s = *outcome.session;
    EXPECT_EQ(s.droot, fixture.root());
    EXPECT_EQ(s.ddata1, fixture.root() / "DDATA1");
    EXPECT_EQ(s.dcode, fixture.root() / "DCODE");
    EXPECT_EQ(s.dresource, fixture.root() / "DRESOURCE");
    EXPECT_EQ(s.dcode_giavon, fixture.root() / "DCODE_giavon");
    EXPECT_EQ(s.m_tencongty, text::vni("Coâng ty Minh Hoïa"));  // trailing blanks gone
    EXPECT_EQ(s.m_diachi, "12 Le Loi");
    EXPECT_EQ(s.m_matkhau, "stored-form");
    EXPECT_EQ(s.m_matkhau2, "second");
    EXPECT_EQ(s._th, "05");
    EXPECT_EQ(s._nm, "2007");
    EXPECT_EQ(s.m_ngaykhoaso, 25);
    // values() sets neither this title nor the colour and font below. The title is in the TCVN3
    // encoding while the company name is in VNI, so the two cannot be converted alike.
    EXPECT_EQ(s.m_tenct, text::tcvn3("PhÇn mÒm kÕ to¸n Visual Quvel 1.0"));
    EXPECT_EQ(s.m_browsecolor, "RGB(255,255,0)");
    EXPECT_EQ(s.m_font, "Vni-times");
    EXPECT_EQ(s.m_fntsize, 11);
    // A new session starts with no function running, otherwise the launch screen's exit button
    // would refuse to close it.
    EXPECT_FALSE(s.m_dachay1cn);
    // The caption is the title followed by the month and year of the row, here 05 and 2007.
    EXPECT_EQ(mainCaption(s),
              text::tcvn3("PhÇn mÒm kÕ to¸n Visual Quvel 1.0- Th¸ng ®ang lµm viÖc:05/2007"));
}

TEST_F(KhoiTaoTest, BrowseWindowsAreMeasuredInTheMainWindowsCells) {
    testing::writeSettings(fixture.data(), values());
    const StartupOutcome outcome = KhoiTao(fixture.startupProgram(), kCells);
    ASSERT_TRUE(outcome.session);
    const BrowseWindow& all = outcome.session->m_winbrw0;
    const BrowseWindow& lines = outcome.session->m_winbrw;
    // With kCells of 40 and 120 the first window ends at row 40 and column 141, which is 21 beyond
    // the second figure. The other starts at 1 and 4 and ends at 30 and 140: 10 under the first
    // figure and 20 over the second.
    EXPECT_EQ((std::vector{all.fromRow, all.fromColumn, all.toRow, all.toColumn}),
              (std::vector{0, 0, 40, 141}));
    EXPECT_EQ((std::vector{lines.fromRow, lines.fromColumn, lines.toRow, lines.toColumn}),
              (std::vector{1, 4, 30, 140}));
    EXPECT_EQ(all.font, "Vni-times");
    EXPECT_EQ(lines.fontSize, 11);
}

TEST_F(KhoiTaoTest, AOneDigitMonthGetsItsLeadingZero) {
    SettingsValues v = values();
    // The session's month has two digits whatever the row holds, so 5 becomes 05. Captions can
    // then show it as it is.
    v.thang = "5";
    testing::writeSettings(fixture.data(), v);
    const StartupOutcome outcome = KhoiTao(fixture.startupProgram(), kCells);
    ASSERT_TRUE(outcome.session);
    EXPECT_EQ(outcome.session->_th, "05");
}

TEST_F(KhoiTaoTest, FindsTheSettingsTableWhateverTheCaseOfItsName) {
    testing::writeSettings(fixture.data(), values());
    // writeSettings makes the file in capitals; on a file system that tells case apart, the
    // lower-case name is found just by a search that ignores case.
    fs::rename(fixture.data() / "BIENCHUNG.DBF", fixture.data() / "bienchung.dbf");
    EXPECT_TRUE(KhoiTao(fixture.startupProgram(), kCells).session);
}

TEST_F(KhoiTaoTest, WithoutASettingsTableStartUpEndsSilently) {
    const StartupOutcome outcome = KhoiTao(fixture.startupProgram(), kCells);
    EXPECT_FALSE(outcome.session);
    // A missing table is not shown to the user, unlike one that is there but cannot be read; the
    // reason still names the table.
    EXPECT_FALSE(outcome.tellUser);
    EXPECT_NE(outcome.reason.find("BienChung"), std::string::npos) << outcome.reason;
}

// A settings table whose password field has another type.
void writeOddSettings(const fs::path& folder, const table::FieldDef& password) {
    // Starts from the real layout and swaps the one field of the same name, so the wrong type is
    // the sole difference from a proper settings table. A name that matches no field would leave
    // the layout unchanged.
    table::RecordLayout layout = data::settingsLayout();
    for (auto& field : layout.fields)
        if (field.name == password.name) field = password;
    auto created = table::Table::create(folder / "BIENCHUNG.DBF", layout);
    ASSERT_TRUE(created);
    // One row is added so that start-up cannot fail for want of a row instead of for the field's
    // type.
    ASSERT_TRUE((*created)->append());
    // Closed before KhoiTao opens the same file, so that the row is written out.
    ASSERT_TRUE((*created)->close());
}

TEST_F(KhoiTaoTest, APasswordFieldThatIsNotTextEndsStartUpSilently) {
    for (const auto& field :
         {data::fields::number("matkhau", 10), data::fields::date("matkhau2")}) {
        // A fixture of its own for each field keeps the second table from meeting the first in one
        // folder.
        ShellFixture local;
        writeOddSettings(local.data(), field);
        const StartupOutcome outcome = KhoiTao(local.startupProgram(), kCells);
        EXPECT_FALSE(outcome.session) << field.name;
        EXPECT_FALSE(outcome.tellUser);
        // The reason must name the field at fault: matkhau as a number in the first round,
        // matkhau2 as a date in the second.
        EXPECT_NE(outcome.reason.find(field.name), std::string::npos) << outcome.reason;
    }
}

TEST_F(KhoiTaoTest, ASettingsTableThatCannotBeReadIsShown) {
    // The file exists under the right name but holds eleven bytes of text, so opening it as a
    // table fails. That case sets tellUser.
    std::ofstream(fixture.data() / "BIENCHUNG.DBF", std::ios::binary) << "not a table";
    const StartupOutcome outcome = KhoiTao(fixture.startupProgram(), kCells);
    EXPECT_FALSE(outcome.session);
    EXPECT_TRUE(outcome.tellUser);
    EXPECT_NE(outcome.reason.find("BIENCHUNG.DBF"), std::string::npos) << outcome.reason;
}

TEST_F(KhoiTaoTest, AnEmptyStoredPasswordReachesTheSessionEmpty) {
    SettingsValues v = values();
    // Five blanks trim to nothing. An empty password is no error at this stage: the session is
    // still made.
    v.matkhau = "     ";
    testing::writeSettings(fixture.data(), v);
    const StartupOutcome outcome = KhoiTao(fixture.startupProgram(), kCells);
    ASSERT_TRUE(outcome.session);
    EXPECT_TRUE(outcome.session->m_matkhau.empty());
}

}  // namespace
}  // namespace quvel::shell
