// The level dialog khoang_cap on the one dialog form, off screen: its caption, labels and switches as
// the caller filled them, the word beside each switch once it is left or changed, OK giving the
// choice back with btv, Esc cancelling; and the month's trial balance keeping what the form gave.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ledger/khoang_cap.h"
#include "platform/text/literal.h"
#include "shell/dialogs/forms/dialog_form.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "shell/reports/range_settings.h"
#include "statements/bang_cdps.h"
#include "statements/trial_balance_fixture.h"
#include "support/dialog_driver.h"
#include "support/voucher_month.h"

namespace quvel::ledger {
namespace {

using shell::forms::DialogForm;

// Queue the act before calling ask or the report: those return only once the form has closed, so
// the act runs while they wait and has to end by closing the form.
void whenOpen(std::function<void(DialogForm&)> act) {
    testing::whenDialogOpen<DialogForm>(std::move(act));
}

// A missing switch is recorded as a failure but does not stop the act, so null can come back. Only
// choice() tests for it; the direct uses rely on the switch being there.
QComboBox* list(QWidget& dialog, const char* name) {
    auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(name));
    EXPECT_NE(combo, nullptr) << name;
    return combo;
}

// A missing box fails the test and then reads as "", which lets the rest of the act run on to the
// click that closes the form.
std::string shownWord(QWidget& dialog, const char* box) {
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(box));
    EXPECT_NE(edit, nullptr) << box;
    return edit ? edit->text().toStdString() : std::string();
}

std::string choice(QWidget& dialog, const char* name) {
    QComboBox* combo = list(dialog, name);
    return combo ? combo->currentText().toStdString() : std::string();
}

// Leaves the switch with Tab, as the user moves on.
void leave(QWidget& dialog, const char* name) { testing::leave(list(dialog, name)); }

// Takes the labels found at any depth of the form, so the test looks for its two captions among
// them and claims nothing about order or number.
std::vector<std::string> labels(QWidget& dialog) {
    std::vector<std::string> texts;
    for (auto* label : dialog.findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    return texts;
}

// The members are built in the order written, so the session, prompter and lists exist before the
// dialog service that is constructed from them.
class KhoangCapForm : public ::testing::Test {
  protected:
    shell::Session session;
    quvel::testing::ScriptedPrompter prompter;
    shell::LookupLists lists;
    shell::forms::QtDialogService dialogs{nullptr, session, prompter, lists};
};

// Starts from K and C and ends with C and K, so both switches are shown to travel into the form
// and back out of it.
TEST_F(KhoangCapForm, ShowsTheWordBesideEachSwitchAndGivesTheChoiceBackOnOk) {
    whenOpen([](DialogForm& form) {
        EXPECT_EQ(form.objectName().toStdString(), "khoang_cap");
        EXPECT_EQ(form.windowTitle().toStdString(), "Chọn thông số");
        const auto texts = labels(form);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Tất cả tài khoản mẹ:"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Tất cả tài khoản con:"), texts.end());
        EXPECT_EQ(choice(form, "cap1"), "K");
        EXPECT_EQ(choice(form, "cap2"), "C");
        EXPECT_EQ(list(form, "cap1")->count(), 2);
        leave(form, "cap1");
        EXPECT_EQ(shownWord(form, "txtCap1"), "Không");
        leave(form, "cap2");
        EXPECT_EQ(shownWord(form, "txtCap2"), "Có");
        // Picking another entry changes the word at once, with no Tab in between; the first two
        // words above needed the switch to be left.
        list(form, "cap1")->setCurrentIndex(list(form, "cap1")->findText("C"));
        EXPECT_EQ(shownWord(form, "txtCap1"), "Có");
        list(form, "cap2")->setCurrentIndex(list(form, "cap2")->findText("K"));
        EXPECT_EQ(shownWord(form, "txtCap2"), "Không");
        form.findChild<QPushButton*>("Command1")->click();
    });
    // btv goes in false, so finding it true afterwards shows that OK set it.
    const KhoangCap chosen = dialogs.ask(KhoangCap{"K", "C", false});
    EXPECT_TRUE(chosen.btv);
    EXPECT_EQ(chosen.cap1, "C");
    EXPECT_EQ(chosen.cap2, "K");
}

TEST_F(KhoangCapForm, EscCancels) {
    whenOpen([](DialogForm& form) {
        // A switch is changed first, so Esc is tried on a form with a pending choice; what becomes
        // of that choice is not checked, only btv.
        list(form, "cap1")->setCurrentIndex(list(form, "cap1")->findText("K"));
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    const KhoangCap chosen = dialogs.ask(KhoangCap{"C", "C", true});  // Esc says Cancel
    EXPECT_FALSE(chosen.btv);
}

// A blank switch is not one of the two entries, so the list shows nothing. Leaving it puts "Không"
// beside it, yet OK still hands back a blank: the word shown does not mean that K was stored.
TEST_F(KhoangCapForm, AKeptSwitchOutsideTheListStillShows) {
    whenOpen([](DialogForm& form) {
        EXPECT_EQ(choice(form, "cap1"), "");
        leave(form, "cap1");
        EXPECT_EQ(shownWord(form, "txtCap1"), "Không");
        form.findChild<QPushButton*>("Command1")->click();
    });
    const KhoangCap chosen = dialogs.ask(KhoangCap{" ", "C", false});
    EXPECT_TRUE(chosen.btv);
    EXPECT_TRUE(hasBlankSwitch(chosen));
}

TEST(KhoangCapThroughTheTrialBalance, TheMonthKeepsWhatTheFormGave) {
    quvel::testing::VoucherMonth month;
    shell::Session session;
    shell::setFolders(session, month.dataFolder().parent_path());
    session.drepo = quvel::testing::sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "03";
    session._nm = "2024";
    quvel::testing::ProgramSet set(session);
    // Both settings start as K, so the C read back for tkcap2 at the end can only come from the
    // form.
    ASSERT_TRUE(shell::writeSettings(month.dataFolder(),
                                     {{"tkcap1", std::string("K")}, {"tkcap2", std::string("K")}}));
    const shell::LookupLists lists;
    shell::forms::QtDialogService dialogs(nullptr, set.session, set.prompter, lists);
    whenOpen([](DialogForm& form) {
        EXPECT_EQ(choice(form, "cap1"), "K");
        // Only cap2 is changed; cap1 is left as the form was filled, to show that an untouched
        // switch is kept as well.
        list(form, "cap2")->setCurrentIndex(list(form, "cap2")->findText("C"));
        form.findChild<QPushButton*>("Command1")->click();
    });
    ASSERT_TRUE(statements::bang_cdps(set.context, set.reports, dialogs));
    EXPECT_EQ(set.setting("tkcap1"), "K");
    EXPECT_EQ(set.setting("tkcap2"), "C");
}

}  // namespace
}  // namespace quvel::ledger
