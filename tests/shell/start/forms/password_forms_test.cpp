/*
 * Works the two password dialogs the way a user does. ask() blocks until its dialog is closed, so
 * each test first hands whenModalShows the actions to perform once the dialog is up, then calls
 * ask() and checks what it returned. The change form also reports refusals through a prompter that
 * records its boxes.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/text/literal.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/ui_test_util.h"
#include "shell/start/forms/doi_mat_khau_form.h"
#include "shell/start/forms/mat_khau_form.h"
#include "support/scripted_prompter.h"

namespace quvel::shell::forms {
namespace {

using ui::testing::whenModalShows;

TEST(MatKhauForm, HandsOverTheMaskedEntryWhenEnterIsPressed) {
    MatKhauForm form;
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Mật khẩu vào chương trình"));
    EXPECT_EQ(form.entry()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.entry()->maxLength(), kPasswordEntryLength);
    EXPECT_EQ(form.acceptButton()->text(), QString::fromUtf8("&Chấp nhận"));

    // Has to be arranged before ask(), which does not return until the dialog has been answered.
    whenModalShows([&](QWidget*) {
        QTest::keyClicks(form.entry(), "quvel2007");
        QTest::keyClick(form.entry(), Qt::Key_Escape);  // does not close it
        QTest::keyClick(form.entry(), Qt::Key_Return);
    });
    // All nine characters come back, so Esc neither closed the form nor cleared what had been
    // typed before it.
    EXPECT_EQ(form.ask(), "quvel2007");

    // The same form object is asked a second time, so an entry left over from the first round
    // would show here. Accepting with nothing typed hands over an empty string.
    whenModalShows([&](QWidget*) {
        EXPECT_TRUE(form.entry()->text().isEmpty());  // empty again each time
        form.acceptButton()->click();
    });
    EXPECT_EQ(form.ask(), "");
}

class DoiMatKhauFormTest : public ::testing::Test {
  protected:
    void type(const char* old, const char* fresh, const char* confirmation) {
        form.oldEntry()->setText(QString::fromUtf8(old));
        form.newEntry()->setText(QString::fromUtf8(fresh));
        form.confirmationEntry()->setText(QString::fromUtf8(confirmation));
    }
    testing::ScriptedPrompter prompter;
    // Built from the prompter, which is therefore declared above it: members are constructed in
    // the order of declaration.
    DoiMatKhauForm form{prompter};
};

TEST_F(DoiMatKhauFormTest, OkStaysOpenOnARefusalAndClosesWithTheEntries) {
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Đổi mật khẩu"));
    std::vector<bool> openAfterRefusal;
    whenModalShows([&](QWidget*) {
        // Three tries in one showing: four characters are too few, then abcde is confirmed as abc,
        // and the third try passes both checks. The form checks the new password's length and its
        // confirmation, not whether the old one is right.
        type("old", "abcd", "abcd");
        form.buttons()->command1()->click();
        openAfterRefusal.push_back(form.isVisible());
        type("old", "abcde", "abc");
        QTest::keyClick(form.confirmationEntry(), Qt::Key_Return);  // presses OK
        openAfterRefusal.push_back(form.isVisible());
        type("oldpass", "abcde", "abcde");
        form.buttons()->command1()->click();
    });
    const auto entries = form.ask();
    // Collected while the form was up, because its visibility after a refusal can no longer be
    // seen once ask() has returned.
    EXPECT_EQ(openAfterRefusal, (std::vector<bool>{true, true}));
    ASSERT_EQ(prompter.boxes().size(), 2u);
    EXPECT_EQ(prompter.boxes()[0].text, text::vni("Maät khaåu phaûi coù ít nhaát 5 kyù töï"));
    EXPECT_EQ(prompter.boxes()[1].text, text::vni("Maät khaåu khoâng chính xaùc"));
    // Must hold before the entries are read through the pointer syntax below; a cancelled form
    // gives nothing to read.
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->oldPassword, "oldpass");
    EXPECT_EQ(entries->newPassword, "abcde");
    EXPECT_EQ(entries->confirmation, "abcde");
}

TEST_F(DoiMatKhauFormTest, EscCancels) {
    whenModalShows([&](QWidget*) {
        // These entries would be accepted by OK, so the empty result below can come just from Esc.
        type("oldpass", "abcde", "abcde");
        QTest::keyClick(form.newEntry(), Qt::Key_Escape);
    });
    EXPECT_FALSE(form.ask());
    EXPECT_TRUE(prompter.boxes().empty());
}

}  // namespace
}  // namespace quvel::shell::forms
