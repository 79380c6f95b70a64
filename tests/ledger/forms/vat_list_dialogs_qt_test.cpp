// The switch dialogs of the VAT invoice lists drawn on the one dialog form by the program's dialog
// service, off screen: the form's name, the caption, the labels in their order, the presets as
// the caller filled them, the word beside each switch once it is left, typing turned to upper
// case, OK giving the values back with btv, Esc cancelling, the window box leaving btv as it was;
// and the month's lists taking what the form gave.
#include "ledger/vat_list_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ledger/vat_list_report.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "statements/bk_02gtgt.h"
#include "statements/bk_03gtgt.h"
#include "statements/vat_list_fixture.h"
#include "support/dialog_driver.h"
#include "support/scripted_prompter.h"

namespace quvel::ledger {
namespace {

using Form = QDialog;

// The act is handed over before the dialog exists and runs while ask waits for an answer, so each
// act must finish by closing the form.
void whenOpen(std::function<void(Form&)> act) { testing::whenDialogOpen<Form>(std::move(act)); }

// The check does not stop the test, so a wrong name still returns null; shownValue() guards
// against it, while type() and the chained calls do not.
QComboBox* list(QWidget& dialog, const char* name) {
    auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(name));
    EXPECT_NE(combo, nullptr) << name;
    return combo;
}

std::string shownValue(QWidget& dialog, const char* name) {
    QComboBox* combo = list(dialog, name);
    return combo ? combo->currentText().toStdString() : std::string();
}

// Reads the word box next to a switch, which stays "" until the switch has been left.
std::string shownWord(QWidget& dialog, const char* box) {
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(box));
    EXPECT_NE(edit, nullptr) << box;
    return edit ? edit->text().toStdString() : std::string();
}

// Leaves the switch with Tab, as the user moves on.
void leave(QWidget& dialog, const char* name) { testing::leave(list(dialog, name)); }

// Types over the switch's text.
void type(QWidget& dialog, const char* name, const char* keys) {
    // The old text is selected first so that the keys replace it: typing k over C gives K, not CK.
    // The keys go to the line edit inside the combo, so the switch must be editable.
    QComboBox* combo = list(dialog, name);
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), keys);
}

// The labels of the form's rows, top to bottom.
std::vector<std::string> rowLabels(QWidget& dialog) {
    // Walks the form layout rather than searching for labels, because the layout knows the order
    // of the rows and the tests compare the whole list.
    std::vector<std::string> texts;
    auto* form = dialog.findChild<QFormLayout*>();
    EXPECT_NE(form, nullptr);
    if (!form) return texts;
    // A row with nothing in its label place, or with something other than a label there, is passed
    // over, so the result can be shorter than the number of rows.
    for (int row = 0; row < form->rowCount(); ++row)
        if (auto* item = form->itemAt(row, QFormLayout::LabelRole))
            if (auto* label = qobject_cast<QLabel*>(item->widget()))
                texts.push_back(label->text().toStdString());
    return texts;
}

// Closes the form by way of its OK button, so it must be the last step of an act.
void ok(QWidget& dialog) { dialog.findChild<QPushButton*>("Command1")->click(); }

// The dialog service is declared last because it is constructed from the three members above it.
class VatListForms : public ::testing::Test {
  protected:
    shell::Session session;
    testing::ScriptedPrompter prompter;
    shell::LookupLists lists;
    shell::forms::QtDialogService dialogs{nullptr, session, prompter, lists};
};

// The dialog opens with the defaults of KhoangDaura, so the presets checked here are those
// defaults as well as what the form draws.
TEST_F(VatListForms, KhoangDauraShowsItsSwitchesAndGivesTheChoiceBackOnOk) {
    whenOpen([](Form& form) {
        EXPECT_EQ(form.objectName().toStdString(), "khoang_daura");
        EXPECT_EQ(form.windowTitle().toStdString(), "Chọn thông số");
        EXPECT_EQ(rowLabels(form),
                  (std::vector<std::string>{
                      "Báo cáo TS %:", "Báo cáo TS 5%", "Báo cáo TS 10%",
                      "Báo cáo các hóa đơn không đủ điều kiện khai thuế:", "Mẫu báo cáo:"}));
        EXPECT_EQ(shownValue(form, "ts1"), "C");
        // The stored code is what the switch shows and gives back; the readable "Thông tư 60"
        // appears only in the box beside it.
        EXPECT_EQ(shownValue(form, "ts5"), "THONGTU60");
        EXPECT_EQ(list(form, "ts1")->count(), 2);
        EXPECT_EQ(list(form, "ts5")->itemText(0).toStdString(), "BINHTHUONG");
        EXPECT_EQ(shownWord(form, "txtTs1"), "");  // not left yet
        leave(form, "ts1");
        EXPECT_EQ(shownWord(form, "txtTs1"), "Có");
        type(form, "ts2", "k");  // typed lower case
        EXPECT_EQ(list(form, "ts2")->currentText().toStdString(), "K");
        leave(form, "ts2");
        EXPECT_EQ(shownWord(form, "txtTs2"), "Không");
        leave(form, "ts5");
        EXPECT_EQ(shownWord(form, "txtTs5"), "Thông tư 60");
        type(form, "ts5", "binhthuong");
        leave(form, "ts5");
        EXPECT_EQ(shownWord(form, "txtTs5"), "Bình thường");
        // ts4 is picked from its list while ts2, ts3 and ts5 are typed, so both ways of answering
        // reach the result.
        list(form, "ts4")->setCurrentIndex(list(form, "ts4")->findText("K"));
        type(form, "ts3", "x");  // any text the user types is kept as typed
        ok(form);
    });
    const KhoangDaura chosen = dialogs.ask(KhoangDaura{});
    EXPECT_TRUE(chosen.btv);
    // ts1 keeps its preset C, ts2 was typed k and comes back K, ts3 was typed x and comes back X
    // though it is no listed choice, ts4 was picked as K, and ts5 holds the code BINHTHUONG rather
    // than its word.
    EXPECT_EQ(
        std::vector<std::string>({chosen.ts1, chosen.ts2, chosen.ts3, chosen.ts4, chosen.ts5}),
        std::vector<std::string>({"C", "K", "X", "K", "BINHTHUONG"}));
}

// Nine rows stand for bc1 to bc8 and ts5. Only bc1 and bc8 are changed, so bc2 and ts5 also show
// that untouched switches return their presets.
TEST_F(VatListForms, KhoangDauvaoShowsItsNineSwitches) {
    whenOpen([](Form& form) {
        EXPECT_EQ(form.objectName().toStdString(), "khoang_dauvao");
        EXPECT_EQ(rowLabels(form),
                  (std::vector<std::string>{
                      "Hóa đơn GTKT:", "Hóa đơn GTTT:", "Tờ khai HQ NK:", "Biên lai nộp thuế:",
                      "Giấy nộp tiền:", "Chứng từ khác:",
                      "Báo cáo các hóa đơn không đủ điều kiện khai thuế:",
                      "Chỉ báo cáo các chứng từ không đủ kiện khai thuế:", "Mẫu báo cáo:"}));
        EXPECT_EQ(shownValue(form, "bc7"), "K");
        EXPECT_EQ(shownValue(form, "bc8"), "K");
        leave(form, "bc7");
        EXPECT_EQ(shownWord(form, "txtBc7"), "Không");
        type(form, "bc1", "k");
        // bc1 is typed and then loses the focus when bc8 is typed into, without a Tab of its own;
        // its K must still come back.
        type(form, "bc8", "c");
        leave(form, "bc8");
        EXPECT_EQ(shownWord(form, "txtBc8"), "Có");
        ok(form);
    });
    const KhoangDauvao chosen = dialogs.ask(KhoangDauvao{});
    EXPECT_TRUE(chosen.btv);
    EXPECT_EQ(chosen.bc1, "K");
    EXPECT_EQ(chosen.bc2, "C");
    EXPECT_EQ(chosen.bc8, "C");
    EXPECT_EQ(chosen.ts5, "THONGTU60");
}

TEST_F(VatListForms, EscCancelsAndTheWindowBoxLeavesBtv) {
    whenOpen([](Form& form) {
        type(form, "ts1", "K");
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    // btv goes in true, so the false that comes back shows that Esc wrote it and did not merely
    // leave it.
    KhoangDaura opened;
    opened.btv = true;
    EXPECT_FALSE(dialogs.ask(opened).btv);

    // done() with Rejected stands for the window box: the form closes without the Esc key, and btv
    // must come back as it went in. It goes in true here because false would look the same as a
    // cancel.
    whenOpen([](Form& form) { form.done(QDialog::Rejected); });
    EXPECT_TRUE(dialogs.ask(KhoangDauvao{.btv = true}).btv);
}

// Runs both lists with a form each time, then cancels a third run. The three steps depend on their
// order, because each one reads the work file as the step before left it.
TEST(VatListFormsThroughTheLists, TheListsTakeWhatTheFormsGave) {
    quvel::testing::VoucherMonth month;
    quvel::testing::ProgramSet set(quvel::testing::vatMonthSession(month));
    quvel::testing::addVatCustomers(month);
    // Invoice 0000001 is at 5 percent and 0000002 takes the fixture's default rate, which the list
    // shows as 10. Turning ts2, the 5 percent switch, to K therefore leaves 0000002 alone,
    // numbered 1.
    quvel::testing::addSalesInvoices(
        month, {{.sohd = "0000001", .ts = "5"}, {.sohd = "0000002", .ngayhd = "20240311"}});
    // Only 0000011 is marked K in khaithue. With bc7 and bc8 both C the list is limited to such
    // invoices, so 0000012 drops out.
    quvel::testing::addPurchaseLines(
        month, {{.sohd = "0000011", .khaithue = "K"}, {.sohd = "0000012", .ngayhd = "20240311"}});
    shell::LookupLists lists;
    shell::forms::QtDialogService dialogs(nullptr, set.session, set.prompter, lists);
    whenOpen([](Form& form) {
        type(form, "ts5", "BINHTHUONG");
        type(form, "ts2", "K");
        ok(form);
    });
    ASSERT_TRUE(statements::bk_02gtgt(set.context, set.reports, dialogs));
    // The sales list and the purchase list are written to this same work file, each run replacing
    // what it held.
    const auto work = ledger::vatListFile(month.dataFolder());
    EXPECT_EQ(quvel::testing::vatListLines(work), (std::vector<std::string>{"1 0000002 10"}));

    whenOpen([](Form& form) {
        type(form, "bc7", "C");
        type(form, "bc8", "C");
        type(form, "ts5", "BINHTHUONG");
        ok(form);
    });
    ASSERT_TRUE(statements::bk_03gtgt(set.context, set.reports, dialogs));
    EXPECT_EQ(quvel::testing::vatListLines(work), (std::vector<std::string>{"1 0000011 10"}));

    // Esc makes no list, but the call still returns true: a cancel is not an error. The file keeps
    // the purchase line of the run before, and the reports shown stay at two.
    whenOpen([](Form& form) { QTest::keyClick(&form, Qt::Key_Escape); });
    ASSERT_TRUE(statements::bk_02gtgt(set.context, set.reports, dialogs));
    EXPECT_EQ(quvel::testing::vatListLines(work), (std::vector<std::string>{"1 0000011 10"}));
    EXPECT_EQ(set.reports.shown().size(), 2u);
}

}  // namespace
}  // namespace quvel::ledger
