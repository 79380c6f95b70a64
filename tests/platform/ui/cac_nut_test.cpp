/*
 * Clicks the buttons of a command bar and checks which of the list screen's commands run. Bar and
 * screen share one KeyLevels: a button sends its key there, and the list's binding for that key
 * appends the button's name to m_ran. The command runs from the event loop, so the tests click,
 * process events and only then read m_ran. The exit button has no key and closes the screen
 * instead.
 */
#include "platform/ui/cac_nut.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "platform/ui/key_levels.h"
#include "ui_test_util.h"

namespace quvel::ui {
namespace {

// Key_unknown marks the button that sends no key; SetUp binds nothing for it.
struct BarCase {
    const char* member;
    const char* caption;  // as the screen shows it
    Qt::Key key;
};

// Listed in the order the bar shows them, which is not the order of the numbers: Command5 comes
// last.
const BarCase kBar[] = {
    {"Command1", "&Thêm -F2", Qt::Key_F2},       {"Command2", "&Sửa -F3", Qt::Key_F3},
    {"Command3", "&Xóa -F8", Qt::Key_F8},        {"Command4", "X&em -F12", Qt::Key_F12},
    {"Command6", "Trích &lọc -F7", Qt::Key_F7},  {"Command7", "Th&oát", Qt::Key_unknown},
    {"Command8", "Định &khoản -F5", Qt::Key_F5}, {"Command9", "&Hóa đơn -F6", Qt::Key_F6},
    {"Command5", "&Bảng kê - F11", Qt::Key_F11},
};

// A voucher list screen with the bar, and the keys its program bound.
class ListScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        m_screen = new QWidget;
        // Closing the screen deletes it, so it must live on the heap; the QPointer then turns
        // null, which the exit tests wait for.
        m_screen->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(m_screen);
        m_bar = new CacNut(m_levels, m_screen);
        layout->addWidget(m_bar);
        KeyBindings bindings;
        for (const BarCase& c : kBar)
            if (c.key != Qt::Key_unknown)
                bindings.emplace_back(c.key, [this, c] { m_ran += std::string(c.member) + ";"; });
        m_list = m_levels.push(m_screen, std::move(bindings));
        m_screen->show();
    }
    // After an exit test the pointer is already null, and deleting null does nothing.
    void TearDown() override { delete m_screen.data(); }

    KeyLevels m_levels;
    QPointer<QWidget> m_screen;
    CacNut* m_bar = nullptr;
    KeyLevel m_list;
    std::string m_ran;
};

TEST_F(ListScreen, ShowsTheNineButtonsInOrderWithTheirVniCaptions) {
    // Stops the test on a wrong count, as the loop below would index past the end.
    ASSERT_EQ(m_bar->buttons().size(), std::size(kBar));
    for (size_t i = 0; i < std::size(kBar); ++i) {
        EXPECT_EQ(m_bar->buttons()[i]->objectName(), QString::fromLatin1(kBar[i].member));
        EXPECT_EQ(m_bar->buttons()[i]->text(), QString::fromUtf8(kBar[i].caption));
        EXPECT_TRUE(m_bar->buttons()[i]->isEnabled());
    }
    EXPECT_EQ(m_bar->button(QStringLiteral("Command5")), m_bar->buttons().back());
    EXPECT_EQ(m_bar->button(QStringLiteral("Command10")), nullptr);
}

TEST_F(ListScreen, EachKeyButtonRunsTheListsCommandForThatKeyAfterTheClick) {
    for (const BarCase& c : kBar) {
        // A click on the exit button would close the screen in the middle of the loop.
        if (c.key == Qt::Key_unknown) continue;
        m_ran.clear();
        m_bar->button(QString::fromLatin1(c.member))->click();
        EXPECT_EQ(m_ran, "") << "ran inside the click handler";
        QApplication::processEvents();
        EXPECT_EQ(m_ran, std::string(c.member) + ";");
    }
}

TEST_F(ListScreen, AButtonDoesNothingWhileAFormIsOpenOverTheList) {
    // The suspended list keeps its F2 binding but is not reached, and the click is dropped, not
    // saved up for later.
    KeyLevel form = m_levels.suspend();
    m_bar->button(QStringLiteral("Command1"))->click();
    QApplication::processEvents();
    EXPECT_EQ(m_ran, "");
}

TEST_F(ListScreen, AKeyWithoutBindingDoesNothing) {
    // Command5 sends F11; the button stays on the bar but its key now finds no command.
    m_list.unbind(Qt::Key_F11);
    m_bar->button(QStringLiteral("Command5"))->click();
    QApplication::processEvents();
    EXPECT_EQ(m_ran, "");
}

TEST_F(ListScreen, TheExitButtonClosesTheScreen) {
    m_bar->button(QStringLiteral("Command7"))->click();
    // The deletion on close is deferred to the event loop, hence the wait.
    EXPECT_TRUE(testing::waitUntil([&] { return m_screen.isNull(); }));
    EXPECT_EQ(m_ran, "");
}

// A screen's own table: only its buttons, in its order, each sending its own key.
TEST_F(ListScreen, ABarGivenItsTableShowsOnlyThoseButtons) {
    // The mark \< before a letter becomes Qt's & in the caption, and nullopt stands for a button
    // without a key.
    const BarButton own[] = {{"Command1", "\\<Theâm -F2", Qt::Key_F2},
                             {"Command8", "\\<Löông  NV -F5", Qt::Key_F5},
                             {"Command7", "Th\\<oaùt", std::nullopt}};
    auto* bar = new CacNut(m_levels, m_screen, own);
    ASSERT_EQ(bar->buttons().size(), 3u);
    EXPECT_EQ(bar->buttons()[1]->text(), QString::fromUtf8("&Lương  NV -F5"));
    EXPECT_EQ(bar->button(QStringLiteral("Command9")), nullptr);
    bar->button(QStringLiteral("Command8"))->click();
    QApplication::processEvents();
    // The name comes from the list's F5 binding made in SetUp, not from this bar, which shows that
    // the click went by way of the key.
    EXPECT_EQ(m_ran, "Command8;");
    bar->button(QStringLiteral("Command7"))->click();
    EXPECT_TRUE(testing::waitUntil([&] { return m_screen.isNull(); }));
}

}  // namespace
}  // namespace quvel::ui
