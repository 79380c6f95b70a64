/*
 * Runs voucher list programs through a shell host built from test doubles, then checks what each
 * run leaves in the frame, the key levels, the prompter and the month's tables. The fixture ties
 * one session, prompter, frame, registry and clock into a context, and the host is built on that
 * context. A program call returns only after its list window has closed, so a test that expects a
 * window first installs a callback that inspects and closes it.
 */
#include "vouchers/forms/voucher_program.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/ui_test_util.h"
#include "support/scripted_prompter.h"
#include "support/test_program_host.h"
#include "vouchers/list_kind.h"
#include "support/voucher_month.h"
#include "support/recording_frame.h"

namespace quvel::vouchers::forms {
namespace {

using data::VoucherKind;
using testing::ScriptedPrompter;
using testing::VoucherMonth;

using RecordingFrame = quvel::testing::RecordingFrame;

class VoucherProgramTest : public ::testing::Test {
  protected:
    VoucherProgramTest() {
        m_session.ddata1 = m_month.dataFolder();
        m_session._th = "03";
        m_session._nm = "2024";
        m_session.m_tenct = "Quvel";
    }

    // Members are initialised in declaration order: m_context takes the five objects it is built
    // from, and m_hosted takes m_context and m_keys, so both must stay below what they use.
    VoucherMonth m_month;
    shell::Session m_session;
    ScriptedPrompter m_prompter;
    RecordingFrame m_frame;
    shell::CommandRegistry m_registry;
    FixedClock m_clock{Date(2024, 3, 10)};
    shell::ShellContext m_context{m_session, m_prompter, m_frame, m_registry, m_clock};
    ui::KeyLevels m_keys;
    testing::TestProgramHost m_hosted{m_context, &m_keys};
    const shell::ProgramHost& host() const { return m_hosted.host; }
};

TEST_F(VoucherProgramTest, EveryKindsProgramIsRegisteredByName) {
    registerVoucherPrograms(m_hosted.host);
    for (const char* name : {"cn_phieuthu", "CN_PHIEUCHI", "cn_baoco", "cn_baono", "cn_banthieu",
                             "cn_muathieu", "cn_phieukhac"})
        EXPECT_TRUE(m_registry.contains(shell::CommandKind::Program, name)) << name;
}

TEST_F(VoucherProgramTest, TheRunDisablesTheMenuAndBacksUpTheMonthWhenTheListCloses) {
    m_month.addVoucher(VoucherKind::MT, "0001", "20240301", {{"uutien", "003"}});
    const int levels = m_keys.depth();
    // Zero makes the later EXPECT_GT fail if no window ever shows, since the callback is the one
    // place that raises it.
    int depthWhileOpen = 0;
    ui::testing::whenModalShows([&](QWidget* modal) {
        depthWhileOpen = m_keys.depth();
        EXPECT_EQ(modal->objectName(), "cn_muathieu");
        modal->close();
    });
    cn_muathieu(host());
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
    EXPECT_GT(depthWhileOpen, levels);
    EXPECT_EQ(m_keys.depth(), levels);
    // The backup keeps 003 while the live column is blank afterwards, so the copy has to be taken
    // before the field is cleared.
    const auto backup = m_month.dataFolder() / "BAK";
    EXPECT_EQ(m_month.column("CT", "uutien", backup), (std::vector<std::string>{"003"}));
    EXPECT_EQ(m_month.column("CT", "uutien"), (std::vector<std::string>{"   "}));
    ASSERT_FALSE(m_prompter.notes().empty());
    EXPECT_EQ(m_prompter.notes().back().mode, 400);
}

TEST_F(VoucherProgramTest, AMonthThatCannotOpenIsReportedAndTheMenuComesBack) {
    // With its line table gone the month cannot open. No modal callback is installed, because the
    // one expected sign is a message box naming CTCT.
    std::filesystem::remove(m_month.file("CTCT"));
    cn_phieuthu(host());
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_NE(m_prompter.boxes()[0].text.find("CTCT"), std::string::npos);
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
}

TEST_F(VoucherProgramTest, AMonthWithABadValueOpensTheListNamingTheRowAndField) {
    m_month.addVoucher(VoucherKind::PT, "0001");
    m_month.addLine(VoucherKind::PT, "0001", {{"tkno", "1111"}, {"tkco", "5111"}, {"stno", "100"}});
    m_month.plant("CT", 1, "ngay", "2026x2zz");
    std::string shown;
    ui::testing::whenModalShows([&](QWidget* modal) {
        shown = modal->objectName().toStdString();
        modal->close();
    });
    cn_phieuthu(host());
    EXPECT_EQ(shown, "CN_PHIEUTHU");  // the list opened
    ASSERT_FALSE(m_prompter.boxes().empty());
    const std::string& told = m_prompter.boxes()[0].text;
    // The message gives the field in capitals although it was planted as ngay, and counts rows
    // from 1.
    EXPECT_NE(told.find(m_month.file("CT").filename().string() + ", row 1, field NGAY"),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("2026x2zz"), std::string::npos) << told;
}

}  // namespace
}  // namespace quvel::vouchers::forms
