/*
 * Runs the keyboard and cursor rules that are installed once on a whole form. The fixture builds a
 * dialog with one widget of each relevant kind, installs the rules after the widgets are in place,
 * and waits until the window is active, because key clicks are sent to whichever widget has the
 * focus. Counters on the button and the second box tell how often each was pressed or left.
 */
#include "platform/ui/entry_rules.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ui_test_util.h"

namespace quvel::ui {
namespace {

// A small entry form: two boxes, a drop-down, a note editor, then OK.
class EntryForm : public ::testing::Test {
  protected:
    EntryForm() {
        auto* layout = new QVBoxLayout(&m_form);
        // Adding a widget to the layout makes it a child of the form, which then owns and deletes
        // it. The order here is also the Tab order that Enter is expected to follow.
        for (QWidget* widget : std::initializer_list<QWidget*>{m_first, m_second, m_choice,
                                                               m_notes, m_ok})
            layout->addWidget(widget);
        m_first->setObjectName("first");
        m_second->setObjectName("second");
        m_choice->setObjectName("choice");
        m_choice->addItems({"C", "K"});
        m_notes->setObjectName("notes");
        // Without this the editor would insert a tab character and the focus could not leave it by
        // Tab.
        m_notes->setTabChangesFocus(true);
        m_ok->setObjectName("ok");
        // A push button in a dialog is an auto-default one, which the dialog itself may press on
        // Enter. Turning that off leaves the count to presses made on the focused button.
        m_ok->setAutoDefault(false);
        QObject::connect(m_ok, &QPushButton::clicked, [this] { ++m_accepted; });
        QObject::connect(m_second, &QLineEdit::editingFinished, [this] { ++m_secondLeft; });
        EntryRules::install(&m_form);
        m_form.show();
        QApplication::setActiveWindow(&m_form);
        // EXPECT rather than ASSERT, because an ASSERT returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_form));
    }
    static QString focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    static void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    QDialog m_form;
    QLineEdit* m_first = new QLineEdit;
    QLineEdit* m_second = new QLineEdit;
    QComboBox* m_choice = new QComboBox;
    QPlainTextEdit* m_notes = new QPlainTextEdit;
    QPushButton* m_ok = new QPushButton("OK");
    int m_accepted = 0;
    int m_secondLeft = 0;
};

TEST_F(EntryForm, EnterMovesToTheNextFieldAsTabDoesAndPressesTheButtonItReaches) {
    m_first->setFocus();
    enter();
    EXPECT_EQ(focused(), "second");
    QTest::keyClicks(m_second, "abc");
    enter();
    EXPECT_EQ(focused(), "choice");
    // A line edit can signal the end of editing both on Return and on losing the focus, so a count
    // of 2 would mean that Enter also reached the box.
    EXPECT_EQ(m_secondLeft, 1);  // the field was left once, as Tab leaves it
    enter();
    EXPECT_EQ(focused(), "notes");
    // A text editor keeps its Enter for a new line; Tab leaves it.
    QTest::keyClicks(m_notes, "x");
    enter();
    EXPECT_EQ(focused(), "notes");
    EXPECT_EQ(m_notes->toPlainText(), "x\n");
    QTest::keyClick(m_notes, Qt::Key_Tab);
    EXPECT_EQ(focused(), "ok");
    EXPECT_EQ(m_accepted, 0);
    enter();
    EXPECT_EQ(m_accepted, 1);
    // The keypad's Enter is the same key.
    m_first->setFocus();
    QTest::keyClick(m_first, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(focused(), "second");
}

TEST_F(EntryForm, ABoxWhoseTextIsSetShowsItsStartUnlessItIsBeingTyped) {
    const QString longText(200, QChar('x'));
    m_first->setFocus();
    m_second->setText(longText);
    EXPECT_EQ(m_second->cursorPosition(), 0);
    m_first->setText(longText);  // the box being worked in keeps its cursor
    EXPECT_EQ(m_first->cursorPosition(), longText.size());
    m_second->setFocus();
    m_second->end(false);
    // If the cursor jumped to the start after each typed letter, z would land in front of the text
    // and the ending would be y alone.
    QTest::keyClicks(m_second, "yz");
    EXPECT_TRUE(m_second->text().endsWith("yz"));
}

TEST(EntryRulesInstall, BoxesFilledBeforeTheFormOpensShowTheirStart) {
    QDialog form;
    auto* layout = new QVBoxLayout(&form);
    auto* name = new QLineEdit(QString(200, QChar('n')), &form);
    layout->addWidget(name);
    // Constructing the box with its text leaves the cursor at the end, before the rules exist, so
    // they must also treat text that was there first.
    EXPECT_EQ(name->cursorPosition(), 200);
    EntryRules::install(&form);
    form.show();
    EXPECT_EQ(name->cursorPosition(), 0);
}

}  // namespace
}  // namespace quvel::ui
