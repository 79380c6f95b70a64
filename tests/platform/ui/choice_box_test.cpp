#include "platform/ui/choice_box.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace quvel::ui {
namespace {

const QStringList kKinds = {"CDKT", "KQKD", "TMBC", "CDKT48"};

// A value shown by the program: the choice it equals is current; in a list that takes typed text
// a value outside the choices shows with none current, and in one that takes none it is added.
TEST(ChoiceBoxTest, AShownValueIsTheChoiceItEqualsOrStaysOutsideTheChoices) {
    struct Case {
        bool typed;
        const char* value;
        int index;  // the current choice
        int count;  // the choices listed
    };
    const Case cases[] = {
        {true, "KQKD", 1, 4},   {true, "CDKT48", 3, 4}, {true, "CDKT4", -1, 4},
        {true, "cdkt", -1, 4},  {false, "TMBC", 2, 4},  {false, "NSNN", 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ChoiceBox box(nullptr, kKinds, c.typed);
        box.showValue(QString::fromLatin1(c.value));
        EXPECT_EQ(box.currentText(), QString::fromLatin1(c.value));
        EXPECT_EQ(box.currentIndex(), c.index);
        EXPECT_EQ(box.count(), c.count);
    }
}

// Typing over the shown text: capitals as typed, the choice the text equals becomes current and
// none when it equals none; the text stays as typed (no completion to a longer choice), within
// the bound.
TEST(ChoiceBoxTest, TypedTextIsKeptInCapitalsAndSelectsTheChoiceItEquals) {
    struct Case {
        const char* typed;
        int maxLength;
        const char* shown;
        int index;
    };
    const Case cases[] = {
        {"kqkd", 0, "KQKD", 1}, {"c", 0, "C", -1},          {"cdkt4", 0, "CDKT4", -1},
        {"cdkt48", 0, "CDKT48", 3}, {"nsnn60", 4, "NSNN", -1}, {"tmbcx", 4, "TMBC", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ChoiceBox box(nullptr, kKinds, true, c.maxLength);
        box.showValue(QStringLiteral("KQKD"));
        box.lineEdit()->selectAll();
        QTest::keyClicks(box.lineEdit(), c.typed);
        EXPECT_EQ(box.currentText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(box.value(), QString::fromLatin1(c.shown));
        EXPECT_EQ(box.currentIndex(), c.index);
        EXPECT_EQ(box.count(), 4);
    }
}

// Enter is left to the form (which moves on): the list neither takes it nor changes what it shows.
TEST(ChoiceBoxTest, EnterIsLeftToTheFormAndKeepsTheShownText) {
    for (const char* value : {"CDKT48", "NSNN"}) {
        SCOPED_TRACE(value);
        ChoiceBox box(nullptr, kKinds, true);
        box.showValue(QString::fromLatin1(value));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &enter);
        EXPECT_FALSE(enter.isAccepted());
        EXPECT_EQ(box.currentText(), QString::fromLatin1(value));
        EXPECT_EQ(box.currentIndex(), box.findText(QString::fromLatin1(value)));
    }
}

}  // namespace
}  // namespace quvel::ui
