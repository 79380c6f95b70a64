/*
 * Drives the modal message box through its mode number, which decides the buttons, the button that
 * has the focus and the icon, and then checks how the text is laid out. Asking blocks until the
 * box is answered, so each case that answers by key or click first registers a callback with
 * whenModalShows and then calls ask(). The layout cases build or show the box without asking. The
 * last case goes through the prompter, which reduces the answer to yes or no.
 */
#include "platform/ui/frm_thong_bao1.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "platform/text/literal.h"
#include "platform/ui/qt_prompter.h"
#include "text_ink.h"
#include "ui_test_util.h"

namespace quvel::ui {
namespace {

using testing::keyTarget;
using testing::whenModalShows;

// The value ask() returns for each button, keyed by object name. The value for cmdBoQua is also
// what a time-out returns, even in a box that lacks that button.
const std::map<std::string, int> kAnswerOfButton = {
    {"cmdDongY", 1}, {"cmdKhong", 0}, {"cmdBoQua", -1}};

struct ModeCase {
    int mode;
    bool icon;
    std::vector<std::string> buttons;  // in the row, left to right
    std::string focused;
};

// Read a mode by its digits: the units pick the button set, the tens the button that has the
// focus, the hundreds the icon. So 324 shows an icon and three buttons with the focus on the
// second. In 232 the tens ask for a third button that a set of two does not have, and the focus
// falls back to the first. The focus counts positions in the row, not names: the second is
// cmdKhong in 222 but cmdBoQua in 223.
const ModeCase kModes[] = {
    {0, false, {"cmdDongY"}, "cmdDongY"},
    {1, false, {"cmdDongY"}, "cmdDongY"},
    {101, true, {"cmdDongY"}, "cmdDongY"},
    {202, true, {"cmdDongY", "cmdKhong"}, "cmdDongY"},
    {222, true, {"cmdDongY", "cmdKhong"}, "cmdKhong"},
    {232, true, {"cmdDongY", "cmdKhong"}, "cmdDongY"},
    {223, true, {"cmdDongY", "cmdBoQua"}, "cmdBoQua"},
    {233, true, {"cmdDongY", "cmdBoQua"}, "cmdDongY"},
    {304, true, {"cmdDongY", "cmdKhong", "cmdBoQua"}, "cmdDongY"},
    {324, true, {"cmdDongY", "cmdKhong", "cmdBoQua"}, "cmdKhong"},
    {434, true, {"cmdDongY", "cmdKhong", "cmdBoQua"}, "cmdBoQua"},
    {221, true, {"cmdDongY"}, "cmdDongY"},               // one button: the first has the focus
    {305, true, {"cmdDongY"}, "cmdDongY"},               // set above 4 shows the single button
    {502, false, {"cmdDongY", "cmdKhong"}, "cmdDongY"},  // no icon above 4
    {1000, false, {"cmdDongY"}, "cmdDongY"},             // the password change's (text, 401, 1000)
    {-22, false, {"cmdDongY"}, "cmdDongY"},
};

class MessageBoxModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(MessageBoxModes, ShowsTheButtonsOfTheSetAndTheIcon) {
    const ModeCase& c = GetParam();
    FrmThongBao1 box(text::vni("Thoâng baùo"), "", c.mode, nullptr);
    ASSERT_EQ(box.buttonCount(), static_cast<int>(c.buttons.size()));
    for (size_t i = 0; i < c.buttons.size(); ++i)
        EXPECT_EQ(box.button(static_cast<int>(i))->objectName().toStdString(), c.buttons[i]);
    EXPECT_EQ(box.iconLabel() != nullptr, c.icon);
}

TEST_P(MessageBoxModes, EnterPressesTheFocusedButton) {
    const ModeCase& c = GetParam();
    FrmThongBao1 box(text::vni("Thoâng baùo"), "", c.mode, nullptr);
    // Registered before ask(), which does not return until a button is pressed; afterwards would
    // be too late.
    whenModalShows([](QWidget* modal) { QTest::keyClick(keyTarget(modal), Qt::Key_Return); });
    EXPECT_EQ(box.ask(), kAnswerOfButton.at(c.focused));
}

TEST_P(MessageBoxModes, EscapeIsIgnored) {
    const ModeCase& c = GetParam();
    FrmThongBao1 box(text::vni("Thoâng baùo"), "", c.mode, nullptr);
    bool stillOpenAfterEscape = false;
    whenModalShows([&](QWidget* modal) {
        QTest::keyClick(keyTarget(modal), Qt::Key_Escape);
        modal->close();  // the window's close request is refused as well
        // Lets anything the Escape or the close request has queued take effect before the box is
        // looked at.
        QApplication::processEvents();
        stillOpenAfterEscape = modal->isVisible();
        // Ends the modal loop. With both ways of closing refused and no time-out given, ask()
        // would otherwise never return.
        QTest::keyClick(keyTarget(modal), Qt::Key_Return);
    });
    EXPECT_EQ(box.ask(), kAnswerOfButton.at(c.focused));
    EXPECT_TRUE(stillOpenAfterEscape);
}

TEST_P(MessageBoxModes, EachButtonAnswersItsValue) {
    const ModeCase& c = GetParam();
    for (const std::string& name : c.buttons) {
        // A new box for each button, because one answer ends the box.
        FrmThongBao1 box(text::vni("Thoâng baùo"), "", c.mode, nullptr);
        whenModalShows([name](QWidget* modal) {
            modal->findChild<QPushButton*>(QString::fromStdString(name))->click();
        });
        EXPECT_EQ(box.ask(), kAnswerOfButton.at(name)) << name;
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so the sign is spelled
// out and -22 becomes minus22.
INSTANTIATE_TEST_SUITE_P(Modes, MessageBoxModes, ::testing::ValuesIn(kModes), [](const auto& info) {
    const int mode = info.param.mode;
    return (mode < 0 ? "minus" : "") + std::to_string(mode < 0 ? -mode : mode);
});

// The message is VNI and the title TCVN3, so each must be decoded by its own table. An ampersand
// in a button's text marks the letter of its shortcut.
TEST(MessageBox, ShowsItsTextDecodedAndTheTitle) {
    FrmThongBao1 box(text::vni("Maøn hình ñang ôû cheá ñoä trích loïc!"),
                     text::tcvn3("PhÇn mÒm kÕ to¸n Visual Quvel 1.0"), 222, nullptr);
    EXPECT_EQ(box.textLabel()->text(), QString::fromUtf8("Màn hình đang ở chế độ trích lọc!"));
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("Phần mềm kế toán Visual Quvel 1.0"));
    EXPECT_EQ(box.button(0)->text(), QString::fromUtf8("Đồ&ng ý"));
    EXPECT_EQ(box.button(1)->text(), QString::fromUtf8("&Không"));
}

TEST(MessageBox, WithoutATitleReadsThongBao) {
    FrmThongBao1 box(text::vni("x"), "", 1, nullptr);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Thong bao"));
    EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMinMaxButtonsHint);
}

TEST(MessageBox, ShortTextIsStillAsWideAsThreeButtons) {
    FrmThongBao1 box(text::vni("Ok"), "", 1, nullptr);
    const int buttonWidth = box.button(0)->width();
    // The minimum width is that of a row of three buttons with two gaps and a margin on either
    // side, even though mode 1 shows a single button.
    EXPECT_EQ(box.width(), 3 * buttonWidth + 2 * kBoxButtonGap + 2 * kBoxMargin);
    const QRect button = box.button(0)->geometry();
    // QRect::right() is the last pixel inside the rectangle, so one more is taken off to get the
    // free space on the right. The same holds for bottom() below.
    EXPECT_EQ(button.left(), box.width() - button.right() - 1);  // the row is centred
    EXPECT_EQ(box.height(), button.bottom() + 1 + kBoxMargin);
}

// A message of capitals with stacked marks, with an icon and without, shows its marks whole.
TEST(MessageBox, StackedMarksOfTheMessageAreNotCut) {
    for (const int mode : {0, 101, 202}) {
        SCOPED_TRACE(mode);
        FrmThongBao1 box(text::vni("PHIEÁU THU ÑAÕ KHOÙA SOÅ. KEÁT CHUYEÅN XONG!"), "", mode,
                         nullptr);
        box.show();
        // The ink is measured on what is drawn, so the box must be on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QLabel& label = *box.textLabel();
        const testing::LabelInk shown = testing::labelInk(label);
        // The height of the ink in the label must equal that of the same text and font drawn
        // without the label's limits; less would mean that marks were cut.
        EXPECT_EQ(shown.height, testing::freeInkHeight(label.text(), label.font()));
        EXPECT_FALSE(shown.touchesEdge);
    }
}

TEST(MessageBox, LongTextIsWrappedAtTheFixedWidth) {
    std::string longText;
    // Thirty repeats make a line far wider than the box may grow, which forces the wrapped layout.
    for (int i = 0; i < 30; ++i) longText += "Chöông trình ñang chaïy ";
    FrmThongBao1 box(text::vni(longText), "", 101, nullptr);
    EXPECT_TRUE(box.boxLayout().wrapped);
    EXPECT_EQ(box.width(), kBoxWrappedWidth);
    EXPECT_TRUE(box.textLabel()->wordWrap());
    EXPECT_GT(box.textLabel()->height(), 3 * box.fontMetrics().height());
    EXPECT_GE(box.button(0)->y(), box.textLabel()->geometry().bottom());
    EXPECT_GT(box.textLabel()->x(), box.iconLabel()->geometry().right());
}

// A note of several lines, as the closing run's figures are, shows every line: the text's label
// is as tall as Qt lays the text out at the label's width, short lines or lines that wrap, with an
// icon or without.
TEST(MessageBox, EveryLineOfANoteOfSeveralLinesShows) {
    std::string wrapping;
    // Adds twelve entries of 20 characters, 240 in all, to one line, so that it has to wrap
    // between explicit line breaks.
    for (int i = 0; i < 12; ++i) wrapping += " 6421 911 1.250.000;";
    const struct {
        const char* name;
        std::string text;
        int mode;
    } cases[] = {
        {"ShortLines",
         "Chöông trình ñaõ thöïc hieän xong caùc buùt toaùn keát chuyeån!\nSoá doøng ñaõ ghi: 12",
         401},
        {"ShortLinesNoIcon", "Doøng 1\nDoøng 2\nDoøng 3\nDoøng 4", 1},
        {"ALineThatWraps",
         "Chöông trình ñaõ thöïc hieän xong caùc buùt toaùn keát chuyeån!\nSoá doøng ñaõ ghi: 3"
         "\nDoøng coù soá tieàn aâm:" +
             wrapping + "\nCaëp coù taøi khoaûn meï: 6421 911;",
         401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrmThongBao1 box(text::vni(c.text), "", c.mode, nullptr);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QLabel& label = *box.textLabel();
        // Qt lays the text out again at the label's own width. The height of 100000 is only there
        // so that it never limits the result.
        const QRect laidOut = label.fontMetrics().boundingRect(
            QRect(0, 0, label.width(), 100000), Qt::AlignLeft | Qt::TextWordWrap, label.text());
        EXPECT_GE(label.height(), laidOut.height());
        EXPECT_LE(laidOut.width(), label.width());
        EXPECT_FALSE(testing::labelInk(label).touchesEdge);
        EXPECT_GE(box.button(0)->y(), label.geometry().bottom());
    }
}

TEST(MessageBox, TimeOutClosesItAsSkipped) {
    // Nothing answers this box, so only the last argument, the time-out, can end ask().
    FrmThongBao1 box(text::vni("x"), "", 202, nullptr, 30);
    EXPECT_EQ(box.ask(), -1);
}

TEST(QtPrompterBox, ConfirmIsTrueOnlyForDongY) {
    QtPrompter prompter(nullptr);
    // Enter alone must not confirm: it presses the focused button, and the answer is false, so the
    // focus does not start on cmdDongY.
    whenModalShows([](QWidget* modal) { QTest::keyClick(keyTarget(modal), Qt::Key_Return); });
    EXPECT_FALSE(prompter.confirm(text::vni("Baïn coù chaéc chaén muoán xoùa khoâng?")));
    whenModalShows([](QWidget* modal) {
        modal->findChild<QPushButton*>(QStringLiteral("cmdDongY"))->click();
    });
    EXPECT_TRUE(prompter.confirm(text::vni("Baïn coù chaéc chaén muoán xoùa khoâng?")));
}

}  // namespace
}  // namespace quvel::ui
