/*
 * Tests a stack of key bindings in which only the top level answers. A level is pushed for a
 * window, or for none, and stays as long as its handle lives or until it is released; the level
 * below then acts again. Keys arrive as real key events, by a direct press or through a posted
 * press that the event loop delivers later. Commands append their name to one string, so a single
 * comparison shows both which ran and in what order.
 */
#include "platform/ui/key_levels.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <string>

#include "ui_test_util.h"

namespace quvel::ui {
namespace {

using testing::waitUntil;

class KeyLevelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_window.resize(200, 100);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(waitUntil([&] { return m_window.isActiveWindow(); }));
    }
    void press(Qt::Key key, QWidget* target = nullptr) {
        QTest::keyClick(target ? target : &m_window, key);
    }
    // Makes a command that appends its name and a semicolon to m_ran. The name is captured by
    // value, because the command outlives this call.
    KeyCommand record(std::string name) {
        return [this, name] { m_ran += name + ";"; };
    }

    KeyLevels m_levels;
    QWidget m_window;
    std::string m_ran;
};

TEST_F(KeyLevelsTest, OnlyTheTopLevelActsAndClosingItRestoresTheOneBelow) {
    KeyLevel list = m_levels.push(
        &m_window, {{Qt::Key_F2, record("list F2")}, {Qt::Key_F8, record("list F8")}});
    press(Qt::Key_F2);
    {
        KeyLevel form = m_levels.push(&m_window, {{Qt::Key_F2, record("form F2")}});
        EXPECT_EQ(m_levels.depth(), 2);
        press(Qt::Key_F2);
        // The form does not bind F8, yet the key must not fall through to the list: a covered
        // level is silent, not a fallback.
        press(Qt::Key_F8);  // the list's key is suspended while the form is open
        EXPECT_FALSE(list.isCurrent());
    }
    EXPECT_TRUE(list.isCurrent());
    press(Qt::Key_F8);
    EXPECT_EQ(m_ran, "list F2;form F2;list F8;");
}

TEST_F(KeyLevelsTest, ASuspendingLevelSilencesEverythingBelow) {
    KeyLevel list = m_levels.push(nullptr, {{Qt::Key_F5, record("F5")}});
    {
        // A level without bindings of its own. It still covers the list, so press() finds no
        // command and returns false.
        KeyLevel quiet = m_levels.suspend();
        press(Qt::Key_F5);
        EXPECT_FALSE(m_levels.press(Qt::Key_F5));
    }
    press(Qt::Key_F5);
    EXPECT_EQ(m_ran, "F5;");
}

TEST_F(KeyLevelsTest, ALevelReleasedOutOfOrderLeavesTheOthersInPlace) {
    KeyLevel bottom = m_levels.push(nullptr, {{Qt::Key_F2, record("bottom")}});
    KeyLevel middle = m_levels.push(nullptr, {{Qt::Key_F2, record("middle")}});
    KeyLevel top = m_levels.push(nullptr, {{Qt::Key_F2, record("top")}});
    // Releasing from the middle must take out that level alone. The top one goes on answering, and
    // once it is released the bottom one does, giving "top;bottom;".
    middle.release();
    EXPECT_EQ(m_levels.depth(), 2);
    m_levels.press(Qt::Key_F2);
    top.release();
    m_levels.press(Qt::Key_F2);
    EXPECT_EQ(m_ran, "top;bottom;");
}

TEST_F(KeyLevelsTest, AHeldKeyRunsItsCommandOnce) {
    KeyLevel list = m_levels.push(&m_window, {{Qt::Key_F2, record("F2")}});
    QKeyEvent first(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    // The final true marks an auto-repeat, so of the three events only the first may run the
    // command.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&m_window, &first);
    QApplication::sendEvent(&m_window, &repeat);
    QApplication::sendEvent(&m_window, &repeat);
    EXPECT_EQ(m_ran, "F2;");
}

TEST_F(KeyLevelsTest, KeysOfAWindowLevelDoNotActInAnotherWindow) {
    KeyLevel list = m_levels.push(&m_window, {{Qt::Key_F3, record("F3")}});
    QWidget other;
    other.show();
    // The key goes to a window that the level does not belong to, so nothing may run even though
    // the level is on top.
    press(Qt::Key_F3, &other);
    EXPECT_EQ(m_ran, "");
    auto* field = new QLineEdit(&m_window);
    press(Qt::Key_F3, field);  // a field of the list's window is part of it
    EXPECT_EQ(m_ran, "F3;");
}

TEST_F(KeyLevelsTest, EnterAndTheKeypadEnterAreOneKeyAndCanBeReleasedAndBoundAgain) {
    KeyLevel lines = m_levels.push(&m_window, {{Qt::Key_Return, record("add")}});
    QTest::keyClick(&m_window, Qt::Key_Enter, Qt::KeypadModifier);
    lines.unbind(Qt::Key_Return);
    press(Qt::Key_Return);
    // Bound under the keypad's key and then pressed as Return: both are stored as one key, so
    // either name binds, unbinds or triggers it.
    lines.bind(Qt::Key_Enter, record("add again"));
    press(Qt::Key_Return);
    EXPECT_EQ(m_ran, "add;add again;");
}

TEST_F(KeyLevelsTest, ModifiedKeysAreTheirOwnBinding) {
    KeyLevel list = m_levels.push(&m_window, {{Qt::CTRL | Qt::Key_W, record("close")}});
    // W without Ctrl must find nothing, since the modifier is part of the binding.
    press(Qt::Key_W);
    QTest::keyClick(&m_window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(m_ran, "close;");
}

TEST_F(KeyLevelsTest, ACommandMayRebindItsOwnKey) {
    KeyLevel list = m_levels.push(&m_window);
    list.bind(Qt::Key_F6, [&] {
        m_ran += "first;";
        // Replaces the binding while its old command is still running, so that command must stay
        // alive until it returns. The new one takes effect with the next press.
        list.bind(Qt::Key_F6, record("second"));
    });
    press(Qt::Key_F6);
    press(Qt::Key_F6);
    EXPECT_EQ(m_ran, "first;second;");
}

TEST_F(KeyLevelsTest, APostedKeyRunsLaterAndOnlyIfItsLevelIsStillOnTop) {
    KeyLevel list = m_levels.push(nullptr, {{Qt::Key_F11, record("F11")}});
    m_levels.post(Qt::Key_F11);
    // Posting only queues the key; the command runs once the event loop is processed.
    EXPECT_EQ(m_ran, "");
    QApplication::processEvents();
    EXPECT_EQ(m_ran, "F11;");

    m_levels.post(Qt::Key_F11);
    {
        KeyLevel form = m_levels.suspend();
        QApplication::processEvents();
    }
    // A second pass, with the list on top again, shows that the covered key was discarded and not
    // kept for later.
    QApplication::processEvents();
    EXPECT_EQ(m_ran, "F11;");  // dropped: a form covered the list when it arrived
}

TEST_F(KeyLevelsTest, AnUnboundKeyReachesTheWidget) {
    KeyLevel list = m_levels.push(&m_window, {{Qt::Key_F2, record("F2")}});
    auto* field = new QLineEdit(&m_window);
    // Both letters must reach the field: a level takes only the keys it binds, even in its own
    // window.
    QTest::keyClicks(field, "ab");
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
    EXPECT_EQ(m_ran, "");
}

TEST_F(KeyLevelsTest, AFailingCommandDoesNotEscape) {
    // Qt does not support exceptions passing through its event handling, so the throw has to be
    // caught before it gets there.
    KeyLevel list = m_levels.push(&m_window, {{Qt::Key_F2, [] { throw std::runtime_error("x"); }}});
    EXPECT_NO_THROW(press(Qt::Key_F2));
}

}  // namespace
}  // namespace quvel::ui
