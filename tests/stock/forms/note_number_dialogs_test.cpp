// The bulk print's number dialog on screen, off screen: leaving the to-number below the
// from-number warns and lets the range stand.
#include "stock/note_number_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/ui_test_util.h"
#include "shell/dialogs/forms/dialog_form.h"
#include "support/scripted_prompter.h"

namespace quvel::stock {
namespace {

using ui::testing::waitUntil;

// Each from/to pair gets a fresh prompter, values and form, so a warning from one pair cannot
// count for the next. Moving focus to Command1 is what leaves the to-number and sets off the
// comparison. Warned or not, the form must stay up, and pressing Command1 must then store the
// to-number as typed.
TEST(KhoangSo1Form, LeavingTheToNumberBelowTheFromNumberWarnsAndKeepsIt) {
    struct Case {
        const char *from, *to;
        bool warned;
    };
    const Case cases[] = {{"0020", "0012", true}, {"12", "20", false}, {"0012", "20", false},
                          {"20", "0012", true}, {"0005", "0005", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        testing::ScriptedPrompter prompter;
        KhoangSo1 values;
        shell::DialogDescription description = describe(values, {});
        shell::forms::DialogForm form(nullptr, description, prompter, {});
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* from = form.findChild<QLineEdit*>("sophieu1");
        auto* to = form.findChild<QLineEdit*>("sophieu2");
        ASSERT_TRUE(from && to);
        from->setFocus();
        QTest::keyClicks(from, c.from);
        QTest::keyClick(from, Qt::Key_Tab);
        QTest::keyClicks(to, c.to);
        form.findChild<QPushButton*>("Command1")->setFocus();
        QApplication::processEvents();
        if (c.warned) {
            ASSERT_TRUE(waitUntil([&] { return !prompter.boxes().empty(); }));
            EXPECT_EQ(prompter.boxes().back().text, text::vni("Soá khoâng hôïp leä!"));
        } else {
            // A warning that never comes gives nothing to wait for, so events run for 20 ms more;
            // checking at once could miss a box that opens late.
            QTest::qWait(20);
            EXPECT_TRUE(prompter.boxes().empty());
        }
        EXPECT_TRUE(form.isVisible());
        form.findChild<QPushButton*>("Command1")->click();
        EXPECT_TRUE(form.btv(false));
        // The stored number is padded to 4 characters: "20" comes back with two blanks behind it,
        // "0012" already fills the width.
        EXPECT_EQ(values.sophieu2, text::padRight(c.to, 4));
    }
}

}  // namespace
}  // namespace quvel::stock
