// The bulk print's dialog in_chungtu driven off screen as the user drives it: it opens with the
// caller's values and an empty name box, the kind's name shows once the list is left (none for a
// code outside the seven), typed codes are upper-cased, the number boxes take four digits at
// most, OK gives back what was typed with btv set, and Esc cancels.
#include "books/forms/bulk_print_dialog_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "books/forms/bulk_print_dialogs_qt.h"
#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"
#include "support/dialog_driver.h"

namespace quvel::books::forms {
namespace {

using testing::child;
using testing::leave;
using testing::retype;

void whenOpen(std::function<void(BulkPrintDialogForm&)> act) {
    testing::whenDialogOpen<BulkPrintDialogForm>(std::move(act));
}

InChungtu opening() { return {"PC", "0004", "0012", false}; }

TEST(BulkPrintDialog, OpensWithTheValuesNamesTheKindWhenLeftAndOkGivesWhatWasTyped) {
    QtBulkPrintDialogs dialogs(nullptr);
    QString kindAtFirst, fromAtFirst, nameBefore, title;
    std::vector<QString> names;
    QStringList kinds;
    whenOpen([&](BulkPrintDialogForm& form) {
        title = form.windowTitle();
        QComboBox* kind = child<QComboBox>(form, "loaict1");
        for (int i = 0; i < kind->count(); ++i) kinds << kind->itemText(i);
        kindAtFirst = kind->currentText();
        fromAtFirst = child<QLineEdit>(form, "tuso1")->text();
        QLineEdit* name = child<QLineEdit>(form, "txtLoaict");
        nameBefore = name->text();
        for (const char* typed : {"pt", "bc", "pk", "xx", "bn"}) {
            retype(kind, typed);  // typed lower case
            leave(kind);
            names.push_back(name->text());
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
    const InChungtu chosen = dialogs.in_chungtu(opening());

    EXPECT_EQ(title, ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
    EXPECT_EQ(kinds, (QStringList{"PT", "PC", "BC", "BN", "BT", "MT", "PK"}));
    EXPECT_EQ(kindAtFirst, "PC");
    EXPECT_EQ(fromAtFirst, "0004");
    EXPECT_TRUE(nameBefore.isEmpty());
    auto shown = [](const char* windows1252) {
        return ui::screenText(text::Code::Vni, text::vni(windows1252));
    };
    EXPECT_EQ(names, (std::vector<QString>{shown("Phieáu thu"), shown("Baùo coù"),
                                           shown("Phieáu khaùc"), QString(), shown("Baùo nôï")}));
    EXPECT_TRUE(chosen.btv);
    EXPECT_EQ(chosen.loaict1, "BN");
    EXPECT_EQ(chosen.tuso1, "7   ");
    EXPECT_EQ(chosen.denso1, "1234");
}

TEST(BulkPrintDialog, EscCancelsAndTheWindowBoxKeepsBtv) {
    QtBulkPrintDialogs dialogs(nullptr);
    bool closed = false;
    whenOpen([&](BulkPrintDialogForm& form) {
        QTest::keyClick(child<QLineEdit>(form, "tuso1"), Qt::Key_Escape);
        QCoreApplication::processEvents();
        closed = !form.isVisible();
        if (!closed) form.reject();
    });
    InChungtu values = opening();
    values.btv = true;
    const InChungtu cancelled = dialogs.in_chungtu(values);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(cancelled.btv);
    EXPECT_EQ(cancelled.denso1, "0012");

    whenOpen([](BulkPrintDialogForm& form) { form.close(); });
    EXPECT_TRUE(dialogs.in_chungtu(values).btv);
}

}  // namespace
}  // namespace quvel::books::forms
