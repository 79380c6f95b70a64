/*
 * Runs the posting line form against a month of vouchers that each test fills for itself. Most
 * tests add a voucher, open a VoucherList of its kind, build the form from the draft that
 * prepareLine returns, and write into boxes found by object name. Setting a box's text runs none
 * of its leave rules, so these tests call the leave methods and save directly; the two keyboard
 * tests send key presses through Qt instead. Results are read back from the boxes, the list's
 * tables and the notes gathered by the scripted prompter. The last test opens no form and compares
 * column headers.
 */
#include "vouchers/forms/line_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/ui_test_util.h"
#include "support/scripted_prompter.h"
#include "vouchers/forms/line_list_columns.h"
#include "vouchers/forms/line_list_program.h"
#include "vouchers/forms/voucher_list_screen.h"
#include "vouchers/header_procedures.h"
#include "vouchers/line_procedures.h"
#include "support/voucher_month.h"

namespace quvel::vouchers::forms {
namespace {

using data::VoucherKind;
using testing::ScriptedPrompter;
using testing::VoucherMonth;

// Members are destroyed in reverse order, so the list goes before the clock, prompter and month
// declared above it. Forms and screens are locals of the tests and are gone before any of these.
class LineFormTest : public ::testing::Test {
  protected:
    LineFormTest() { m_month.setClosingDay(31); }
    // Releases the previous list before opening the next, so the fixture holds one list at a time.
    // A reference returned by an earlier call is dead after this one.
    VoucherList& openList(VoucherKind kind) {
        m_list.reset();
        auto opened = VoucherList::open(m_month.dataFolder(), m_month.period(), kind);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        m_list = std::move(*opened);
        return *m_list;
    }
    // The draft is made for the list's current voucher, so the voucher must be there before the
    // call. A missing draft is reported and replaced by an empty one, which lets the function
    // still return a form.
    std::unique_ptr<LineForm> openForm(VoucherList& list, EditMode mode = EditMode::Add) {
        auto draft = prepareLine(list, mode);
        EXPECT_TRUE(draft.has_value());
        auto form = std::make_unique<LineForm>(list, draft ? *draft : LineDraft{}, m_prompter,
                                               LineLookups{});
        // show() returns at once, unlike a modal run, so the test goes on with the form open.
        // Without it isVisible() would be false for the form and its boxes.
        form->show();
        return form;
    }
    static QLineEdit* edit(QWidget& form, const char* name) {
        auto* found = form.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    VoucherMonth m_month;
    ScriptedPrompter m_prompter;
    FixedClock m_clock{Date(2024, 3, 10)};
    std::unique_ptr<VoucherList> m_list;
};

// Runs three nested windows from key presses: F2 adds the voucher header, F5 opens its lines, and
// F2 in there opens the line form.
TEST_F(LineFormTest, KeyboardFlowFromANewReceiptToItsTotal) {
    VoucherList& list = openList(VoucherKind::PT);
    // One KeyLevels serves both the voucher list and the line list, which is how F2 can add a
    // voucher at first and a line later.
    ui::KeyLevels keys;
    const LineListServices lines{m_prompter, keys, "Quvel", {}};
    ListKeyActions actions;
    // The lambda holds references to list and lines; both are declared before the screen and so
    // outlive it.
    actions.postingLines = [&] { runPostingLines(list, lines); };
    VoucherListScreen screen(list,
                             ListScreenServices{m_prompter, m_clock, keys, "Quvel", {}, actions});
    screen.show();

    // The handler is set up before the key is pressed, because the press does not return until the
    // modal header form has closed. Code after the press would come too late to fill it in.
    ui::testing::whenModalShows([](QWidget* header) {
        header->findChild<QLineEdit*>(QStringLiteral("ngay"))->setText("10/03/2024");
        header->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    ASSERT_TRUE(keys.press(Qt::Key_F2));
    ASSERT_EQ(list.currentNumber(), "0001");

    // If a handler never ran, its expectations would be skipped without a failure. This flag shows
    // that the innermost one was reached.
    bool formShown = false;
    ui::testing::whenModalShows([&](QWidget* lineList) {
        EXPECT_EQ(lineList->windowTitle(), ui::screenText(text::Code::Tcvn3, lineListTitle(list)));
        ui::testing::whenModalShows([&](QWidget* form) {
            formShown = true;
            QWidget* debit = form->findChild<QLineEdit*>(QStringLiteral("tkno"));
            debit->setFocus();
            EXPECT_EQ(static_cast<QLineEdit*>(debit)->text(), "1111");  // the cash account
            QTest::keyClick(debit, Qt::Key_Tab);
            // The target is asked for again after each Tab, since the focus has moved to another
            // box by then.
            QTest::keyClicks(ui::testing::keyTarget(form), "5111");
            QTest::keyClick(ui::testing::keyTarget(form), Qt::Key_Tab);
            // The standard entry of 1111 / 5111 gave the description.
            EXPECT_FALSE(form->findChild<QLineEdit*>(QStringLiteral("diengiai"))->text().isEmpty());
            form->findChild<QLineEdit*>(QStringLiteral("stno"))->setText("1.250.000");
            form->findChild<QLineEdit*>(QStringLiteral("stco"))->setText("1.250.000");
            form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        // This press returns when the line form has closed. Escape then closes the line list,
        // which in turn lets the F5 press below return.
        keys.press(Qt::Key_F2);
        QTest::keyClick(lineList, Qt::Key_Escape);
    });
    ASSERT_TRUE(keys.press(Qt::Key_F5));
    EXPECT_TRUE(formShown);
    // The streamed text is evaluated only when the expectation fails, and then there is a note, so
    // back() is not called on an empty list.
    EXPECT_TRUE(m_prompter.notes().empty()) << m_prompter.notes().back().text;

    auto* grid = screen.findChild<ui::BrowseGrid*>(QStringLiteral("Grid1"));
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, 4).data().toString().trimmed(), "1.250.000");
    // The line's 1.250.000 has been carried up to the header: sotien is 1250000, and the grid
    // shows the same total with its thousands points.
    EXPECT_EQ(list.ct().getNumber("sotien"), text::Decimal(1250000));
    EXPECT_EQ(text::trimmed(list.ctct().getString("tkco")), "5111");
}

TEST_F(LineFormTest, ARefusedSaveKeepsTheFormOpenWithItsValues) {
    m_month.addVoucher(VoucherKind::PC, "0001");
    VoucherList& list = openList(VoucherKind::PC);
    auto form = openForm(list);
    edit(*form, "tkno")->setText("6421");
    edit(*form, "stno")->setText("10");
    edit(*form, "stco")->setText("9");
    // Debit 10 against credit 9 does not balance. save() is called directly so that its result can
    // be compared.
    EXPECT_EQ(form->save(), EditResult::Refused);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(m_prompter.notes().back().text, text::vni("Soá tieàn nôï coù khoâng caân baèng"));
    EXPECT_EQ(edit(*form, "stco")->text(), "9");
    edit(*form, "stco")->setText("10");
    EXPECT_EQ(form->save(), EditResult::Saved);
    // A count of 1 after both attempts shows that the refused one left no row behind.
    EXPECT_EQ(list.ctct().count(), 1u);
}

TEST_F(LineFormTest, TheForeignAmountSetsTheRateAndAZeroOneBlanksTheCurrency) {
    // The voucher below names customer NN, and that is how this row's USD reaches the currency
    // box.
    m_month.add("KHDM", {{{"makh", "NN"}, {"khnt", "C"}, {"dvnt", "USD"}}});
    m_month.addVoucher(VoucherKind::BT, "0001", "20240310", {{"makh", "NN"}});
    VoucherList& list = openList(VoucherKind::BT);
    auto form = openForm(list);
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("mahd")), nullptr);  // no activity
    form->enterCurrency();
    EXPECT_EQ(edit(*form, "dvnt")->text(), "USD");  // the current customer's
    edit(*form, "stno")->setText("500");
    edit(*form, "stnont")->setText("3");
    // 500 / 3 = 166.666..., shown with two decimals and a decimal comma as 166,67.
    form->leaveForeignAmount();
    EXPECT_EQ(edit(*form, "tygia")->text(), "166,67");
    edit(*form, "stnont")->setText("0");
    // A foreign amount of 0 gives no rate to work out: the rate is blanked and the USD proposed
    // earlier is taken away with it.
    form->leaveForeignAmount();
    EXPECT_EQ(edit(*form, "tygia")->text(), "");
    EXPECT_EQ(edit(*form, "dvnt")->text(), "");
}

TEST_F(LineFormTest, AStandardEntryNeverReplacesATypedDescription) {
    m_month.addVoucher(VoucherKind::PK, "0001");
    VoucherList& list = openList(VoucherKind::PK);
    auto form = openForm(list);
    edit(*form, "tkno")->setText("1561");
    edit(*form, "tkco")->setText("331");
    form->leaveCredit();
    const QString proposed = edit(*form, "diengiai")->text();
    EXPECT_EQ(proposed,
              ui::screenText(text::Code::Vni, text::vni("Mua haøng hoùa chöa traû tieàn")));
    // The pair is now 1561 / 1111. The description box already holds the first proposal, and a box
    // that is filled stays as it is.
    edit(*form, "tkco")->setText("1111");
    form->leaveCredit();
    EXPECT_EQ(edit(*form, "diengiai")->text(), proposed);
}

// The debit side works both ways: 1111 shows the activity box and 6421 hides it. The credit side
// can only show it, so after 1121 the change to 331 leaves it up.
TEST_F(LineFormTest, TheOtherVoucherShowsItsActivityOnlyOnCashOrBankLines) {
    m_month.addVoucher(VoucherKind::PK, "0001");
    VoucherList& list = openList(VoucherKind::PK);
    auto form = openForm(list);
    QLineEdit* activity = edit(*form, "mahd");
    EXPECT_FALSE(activity->isVisible());
    edit(*form, "tkno")->setText("1111");
    form->leaveDebit();
    EXPECT_TRUE(activity->isVisible());
    edit(*form, "tkno")->setText("6421");
    form->leaveDebit();
    EXPECT_FALSE(activity->isVisible());
    edit(*form, "tkco")->setText("1121");
    form->leaveCredit();
    EXPECT_TRUE(activity->isVisible());
    edit(*form, "tkco")->setText("331");
    form->leaveCredit();
    EXPECT_TRUE(activity->isVisible());  // the credit side never hides it
}

// Enter moves on as Tab does, running each field's rules on the way (the credit account's
// standard description, the currency's proposal, the lookups); the last field's Enter reaches OK
// and Enter there saves what the boxes show.
TEST_F(LineFormTest, EnterWalksTheFormFieldByFieldToOkAndSavesTheLine) {
    m_month.addVoucher(VoucherKind::PT, "0001");
    VoucherList& list = openList(VoucherKind::PT);
    auto form = openForm(list);
    QApplication::setActiveWindow(form.get());
    // QApplication::focusWidget() is null while no window of the program is active, and the walk
    // below uses it without a check.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QLineEdit* debit = edit(*form, "tkno");
    debit->setFocus();
    // Selecting first makes the typed account replace what the box holds instead of adding to it.
    debit->selectAll();
    QTest::keyClicks(debit, "1111");
    struct Step {
        const char* reached;
        const char* typed;
    };
    // Each step presses Enter, notes the box reached, then types into that box. The first Enter
    // leaves tkno and reaches tkco, where 5111 is typed; an empty string types nothing.
    const Step steps[] = {{"tkco", "5111"}, {"stno", "1250000"}, {"stco", "1250000"},
                          {"diengiai", ""}, {"mahd", ""},        {"tygia", ""},
                          {"dvnt", ""},     {"stnont", ""},      {"makh", ""},
                          {"Command1", ""}};
    std::vector<std::string> expected, walked;
    for (const Step& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        expected.push_back(step.reached);
        walked.push_back(QApplication::focusWidget()->objectName().toStdString());
        if (*step.typed) QTest::keyClicks(QApplication::focusWidget(), step.typed);
    }
    EXPECT_EQ(walked, expected);
    // A typed amount shows its thousands points once left, and reads back as typed.
    EXPECT_EQ(edit(*form, "stno")->text(), "1.250.000");
    EXPECT_EQ(edit(*form, "stco")->text(), "1.250.000");
    const QString description = edit(*form, "diengiai")->text();
    EXPECT_FALSE(description.isEmpty());  // the standard entry of 1111 / 5111
    // No fixed customer is expected; the saved line just has to hold what the box showed.
    const QString customer = edit(*form, "makh")->text();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Enter on OK
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(m_prompter.notes().empty()) << m_prompter.notes().back().text;
    ASSERT_EQ(list.ctct().count(), 1u);
    table::Table& line = list.ctct();
    line.goTop();
    EXPECT_EQ(text::trimmed(line.getString("tkno")), "1111");
    EXPECT_EQ(text::trimmed(line.getString("tkco")), "5111");
    EXPECT_EQ(line.getNumber("stno"), text::Decimal(1250000));
    EXPECT_EQ(line.getNumber("stco"), text::Decimal(1250000));
    EXPECT_EQ(ui::screenText(text::Code::Vni, text::trimRight(line.getString("diengiai"))),
              description);
    EXPECT_EQ(ui::screenText(text::Code::Vni, text::trimRight(line.getString("makh"))), customer);
}

TEST_F(LineFormTest, TheDetailListsShowTheKindsColumns) {
    auto headers = [](const std::vector<ui::BrowseColumn>& columns) {
        std::vector<std::string> texts;
        for (const auto& column : columns) texts.push_back(column.header);
        return texts;
    };
    m_month.add("KHDM", {{{"makh", "NN"}, {"khnt", "C"}, {"dvnt", "USD"}}});
    m_month.addVoucher(VoucherKind::PC, "0001", "20240310", {{"makh", "NN"}});
    m_month.addVoucher(VoucherKind::PT, "0001");
    VoucherList& payment = openList(VoucherKind::PC);
    EXPECT_EQ(headers(postingListColumns(payment)).back(), text::vni("Hoaït ñoäng"));
    const auto foreign = headers(invoiceListColumns(payment));
    EXPECT_EQ(foreign.front(), text::vni("Kyù hieäu"));  // no invoice type for this customer
    EXPECT_EQ(foreign.back(), text::vni("Phaân loaïi"));
    EXPECT_EQ(foreign[foreign.size() - 2], text::vni("Keâ thueá"));
    // This call replaces the payment list, so the payment reference must not be used from here on.
    VoucherList& receipt = openList(VoucherKind::PT);
    EXPECT_EQ(headers(invoiceListColumns(receipt)).front(), text::vni("Loaïi HÑ"));
    EXPECT_EQ(headers(invoiceListColumns(receipt)).back(), text::vni("Khai thueá"));
    // openList would release the receipt list too, but only after the new voucher had been added
    // to the month. Here it is closed before that.
    m_list.reset();
    m_month.addVoucher(VoucherKind::MT, "0001");
    VoucherList& purchase = openList(VoucherKind::MT);
    // The whole list is compared, so an extra column, such as the activity one that ends the
    // payment's list, would fail the test.
    EXPECT_EQ(
        headers(postingListColumns(purchase)),
        (std::vector<std::string>{text::vni("Tk nôï"), text::vni("Tk coù"), text::vni("Soá tieàn"),
                                  text::vni("maõ khaùch haøng"), text::vni("Dieãn giaûi")}));
}

}  // namespace
}  // namespace quvel::vouchers::forms
