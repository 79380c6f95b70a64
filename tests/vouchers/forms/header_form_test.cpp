/*
 * Runs the voucher header form against a month of tables: what it proposes, whether its texts fit,
 * what leaving a box tells or asks, and what saving writes. A test first adds its vouchers to
 * m_month, because openForm then opens the list, prepares the draft from it and shows the form.
 * setText moves no focus, so the tests call the form's leave methods themselves where a user would
 * step out of a box. Notes and questions are read back from m_prompter, saved records from m_list.
 */
#include "vouchers/forms/header_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/text_ink.h"
#include "platform/ui/ui_test_util.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"
#include "vouchers/forms/voucher_list_screen.h"
#include "vouchers/header_procedures.h"
#include "vouchers/voucher_notes.h"

namespace quvel::vouchers::forms {
namespace {

using data::VoucherKind;
using testing::ScriptedPrompter;
using testing::VoucherMonth;

class HeaderFormTest : public ::testing::Test {
  protected:
    // KH01 and KH02 share their beginning, so "KH" alone fits two codes. NCC1 is the row the
    // lookup below ends on, and its name tells a picked customer from a typed one.
    HeaderFormTest() {
        m_month.addCustomer("KH01", "Cong ty A");
        m_month.addCustomer("KH02", "Cong ty B");
        m_month.addCustomer("NCC1", "Nha cung cap");
    }
    // The new list is opened before the assignment lets go of the old one. A test that needs the
    // old tables closed first resets m_list itself, after the form that refers to it.
    VoucherList& openList(VoucherKind kind) {
        auto opened = VoucherList::open(m_month.dataFolder(), m_month.period(), kind);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        m_list = std::move(*opened);
        return *m_list;
    }
    // The caller owns the form and the fixture owns the list. A form held in the test body is
    // therefore destroyed before the list it refers to.
    std::unique_ptr<HeaderForm> openForm(VoucherKind kind, EditMode mode = EditMode::Add) {
        VoucherList& list = openList(kind);
        auto draft = prepareHeader(list, mode, m_prompter);
        EXPECT_TRUE(draft.has_value());
        auto form = std::make_unique<HeaderForm>(list, *draft, m_prompter, m_clock,
                                                 [this](table::Table& kh) {
                                                     // Stands in for the customer list: the choice is
                                                     // handed back through the table's position, so
                                                     // moving to the last record picks that customer. The
                                                     // counter shows whether the form opened the list at
                                                     // all.
                                                     ++m_lookups;
                                                     kh.goBottom();  // the user picks the last
                                                 });
        form->show();
        return form;
    }
    QLineEdit* edit(QWidget& form, const char* name) {
        auto* found = form.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    VoucherMonth m_month;
    ScriptedPrompter m_prompter;
    FixedClock m_clock{Date(2024, 3, 10)};
    std::unique_ptr<VoucherList> m_list;
    int m_lookups = 0;
};

TEST_F(HeaderFormTest, ShowsTheKindsTitleAndTheProposal) {
    // The one earlier voucher is the source of the proposal checked below: the number goes from
    // 0041 to 0042, and the date and customer are taken over. The date is 5 March, not the clock's
    // 10 March.
    m_month.addVoucher(VoucherKind::BT, "0041", "20240305", {{"makh", "KH02"}});
    auto form = openForm(VoucherKind::BT);
    // The window title is written in TCVN3 and the big title in VNI; screenText turns each into
    // the text shown, so the code named must fit the literal.
    EXPECT_EQ(form->windowTitle(),
              ui::screenText(text::Code::Tcvn3, text::tcvn3("Thªm sè phiÕu BT míi")));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
              ui::screenText(text::Code::Vni, text::vni("BAÙN THIEÁU")));
    EXPECT_EQ(edit(*form, "sophieu")->text(), "0042");
    EXPECT_EQ(edit(*form, "ngay")->text(), "05/03/2024");
    EXPECT_EQ(edit(*form, "makh")->text(), "KH02");
    EXPECT_EQ(edit(*form, "tenkh")->text(), "Cong ty B");
    EXPECT_TRUE(edit(*form, "tenkh")->isReadOnly());
}

// The big title shows its stacked marks whole: "PHIẾU THU", "PHIẾU CHI" and the others read as
// written, not cut at the top of their label.
TEST_F(HeaderFormTest, TheTitleShowsItsStackedMarksWhole) {
    for (VoucherKind kind : {VoucherKind::PT, VoucherKind::PC, VoucherKind::BT}) {
        SCOPED_TRACE(static_cast<int>(kind));
        auto form = openForm(kind);
        // The ink is measured on the label as shown, so the window has to be exposed first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        auto* title = form->findChild<QLabel*>(QStringLiteral("lblTitle"));
        ASSERT_NE(title, nullptr);
        // The height the same text takes in the same font with nothing to cut it. A label that
        // clips the marks shows less than this.
        const int wanted = ui::testing::freeInkHeight(title->text(), title->font());
        const ui::testing::LabelInk shown = ui::testing::labelInk(*title);
        EXPECT_EQ(shown.height, wanted) << title->text().toStdString();
        EXPECT_FALSE(shown.touchesEdge) << title->text().toStdString();
        // The form refers to the list, so it has to go before the list does.
        form.reset();
        m_list.reset();  // the next kind opens the month's tables again
    }
}

// A plain sentence, as names, addresses and reasons are typed, `characters` long.
QString filling(int characters) {
    const QString sentence = QStringLiteral(
        "Thanh toan tien hang theo hop dong so 12/2024 cho Cong ty Hoa Binh, dia chi 45 Hang Bac, "
        "quan Hoan Kiem, Ha Noi ");
    // Repeats the sentence until it is long enough and then cuts it to the exact length. The
    // sentence is longer than the 90 characters asked for below, so one copy does; 0 gives an
    // empty text.
    QString text;
    while (text.size() < characters) text += sentence;
    return text.left(characters);
}

// Every box of the form is as wide as the longest text its field holds: a name, an address or a
// reason that fills its field shows whole, in the form as it opens, not cut at a box of the
// default width.
TEST_F(HeaderFormTest, EveryBoxShowsATextThatFillsItsField) {
    struct Case {
        const char* box;
        QString text;
    };
    // The code has 15 characters and the tax number 16; the names, addresses and reasons are cut
    // to 60 or 90.
    const Case cases[] = {
        {"sophieu", QStringLiteral("0042")},  {"ngay", QStringLiteral("05/03/2024")},
        {"makh", QStringLiteral("NCCHOABINH01234")}, {"tenkh", filling(60)},
        {"diachi", filling(60)},              {"mst", QStringLiteral("0101234567-001-9")},
        {"lydo", filling(90)},                {"ctkemtheo", filling(60)},
    };
    auto form = openForm(VoucherKind::PC);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* box = edit(*form, c.box);
        // Fatal, since the checks below use the box itself.
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(ui::testing::showsWhole(*box, c.text))
            << ui::testing::boxTextRoom(*box) << " pixels for "
            << QFontMetrics(box->font()).horizontalAdvance(c.text);
    }
}

TEST_F(HeaderFormTest, AShortNumberIsWarnedAboutAndSavedWithLeadingZeros) {
    auto form = openForm(VoucherKind::PT);
    edit(*form, "sophieu")->setText("12");
    // The note is a warning and does not block: the same "12" is saved further down, and the save
    // fills it up to "0012".
    form->leaveNumber();
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(m_prompter.notes()[0].text, text::vni("Soá phieáu ít nhaát goàm 4 chöõ soá"));
    edit(*form, "ngay")->setText("10/03/2024");
    edit(*form, "makh")->setText("KH01");
    edit(*form, "lydo")->setText("Thu tiền hàng");
    EXPECT_EQ(form->save(), EditResult::Saved);
    EXPECT_EQ(m_list->currentNumber(), "0012");
    // Typed as Unicode and stored as VNI bytes. The field's trailing spaces are cut before the
    // comparison.
    EXPECT_EQ(text::trimRight(m_list->ct().getString("lydo")), text::vni("Thu tieàn haøng"));
}

TEST_F(HeaderFormTest, ARefusedSaveKeepsTheFormAndWhatWasTyped) {
    m_month.addVoucher(VoucherKind::PT, "0001");
    auto form = openForm(VoucherKind::PT);
    // Typed over the form's own proposal, so that the number is one the month already has.
    edit(*form, "sophieu")->setText("0001");
    edit(*form, "ngay")->setText("10/03/2024");
    EXPECT_EQ(form->save(), EditResult::Refused);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(edit(*form, "sophieu")->text(), "0001");
    EXPECT_EQ(m_prompter.notes().back().text, numberTakenNote(listKind(VoucherKind::PT)));
    form->findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // Cancel
    EXPECT_FALSE(form->isVisible());
    // Neither the refused save nor the cancel added a record: the voucher from the start is still
    // the only one.
    EXPECT_EQ(m_list->ct().count(), 1u);
}

TEST_F(HeaderFormTest, TheDateFieldWarnsAboutADayThatIsNotToday) {
    auto form = openForm(VoucherKind::PC);
    // The clock stands at 10 March. The 9th is in the working month but not today, so the form
    // asks, and the question names today's date, not the typed one.
    edit(*form, "ngay")->setText("09/03/2024");
    form->leaveDate();
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text, todayMessage("10/03/2024"));
    edit(*form, "ngay")->setText("10/04/2024");
    form->leaveDate();
    // Still one box: a date outside the month is told by a note, and the question about today is
    // not asked as well.
    EXPECT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.notes().back().text, dateOutsideMonthNote());
}

// Leaving a date the month does not have tells that the date is invalid, not that it lies
// outside the working month, and asks nothing about today.
TEST_F(HeaderFormTest, LeavingADayTheMonthDoesNotHaveTellsTheDateIsInvalid) {
    auto form = openForm(VoucherKind::PT);
    edit(*form, "ngay")->setText("31/02/2024");
    form->leaveDate();
    // Exactly one note, so the message about the working month was not given along with this one.
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(m_prompter.notes()[0].mode, 301);
    EXPECT_EQ(m_prompter.notes()[0].text, text::vni("Ngaøy khoâng hôïp leä: 31/02/2024"));
    EXPECT_NE(m_prompter.notes()[0].text, dateOutsideMonthNote());
    EXPECT_TRUE(m_prompter.boxes().empty());
}

TEST_F(HeaderFormTest, ACustomerFoundExactlyOpensNoLookup) {
    // m_lookups runs through the whole test: 0 after an exact code, 1 after an ambiguous one, 2
    // after an empty one.
    auto form = openForm(VoucherKind::PT);
    edit(*form, "makh")->setText("KH01");
    form->leaveCustomer();
    EXPECT_EQ(m_lookups, 0);
    EXPECT_EQ(edit(*form, "tenkh")->text(), "Cong ty A");

    edit(*form, "makh")->setText("KH");  // begins two codes: the list opens
    form->leaveCustomer();
    EXPECT_EQ(m_lookups, 1);
    EXPECT_EQ(edit(*form, "makh")->text(), "NCC1");  // the row the list was left on
    EXPECT_EQ(edit(*form, "tenkh")->text(), "Nha cung cap");

    edit(*form, "makh")->clear();  // a receipt needs a customer: the list opens
    form->leaveCustomer();
    EXPECT_EQ(m_lookups, 2);
}

TEST_F(HeaderFormTest, TheOtherVoucherMayStayWithoutACustomer) {
    // With this kind an empty code is accepted on leaving the box, where the receipt in the test
    // above opens the list.
    auto form = openForm(VoucherKind::PK);
    edit(*form, "makh")->setText("KH01");
    form->leaveCustomer();
    EXPECT_EQ(edit(*form, "tenkh")->text(), "Cong ty A");
    edit(*form, "makh")->clear();
    form->leaveCustomer();
    EXPECT_EQ(m_lookups, 0);
    // The name of the earlier customer goes with its code, so the form does not show a name
    // without a customer.
    EXPECT_EQ(edit(*form, "tenkh")->text(), "");
    edit(*form, "ngay")->setText("10/03/2024");
    EXPECT_EQ(form->save(), EditResult::Saved);
    EXPECT_EQ(text::trimmed(m_list->ct().getString("makh")), "");
}

TEST_F(HeaderFormTest, F2OnTheListOpensTheFormAndItsSaveShowsInTheList) {
    m_month.addVoucher(VoucherKind::BN, "0007", "20240308");
    VoucherList& list = openList(VoucherKind::BN);
    ui::KeyLevels keys;
    VoucherListScreen screen(list, ListScreenServices{m_prompter, m_clock, keys, "Quvel", {}, {}});
    screen.show();
    bool listKeysRested = false;
    // Has to be set up before F2 is pressed: the form runs modally inside that key press, which
    // returns once the form is closed. Everything done to the form therefore happens in this
    // callback.
    ui::testing::whenModalShows([&](QWidget* modal) {
        listKeysRested = !keys.press(Qt::Key_F8);  // the list's keys rest under the form
        modal->findChild<QLineEdit*>(QStringLiteral("lydo"))->setText("Chi phi ngan hang");
        modal->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    ASSERT_TRUE(keys.press(Qt::Key_F2));
    EXPECT_TRUE(listKeysRested);
    EXPECT_TRUE(m_prompter.boxes().empty());
    // Saving moves the list to the new voucher, numbered one after 0007.
    EXPECT_EQ(list.currentNumber(), "0008");
    auto* grid = screen.findChild<ui::BrowseGrid*>(QStringLiteral("Grid1"));
    // The grid has to show the new record as well as the table: two rows, with the second one
    // current and the typed reason in it.
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->model()->index(1, 2).data().toString().trimmed(), "Chi phi ngan hang");
}

}  // namespace
}  // namespace quvel::vouchers::forms
