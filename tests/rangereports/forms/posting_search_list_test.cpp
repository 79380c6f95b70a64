// The list of the lines a search found on the real form, off screen: its columns, headings,
// shown texts and caption, no cell editable, the first row current, and Esc closing it; and the
// amount dialog of tim_sotien typed into and accepted.
#include "rangereports/forms/posting_search_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "data/range_tables.h"
#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"
#include "shell/dialogs/forms/dialog_form.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "shell/dialogs/forms/dialog_form.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::rangereports::forms {
namespace {

// Builds one posting line with the same amount on the debit and credit side. Only document number,
// date and amount vary between tests. The date is year-month-day text and the accounts are padded
// with blanks to eight characters, so the display checks can tell stored text from shown text.
PostingLine found(const char* soct, const char* ngayct, int amount) {
    PostingLine line;
    line.loaict = "PC";
    line.ngayct = ngayct;
    line.soct = soct;
    line.makh = "KH01";
    line.diengiai = text::vni("Chi tieàn ñieän");
    line.tkno = "6421    ";
    line.tkco = "1111    ";
    line.stno = text::Decimal(amount);
    line.stco = text::Decimal(amount);
    line.mahd = "01";
    return line;
}

// Asks the model with the default display role, so the result is the text the grid would show and
// not the stored field.
QString cell(const QTableView& grid, int row, int column) {
    return grid.model()->index(row, column).data().toString();
}

// Walks one list through its whole life: the contents are checked before it is shown, then keys
// are sent to the visible window. The row with 0006 stands before 0001 in the input and must stay
// there, as the list shows the lines in the order given.
TEST(PostingSearchList, ShowsTheLinesReadOnlyUnderTheSearchTitleAndClosesOnEsc) {
    // The title comes in TCVN3 while the line texts are in VNI, and both must reach the screen as
    // Unicode.
    const std::string title = text::tcvn3("KÕt qña t×m kiÕm theo sè tiÒn: ( tõ 1.000->2.000 )");
    PostingSearchList list(nullptr, {found("0006", "20240105", 1500000), found("0001", "20240110", 1000)},
                           title);
    EXPECT_EQ(list.windowTitle(), QString::fromUtf8("Kết qủa tìm kiếm theo số tiền: ( từ 1.000->2.000 )"));
    QTableView* grid = list.grid();
    // The size is asserted before the cells are read, since the checks below address rows 0 and 1
    // and columns up to 9.
    ASSERT_EQ(grid->model()->rowCount(), 2);
    ASSERT_EQ(grid->model()->columnCount(), 10);
    QStringList headings;
    for (int column = 0; column < 10; ++column)
        headings << grid->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{QString::fromUtf8("Mã CT"), QString::fromUtf8("Ngày"),
                                     QString::fromUtf8("Số CT"), QString::fromUtf8("Mã KH"),
                                     QString::fromUtf8("Diễn giải"), QString::fromUtf8("Tk nợ"),
                                     QString::fromUtf8("Tk có"), QString::fromUtf8("Số tiền nợ"),
                                     QString::fromUtf8("Số tiền có"),
                                     QString::fromUtf8("Hoạt động")}));
    EXPECT_EQ(cell(*grid, 0, 0), "PC");
    // Stored 20240105 is shown day first, as 05/01/2024.
    EXPECT_EQ(cell(*grid, 0, 1), "05/01/2024");
    EXPECT_EQ(cell(*grid, 0, 2), "0006");
    EXPECT_EQ(cell(*grid, 0, 4), QString::fromUtf8("Chi tiền điện"));
    // The stored account has four trailing blanks, which the cell drops.
    EXPECT_EQ(cell(*grid, 0, 5), "6421");
    // 1500000 gets points between its thousands: 1.500.000.
    EXPECT_EQ(cell(*grid, 0, 7), "1.500.000");
    EXPECT_EQ(cell(*grid, 1, 8), "1.000");
    EXPECT_EQ(cell(*grid, 1, 9), "01");

    // Nothing can be edited: no cell takes an edit, typing changes nothing.
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (int column = 0; column < 10; ++column)
        EXPECT_FALSE(grid->model()->index(0, column).flags() & Qt::ItemIsEditable) << column;
    EXPECT_EQ(grid->currentIndex().row(), 0);

    list.show();
    // The key events below need a window that is really on screen, so the test stops here if it is
    // not exposed in time.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    QTest::keyClicks(grid, "9");
    QTest::keyClick(grid, Qt::Key_Return);
    // Down made row 1 current, so the typed 9 and Enter went to that row; its document number must
    // still be the one passed in.
    EXPECT_EQ(cell(*grid, 1, 2), "0001");
    // Esc is sent to the grid, which has the focus, so closing must work from there and not just
    // from the dialog itself.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(list.result(), QDialog::Rejected);
}

// The timer is armed before the call and can fire only while the call runs an event loop. A view
// that returned at once would leave `closed` false.
TEST(PostingSearchList, TheViewWaitsUntilTheListIsClosed) {
    QtPostingListView view(nullptr);
    bool closed = false;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<PostingSearchList*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->grid()->model()->rowCount(), 1);
        QTest::keyClick(shown->grid(), Qt::Key_Escape);
        closed = true;
    });
    view.showPostingList({found("0001", "20240110", 1000)}, text::tcvn3("T×m"));
    EXPECT_TRUE(closed);
}

// Runs the dialog twice: accepted with OK, then left with Esc. ask() blocks until the dialog
// closes, so each run needs its own timer, armed beforehand, to act on the open form.
TEST(PostingSearchDialogsForm, TheAmountBoxesAreTypedAndAccepted) {
    testing::ScriptedPrompter prompter;
    shell::Session session;
    const shell::LookupLists lists;
    shell::forms::QtDialogService dialogs(nullptr, session, prompter, lists);
    QTimer::singleShot(0, [&] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Chọn thông số"));
        auto* from = form->findChild<QLineEdit*>("sotien1");
        auto* to = form->findChild<QLineEdit*>("sotien2");
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        // One amount is plain and the other has points; both must read back as numbers, 1000 and
        // 2500000.
        from->setText("1000");
        to->setText("2.500.000");
        // Boxes and buttons are found by object name, so renaming one in the form makes findChild
        // return null here.
        auto* ok = form->findChild<QPushButton*>("Command1");
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
    const KhoangSotien chosen = dialogs.ask(KhoangSotien{});
    EXPECT_TRUE(chosen.btv);
    EXPECT_EQ(typedAmount(chosen.sotien1).value(), text::Decimal(1000));
    EXPECT_EQ(typedAmount(chosen.sotien2).value(), text::Decimal(2500000));

    QTimer::singleShot(0, [&] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        QTest::keyClick(form, Qt::Key_Escape);
    });
    // `btv` tells the two endings apart: true after OK, false after Esc.
    EXPECT_FALSE(dialogs.ask(KhoangSotien{}).btv);
}

// The amount dialog asked through the program's dialog service over a blank session; `act` runs
// on it, active, once it is open.
KhoangSotien askAmounts(testing::ScriptedPrompter& prompter, std::function<void(QWidget&)> act) {
    shell::Session session;
    const shell::LookupLists lists;
    shell::forms::QtDialogService dialogs(nullptr, session, prompter, lists);
    QTimer::singleShot(0, [act] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        // QApplication::focusWidget() is null while none of the program's windows is active, so
        // `act` may run only after the activation has arrived.
        QApplication::setActiveWindow(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        act(*form);
    });
    // Returns once `act` has closed the dialog, so `act` must end with OK or a cancel. Locals it
    // captures by reference stay alive throughout.
    return dialogs.ask(KhoangSotien{});
}

// The amounts typed from the keyboard as in a voucher form: Enter takes each box's amount and
// moves on once (the next amount goes into the next box), a box left shows its thousands points,
// a zero shows blank, and OK gives back the amounts typed; a text that is no amount is refused
// with a note on OK and the dialog stays open on its box.
TEST(PostingSearchDialogsForm, EnterMovesOnFromEachAmountAndTheAmountsShowTheirPoints) {
    // The amounts given back need a 64-bit type: 999999999999 does not fit in 32 bits.
    struct Case {
        const char* from;
        const char* to;
        const char* fromShown;  // once left
        const char* toShown;
        long long low, high;  // the amounts given back
    };
    const Case cases[] = {
        {"5000000", "5000000", "5.000.000", "5.000.000", 5000000, 5000000},
        {"1234", "999999999999", "1.234", "999.999.999.999", 1234, 999999999999},
        {"0", "2.500.000", "", "2.500.000", 0, 2500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        testing::ScriptedPrompter prompter;
        QString fromShown, toShown, focusAfterFirst;
        const KhoangSotien chosen = askAmounts(prompter, [&](QWidget& form) {
            auto* from = form.findChild<QLineEdit*>("sotien1");
            auto* to = form.findChild<QLineEdit*>("sotien2");
            from->setFocus();
            // Selecting the text first makes the typed digits replace whatever the box held on
            // opening.
            from->selectAll();
            // Keys go to whichever widget has the focus, not to a named box. If Enter moved on
            // twice, the second amount would miss `sotien2` and the shown texts would differ.
            QTest::keyClicks(QApplication::focusWidget(), c.from);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            focusAfterFirst = QApplication::focusWidget()->objectName();
            to->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), c.to);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Both texts are read after the second Enter, when each box has been left and shows
            // its points, and before the last Enter closes the form.
            fromShown = from->text();
            toShown = to->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // on OK
        });
        EXPECT_EQ(focusAfterFirst, QString::fromLatin1("sotien2"));
        EXPECT_EQ(fromShown, QString::fromLatin1(c.fromShown));
        EXPECT_EQ(toShown, QString::fromLatin1(c.toShown));
        EXPECT_TRUE(chosen.btv);
        // For the typed 0 the box shows blank, yet the amount given back must still read as 0.
        EXPECT_EQ(typedAmount(chosen.sotien1).value(), text::Decimal(c.low));
        EXPECT_EQ(typedAmount(chosen.sotien2).value(), text::Decimal(c.high));
        EXPECT_TRUE(prompter.notes().empty());
    }
}

TEST(PostingSearchDialogsForm, AnAmountThatIsNoNumberIsRefusedWithANoteOnOk) {
    testing::ScriptedPrompter prompter;
    bool stayedOpen = false, onItsBox = false;
    const KhoangSotien chosen = askAmounts(prompter, [&](QWidget& form) {
        auto* from = form.findChild<QLineEdit*>("sotien1");
        // The focus starts on the other box, so finding it on `sotien1` after OK proves that the
        // refusal moved it there.
        form.findChild<QLineEdit*>("sotien2")->setFocus();
        from->setText("12a");
        form.findChild<QPushButton*>("Command1")->click();
        // click() runs the OK handling before it returns, so visibility and focus can be read at
        // once.
        stayedOpen = form.isVisible();
        onItsBox = QApplication::focusWidget() == from;
        // With a valid amount the second OK closes the dialog, which lets ask() return.
        from->setText("12");
        form.findChild<QPushButton*>("Command1")->click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(onItsBox);
    // Exactly one note: the first OK was refused, the second passed silently. The size is asserted
    // before element 0 is read.
    ASSERT_EQ(prompter.notes().size(), 1u);
    EXPECT_EQ(prompter.notes()[0].text, text::vni("Khoâng phaûi laø soá: 12a"));
    EXPECT_TRUE(chosen.btv);
    EXPECT_EQ(typedAmount(chosen.sotien1).value(), text::Decimal(12));
}

// The account boxes look their accounts up in the range's chart TKTH and fill the names.
TEST(PostingSearchDialogsForm, TheAccountsAreLookedUpInTheRangeChart) {
    testing::TempDir dir;
    shell::Session session;
    shell::setFolders(session, dir.path());
    // The data folder must exist before the chart is written into it, and the chart must be there
    // before the dialog looks accounts up.
    std::filesystem::create_directories(session.ddata1);
    testing::makeTable(table::resolveTableFile(session.ddata1, "TKTH.DBF"),
                       data::rangeAccountLayout(),
                       {{{"sotk", "1111"}, {"tentk", text::vni("Tieàn Vieät Nam")}},
                        {{"sotk", "6421"}, {"tentk", text::vni("Löông")}}});
    testing::ScriptedPrompter prompter;
    const shell::LookupLists lists;
    shell::forms::QtDialogService dialogs(nullptr, session, prompter, lists);
    QTimer::singleShot(0, [&] {
        // The cast gives access to lookup(), which the test calls itself, once for each box after
        // setting its text.
        auto* form = qobject_cast<shell::forms::DialogForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), "khoang_tk_nt1");
        auto* debit = form->findChild<QLineEdit*>("sotk1");
        ASSERT_NE(debit, nullptr);
        debit->setText("6421");
        form->lookup("sotk1");
        form->findChild<QLineEdit*>("sotk2")->setText("1111");
        form->lookup("sotk2");
        auto* ok = form->findChild<QPushButton*>("Command1");
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
    const KhoangTkNt1 chosen = dialogs.ask(KhoangTkNt1{});
    EXPECT_TRUE(chosen.btv);
    // Typed as 6421, the account comes back padded to eight characters.
    EXPECT_EQ(chosen.sotk1, "6421    ");
    EXPECT_EQ(chosen.sotk2, "1111    ");
    // The names were never typed, so they can only come from the chart. Debit 6421 is its second
    // row and credit 1111 its first, which shows that each name follows its own account and not
    // the row order.
    EXPECT_EQ(chosen.tentk1, text::vni("Löông"));
    EXPECT_EQ(chosen.tentk2, text::vni("Tieàn Vieät Nam"));
}

}  // namespace
}  // namespace quvel::rangereports::forms
