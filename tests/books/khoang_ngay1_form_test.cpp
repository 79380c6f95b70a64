// The voucher register's dialog khoang_ngay1 on the one form, asked through the program's dialog
// service and driven off screen as the user drives it: it opens with the caller's values and
// empty word boxes, a switch's word ("Coù"/"Khoâng") shows once its list is left, typed switches
// are upper-cased, OK gives back what was typed with btv set, and Esc cancels.
#include "books/khoang_ngay1.h"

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

// Puts an expected VNI literal through the conversion to screen text, so it can be compared with
// what a label or box shows.
QString vniShown(const char* windows1252) {
    return ui::screenText(text::Code::Vni, text::vni(windows1252));
}

QStringList labels(QWidget& form) {
    QStringList texts;
    for (const QLabel* label : form.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

// The two lists run in the same order: the word for kSwitches[i] appears in kWords[i], and the
// expected words below rely on that pairing.
const char* const kSwitches[] = {"pt1", "pc1", "bc1", "bn1", "bt1", "mt1", "pk1"};
const char* const kWords[] = {"txtPt", "txtPc", "txtBc", "txtBn", "txtBt", "txtMt", "txtPk"};

// bt1 is neither "C" nor "K", so the tests also cover a switch that was left blank.
KhoangNgay1 opening() {
    KhoangNgay1 values;
    values.ngay1 = Date(2024, 3, 1);
    values.ngay2 = Date(2024, 3, 25);
    values.pt1 = "C";
    values.pc1 = "K";
    values.bc1 = "C";
    values.bn1 = "K";
    values.bt1 = " ";
    values.mt1 = "C";
    values.pk1 = "K";
    return values;
}

using RegisterDialog = testing::AskedDialog;

TEST_F(RegisterDialog, OpensWithTheValuesShowsEachWordWhenLeftAndOkGivesWhatWasTyped) {
    std::vector<QString> shownAtFirst, wordsBefore, wordsAfter;
    QString first, name;
    QStringList shownLabels;
    // The handler must be registered before ask, which runs it while the form is open. The click
    // on Command1 ends the dialog, so the captured locals are filled by the time ask returns.
    testing::whenFormOpen([&](DialogForm& form) {
        name = form.objectName();
        shownLabels = labels(form);
        first = child<QLineEdit>(form, "ngay1")->text();
        for (const char* name : kSwitches)
            shownAtFirst.push_back(child<QComboBox>(form, name)->currentText());
        // The word boxes are read before any list is left, and again after each one has been left,
        // to show that leaving is what fills them.
        for (const char* name : kWords) wordsBefore.push_back(child<QLineEdit>(form, name)->text());
        for (const char* name : kSwitches) leave(child<QComboBox>(form, name));
        for (const char* name : kWords) wordsAfter.push_back(child<QLineEdit>(form, name)->text());

        QLineEdit* to = child<QLineEdit>(form, "ngay2");
        to->setFocus();
        to->selectAll();
        // Only the digits are typed: 20032024 becomes 20/03/2024 and comes back as Date(2024, 3,
        // 20).
        QTest::keyClicks(to, "20032024");
        QComboBox* pc = child<QComboBox>(form, "pc1");
        pc->setFocus();
        pc->lineEdit()->selectAll();
        QTest::keyClicks(pc, "c");  // typed lower case
        QComboBox* pt = child<QComboBox>(form, "pt1");
        // This switch is changed by picking from the list, not by typing, so both ways of changing
        // a value reach the result.
        pt->setCurrentIndex(pt->findText("K"));
        form.findChild<QPushButton*>("Command1")->click();
    });
    const KhoangNgay1 chosen = dialogs.ask(opening());

    EXPECT_EQ(name, "khoang_ngay1");
    // The two date labels are TCVN3 text while the seven switch labels are VNI, so each group
    // needs its own conversion.
    const auto tcvn3Shown = [](const char* bytes) {
        return ui::screenText(text::Code::Tcvn3, text::tcvn3(bytes));
    };
    EXPECT_EQ(shownLabels,
              (QStringList{tcvn3Shown("Tõ ngµy:"), tcvn3Shown("§Õn ngµy:"),
                           vniShown("Phieáu thu:"), vniShown("Phieáu chi:"), vniShown("Baùo coù:"),
                           vniShown("Baùo nôï:"), vniShown("Baùn thieáu:"),
                           vniShown("Mua thieáu:"), vniShown("Phieáu khaùc:")}));
    EXPECT_EQ(first, "01/03/2024");
    // The blank bt1 shows as an empty text, not as a space.
    EXPECT_EQ(shownAtFirst, (std::vector<QString>{"C", "K", "C", "K", "", "C", "K"}));
    for (const QString& word : wordsBefore) EXPECT_TRUE(word.isEmpty()) << word.toStdString();
    const QString yes = vniShown("Coù"), no = vniShown("Khoâng");
    // Only "C" gives the yes word; the blank bt1, fifth in the list, reads as no, just as "K"
    // does.
    EXPECT_EQ(wordsAfter, (std::vector<QString>{yes, no, yes, no, no, yes, no}));

    EXPECT_TRUE(chosen.btv);
    EXPECT_EQ(chosen.ngay1, Date(2024, 3, 1));
    EXPECT_EQ(chosen.ngay2, Date(2024, 3, 20));
    EXPECT_EQ(chosen.pt1, "K");
    EXPECT_EQ(chosen.pc1, "C");
    EXPECT_EQ(chosen.bc1, "C");
    // bt1 went in as one space and comes back empty, although the user never edited it.
    EXPECT_EQ(chosen.bt1, "");
    EXPECT_EQ(chosen.pk1, "K");
}

TEST_F(RegisterDialog, EscCancels) {
    // Esc gives back the caller's values, so ngay2 is still the 25th.
    EXPECT_EQ(testing::escapedFrom(dialogs, opening(), "ngay1").ngay2, Date(2024, 3, 25));
}

}  // namespace
}  // namespace quvel::books
