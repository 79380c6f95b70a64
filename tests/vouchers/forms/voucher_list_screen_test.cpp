/*
 * Opens the voucher list screen over a prepared month and checks its grids, totals, buttons and
 * function keys. A test adds its vouchers, lines and invoices first and then calls openScreen,
 * which opens the list, shows the screen and sends it an activation event. From there the test
 * moves the current row or presses a key through the shared KeyLevels, and reads the widgets by
 * object name. Button states are brought up to date on activation, so a test that changes the
 * list's filter behind the screen has to send that event again.
 */
#include "vouchers/forms/voucher_list_screen.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QPushButton>

#include "platform/text/literal.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/cac_nut.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/ui_test_util.h"
#include "support/scripted_prompter.h"
#include "vouchers/forms/list_columns.h"
#include "support/voucher_month.h"
#include "vouchers/voucher_notes.h"

namespace quvel::vouchers::forms {
namespace {

using data::VoucherKind;
using testing::ScriptedPrompter;
using testing::VoucherMonth;

// Screens are locals of the tests and are built on the fixture's list, prompter, clock and key
// levels, so they are destroyed before them.
class ListScreenTest : public ::testing::Test {
  protected:
    std::unique_ptr<VoucherListScreen> openScreen(VoucherKind kind, ListKeyActions actions = {}) {
        auto opened = VoucherList::open(m_month.dataFolder(), m_month.period(), kind);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        // The list is moved into the fixture before the screen is built, because the screen works
        // on *m_list and needs it for as long as it lives.
        m_list = std::move(*opened);
        auto screen = std::make_unique<VoucherListScreen>(
            *m_list, ListScreenServices{m_prompter, m_clock, m_keys, "Quvel", {}, actions});
        screen->show();
        // Queued events are delivered first, then the activation is sent by hand. The screen so
        // gets it even where the window system never makes the window active.
        QCoreApplication::sendPostedEvents();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(screen.get(), &activate);
        return screen;
    }
    // Reports a missing widget by its name, which a bare null pointer would not tell.
    template <class T>
    T* child(QWidget& screen, const char* name) {
        T* found = screen.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Reads one column from top to bottom as shown. Cells are trimmed, so padding does not count
    // in the comparisons.
    QStringList column(QWidget& screen, const char* grid, int column) {
        auto* view = child<ui::BrowseGrid>(screen, grid);
        QStringList texts;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            texts << view->model()->index(row, column).data().toString().trimmed();
        return texts;
    }
    // The buttons are fetched through the button bar, which finds them by name.
    QPushButton* button(QWidget& screen, const char* name) {
        return child<ui::CacNut>(screen, "cac_nut")->button(QString::fromLatin1(name));
    }

    VoucherMonth m_month;
    ScriptedPrompter m_prompter;
    FixedClock m_clock{Date(2024, 3, 10)};
    ui::KeyLevels m_keys;
    std::unique_ptr<VoucherList> m_list;
};

// 0002 is added before 0001 to show that the order comes from the number and not from the order of
// entry. The receipt 0003 is of another kind and must stay out.
TEST_F(ListScreenTest, ShowsTheKindsVouchersInNumberOrderOnTheLast) {
    m_month.addCustomer("KH01", "Cong ty A");
    m_month.addVoucher(VoucherKind::PC, "0002", "20240302",
                       {{"makh", "KH01"}, {"sotien", "1500000"}});
    m_month.addVoucher(VoucherKind::PC, "0001");
    m_month.addVoucher(VoucherKind::PT, "0003");
    auto screen = openScreen(VoucherKind::PC);
    EXPECT_EQ(screen->windowTitle(),
              ui::screenText(text::Code::Tcvn3, text::tcvn3(listKind(VoucherKind::PC).listTitle)));
    EXPECT_EQ(column(*screen, "Grid1", 0), (QStringList{"0001", "0002"}));
    // 0001 was added without a customer, so its name cell is empty.
    EXPECT_EQ(column(*screen, "Grid1", 3), (QStringList{"", "Cong ty A"}));
    EXPECT_EQ(column(*screen, "Grid1", 4).back(), "1.500.000");
    auto* grid = child<ui::BrowseGrid>(*screen, "Grid1");
    // Two vouchers take rows 0 and 1, so row 1 is the last one.
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(),
              ui::screenText(text::Code::Vni, text::vni("Soá PC")));
    EXPECT_TRUE(button(*screen, "Command4")->isEnabled());  // its total is not 0
}

TEST_F(ListScreenTest, AnEmptyListHidesTheDetailGridsAndTheTotals) {
    auto screen = openScreen(VoucherKind::PT);
    EXPECT_EQ(child<ui::BrowseGrid>(*screen, "Grid1")->model()->rowCount(), 0);
    // isHidden() tells of the widget's own state, whether or not its parents are on screen.
    EXPECT_TRUE(child<ui::BrowseGrid>(*screen, "Grid2")->isHidden());
    EXPECT_TRUE(child<ui::BrowseGrid>(*screen, "Grid3")->isHidden());
    EXPECT_TRUE(child<QLineEdit>(*screen, "Text1")->isHidden());
    // Command1 stays usable on an empty list, while Command4, which depends on a total, does not.
    EXPECT_TRUE(button(*screen, "Command1")->isEnabled());
    EXPECT_FALSE(button(*screen, "Command4")->isEnabled());
}

TEST_F(ListScreenTest, TheInvoiceAreaFollowsTheCurrentVoucher) {
    // The text is 21 characters as written, 11 for the two words and 10 from the blank before the
    // bracket on, which just fills the box's limit checked below.
    const std::string count = text::vni("Toång coäng (   1 HÑ)");
    m_month.addVoucher(VoucherKind::BC, "0001", "20240301",
                       {{"tienhang", "1000000"},
                        {"thuevat", "100000"},
                        {"tongcong", "1100000"},
                        {"tong_sohd", count},
                        {"ks", "1"}});
    m_month.addInvoice(VoucherKind::BC, "0001", {{"sohd", "123"}, {"khaithue", "C"}});
    m_month.addInvoice(VoucherKind::BC, "0001", {{"sohd", "124"}, {"khaithue", "K"}});
    // 0002 gets one line and no invoice, and 0001 two invoices and no line, so moving between them
    // switches the invoice area.
    m_month.addVoucher(VoucherKind::BC, "0002");
    m_month.addLine(VoucherKind::BC, "0002", {{"tkno", "1121"}});
    auto screen = openScreen(VoucherKind::BC);

    // On 0002: lines, no invoices.
    EXPECT_FALSE(child<ui::BrowseGrid>(*screen, "Grid2")->isHidden());
    // Without an invoice grid beside it, the line grid has room for four rows; on 0001 it drops to
    // three.
    EXPECT_EQ(child<ui::BrowseGrid>(*screen, "Grid2")->height(),
              child<ui::BrowseGrid>(*screen, "Grid2")->heightForRows(4));
    EXPECT_TRUE(child<ui::BrowseGrid>(*screen, "Grid3")->isHidden());
    EXPECT_FALSE(button(*screen, "Command5")->isEnabled());
    auto* grid = child<ui::BrowseGrid>(*screen, "Grid1");
    auto* vouchers = static_cast<ui::BrowseModel*>(grid->model());
    // Row 0 is voucher 0001, although the screen still stands on 0002: the mark does not depend on
    // the current row.
    EXPECT_EQ(vouchers->background(0, 4), kMarkedRow);  // its lines and invoices disagree

    // Moving the current row is enough: the detail grids, their heights and the buttons have
    // followed by the time the call returns.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    EXPECT_FALSE(child<ui::BrowseGrid>(*screen, "Grid3")->isHidden());
    EXPECT_EQ(child<ui::BrowseGrid>(*screen, "Grid2")->height(),
              child<ui::BrowseGrid>(*screen, "Grid2")->heightForRows(3));  // less beside invoices
    EXPECT_TRUE(button(*screen, "Command5")->isEnabled());
    EXPECT_EQ(column(*screen, "Grid3", 1), (QStringList{"123", "124"}));
    auto* model = static_cast<ui::BrowseModel*>(child<ui::BrowseGrid>(*screen, "Grid3")->model());
    // Row 1 is invoice 124 with khaithue K, row 0 is invoice 123 with C, so the mark follows that
    // field row by row.
    EXPECT_EQ(model->background(1, 2), kMarkedRow);  // kept out of the VAT declaration
    EXPECT_EQ(model->background(0, 2), ui::kDefaultHighlight);

    QLineEdit* count4 = child<QLineEdit>(*screen, "Text4");
    EXPECT_TRUE(count4->isReadOnly());
    EXPECT_EQ(count4->maxLength(), 21);
    EXPECT_EQ(count4->text(), ui::screenText(text::Code::Vni, count));  // all 21 characters
    // Compared untrimmed on purpose: six blanks and the nine characters of 1.100.000 make up a
    // width of 15.
    EXPECT_EQ(child<QLineEdit>(*screen, "Text3")->text(), "      1.100.000");
    for (const char* box : {"Text1", "Text2", "Text3"})
        EXPECT_TRUE(child<QLineEdit>(*screen, box)->isReadOnly()) << box;
}

// Every row of a detail grid shows whole, under its header and above the scroll bar: a credit
// sale's three lines beside its invoice, its invoice, and four lines of a voucher without one.
TEST_F(ListScreenTest, TheDetailGridsShowTheirRowsWhole) {
    m_month.addVoucher(VoucherKind::BT, "0001", "20240301");
    m_month.addLine(VoucherKind::BT, "0001", {{"tkno", "131"}, {"tkco", "5111"}});
    m_month.addLine(VoucherKind::BT, "0001", {{"tkno", "131"}, {"tkco", "33311"}});
    m_month.addLine(VoucherKind::BT, "0001", {{"tkno", "632"}, {"tkco", "156"}});
    m_month.addInvoice(VoucherKind::BT, "0001", {{"sohd", "0001234"}, {"khaithue", "C"}});
    m_month.addVoucher(VoucherKind::BT, "0002", "20240302");
    for (const char* debit : {"131", "131", "632", "641"})
        m_month.addLine(VoucherKind::BT, "0002", {{"tkno", debit}, {"tkco", "5111"}});
    auto screen = openScreen(VoucherKind::BT);
    // The heights and row positions measured below are settled only once the window is really on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    auto* vouchers = child<ui::BrowseGrid>(*screen, "Grid1");
    // The voucher is a row of Grid1 counted from 0, so the trace text adds 1 to give the voucher's
    // number.
    const struct {
        int voucher;
        const char* grid;
        int rows;
    } cases[] = {{0, "Grid2", 3}, {0, "Grid3", 1}, {1, "Grid2", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " of voucher " + std::to_string(c.voucher + 1));
        vouchers->setCurrentIndex(vouchers->model()->index(c.voucher, 0));
        // Lets pending layout work finish before the new voucher's grids are measured.
        QCoreApplication::processEvents();
        auto* grid = child<ui::BrowseGrid>(*screen, c.grid);
        ASSERT_FALSE(grid->isHidden());
        ASSERT_EQ(grid->model()->rowCount(), c.rows);
        // The scroll bar the grid's columns may need takes its room at the foot.
        const int room = grid->height() - 2 * grid->frameWidth() -
                         grid->horizontalHeader()->height() -
                         grid->horizontalScrollBar()->sizeHint().height();
        for (int row = 0; row < c.rows; ++row) {
            // A top below 0 would mean that the grid had scrolled the row up under its header; a
            // bottom beyond room would put it behind the scroll bar.
            EXPECT_GE(grid->rowViewportPosition(row), 0) << row;
            EXPECT_LE(grid->rowViewportPosition(row) + grid->rowHeight(row), room) << row;
        }
    }
}

TEST_F(ListScreenTest, F8DeletesAfterTheQuestionAndF2WhileFilteredIsRefused) {
    m_month.addVoucher(VoucherKind::BT, "0001");
    m_month.addVoucher(VoucherKind::BT, "0002");
    auto screen = openScreen(VoucherKind::BT);
    // The answer is queued before the key is pressed, as the question is asked and answered within
    // the press.
    m_prompter.queueAnswer(kAnswerYes);
    ASSERT_TRUE(m_keys.press(Qt::Key_F8));
    EXPECT_EQ(m_prompter.boxes().back().title, "Quvel");
    // The screen opened on the last voucher, so F8 removed 0002 and 0001 is left.
    EXPECT_EQ(column(*screen, "Grid1", 0), (QStringList{"0001"}));

    // This filter lets every voucher through, so it is the filter being set, and not a shortened
    // list, that blocks adding.
    m_list->setUserFilter([](const table::RecordView&) { return true; });
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(screen.get(), &activate);
    EXPECT_FALSE(button(*screen, "Command1")->isEnabled());
    ASSERT_TRUE(m_keys.press(Qt::Key_F2));  // the key still runs, and refuses
    EXPECT_EQ(m_prompter.boxes().back().text, filterModeMessage());
}

TEST_F(ListScreenTest, TheOtherVoucherHasNoInvoiceKeysOrButtons) {
    m_month.addVoucher(VoucherKind::PK, "KC01");
    int filtered = 0;
    ListKeyActions actions;
    actions.filter = [&filtered] { ++filtered; };
    // The action is supplied and would fail the test if it ran, so an unbound F6 cannot be put
    // down to a missing action.
    actions.invoices = [] { FAIL() << "F6 is not bound on the other voucher's list"; };
    auto screen = openScreen(VoucherKind::PK, actions);
    EXPECT_EQ(screen->findChild<ui::BrowseGrid*>(QStringLiteral("Grid3")), nullptr);
    EXPECT_FALSE(m_keys.press(Qt::Key_F6));
    EXPECT_FALSE(m_keys.press(Qt::Key_F11));
    // F7 is the counter-check: keys of this screen do run, so the two refusals above concern F6
    // and F11 themselves.
    EXPECT_TRUE(m_keys.press(Qt::Key_F7));
    EXPECT_EQ(filtered, 1);
    EXPECT_FALSE(button(*screen, "Command5")->isEnabled());
    EXPECT_FALSE(button(*screen, "Command9")->isEnabled());
    EXPECT_FALSE(button(*screen, "Command4")->isEnabled());  // a closing voucher's total is 0
}

TEST_F(ListScreenTest, ClosingTheScreenReleasesItsKeys) {
    const int below = m_keys.depth();
    {
        // The inner block ends the screen's life before the last check. An open screen adds one
        // key level, and its destruction must take that level away again.
        auto screen = openScreen(VoucherKind::MT);
        EXPECT_EQ(m_keys.depth(), below + 1);
    }
    EXPECT_EQ(m_keys.depth(), below);
}

}  // namespace
}  // namespace quvel::vouchers::forms
