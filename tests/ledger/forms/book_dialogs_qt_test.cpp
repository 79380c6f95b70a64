// The books' three dialogs driven off screen as the user drives them, through the programs that
// open them: the currency switches hidden at first and shown only after a foreign-currency
// account or customer is left (typed or chosen from the lookup list), the words beside the
// switches and the kind, the settings the programs keep from what was chosen, and Cancel, which
// writes nothing.
#include "ledger/forms/book_dialogs_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "books/book_fixture.h"
#include "books/cash_books.h"
#include "books/debt_books.h"
#include "books/ledger_books.h"
#include "ledger/forms/book_dialog_form.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/dialogs/forms/dialog_form.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "support/dialog_driver.h"

namespace quvel::ledger::forms {
namespace {

using testing::BookDataSet;

void whenOpen(std::function<void(BookDialogForm&)> act) {
    testing::whenDialogOpen<BookDialogForm>(std::move(act));
}

QLineEdit* box(QWidget& dialog, const char* name) {
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

QComboBox* list(QWidget& dialog, const char* name) {
    auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(name));
    EXPECT_NE(combo, nullptr) << name;
    return combo;
}

// Types `code` into the field and leaves it with Tab, which runs its lookup.
void typeAndLeave(QWidget& dialog, const char* field, const char* code) {
    QLineEdit* edit = box(dialog, field);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, code);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

void choose(QWidget& dialog, const char* field, const char* choice) {
    QComboBox* combo = list(dialog, field);
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(choice)));
}

void ok(QWidget& dialog) { dialog.findChild<QPushButton*>("Command1")->click(); }
void cancel(QWidget& dialog) { dialog.findChild<QPushButton*>("Command2")->click(); }

bool switchesShown(const BookDialogForm& form) {
    EXPECT_EQ(form.isRowShown("bcnt1"), form.isRowShown("bcnt2"));
    return form.isRowShown("bcnt1");
}

class BookDialogs : public ::testing::Test {
  protected:
    BookDialogs() {
        lists.accounts = [this](table::Table& chart) {
            listed.push_back(text::trimRight(chart.getString("sotk")));
            if (!pick.empty()) chart.seek(text::padRight(pick, 8), table::SeekMode::Exact);
        };
        lists.customers = [this](table::Table& kh) {
            listed.push_back(text::trimRight(kh.getString("makh")));
        };
    }

    BookDataSet set;
    std::vector<std::string> listed;
    std::string pick;  // the row the lookup list closes on; none leaves the nearest one
    shell::LookupLists lists;
};

TEST_F(BookDialogs,
       KhoangTkShowsTheCurrencySwitchesAfterAForeignFromAccountAndTheLedgerKeepsTheChoice) {
    set.setOpening("1122", "2500000", "0", "100", "0");
    set.setSetting("tutk", "1111");
    set.setSetting("dentk", "1121");
    set.setSetting("tkcap1", "C");
    set.setSetting("tkcap2", "K");
    QtBookDialogs dialogs(nullptr, set.session, set.prompter, lists);
    whenOpen([](BookDialogForm& form) {
        EXPECT_EQ(form.windowTitle().toStdString(), "Chọn thông số");
        EXPECT_EQ(box(form, "sotk1")->text().toStdString(), "1111");
        EXPECT_EQ(box(form, "sotk2")->text().toStdString(), "1121");
        EXPECT_EQ(form.choice("cap1"), "K");  // whatever the settings kept
        EXPECT_EQ(form.choice("cap2"), "C");
        EXPECT_FALSE(switchesShown(form));
        typeAndLeave(form, "sotk1", "1111");
        EXPECT_FALSE(switchesShown(form));
        EXPECT_EQ(form.name("sotk1"), text::vni("Tieàn Vieät Nam"));
        typeAndLeave(form, "sotk1", "1122");
        EXPECT_TRUE(switchesShown(form));
        choose(form, "bcnt1", "C");
        typeAndLeave(form, "sotk2", "1122");  // the to-account touches no switch
        EXPECT_TRUE(switchesShown(form));
        choose(form, "cap1", "C");
        EXPECT_EQ(form.word("cap1"), text::vni("Coù"));
        choose(form, "cap2", "K");
        EXPECT_EQ(form.word("cap2"), text::vni("Khoâng"));
        ok(form);
    });
    ASSERT_TRUE(books::socai_chitiet(set.context, set.reports, dialogs));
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
    QtBookDialogs dialogs(nullptr, set.session, set.prompter, lists);
    pick = "1122";
    whenOpen([this](BookDialogForm& form) {
        typeAndLeave(form, "sotk1", "112");  // a parent: found, no list
        EXPECT_FALSE(switchesShown(form));
        typeAndLeave(form, "sotk1", "11229");
        EXPECT_EQ(listed, std::vector<std::string>{"1122"});  // the list opened at the nearest
        EXPECT_EQ(box(form, "sotk1")->text().toStdString(), "1122");
        EXPECT_TRUE(switchesShown(form));
        choose(form, "bcnt1", "C");
        choose(form, "bcnt2", "K");
        pick.clear();
        typeAndLeave(form, "sotk1", "1111");
        EXPECT_FALSE(switchesShown(form));
        ok(form);
    });
    const KhoangTk chosen = dialogs.khoang_tk({"1111", "1121", "K", "C", "K", "C", false});
    EXPECT_TRUE(chosen.btv);
    EXPECT_EQ(chosen.sotk1, text::padRight("1111", 8));
    EXPECT_EQ(chosen.bcnt1, "C");
    EXPECT_EQ(chosen.bcnt2, "K");
}

TEST_F(BookDialogs, ChitietSoquyHidesTheSwitchesOfAForeignDefaultAccountUntilItIsLeft) {
    set.setSetting("tk_thuchi", "1112");
    set.setOpening("1112", "2500000", "0", "100", "0");
    shell::forms::QtDialogService dialogs(nullptr, set.session, set.prompter, lists);
    testing::whenDialogOpen<shell::forms::DialogForm>([](shell::forms::DialogForm& form) {
        EXPECT_EQ(form.objectName().toStdString(), "chitiet_soquy");
        EXPECT_EQ(form.windowTitle().toStdString(), "Chọn thông số");
        EXPECT_NE(form.findChild<QLineEdit*>("txtTen1"), nullptr);
        EXPECT_EQ(box(form, "sotk1")->text().toStdString(), "1112");
        EXPECT_EQ(form.isRowShown("bcnt1"), form.isRowShown("bcnt2"));
        EXPECT_FALSE(form.isRowShown("bcnt1"));
        QLineEdit* account = box(form, "sotk1");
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
    EXPECT_EQ(set.setting("tutk"), "1112");
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "soquy_NT");
}

TEST_F(BookDialogs, ChitietCnShowsTheSwitchesForAForeignCustomerAndTheBooksKeepTheRange) {
    set.customer("KH01", "Cửa hàng Ánh Dương", {{"sdno131", "500"}});
    set.customer("KH02", "Đối tác Mỹ", {{"khnt", "C"}, {"dvnt", "USD"}, {"sdno331nt", "5"}});
    set.customer("NCC01", "Xí nghiệp In", {{"sdco331", "900"}});
    QtBookDialogs dialogs(nullptr, set.session, set.prompter, lists);
    whenOpen([](BookDialogForm& form) {
        EXPECT_EQ(form.choice("loaicn1"), "PHAITHU");
        EXPECT_EQ(box(form, "makh1")->text().toStdString(), "KH01");
        EXPECT_EQ(box(form, "makh2")->text().toStdString(), "NCC01");
        EXPECT_FALSE(switchesShown(form));
        choose(form, "loaicn1", "PHAITRA");
        EXPECT_EQ(form.word("loaicn1"), text::vni("Phaûi traû nhaø cung caáp"));
        typeAndLeave(form, "makh1", "KH02");
        EXPECT_TRUE(switchesShown(form));
        EXPECT_EQ(form.name("makh1"), testing::vni("Đối tác Mỹ"));
        choose(form, "bcnt1", "C");
        typeAndLeave(form, "makh2", "KH02");
        ok(form);
    });
    ASSERT_TRUE(books::tonghop_cn(set.context, set.reports, dialogs));
    EXPECT_EQ(set.setting("tumakh"), "KH02");
    EXPECT_EQ(set.setting("denmakh"), "KH02");
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "tonghop_cn331NT");
}

TEST_F(BookDialogs, CancelWritesNothing) {
    set.customer("KH01", "Cửa hàng Ánh Dương", {{"sdno131", "500"}});
    set.setSetting("tutk", "111");
    set.setSetting("dentk", "112");
    set.setSetting("tumakh", "A");
    set.setSetting("denmakh", "B");
    QtBookDialogs dialogs(nullptr, set.session, set.prompter, lists);
    const auto changeAndCancel = [](const char* field, const char* code) {
        whenOpen([=](BookDialogForm& form) {
            typeAndLeave(form, field, code);
            cancel(form);
        });
    };
    changeAndCancel("sotk1", "511");
    ASSERT_TRUE(books::socai_tonghop(set.context, set.reports, dialogs));
    shell::forms::QtDialogService service(nullptr, set.session, set.prompter, lists);
    testing::whenDialogOpen<shell::forms::DialogForm>([](shell::forms::DialogForm& form) {
        typeAndLeave(form, "sotk1", "1121");
        cancel(form);
    });
    ASSERT_TRUE(books::so_tiengoi(set.context, set.reports, service));
    changeAndCancel("makh1", "KH01");
    ASSERT_TRUE(books::chitiet_cn(set.context, set.reports, dialogs));
    EXPECT_EQ(set.setting("tutk"), "111");
    EXPECT_EQ(set.setting("dentk"), "112");
    EXPECT_EQ(set.setting("tumakh"), "A");
    EXPECT_EQ(set.setting("denmakh"), "B");
    EXPECT_TRUE(set.reports.shown().empty());
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false, true, false, true, false}));
}

}  // namespace
}  // namespace quvel::ledger::forms
