// The covers' dialog bia_sosach on the one form, asked through the program's dialog service and
// driven off screen as the user drives it: it opens with the caller's values and an empty title
// box, the type's title shows once the list is left and stays for a code outside the nine, typed
// types and accounts are upper-cased, OK gives back what was typed with btv set, and Esc cancels.
#include "books/book_cover_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "books/asked_dialog.h"
#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"

namespace quvel::books {
namespace {

using shell::forms::DialogForm;
using testing::child;
using testing::leave;
using testing::retype;

BiaSosach opening() {
    BiaSosach values;
    values.th1 = "03";
    values.nm1 = "2024";
    values.loaibc1 = "SOQUY          ";
    values.sotk1 = "        ";
    values.sotk2 = "        ";
    return values;
}

using CoverDialog = testing::AskedDialog;

TEST_F(CoverDialog, ShowsTheTitleWhenTheListIsLeftAndOkGivesWhatWasTyped) {
    QString name, month, type, titleAtFirst, titleOfKept, titleOfTyped, titleOfOther;
    QStringList listed, shownLabels;
    testing::whenFormOpen([&](DialogForm& form) {
        name = form.objectName();
        for (const QLabel* label : form.findChildren<QLabel*>()) shownLabels << label->text();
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
    const BiaSosach chosen = dialogs.ask(opening());

    EXPECT_EQ(name, "bia_sosach");
    const auto vniShown = [](const char* bytes) {
        return ui::screenText(text::Code::Vni, text::vni(bytes));
    };
    const auto tcvn3Shown = [](const char* bytes) {
        return ui::screenText(text::Code::Tcvn3, text::tcvn3(bytes));
    };
    EXPECT_EQ(shownLabels, (QStringList{tcvn3Shown("Th¸ng:"), tcvn3Shown("N¨m:"),
                                        vniShown("Bìa baùo caùo"), vniShown("Töø taøi khoaûn:"),
                                        vniShown("Ñeán taøi khoaûn:")}));
    EXPECT_EQ(month, "03");
    EXPECT_EQ(type, "SOQUY");
    EXPECT_EQ(listed.join(","),
              "SOCAI,SOQUY,SOTIENGOI,SOCONGNO131,SOCONGNO331,BANGTONGHOPCN,"
              "SOVLSPHH,SO_NKC,BCTC");
    EXPECT_TRUE(titleAtFirst.isEmpty());
    EXPECT_EQ(titleOfKept, vniShown("SOÅ QUYÕ TIEÀN MAËT"));
    const QString ledger = vniShown("BÌA SOÅ CAÙI CHI TIEÁT");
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
    EXPECT_EQ(testing::escapedFrom(dialogs, opening(), "th1").nm1, "2024");
}

}  // namespace
}  // namespace quvel::books
