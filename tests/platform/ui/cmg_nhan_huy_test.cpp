/*
 * Sends keys to a dialog holding one field and the accept and cancel pair, and counts the signals
 * the pair gives. Each test starts with the window active and the focus in the field, so a key
 * goes where a user's typing would.
 */
#include "platform/ui/cmg_nhan_huy.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui_test_util.h"

namespace quvel::ui {
namespace {

using testing::waitUntil;

// An edit form: one field and the pair, counting the clicks.
class EditForm : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&m_form);
        m_field = new QLineEdit(&m_form);
        layout->addWidget(m_field);
        m_pair = new CmgNhanHuy(&m_form);
        layout->addWidget(m_pair);
        QObject::connect(m_pair, &CmgNhanHuy::accepted, [this] { ++m_accepts; });
        QObject::connect(m_pair, &CmgNhanHuy::cancelled, [this] { ++m_cancels; });
        m_form.show();
        m_form.activateWindow();
        // Access keys are matched only in the active window, so the tests cannot start before it
        // is.
        ASSERT_TRUE(waitUntil([&] { return m_form.isActiveWindow(); }));
        m_field->setFocus();
    }

    QDialog m_form;
    QLineEdit* m_field = nullptr;
    CmgNhanHuy* m_pair = nullptr;
    int m_accepts = 0;
    int m_cancels = 0;
};

TEST_F(EditForm, CaptionsAreTheTcvn3TextsWithTheirAccessKeys) {
    EXPECT_EQ(m_pair->command1()->objectName(), QStringLiteral("Command1"));
    EXPECT_EQ(m_pair->command1()->text(), QString::fromUtf8("&Chấp nhận"));
    EXPECT_EQ(m_pair->command2()->objectName(), QStringLiteral("Command2"));
    EXPECT_EQ(m_pair->command2()->text(), QString::fromUtf8("&Hủy bỏ"));
}

// A QDialog hides itself on Escape by default. One cancel signal with the form still visible shows
// that the pair took the key first.
TEST_F(EditForm, EscapeInAFieldPressesCancelAndNotTheDialogsOwnReject) {
    QTest::keyClick(m_field, Qt::Key_Escape);
    EXPECT_EQ(m_cancels, 1);
    EXPECT_EQ(m_accepts, 0);
    EXPECT_TRUE(m_form.isVisible());  // the form's handler decides whether it closes
}

// A dialog presses its default button when Enter is typed in a field, so neither button may be the
// default.
TEST_F(EditForm, EnterInAFieldDoesNotPressAccept) {
    QTest::keyClick(m_field, Qt::Key_Return);
    EXPECT_EQ(m_accepts, 0);
    EXPECT_FALSE(m_pair->command1()->isDefault());
    EXPECT_FALSE(m_pair->command2()->isDefault());
}

TEST_F(EditForm, EnterOnAFocusedButtonPressesThatButton) {
    m_pair->command1()->setFocus();
    QTest::keyClick(m_pair->command1(), Qt::Key_Return);
    EXPECT_EQ(m_accepts, 1);
    m_pair->command2()->setFocus();
    QTest::keyClick(m_pair->command2(), Qt::Key_Return);
    EXPECT_EQ(m_cancels, 1);
}

TEST_F(EditForm, AccessKeysPressTheButtons) {
    QTest::keyClick(m_field, Qt::Key_C, Qt::AltModifier);
    // Qt presses a button by its access key with a short animation and sends the click when that
    // ends, so the count is waited for.
    EXPECT_TRUE(waitUntil([&] { return m_accepts == 1; }));
    QTest::keyClick(m_field, Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(waitUntil([&] { return m_cancels == 1; }));
}

}  // namespace
}  // namespace quvel::ui
