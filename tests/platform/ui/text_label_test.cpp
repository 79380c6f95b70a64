#include "platform/ui/text_label.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "platform/ui/text_ink.h"

namespace quvel::ui {
namespace {

// A form laid out as the voucher and login forms are: the title over an entry, the form at its
// own size. The title shows whole: as many rows of ink as the text drawn with room to spare, none
// on the label's edge, however big or bold its font.
TEST(TextLabel, CapitalsWithStackedMarksShowWhole) {
    struct Case {
        const char* text;
        int pointsLarger;
        bool bold;
    };
    const Case cases[] = {
        {"PHIẾU THU", 4, true},         {"PHIẾU THU", 0, false},
        {"ĐỊNH KHOẢN BÁN THIẾU", 0, false}, {"CẬP NHẬT HÓA ĐƠN", 4, true},
        {"Mời bạn nhập mật khẩu", 0, false}, {"ỔN ĐỊNH Ỗ Ẫ Ặ", 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QDialog form;
        auto* title = new TextLabel(QString::fromUtf8(c.text), &form);
        QFont font = title->font();
        font.setBold(c.bold);
        font.setPointSize(font.pointSize() + c.pointsLarger);
        title->setFont(font);
        title->setAlignment(Qt::AlignCenter);
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(title);
        layout->addWidget(new QLabel(QStringLiteral("0001"), &form));
        form.adjustSize();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

        const int wanted = testing::freeInkHeight(title->text(), font);
        ASSERT_GT(wanted, QFontMetrics(font).capHeight());  // the marks stand above the capitals
        const testing::LabelInk shown = testing::labelInk(*title);
        EXPECT_EQ(shown.height, wanted);
        EXPECT_FALSE(shown.touchesEdge);
        EXPECT_GE(title->height(), wanted);
        EXPECT_GE(title->minimumSizeHint().height(), wanted);
    }
}

// The height is the font's, not the text's: a title that starts blank and is filled later keeps
// room for any letter.
TEST(TextLabel, TheHeightFollowsTheFontWhateverTheText) {
    QFont font;
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    TextLabel blank(QString{});
    blank.setFont(font);
    TextLabel marked(QStringLiteral("PHIẾU CHI"));
    marked.setFont(font);
    EXPECT_EQ(blank.sizeHint().height(), marked.sizeHint().height());
    EXPECT_GE(blank.sizeHint().height(), testing::freeInkHeight(QStringLiteral("Ễ Ỹ"), font));
}

}  // namespace
}  // namespace quvel::ui
