/*
 * Checks the rectangles that layoutMessageBox works out from the text's width, the line height,
 * the icon and button sizes and the number of buttons. The first three tests go by text width,
 * which picks the rule: 40 is below the least width, 300 sets the width itself and 1000 wraps. The
 * last test checks where the button row lands. Expected values are built from the header's margin
 * and gap constants, so a change there moves both sides.
 */
#include "platform/ui/message_layout.h"

#include <gtest/gtest.h>

namespace quvel::ui {
namespace {

constexpr QSize kButton(80, 24);
constexpr QSize kIcon(32, 32);
constexpr int kLine = 16;
// Three buttons have two gaps between them. A box with one button and a short text is still this
// wide inside its margins.
constexpr int kThreeButtons = 3 * 80 + 2 * kBoxButtonGap;

TEST(MessageBoxLayout, AShortTextTakesTheWidthOfThreeButtons) {
    const MessageBoxLayout box = layoutMessageBox(40, kLine, kIcon, kButton, 1);
    EXPECT_FALSE(box.wrapped);
    EXPECT_EQ(box.form.width(), kThreeButtons + 2 * kBoxMargin);
    EXPECT_EQ(box.text.width(), kThreeButtons - (32 + kBoxMargin));
    EXPECT_EQ(box.text.height(), 32);  // as tall as the icon
    EXPECT_EQ(box.text.left(), kBoxMargin + 32 + kBoxMargin);
}

TEST(MessageBoxLayout, AMiddleTextSetsTheWidth) {
    const MessageBoxLayout plain = layoutMessageBox(300, kLine, QSize(), kButton, 2);
    EXPECT_EQ(plain.form.width(), 300 + 2 * kBoxMargin);
    EXPECT_EQ(plain.text, QRect(kBoxMargin, kBoxMargin, 300, kLine));
    const MessageBoxLayout withIcon = layoutMessageBox(300, kLine, kIcon, kButton, 2);
    EXPECT_EQ(withIcon.form.width(), 300 + 32 + kBoxMargin + 2 * kBoxMargin);
    // QRect::right() is left + width - 1, so the 1 gives the true edge.
    EXPECT_EQ(withIcon.text.right() + 1 + kBoxMargin, withIcon.form.width());
}

TEST(MessageBoxLayout, AWideTextWrapsIntoLinesAtTheFixedWidth) {
    const int area = kBoxWrappedWidth - 2 * kBoxMargin;
    const MessageBoxLayout box = layoutMessageBox(1000, kLine, QSize(), kButton, 1);
    EXPECT_TRUE(box.wrapped);
    EXPECT_EQ(box.form.width(), kBoxWrappedWidth);
    EXPECT_EQ(box.text.width(), area);
    // Adding area - 1 rounds the division up: with an area of 400 and a slack of 50, 1449 / 400
    // would give 3 lines.
    const int lines = (1000 + kBoxWrapSlack + area - 1) / area;
    EXPECT_EQ(box.text.height(), lines * kLine);
}

TEST(MessageBoxLayout, TheButtonRowIsCentredBelowTheTextAndEndsTheForm) {
    const MessageBoxLayout box = layoutMessageBox(300, kLine, kIcon, kButton, 3);
    ASSERT_EQ(box.buttons.size(), 3u);
    const int rowLeft = box.buttons.front().left();
    const int rowRight = box.buttons.back().right() + 1;
    EXPECT_EQ(rowLeft, box.form.width() - rowRight);
    EXPECT_EQ(box.buttons[1].left() - box.buttons[0].right() - 1, kBoxButtonGap);
    EXPECT_EQ(box.buttons.front().top(), box.text.bottom() + 1 + kBoxMargin);
    EXPECT_EQ(box.form.height(), box.buttons.front().bottom() + 1 + kBoxMargin);
}

}  // namespace
}  // namespace quvel::ui
