#include "platform/ui/upper_case.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace quvel::ui {
namespace {

// Typing at the end, then in the middle: the text stays in the order typed and in upper case,
// the cursor where the typing left it.
void expectTypedInOrder(QLineEdit* box) {
    QTest::keyClicks(box, "socai");
    EXPECT_EQ(box->text(), QStringLiteral("SOCAI"));
    EXPECT_EQ(box->cursorPosition(), 5);
    box->setCursorPosition(2);
    QTest::keyClicks(box, "x1");
    EXPECT_EQ(box->text(), QStringLiteral("SOX1CAI"));
    EXPECT_EQ(box->cursorPosition(), 4);
}

TEST(UpperCaseAsTypedTest, ALineBoxKeepsTheTypedOrderAndTheCursor) {
    QLineEdit box;
    upperCaseAsTyped(&box);
    expectTypedInOrder(&box);
}

TEST(UpperCaseAsTypedTest, AnEditableComboBoxKeepsTheTypedOrderAndTheCursor) {
    QComboBox list;
    list.setEditable(true);
    list.setInsertPolicy(QComboBox::NoInsert);
    upperCaseAsTyped(&list);
    expectTypedInOrder(list.lineEdit());
    EXPECT_EQ(list.currentText(), QStringLiteral("SOX1CAI"));
}

}  // namespace
}  // namespace quvel::ui
