// The covers' dialog bia_sosach driven off screen as the user drives it: it opens with the
// caller's values and an empty title box, the type's title shows once the list is left and stays
// for a code outside the nine, typed types and accounts are upper-cased, OK gives back what was
// typed with btv set, and Esc cancels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "books/forms/cover_dialog_form.h"
#include "books/forms/cover_dialogs_qt.h"
#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"
#include "support/dialog_driver.h"
#include "support/scripted_prompter.h"

namespace quvel::books::forms {
namespace {

using testing::child;
using testing::leave;
using testing::retype;

void whenOpen(std::function<void(CoverDialogForm&)> act) {
    testing::whenDialogOpen<CoverDialogForm>(std::move(act));
}

BiaSosach opening() {
    BiaSosach values;
    values.th1 = "03";
    values.nm1 = "2024";
    values.loaibc1 = "SOQUY          ";
    values.sotk1 = "        ";
    values.sotk2 = "        ";
    return values;
}

struct CoverDialog : ::testing::Test {
    quvel::testing::ScriptedPrompter prompter;
    QtCoverDialogs dialogs{nullptr, prompter};
};

TEST_F(CoverDialog, ShowsTheTitleWhenTheListIsLeftAndOkGivesWhatWasTyped) {
    QString month, type, titleAtFirst, titleOfKept, titleOfTyped, titleOfOther;
    QStringList listed;
    whenOpen([&](CoverDialogForm& form) {
        month = child<QLineEdit>(form, "th1")->text();
        QComboBox* list = child<QComboBox>(form, "loaibc1");
        QLineEdit* title = child<QLineEdit>(form, "txtTieude");
        type = list->currentText();
        for (int i = 0; i < list->count(); ++i) listed << list->itemText(i);
        titleAtFirst = title->text();
        leave(list);
        titleOfKept = title->text();
        retype(list, "socai");  // typed lower case
        leave(list);
        titleOfTyped = title->text();
        retype(list, "B01");  // a code outside the nine keeps the title shown
        leave(list);
        titleOfOther = title->text();
        retype(list, "socai");

        retype(child<QLineEdit>(form, "th1"), "05");
        retype(child<QLineEdit>(form, "sotk1"), "111");
        retype(child<QLineEdit>(form, "sotk2"), "911ab");
        form.findChild<QPushButton*>("Command1")->click();
    });
    const BiaSosach chosen = dialogs.bia_sosach(opening());

    EXPECT_EQ(month, "03");
    EXPECT_EQ(type, "SOQUY");
    EXPECT_EQ(listed.join(","),
              "SOCAI,SOQUY,SOTIENGOI,SOCONGNO131,SOCONGNO331,BANGTONGHOPCN,"
              "SOVLSPHH,SO_NKC,BCTC");
    EXPECT_TRUE(titleAtFirst.isEmpty());
    EXPECT_EQ(titleOfKept, ui::screenText(text::Code::Vni, text::vni("SOÅ QUYÕ TIEÀN MAËT")));
    const QString ledger = ui::screenText(text::Code::Vni, text::vni("BÌA SOÅ CAÙI CHI TIEÁT"));
    EXPECT_EQ(titleOfTyped, ledger);
    EXPECT_EQ(titleOfOther, ledger);

    EXPECT_TRUE(chosen.btv);
    EXPECT_EQ(chosen.th1, "05");
    EXPECT_EQ(chosen.nm1, "2024");
    EXPECT_EQ(chosen.loaibc1, "SOCAI");
    EXPECT_EQ(chosen.sotk1, "111     ");
    EXPECT_EQ(chosen.sotk2, "911AB   ");
    EXPECT_TRUE(prompter.boxes().empty());
}

TEST_F(CoverDialog, EscCancels) {
    bool closed = false;
    whenOpen([&](CoverDialogForm& form) {
        QTest::keyClick(child<QLineEdit>(form, "th1"), Qt::Key_Escape);
        QCoreApplication::processEvents();
        closed = !form.isVisible();
        if (!closed) form.reject();
    });
    BiaSosach values = opening();
    values.btv = true;
    const BiaSosach answered = dialogs.bia_sosach(values);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(answered.btv);
    EXPECT_EQ(answered.nm1, "2024");
}

}  // namespace
}  // namespace quvel::books::forms
