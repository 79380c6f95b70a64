// The books' three dialogs on the one dialog form, driven off screen as the user drives them,
// through the programs that open them: the currency switches hidden at first and shown only
// after a foreign-currency account or customer is left (typed or chosen from the lookup list),
// the words beside the switches and the kind, the settings the programs keep from what was
// chosen, and Cancel, which writes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "books/book_fixture.h"
#include "books/cash_books.h"
#include "books/debt_books.h"
#include "books/ledger_books.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/dialogs/forms/dialog_form.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "support/dialog_driver.h"

namespace quvel::ledger::forms {
namespace {

using shell::forms::DialogForm;
using testing::BookDataSet;

// To be called before the program that opens the dialog, because that call comes back only when
// the dialog has closed. The act therefore has to end with ok or cancel.
void whenOpen(std::function<void(DialogForm&)> act) {
    testing::whenDialogOpen<DialogForm>(std::move(act));
}

// Looks for the name and the type together, so the name of a choice field gives null here. The
// failed check names the field, which tells the reader more than the use of the null pointer after
// it would.
QLineEdit* box(QWidget& dialog, const char* name) {
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

// The same search for the fields with fixed choices, which are combo boxes.
QComboBox* list(QWidget& dialog, const char* name) {
    auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(name));
    EXPECT_NE(combo, nullptr) << name;
    return combo;
}

// The labels of the rows, top to bottom, as the screen shows them.
std::vector<std::string> labels(QWidget& dialog) {
    std::vector<std::string> texts;
    // Hidden labels are found as well. The tests rely on this when they expect the labels of the
    // currency switches while those rows are still hidden.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        texts.push_back(label->text().toStdString());
    return texts;
}

// Types `code` into the field and leaves it with Tab, which runs its lookup.
void typeAndLeave(QWidget& dialog, const char* field, const char* code) {
    QLineEdit* edit = box(dialog, field);
    // The field needs the focus before it can lose it: the lookup runs on leaving, not on typing.
    edit->setFocus();
    // Without this the typed code would be added to the default already in the field.
    edit->clear();
    QTest::keyClicks(edit, code);
    QTest::keyClick(edit, Qt::Key_Tab);
    // Lets the events still waiting be handled, so the names and switches are up to date when the
    // caller checks them.
    QCoreApplication::processEvents();
}

void choose(QWidget& dialog, const char* field, const char* choice) {
    // The choice must be one of the list's own texts. findText gives -1 for any other, which would
    // leave the field with nothing chosen.
    QComboBox* combo = list(dialog, field);
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(choice)));
}

void ok(QWidget& dialog) { dialog.findChild<QPushButton*>("Command1")->click(); }
// The buttons are found by object name, so the tests do not depend on their captions.
void cancel(QWidget& dialog) { dialog.findChild<QPushButton*>("Command2")->click(); }

// The two switches must come and go together. This is checked on each call, and then one of them
// answers for both.
bool switchesShown(const DialogForm& form) {
    EXPECT_EQ(form.isRowShown("bcnt1"), form.isRowShown("bcnt2"));
    return form.isRowShown("bcnt1");
}

// The two callbacks stand in for the user in the lookup lists. Each notes the row the list opened
// on, and the one for accounts can then move to another row, which is the one chosen. They hold a
// pointer to the fixture, which outlives the dialogs of its test.
class BookDialogs : public ::testing::Test {
  protected:
    BookDialogs() {
        lists.accounts = [this](table::Table& chart) {
            listed.push_back(text::trimRight(chart.getString("sotk")));
            // The code is padded to eight characters, the width of the key, because the search is
            // exact.
            if (!pick.empty()) chart.seek(text::padRight(pick, 8), table::SeekMode::Exact);
        };
        lists.customers = [this](table::Table& kh) {
            listed.push_back(text::trimRight(kh.getString("makh")));
        };
    }

    BookDataSet set;
    // Gets one entry each time a list opens, so an empty vector proves that the typed codes were
    // found without one.
    std::vector<std::string> listed;
    std::string pick;  // the row the lookup list closes on; none leaves the nearest one
    shell::LookupLists lists;
};

TEST_F(BookDialogs,
       KhoangTkShowsTheCurrencySwitchesAfterAForeignFromAccountAndTheLedgerKeepsTheChoice) {
    // The two level settings are stored as C and K, the opposite of what the dialog must show at
    // first, so the checks can tell its own defaults from stored values.
    set.setOpening("1122", "2500000", "0", "100", "0");
    set.setSetting("tutk", "1111");
    set.setSetting("dentk", "1121");
    set.setSetting("tkcap1", "C");
    set.setSetting("tkcap2", "K");
    shell::forms::QtDialogService dialogs(nullptr, set.session, set.prompter, lists);
    // Set up before socai_chitiet is called below, which opens the dialog and waits for it.
    whenOpen([](DialogForm& form) {
        EXPECT_EQ(form.objectName().toStdString(), "khoang_tk");
        EXPECT_EQ(form.windowTitle().toStdString(), "Chọn thông số");
        EXPECT_EQ(labels(form),
                  (std::vector<std::string>{
                      "Từ tài khoản:", "Đến tài khoản:", "Tất cả tài khoản mẹ:",
                      "Tất cả tài khoản con:", "Báo cáo ngoại tệ:", "Báo cáo nội tệ:"}));
        EXPECT_EQ(box(form, "sotk1")->text().toStdString(), "1111");
        EXPECT_EQ(box(form, "sotk2")->text().toStdString(), "1121");
        EXPECT_EQ(testing::shownChoice(form, "cap1"), "K");  // whatever the settings kept
        EXPECT_EQ(testing::shownChoice(form, "cap2"), "C");
        EXPECT_EQ(testing::shownBytes(form, "txtCap1"), text::vni("Khoâng"));
        EXPECT_EQ(testing::shownBytes(form, "txtCap2"), text::vni("Coù"));
        EXPECT_FALSE(switchesShown(form));
        // Leaving the field on a local account runs the lookup and fills in the name, but must not
        // bring up the switches.
        typeAndLeave(form, "sotk1", "1111");
        EXPECT_FALSE(switchesShown(form));
        EXPECT_EQ(testing::shownBytes(form, "txtTen1"), text::vni("Tieàn Vieät Nam"));
        typeAndLeave(form, "sotk1", "1122");
        EXPECT_TRUE(switchesShown(form));
        choose(form, "bcnt1", "C");
        typeAndLeave(form, "sotk2", "1122");  // the to-account touches no switch
        EXPECT_TRUE(switchesShown(form));
        // Both fields hold 1122 now, so both names must be the same.
        EXPECT_EQ(testing::shownBytes(form, "txtTen2"), testing::shownBytes(form, "txtTen1"));
        // Changing a choice must change the word beside it at once, without leaving the field. The
        // two levels end up the other way round from where they began.
        choose(form, "cap1", "C");
        EXPECT_EQ(testing::shownBytes(form, "txtCap1"), text::vni("Coù"));
        choose(form, "cap2", "K");
        EXPECT_EQ(testing::shownBytes(form, "txtCap2"), text::vni("Khoâng"));
        ok(form);
    });
    ASSERT_TRUE(books::socai_chitiet(set.context, set.reports, dialogs));
    // Written only after OK. The range began as 1111 to 1121, so these values can only come from
    // the dialog.
    EXPECT_EQ(set.setting("tutk"), "1122");
    EXPECT_EQ(set.setting("dentk"), "1122");
    EXPECT_EQ(set.setting("tkcap1"), "C");
    EXPECT_EQ(set.setting("tkcap2"), "K");
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "socai_ctnt1");
    EXPECT_TRUE(listed.empty());  // every account was typed whole
}

TEST_F(BookDialogs,
       TheSwitchesFollowTheAccountChosenFromTheLookupListAndKeepTheirValuesWhenHidden) {
    shell::forms::QtDialogService dialogs(nullptr, set.session, set.prompter, lists);
    pick = "1122";
    whenOpen([this](DialogForm& form) {
        // 112 is in the chart, so no list opens, and as it is no foreign-currency account the
        // switches stay hidden.
        typeAndLeave(form, "sotk1", "112");  // a parent: found, no list
        EXPECT_FALSE(switchesShown(form));
        // 11229 is not in the chart, so the list opens on the nearest row, 1122. The code chosen
        // there replaces the typed one, and the switches follow it just as they follow a typed
        // code.
        typeAndLeave(form, "sotk1", "11229");
        EXPECT_EQ(listed, std::vector<std::string>{"1122"});  // the list opened at the nearest
        EXPECT_EQ(box(form, "sotk1")->text().toStdString(), "1122");
        EXPECT_TRUE(switchesShown(form));
        choose(form, "bcnt1", "C");
        choose(form, "bcnt2", "K");
        // The next account is typed whole and opens no list, so no row needs to be picked any
        // more.
        pick.clear();
        typeAndLeave(form, "sotk1", "1111");
        EXPECT_FALSE(switchesShown(form));
        ok(form);
    });
    // The switches go in as K and C and are turned to C and K in the dialog. Getting C and K back
    // shows that hiding the rows did not reset them.
    const KhoangTk chosen = dialogs.ask(KhoangTk{"1111", "1121", "K", "C", "K", "C", false});
    EXPECT_TRUE(chosen.btv);
    // The code comes back padded to the width of the account field, though it was passed in and
    // typed without blanks.
    EXPECT_EQ(chosen.sotk1, text::padRight("1111", 8));
    EXPECT_EQ(chosen.bcnt1, "C");
    EXPECT_EQ(chosen.bcnt2, "K");
}

TEST_F(BookDialogs, ChitietSoquyHidesTheSwitchesOfAForeignDefaultAccountUntilItIsLeft) {
    // The cash account comes from this setting. The switches must stay hidden at first even though
    // the account is in foreign currency.
    set.setSetting("tk_thuchi", "1112");
    set.setOpening("1112", "2500000", "0", "100", "0");
    shell::forms::QtDialogService dialogs(nullptr, set.session, set.prompter, lists);
    whenOpen([](DialogForm& form) {
        EXPECT_EQ(form.objectName().toStdString(), "chitiet_soquy");
        EXPECT_EQ(form.windowTitle().toStdString(), "Chọn thông số");
        EXPECT_NE(form.findChild<QLineEdit*>("txtTen1"), nullptr);
        EXPECT_EQ(labels(form), (std::vector<std::string>{
                                    "Tài khoản sổ qũy:", "Báo cáo ngoại tệ:", "Báo cáo nội tệ:"}));
        EXPECT_EQ(box(form, "sotk1")->text().toStdString(), "1112");
        EXPECT_EQ(form.isRowShown("bcnt1"), form.isRowShown("bcnt2"));
        EXPECT_FALSE(form.isRowShown("bcnt1"));
        QLineEdit* account = box(form, "sotk1");
        // Nothing is typed: leaving the default account with Tab is enough to run the lookup and
        // show the switches.
        account->setFocus();
        QTest::keyClick(account, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form.isRowShown("bcnt1"));
        EXPECT_TRUE(form.isRowShown("bcnt2"));
        EXPECT_NE(form.findChild<QLineEdit*>("txtNT1"), nullptr);
        EXPECT_NE(form.findChild<QLineEdit*>("txtNT2"), nullptr);
        choose(form, "bcnt1", "C");
        choose(form, "bcnt2", "K");
        ok(form);
    });
    ASSERT_TRUE(books::so_quy(set.context, set.reports, dialogs));
    // The account is kept in tutk, which is not the setting the default came from.
    EXPECT_EQ(set.setting("tutk"), "1112");
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "soquy_NT");
}

TEST_F(BookDialogs, ChitietCnShowsTheSwitchesForAForeignCustomerAndTheBooksKeepTheRange) {
    // Three customers, of which only KH02 is kept in a foreign currency, so the switches depend on
    // which one is left.
    set.customer("KH01", "Cửa hàng Ánh Dương", {{"sdno131", "500"}});
    set.customer("KH02", "Đối tác Mỹ", {{"khnt", "C"}, {"dvnt", "USD"}, {"sdno331nt", "5"}});
    set.customer("NCC01", "Xí nghiệp In", {{"sdco331", "900"}});
    shell::forms::QtDialogService dialogs(nullptr, set.session, set.prompter, lists);
    whenOpen([](DialogForm& form) {
        EXPECT_EQ(form.objectName().toStdString(), "chitiet_cn");
        EXPECT_EQ(form.windowTitle().toStdString(), "Chọn thông số");
        EXPECT_EQ(labels(form),
                  (std::vector<std::string>{"Công nợ:", "Từ mã khách hàng:", "Đến mã khách hàng:",
                                            "Báo cáo ngoại tệ:", "Báo cáo nội tệ:"}));
        EXPECT_EQ(testing::shownChoice(form, "loaicn1"), "PHAITHU");
        EXPECT_EQ(testing::shownBytes(form, "txtLoai"), text::vni("Phaûi thu khaùch haøng"));
        // The range starts on the whole catalog, from the first code to the last.
        EXPECT_EQ(box(form, "makh1")->text().toStdString(), "KH01");
        EXPECT_EQ(box(form, "makh2")->text().toStdString(), "NCC01");
        EXPECT_FALSE(switchesShown(form));
        // The kind changes the words beside it but shows no switch. Those wait for the customer.
        choose(form, "loaicn1", "PHAITRA");
        EXPECT_EQ(testing::shownBytes(form, "txtLoai"), text::vni("Phaûi traû nhaø cung caáp"));
        typeAndLeave(form, "makh1", "KH02");
        EXPECT_TRUE(switchesShown(form));
        EXPECT_EQ(testing::shownBytes(form, "Tensp1"), testing::vni("Đối tác Mỹ"));
        choose(form, "bcnt1", "C");
        EXPECT_EQ(testing::shownBytes(form, "txtNT1"), text::vni("Coù"));
        // The closing customer fills in its own name, separate from that of the opening one.
        typeAndLeave(form, "makh2", "KH02");
        EXPECT_EQ(testing::shownBytes(form, "Tensp2"), testing::vni("Đối tác Mỹ"));
        ok(form);
    });
    ASSERT_TRUE(books::tonghop_cn(set.context, set.reports, dialogs));
    EXPECT_EQ(set.setting("tumakh"), "KH02");
    EXPECT_EQ(set.setting("denmakh"), "KH02");
    ASSERT_EQ(set.reports.shown().size(), 1u);
    // The name follows both choices made in the dialog: payables give the 331, and the foreign
    // switch set to C gives the NT.
    EXPECT_EQ(set.reports.shown()[0].name, "tonghop_cn331NT");
}

TEST_F(BookDialogs, CancelWritesNothing) {
    set.customer("KH01", "Cửa hàng Ánh Dương", {{"sdno131", "500"}});
    set.setSetting("tutk", "111");
    set.setSetting("dentk", "112");
    set.setSetting("tumakh", "A");
    set.setSetting("denmakh", "B");
    shell::forms::QtDialogService dialogs(nullptr, set.session, set.prompter, lists);
    // Types a new code and leaves the field before cancelling, so the dialog really holds a
    // changed value to be thrown away. The act runs after this lambda has returned, so field and
    // code are captured by copy.
    const auto changeAndCancel = [](const char* field, const char* code) {
        whenOpen([=](DialogForm& form) {
            typeAndLeave(form, field, code);
            cancel(form);
        });
    };
    changeAndCancel("sotk1", "511");
    // Cancelling is no failure: the program still returns success.
    ASSERT_TRUE(books::socai_tonghop(set.context, set.reports, dialogs));
    changeAndCancel("sotk1", "1121");
    ASSERT_TRUE(books::so_tiengoi(set.context, set.reports, dialogs));
    changeAndCancel("makh1", "KH01");
    ASSERT_TRUE(books::chitiet_cn(set.context, set.reports, dialogs));
    // The stored values differ from the codes typed above, so a value written in spite of Cancel
    // would show.
    EXPECT_EQ(set.setting("tutk"), "111");
    EXPECT_EQ(set.setting("dentk"), "112");
    EXPECT_EQ(set.setting("tumakh"), "A");
    EXPECT_EQ(set.setting("denmakh"), "B");
    EXPECT_TRUE(set.reports.shown().empty());
    // Each of the three programs adds a true and then a false, so the closing call comes after
    // Cancel too.
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false, true, false, true, false}));
}

}  // namespace
}  // namespace quvel::ledger::forms
