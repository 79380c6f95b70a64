// The bulk print's dialog in_chungtu on the one form, asked through the program's dialog service
// and driven off screen as the user drives it: it opens with the caller's values and an empty
// name box, the kind's name shows once the list is left (none for a code outside the seven),
// typed codes are upper-cased, the number boxes take four digits at most, OK gives back what was
// typed with btv set, Esc cancels and the window box keeps btv.
#include "books/bulk_print_dialog.h"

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

InChungtu opening() { return {"PC", "0004", "0012", false}; }

QString shown(const char* windows1252) {
    return ui::screenText(text::Code::Vni, text::vni(windows1252));
}

using BulkPrintDialog = testing::AskedDialog;

TEST_F(BulkPrintDialog, OpensWithTheValuesNamesTheKindWhenLeftAndOkGivesWhatWasTyped) {
    QString name, kindAtFirst, fromAtFirst, nameBefore, title;
    std::vector<QString> names;
    QStringList kinds, shownLabels;
    testing::whenFormOpen([&](DialogForm& form) {
        name = form.objectName();
        title = form.windowTitle();
        for (const QLabel* label : form.findChildren<QLabel*>()) shownLabels << label->text();
        QComboBox* kind = child<QComboBox>(form, "loaict1");
        for (int i = 0; i < kind->count(); ++i) kinds << kind->itemText(i);
        kindAtFirst = kind->currentText();
        fromAtFirst = child<QLineEdit>(form, "tuso1")->text();
        QLineEdit* box = child<QLineEdit>(form, "txtLoaict");
        nameBefore = box->text();
        for (const char* typed : {"pt", "bc", "pk", "xx", "bn"}) {
            retype(kind, typed);  // typed lower case
            leave(kind);
            names.push_back(box->text());
        }
        QLineEdit* to = child<QLineEdit>(form, "denso1");
        to->setFocus();
        to->selectAll();
        QTest::keyClicks(to, "12345");  // the fifth digit does not fit
        QLineEdit* from = child<QLineEdit>(form, "tuso1");
        from->setFocus();
        from->selectAll();
        QTest::keyClicks(from, "7a");  // digits only
        form.findChild<QPushButton*>("Command1")->click();
    });
    const InChungtu chosen = dialogs.ask(opening());

    EXPECT_EQ(name, "in_chungtu");
    EXPECT_EQ(title, ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
    EXPECT_EQ(shownLabels,
              (QStringList{shown("Chöùng töø:"), shown("Töø soá:"), shown("Ñeán soá:")}));
    EXPECT_EQ(kinds, (QStringList{"PT", "PC", "BC", "BN", "BT", "MT", "PK"}));
    EXPECT_EQ(kindAtFirst, "PC");
    EXPECT_EQ(fromAtFirst, "0004");
    EXPECT_TRUE(nameBefore.isEmpty());
    EXPECT_EQ(names, (std::vector<QString>{shown("Phieáu thu"), shown("Baùo coù"),
                                           shown("Phieáu khaùc"), QString(), shown("Baùo nôï")}));
    EXPECT_TRUE(chosen.btv);
    EXPECT_EQ(chosen.loaict1, "BN");
    EXPECT_EQ(chosen.tuso1, "7   ");
    EXPECT_EQ(chosen.denso1, "1234");
}

TEST_F(BulkPrintDialog, EscCancelsAndTheWindowBoxKeepsBtv) {
    EXPECT_EQ(testing::escapedFrom(dialogs, opening(), "tuso1").denso1, "0012");

    InChungtu values = opening();
    values.btv = true;
    testing::whenFormOpen([](DialogForm& form) { form.close(); });
    EXPECT_TRUE(dialogs.ask(values).btv);
}

}  // namespace
}  // namespace quvel::books
