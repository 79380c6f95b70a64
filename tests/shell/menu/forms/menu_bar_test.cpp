/*
 * Builds menu bars from a menu table written to a temporary data folder and checks their entries,
 * enabled states, keys and commands. The table has to be written before the first
 * RefreshMenu(false), which builds the pads and popups; a later call with true disables the bars,
 * and one with false enables them again. A chosen bar runs its registered function only after
 * trigger() has returned, so the tests wait for the names those functions write down. Later tests
 * use the installed menu's rows, a long popup and a data folder without a table.
 */
#include "shell/menu/forms/menu_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/ui/ui_test_util.h"
#include "shell/main/forms/shell_commands.h"
#include "shell/menu/menu_rows.h"
#include "shell/start/forms/about_form.h"
#include "shell/start/forms/window_fixture.h"
#include "support/temp_dir.h"

namespace quvel::shell::forms {
namespace {

using testing::barRow;
using testing::padRow;
using testing::subRow;
using ui::testing::waitUntil;

QString utf8(const char* text) { return QString::fromUtf8(text); }

// A popup's entries as text: "|" for a separator, the title otherwise, "(off)" after a disabled
// entry, ">" before a sub-popup.
QStringList entries(const QMenu* menu) {
    QStringList out;
    for (const QAction* action : menu->actions()) {
        QString entry = action->isSeparator() ? QStringLiteral("|") : action->text();
        if (action->menu()) entry.prepend('>');
        // A separator reads the same whether it is enabled or not.
        if (!action->isEnabled() && !action->isSeparator()) entry += QStringLiteral("(off)");
        out << entry;
    }
    return out;
}

class MenuBarTest : public ::testing::Test {
  protected:
    MenuBarTest() {
        // The last number is the place of the access letter counted from 1: the pad with 3 becomes
        // "Cậ&p nhật" and this bar with 1 becomes "&Tắt". A row marked skip is shown but stays
        // disabled.
        MenuRowSource off = barRow(1, 3, "T¾t", "DO off", 1);
        off.skip = true;
        // Pad 1 gets a plain bar, a separator written as "\-", the skipped bar, and a sub-popup
        // whose head is row 0 of bar 4. Pad 2 has one bar of its own. Titles are in the table's
        // older Vietnamese encoding and are expected back in Unicode.
        testing::writeMenu(
            f.base.data(),
            {padRow(1, "CËp nhËt", 3), barRow(1, 1, "PhiÕu thu", "DO CN_phieuthu", 1),
             barRow(1, 2, "\\-", ""), off, subRow(1, 4, 0, "NhiÒu m¸y"),
             subRow(1, 4, 1, "GhÐp", "DO capnhat_solieu"), subRow(1, 4, 2, "Copy", "DO copy_file"),
             padRow(2, "B¸o c¸o"), barRow(2, 1, "Sæ quü", "DO so_quy")});
        // Each function only notes its name. The command of the skipped bar is left unregistered.
        for (const char* name : {"CN_phieuthu", "capnhat_solieu", "copy_file", "so_quy"})
            f.base.registry.add(CommandKind::Program, name, [this, name] { ran.push_back(name); });
    }
    MenuBar& menu() { return *f.menu; }
    QMenuBar* bar() { return f.window.menuBar(); }

    testing::WindowFixture f;
    std::vector<std::string> ran;
};

TEST_F(MenuBarTest, PadsAndPopupsAreBuiltFromTheTable) {
    f.window.RefreshMenu(false);
    ASSERT_EQ(bar()->actions().size(), 2);
    EXPECT_EQ(bar()->actions()[0]->text(), utf8("Cậ&p nhật"));
    EXPECT_EQ(bar()->actions()[1]->text(), utf8("&Báo cáo"));
    EXPECT_EQ(entries(menu().popup(1)),
              (QStringList{utf8("&Phiếu thu"), "|", utf8("&Tắt(off)"), utf8(">Nhiều máy")}));
    // The head of a sub-popup is itself a bar of the table, so its menu is reached through bar 4
    // of pad 1.
    QMenu* sub = menu().tableBar(1, 4)->menu();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(entries(sub), (QStringList{utf8("Ghép"), "Copy"}));
    EXPECT_EQ(menu().tableBar(1, 1)->statusTip(), "DO CN_phieuthu");
    // The last pad's popup frames its table bars with fixed entries: the exit in front, the edit
    // bars and the about entry behind. The other tests count on these places: 0 is the exit, 2 the
    // table's bar, 4 to 10 the edit bars and 12 the about entry, which is off because its command
    // is not registered here.
    EXPECT_EQ(entries(menu().popup(2)),
              (QStringList{utf8("&0. Kết thúc chương trình"), "|", utf8("Sổ quỹ"), "|",
                           utf8("Thao tác trước (Undo)"), utf8("Làm lại (Redo)"),
                           utf8("Cắt văn bản (Cut)"), utf8("Sao chép (Copy)"),
                           utf8("Dán văn bản (Paste)"), utf8("Tìm"), utf8("Tìm tiếp"), "|",
                           utf8("Giới thiệu về Visual Quvel 1.0(off)")}));
    EXPECT_EQ(menu().exitBar()->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
    EXPECT_EQ(menu().popup(2)->actions()[4]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(f.base.session.m_font, "Vn-Sans-Serif");
}

TEST_F(MenuBarTest, ChoosingABarRunsItsCommandOnceTheMenuHasClosed) {
    f.window.RefreshMenu(false);
    menu().tableBar(2, 1)->trigger();
    // Nothing may have run yet when trigger() returns; the command follows from the event loop.
    EXPECT_TRUE(ran.empty());
    ASSERT_TRUE(waitUntil([&] { return ran.size() == 1; }));
    EXPECT_EQ(ran[0], "so_quy");
    // Bar 2 of the sub-popup under head bar 4 of pad 1.
    menu().tableBar(1, 4)->menu()->actions()[1]->trigger();
    ASSERT_TRUE(waitUntil([&] { return ran.size() == 2; }));
    EXPECT_EQ(ran[1], "copy_file");
}

TEST_F(MenuBarTest, RefreshWithTrueDisablesTheTablesBarsAndTheExit) {
    // The bars must have been built once before there is anything to disable.
    f.window.RefreshMenu(false);
    f.window.RefreshMenu(true);
    EXPECT_EQ(entries(menu().popup(1)), (QStringList{utf8("&Phiếu thu(off)"), "|",
                                                     utf8("&Tắt(off)"), utf8(">Nhiều máy(off)")}));
    const QStringList last = entries(menu().popup(2));
    EXPECT_EQ(last[0], utf8("&0. Kết thúc chương trình(off)"));
    EXPECT_EQ(last[2], utf8("Sổ quỹ(off)"));
    for (int i = 4; i <= 10; ++i) EXPECT_FALSE(last[i].endsWith("(off)")) << i;  // edit bars
    // The pads stay enabled, so their popups can still be opened and the edit bars reached.
    for (QAction* pad : bar()->actions()) EXPECT_TRUE(pad->isEnabled());

    f.window.RefreshMenu(false);
    // Enabling again does not touch the skipped bar, which stays off.
    EXPECT_EQ(entries(menu().popup(1)),
              (QStringList{utf8("&Phiếu thu"), "|", utf8("&Tắt(off)"), utf8(">Nhiều máy")}));
    EXPECT_TRUE(menu().exitBar()->isEnabled());
}

TEST_F(MenuBarTest, WhenTheTableCannotBeReadAgainEveryBarMadeFromItIsDisabled) {
    f.window.RefreshMenu(false);
    // With the table renamed away, the second refresh cannot read which bars to disable and must
    // go by those already built.
    std::filesystem::rename(f.base.data() / "MENU.DBF", f.base.data() / "MENU.OLD");
    f.window.RefreshMenu(true);
    // Bar 3 is left out, since it was disabled from the start and would prove nothing.
    for (int bar : {1, 2, 4}) EXPECT_FALSE(menu().tableBar(1, bar)->isEnabled()) << bar;
    EXPECT_FALSE(menu().tableBar(2, 1)->isEnabled());
    EXPECT_FALSE(menu().exitBar()->isEnabled());
}

TEST_F(MenuBarTest, TheExitBarEndsTheProgramButNotWhileAFunctionRuns) {
    f.window.RefreshMenu(false);
    // While this flag is set, the exit bar must do nothing.
    f.base.session.m_dachay1cn = true;
    menu().exitBar()->trigger();
    // The exit would run later from the event loop, so the count of zero means something only
    // after the loop has had time to work.
    QTest::qWait(20);
    EXPECT_EQ(f.ends, 0);
    f.base.session.m_dachay1cn = false;
    menu().exitBar()->trigger();
    ASSERT_TRUE(waitUntil([&] { return f.ends == 1; }));
}

TEST_F(MenuBarTest, TheAboutBarOpensTheAboutFormOfTheBuiltInApplication) {
    // Registering comes before the menu is built; without these commands the about entry is
    // disabled, as in the first test.
    registerShellCommands(f.context, f.window);
    f.window.RefreshMenu(false);
    QAction* about = menu().popup(2)->actions().last();
    ASSERT_TRUE(about->isEnabled());
    QString shown;
    // Set up before the trigger, because the form is modal: the callback has to read its title and
    // close it from inside.
    ui::testing::whenModalShows([&](QWidget* form) {
        shown = form->windowTitle();
        form->close();
    });
    about->trigger();
    ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, utf8("Thông tin về tác giả"));
}

TEST_F(MenuBarTest, EditBarsActOnTheFieldThatHasTheFocus) {
    f.window.RefreshMenu(false);
    auto* field = new QLineEdit(&f.window);
    f.window.setCentralWidget(field);
    f.window.show();
    f.window.activateWindow();
    // Without an active window the field would not get the focus that the edit bars go by.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    field->setFocus();
    QTest::keyClicks(field, "abc");
    menu().popup(2)->actions()[4]->trigger();  // undo
    // The three typed letters are undone in one step, so one undo empties the field.
    EXPECT_EQ(field->text(), QString());
    menu().popup(2)->actions()[5]->trigger();  // redo
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
    menu().popup(2)->actions()[9]->trigger();  // find: a field has none, nothing happens
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
}

TEST_F(MenuBarTest, APadOpensWithAltAndItsAccessLetter) {
    f.window.RefreshMenu(false);
    f.window.show();
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    // The letter is P and not C, because the table places pad 1's access letter third in its
    // title.
    QTest::keyClick(&f.window, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(waitUntil([&] { return menu().popup(1)->isVisible(); }));
    menu().popup(1)->close();
}

// On the installed menu, Alt and a pad's letter and then a bar's letter run that bar at once:
// no other bar of the popup shares the letter, so the key does not merely move between them.
TEST(InstalledMenuBar, APadsLetterThenABarsLetterRunsTheBar) {
    // A pad's letter, a bar's letter, and the command that the two keys must run.
    struct Keys {
        Qt::Key pad, bar;
        CommandKind kind;
        const char* command;
    };
    const Keys cases[] = {
        {Qt::Key_H, Qt::Key_T, CommandKind::Program, "ThangTiep"},
        {Qt::Key_H, Qt::Key_D, CommandKind::Form, "CauHinh"},
        {Qt::Key_H, Qt::Key_M, CommandKind::Program, "DoiMatKhau"},
        {Qt::Key_H, Qt::Key_A, CommandKind::Program, "buttoankctd_danhmuc"},
        {Qt::Key_H, Qt::Key_I, CommandKind::Program, "thuchien_buttoan_kctd"},
        {Qt::Key_D, Qt::Key_M, CommandKind::Program, "NL_danhmuc"},
        {Qt::Key_K, Qt::Key_V, CommandKind::Program, "nhom_danhmuc_inhd"},
        {Qt::Key_K, Qt::Key_D, CommandKind::Program, "hh_danhmuc"},
        {Qt::Key_D, Qt::Key_U, CommandKind::Program, "cn_mau_bctc"},
    };
    auto rows = readMenuRows(testing::sourceDir() / "resources" / "data" / kMenuSource);
    ASSERT_TRUE(rows) << rows.message();
    for (const Keys& keys : cases) {
        // Each case has its own window and data folder, so no open popup or recorded name is
        // carried over.
        testing::WindowFixture f;
        testing::writeMenu(f.base.data(), *rows);
        std::vector<std::string> ran;
        // All the commands are registered in every round, so a key that reached another listed bar
        // would show up under that bar's name.
        for (const Keys& other : cases)
            f.base.registry.add(other.kind, other.command,
                                [&ran, name = other.command] { ran.push_back(name); });
        f.window.RefreshMenu(false);
        f.window.show();
        f.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
        QTest::keyClick(&f.window, keys.pad, Qt::AltModifier);
        QMenu* popup = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return popup != nullptr;
        })) << keys.command;
        // The second key goes to the popup itself, which takes the keyboard while it is open.
        QTest::keyClick(popup, keys.bar);
        EXPECT_TRUE(waitUntil([&] { return !ran.empty(); })) << keys.command;
        // The whole list is compared, so a second command run by the same keys fails as well.
        EXPECT_EQ(ran, std::vector<std::string>{keys.command});
        if (QWidget* open = QApplication::activePopupWidget()) open->close();
    }
}

TEST(MenuBar, ALongPopupIsShorterThanItsEntries) {
    testing::WindowFixture f;
    std::vector<MenuRowSource> rows = {padRow(1, "Dµi"), padRow(2, "Cuèi")};
    // Eighteen bars make pad 1 long. Pad 2 has a single bar, but as the last pad it also receives
    // the fixed entries, thirteen in all with separators.
    for (int bar = 1; bar <= 18; ++bar) rows.push_back(barRow(1, bar, "Bar", "DO x"));
    rows.push_back(barRow(2, 1, "Bar", "DO y"));
    testing::writeMenu(f.base.data(), rows);
    f.window.RefreshMenu(false);
    QMenu* longer = f.menu->popup(1);
    const int row = longer->actionGeometry(longer->actions()[0]).height();
    // The popup is held one row below the height it would need, so its entries cannot all fit at
    // once.
    EXPECT_EQ(longer->maximumHeight(), longer->sizeHint().height() - row);
    // QWIDGETSIZE_MAX is Qt's value for a widget without a height limit, so the shorter popup was
    // left alone.
    EXPECT_EQ(f.menu->popup(2)->maximumHeight(), QWIDGETSIZE_MAX);
}

TEST(MenuBar, AMenuTableThatCannotBeReadIsShownAndLeavesTheBarEmpty) {
    testing::WindowFixture f;
    // No table was written to the data folder, so the refresh fails to read it and reports that in
    // one box naming MENU.
    f.window.RefreshMenu(false);
    EXPECT_TRUE(f.window.menuBar()->actions().isEmpty());
    ASSERT_EQ(f.base.prompter.boxes().size(), 1u);
    EXPECT_NE(f.base.prompter.boxes()[0].text.find("MENU"), std::string::npos)
        << f.base.prompter.boxes()[0].text;
    f.window.RefreshMenu(true);  // nothing to disable, nothing fails
}

}  // namespace
}  // namespace quvel::shell::forms
