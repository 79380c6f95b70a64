/*
 * Checks how the text of a line edit becomes a number, a date or a byte string, and what happens
 * when it cannot. Reading a box gives either a value or a refusal whose message is VNI text;
 * taking a box through a prompter also shows that message and sends the focus back. A box fitted
 * for numbers rewrites its text when the focus leaves it, so those cases need an active window and
 * a second box to move to.
 */
#include "platform/ui/entry_box.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "ui_test_util.h"

namespace quvel::ui {
namespace {

struct NumberCase {
    const char* typed;
    // Counts the whole field, decimals and their separator included: 15 with 2 decimals leaves 12
    // whole digits, so 1000000000000, with 13, is refused.
    int width;
    int decimals;
    const char* value;      // the value read, or nothing when refused
    const char* noteStart;  // the refusal's note, shown form of its VNI start
};

class BoxNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(BoxNumber, ReadsWhatFitsTheFieldAndRefusesTheRestWithANote) {
    const NumberCase& c = GetParam();
    QLineEdit box;
    box.setText(QString::fromUtf8(c.typed));
    auto value = boxNumber(box, c.width, c.decimals);
    if (c.value) {
        ASSERT_TRUE(value.isOk()) << c.typed;
        EXPECT_EQ(*value, *text::Decimal::parse(c.value)) << c.typed;
    } else {
        ASSERT_FALSE(value.isOk()) << c.typed;
        // With position 0, rfind can match only at the very start, so this is a prefix test and
        // the note may go on after it.
        EXPECT_EQ(value.message().rfind(text::vni(c.noteStart), 0), 0u) << value.message();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxNumber,
    ::testing::Values(NumberCase{"1.250.000", 15, 0, "1250000", nullptr},
                      NumberCase{"1250000", 15, 0, "1250000", nullptr},
                      NumberCase{"", 15, 0, "0", nullptr},
                      NumberCase{"3,456", 15, 2, "3.46", nullptr},  // the field's decimals
                      NumberCase{"-1", 2, 0, "-1", nullptr},
                      NumberCase{"999999999999999", 15, 0, "999999999999999", nullptr},
                      NumberCase{"9999999999999999999", 15, 0, nullptr, "Soá quaù lôùn"},
                      NumberCase{"1000000000000", 15, 2, nullptr, "Soá quaù lôùn"},
                      NumberCase{"1.5", 15, 2, nullptr, "Khoâng phaûi laø soá: 1.5"},
                      NumberCase{"12a", 15, 0, nullptr, "Khoâng phaûi laø soá"}));

TEST(NumberBox, ATypedAmountShowsItsThousandsPointsOnceLeftAndReadsBackTheSame) {
    QWidget form;
    auto* amount = new QLineEdit(&form);
    auto* next = new QLineEdit(&form);
    fitNumberBox(amount, 15, 0);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The longest value of the field, with its points, fits the box.
    EXPECT_EQ(amount->maxLength(), static_cast<int>(std::string("999.999.999.999.999").size()));
    // Losing the focus is what rewrites the text: a zero turns blank, while text that is no number
    // or is too large stays as typed.
    for (const auto& [typed, shown] :
         {std::pair<const char*, const char*>{"1250000", "1.250.000"}, {"0", ""}, {"12a", "12a"},
          {"9999999999999999999", "9999999999999999999"}}) {
        amount->setFocus();
        amount->setText(QString::fromLatin1(typed));
        next->setFocus();
        EXPECT_EQ(amount->text(), QString::fromUtf8(shown)) << typed;
    }
    amount->setText(QStringLiteral("1250000"));
    amount->setFocus();
    next->setFocus();
    EXPECT_EQ(*boxNumber(*amount, 15, 0), text::Decimal(1250000));
    EXPECT_EQ(numberTextLength(15, 2), static_cast<int>(std::string("999.999.999.999,99").size()));
}

TEST(BoxDate, ADayTheMonthDoesNotHaveIsRefusedAndABlankBoxIsTheBlankDate) {
    QLineEdit box;
    box.setInputMask(QStringLiteral("99/99/9999"));
    box.setText(QStringLiteral("31/02/2024"));
    auto invalid = boxDate(box);
    ASSERT_FALSE(invalid.isOk());
    EXPECT_EQ(invalid.message(), text::vni("Ngaøy khoâng hôïp leä: 31/02/2024"));
    box.setText(QStringLiteral("29/02/2024"));
    EXPECT_EQ(*boxDate(box), Date(2024, 2, 29));
    // Under the mask a cleared box still returns its two slashes, so a blank date cannot be
    // recognised by an empty text.
    box.clear();
    ASSERT_TRUE(boxDate(box).isOk());
    EXPECT_TRUE(boxDate(box)->isBlank());
}

TEST(TakeBox, ARefusalIsANoteAndTheFocusGoesBackToTheBox) {
    QWidget form;
    auto* name = new QLineEdit(&form);
    auto* other = new QLineEdit(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The focus starts on the other box, so finding it on this one later shows that the refusal
    // moved it.
    other->setFocus();
    name->setText(QString(31, QChar(u'ệ')));  // 62 bytes in VNI
    quvel::testing::ScriptedPrompter prompter;
    EXPECT_FALSE(takeBoxBytes(name, 60, prompter).has_value());
    ASSERT_EQ(prompter.notes().size(), 1u);
    EXPECT_EQ(prompter.notes()[0].mode, 301);
    EXPECT_EQ(prompter.notes()[0].text,
              text::vni("Noäi dung daøi quaù: caàn 62 byte, oâ chæ chöùa ñöôïc 60"));
    EXPECT_TRUE(testing::waitUntil([&] { return name->hasFocus(); }));
    EXPECT_EQ(name->text(), QString(31, QChar(u'ệ')));  // kept, not blanked
    // The limit is inclusive: 30 letters of two VNI bytes each make exactly 60 bytes and are
    // taken.
    name->setText(QString(30, QChar(u'ệ')));
    std::string stored;
    for (int i = 0; i < 30; ++i) stored += text::vni("eä");
    EXPECT_EQ(takeBoxBytes(name, 60, prompter), stored);
}

}  // namespace
}  // namespace quvel::ui
