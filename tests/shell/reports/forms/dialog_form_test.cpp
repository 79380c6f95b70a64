// The one form of the parameter dialogs over descriptions: how it ends, the width of its boxes,
// the code rows' lookups, rows shown under a condition, the check at OK, and the shell's range
// dialogs asked through the program's dialog service.
#include "shell/dialogs/forms/dialog_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "data/customer_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "shell/reports/khoang_catalog.h"
#include "shell/reports/khoang_kh.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/reports/khoang_thang.h"
#include "shell/reports/list_report_fixture.h"
#include "support/dialog_driver.h"

namespace quvel::shell::forms {
namespace {

// Finds a box by its Qt object name, which is the field's name in the description, or the name
// given there for its word or name box. The check is an EXPECT because an ASSERT cannot stand in a
// function that returns a value; the name in the message tells which box was not found.
QLineEdit* input(QWidget& form, const char* name) {
    auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

// Brings the form up as the active window, which the tests need before they move the focus: Qt
// gives the keyboard focus only to widgets of the active window, and lookups and words here depend
// on a box being left. A failed ASSERT ends this helper alone, not the test that called it.
void showActive(QWidget& form) {
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

TEST(DialogForm, OkCancelEscAndTheWindowBoxLeaveBtvAsTheCallerProtocolSays) {
    enum class Way { Ok, Cancel, Esc, WindowBox };
    struct Case {
        Way way;
        bool before;
        bool after;
    };
    // "before" is the btv the caller passes in and "after" is what btv() answers. Cancel and Esc
    // give false from either start, OK turns false into true, and the window box hands the
    // caller's value back, which is why it needs a row for each start.
    const std::vector<Case> cases{
        {Way::Ok, false, true},       {Way::Cancel, false, false}, {Way::Cancel, true, false},
        {Way::Esc, false, false},     {Way::Esc, true, false},     {Way::WindowBox, false, false},
        {Way::WindowBox, true, true},
    };
    testing::ScriptedPrompter prompter;
    for (const Case& c : cases) {
        // The trace packs the case into one number, the way in the tens and "before" in the units:
        // Cancel with true shows as 11.
        SCOPED_TRACE(static_cast<int>(c.way) * 10 + c.before);
        std::string th1 = "05";
        DialogDescription description = dialog("probe", {monthField("th1", th1, "Th:")});
        DialogForm form(nullptr, description, prompter, {});
        showActive(form);
        input(form, "th1")->setFocus();
        switch (c.way) {
            case Way::Ok:
                form.findChild<QPushButton*>("Command1")->click();
                break;
            case Way::Cancel:
                form.findChild<QPushButton*>("Command2")->click();
                break;
            case Way::Esc:
                // The key goes to the focused box and not to the window, so this also shows that a
                // month box lets Esc through to the dialog.
                QTest::keyClick(input(form, "th1"), Qt::Key_Escape);
                break;
            case Way::WindowBox:
                form.close();
                break;
        }
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.btv(c.before), c.after);
    }
}

TEST(DialogForm, AMonthTakesTwoDigitsAYearFourAndATextItsWidth) {
    testing::ScriptedPrompter prompter;
    // The form writes into these strings at OK, so they must outlive it. They start as blanks at
    // full width, and those blanks must not use up the room for typing.
    std::string th1 = "  ", nm1 = "    ", so = "    ";
    DialogDescription description =
        dialog("probe", {monthField("th1", th1), yearField("nm1", nm1), textField("so", so, 4)});
    DialogForm form(nullptr, description, prompter, {});
    showActive(form);
    // The letter is refused and the 3 finds no room, so 1a23 leaves 12. In the same way the year
    // drops its fifth digit and the text box its last two characters.
    QTest::keyClicks(input(form, "th1"), "1a23");
    QTest::keyClicks(input(form, "nm1"), "20261");
    QTest::keyClicks(input(form, "so"), "123456");
    form.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(th1, "12");
    EXPECT_EQ(nm1, "2026");
    EXPECT_EQ(so, "1234");
}

// A code row with a lookup of its own runs it instead of its catalog's, given the typed text and
// the row's lookup list: a choice fills the box and its name box, none leaves both as they
// stand, an error is shown as a note and changes nothing.
TEST(DialogForm, ACodeRowsOwnLookupGivesAChoiceNoneOrAnError) {
    struct Case {
        const char* what;
        std::optional<LookupChoice> answer;  // none: the lookup fails
        bool fails;
        const char* code;  // the box afterwards
        const char* name;  // the name box afterwards
    };
    const std::vector<Case> cases{
        {"a choice", LookupChoice{"NV07", "Tran Thi Lan", true}, false, "NV07", "Tran Thi Lan"},
        {"none", std::nullopt, false, "X", "before"},
        {"an error", std::nullopt, true, "X", "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ScriptedPrompter prompter;
        std::string code = "X", name = "before";
        std::vector<std::string> asked;
        // Counts how often the employees' list is opened. It must stay at zero, for the form hands
        // that list to the row's lookup and does not open it itself.
        int listed = 0;
        LookupLists lists;
        lists.employees = [&listed](table::Table&) { ++listed; };
        DialogField field = shownAs(codeField("manv1", code, LookupCatalog{}, &name), "Ma:",
                                    text::Code::Vni, &LookupLists::employees, "txtTen1");
        field.width = 12;
        // The form calls this with the text of the box and with the list chosen through
        // &LookupLists::employees. Everything is captured by reference, so the variables of this
        // pass must live as long as the form.
        field.lookup = [&](std::string_view typed,
                           const LookupList& list) -> Result<std::optional<LookupChoice>> {
            asked.emplace_back(typed);
            EXPECT_TRUE(static_cast<bool>(list));
            if (c.fails) return Status::error("NV032024.DBF: cannot open");
            return c.answer;
        };
        DialogDescription description = dialog("probe", {field});
        DialogForm form(nullptr, description, prompter, lists);
        showActive(form);
        // Runs the lookup by the row's name, without moving the focus, so nothing but this call
        // can account for the one entry in "asked".
        form.lookup("manv1");
        // The typed text arrives padded to the field's width: X followed by eleven blanks for a
        // width of 12. A lookup that compares codes has to allow for those blanks.
        EXPECT_EQ(asked, std::vector<std::string>{text::padRight("X", 12)});
        EXPECT_EQ(listed, 0);  // the row's own lookup decides whether a list opens
        EXPECT_EQ(input(form, "manv1")->text().toStdString(), c.code);
        EXPECT_EQ(input(form, "txtTen1")->text().toStdString(), c.name);
        ASSERT_EQ(prompter.notes().size(), c.fails ? 1u : 0u);
        if (c.fails) EXPECT_EQ(prompter.notes()[0].text, "NV032024.DBF: cannot open");
    }
}

// A row hidden on opening waits for a row to be left, though its condition holds from the start.
TEST(DialogForm, ARowShownUnderAConditionFollowsTheValueItDependsOn) {
    struct Case {
        const char* kindAtOpening;
        bool hiddenOnOpening;
    };
    // With K the condition fails on opening, so the row is hidden by it. With C the condition
    // holds, and hiddenOnOpening alone keeps the row away.
    for (const Case& c : {Case{"K", false}, Case{"C", true}}) {
        SCOPED_TRACE(c.kindAtOpening);
        testing::ScriptedPrompter prompter;
        std::string kind = c.kindAtOpening, currency = "C";
        DialogDescription description = dialog(
            "probe", {choiceField("kind", kind, {"C", "K"}, {}, "txtKind"),
                      choiceField("bcnt1", currency, {"C", "K"}, {}, "txtNT1")});
        // The condition reads the caller's variable and not the list on the screen. The form must
        // therefore store the new value when the list is left, before it asks the condition again;
        // waiting for OK would be too late.
        description.fields[1].shown = [&kind] { return kind == "C"; };
        description.fields[1].hiddenOnOpening = c.hiddenOnOpening;
        DialogForm form(nullptr, description, prompter, {});
        showActive(form);
        EXPECT_FALSE(form.isRowShown("bcnt1"));
        auto* list = form.findChild<QComboBox*>("kind");
        list->setFocus();
        // Index 0 is C. In the second case the value is C already, so it is the Tab that brings
        // the row up and not a change of value.
        list->setCurrentIndex(0);
        QTest::keyClick(list, Qt::Key_Tab);
        // Runs what the change of focus has left in the event queue, so that the checks below see
        // the row as it finally stands.
        QCoreApplication::processEvents();
        EXPECT_EQ(kind, "C");
        EXPECT_TRUE(form.isRowShown("bcnt1"));
    }
}

// A list that takes typed text opens on a value outside its choices without adding it, gives
// back what was typed (upper-cased, as typed), and writes its word only when it is left; a
// choice with no word leaves the word box as it was.
TEST(DialogForm, AListThatTakesTypedTextKeepsAValueOutsideItsChoicesAndWritesItsWordWhenLeft) {
    testing::ScriptedPrompter prompter;
    std::string kind = "X1", other = "K";
    // Three answers matter here: a word for C, a word for K, and none for anything else. No answer
    // differs from an empty word, for it leaves the word box alone.
    const auto word = [](std::string_view code) -> std::optional<std::string> {
        if (code == "C") return std::string("yes");
        if (code == "K") return std::string("no");
        return std::nullopt;
    };
    DialogField typed = choiceField("kind", kind, {"C", "K"}, word, "txtKind");
    typed.typed = typed.wordWhenLeft = true;
    DialogDescription description =
        dialog("probe", {typed, choiceField("other", other, {"C", "K"}, {}, "txtOther")});
    DialogForm form(nullptr, description, prompter, {});
    showActive(form);
    auto* list = form.findChild<QComboBox*>("kind");
    QLineEdit* wordBox = input(form, "txtKind");
    // X1 shows although the list holds just C and K, and the count of two proves that it was not
    // added. It has no word, so the word box stays empty.
    EXPECT_EQ(list->currentText(), QString::fromLatin1("X1"));
    EXPECT_EQ(list->count(), 2);
    EXPECT_TRUE(wordBox->text().isEmpty());

    list->setFocus();
    list->setCurrentIndex(1);
    EXPECT_TRUE(wordBox->text().isEmpty());  // not before the list is left
    QTest::keyClick(list, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(wordBox->text(), QString::fromLatin1("no"));

    list->setFocus();
    // Selecting the text first makes the typed letters replace K; without it they would be added
    // to what stands there.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, "zz");
    QTest::keyClick(list, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->currentText(), QString::fromLatin1("ZZ"));
    EXPECT_EQ(wordBox->text(), QString::fromLatin1("no"));  // no word: kept
    EXPECT_EQ(list->count(), 2);
    form.findChild<QPushButton*>("Command1")->click();
    // The list gives back ZZ at the length typed. The second list was never touched, and OK
    // returns its K unchanged.
    EXPECT_EQ(kind, "ZZ");
    EXPECT_EQ(other, "K");
}

TEST(DialogForm, ATextBoxTakesDigitsOnlyOrShowsWhatIsTypedInUpperCase) {
    testing::ScriptedPrompter prompter;
    std::string number = "    ", account = "        ";
    DialogField digits = textField("tuso1", number, 4);
    digits.digitsOnly = true;
    DialogField upper = textField("sotk1", account, 8);
    upper.upperCase = true;
    DialogDescription description = dialog("probe", {digits, upper});
    DialogForm form(nullptr, description, prompter, {});
    showActive(form);
    input(form, "tuso1")->setFocus();
    // The letter is dropped as it is typed, leaving 712. At OK a text field goes back at its full
    // width, so the caller gets "712 " with one blank, and the account 911AB gets three blanks to
    // make eight.
    QTest::keyClicks(input(form, "tuso1"), "7a12");
    input(form, "sotk1")->setFocus();
    QTest::keyClicks(input(form, "sotk1"), "911ab");
    EXPECT_EQ(input(form, "sotk1")->text(), QString::fromLatin1("911AB"));
    form.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(number, "712 ");
    EXPECT_EQ(account, "911AB   ");
}

TEST(DialogForm, ACheckThatRefusesShowsItsNoteAndKeepsTheDialogOpenOnItsField) {
    testing::ScriptedPrompter prompter;
    std::string th1 = "13", nm1 = "2026";
    DialogDescription description =
        dialog("probe", {monthField("th1", th1), yearField("nm1", nm1)});
    // The check sees the values through the caller's variables, so the form has to store its boxes
    // before it calls this. Otherwise the second OK below would still find 13 after 11 was typed.
    description.check = [&th1]() -> std::optional<DialogRefusal> {
        // This compares text, which orders months correctly only because they have two digits:
        // "13" is above "12" and "11" is not. The name in the refusal tells the form which box
        // gets the focus.
        if (th1 > "12") return DialogRefusal{"th1", text::vni("Thaùng khoâng hôïp leä")};
        return std::nullopt;
    };
    DialogForm form(nullptr, description, prompter, {});
    showActive(form);
    // The focus starts on the year, so finding it on the month afterwards shows that the refusal
    // moved it there.
    input(form, "nm1")->setFocus();
    form.findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(prompter.notes().size(), 1u);
    EXPECT_EQ(prompter.notes()[0].text, text::vni("Thaùng khoâng hôïp leä"));
    EXPECT_TRUE(input(form, "th1")->hasFocus());

    // The box already holds its two digits, so it must be emptied before new ones can go in.
    input(form, "th1")->clear();
    QTest::keyClicks(input(form, "th1"), "11");
    form.findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.outcome(), DialogForm::Outcome::Accepted);
}

TEST(DialogForm, AnAmountShowsItsThousandsPointsAndIsKeptAsTyped) {
    testing::ScriptedPrompter prompter;
    // Seven digits without separators are grouped by threes from the right, giving 5.000.000. The
    // commas in the picture come out as points on the screen.
    std::string low = "5000000";
    DialogDescription description =
        dialog("probe", {amountField("sotien1", low, "999,999,999,999")});
    DialogForm form(nullptr, description, prompter, {});
    showActive(form);
    EXPECT_EQ(input(form, "sotien1")->text(), QString::fromLatin1("5.000.000"));
}

// A list that takes typed text: the caller's value outside the list shows without joining it,
// typing is upper-cased and kept whole (not cut to the width, not added to the list by Enter),
// and with wordWhenLeft the word box waits for the list to be left.
TEST(DialogForm, AListThatTakesTypedTextKeepsItAsTypedAndItsWordOnceLeft) {
    testing::ScriptedPrompter prompter;
    std::string flag = "C", layout = "OUTSIDE";
    // Answers for any value and repeats it, so the word box shows exactly which text the form
    // asked about: wK after a choice, wCK after typing.
    auto word = [](std::string_view value) { return "w" + text::trimmed(value); };
    DialogDescription description =
        dialog("probe", {choiceField("flag", flag, {"C", "K"}, word, "txtFlag"),
                         choiceField("layout", layout, {"PLAIN"}, word, "txtLayout")});
    for (DialogField& field : description.fields) field.typed = field.wordWhenLeft = true;
    DialogForm form(nullptr, description, prompter, {});
    showActive(form);
    auto* flagList = form.findChild<QComboBox*>("flag");
    auto* layoutList = form.findChild<QComboBox*>("layout");
    auto* flagWord = input(form, "txtFlag");
    EXPECT_EQ(layoutList->count(), 1);
    EXPECT_EQ(layoutList->currentText(), QString::fromLatin1("OUTSIDE"));
    EXPECT_EQ(flagWord->text(), QString());
    flagList->setCurrentIndex(1);
    EXPECT_EQ(flagWord->text(), QString());  // not left yet
    testing::leave(flagList);
    EXPECT_EQ(flagWord->text(), QString::fromLatin1("wK"));
    testing::retype(flagList, "ck");
    // Return in an editable QComboBox adds the typed text to its items by default. The count of
    // two below shows that the form has turned this off.
    QTest::keyClick(flagList, Qt::Key_Return);
    EXPECT_EQ(flagList->count(), 2);
    EXPECT_EQ(flagWord->text(), QString::fromLatin1("wCK"));
    form.findChild<QPushButton*>("Command1")->click();
    // Two letters come back although each choice has one, so the length of the choices sets no
    // limit on typing.
    EXPECT_EQ(flag, "CK");
    EXPECT_EQ(layout, "OUTSIDE");
}

// A list that takes typed text: the caller's value outside the choices shows as typed and is not
// added to them, typing turns to capitals up to the field's width, the word is written only when
// the list is left, and with padTyped the value goes back in capitals, blank-padded.
TEST(DialogForm, AListThatTakesTypedTextKeepsAValueOutsideItsChoices) {
    testing::ScriptedPrompter prompter;
    std::string kind = "xyz";
    DialogField field = choiceField(
        "kind", kind, {"AB", "CD"},
        [](std::string_view shown) { return std::string(shown == "CD12" ? "cd" : ""); },
        "txtKind");
    field.typed = field.wordWhenLeft = field.padTyped = true;
    field.width = 5;
    DialogDescription description = dialog("probe", {field});
    DialogForm form(nullptr, description, prompter, {});
    showActive(form);
    auto* list = form.findChild<QComboBox*>("kind");
    auto* word = form.findChild<QLineEdit*>("txtKind");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentText(), QString::fromLatin1("xyz"));

    list->setFocus();
    list->lineEdit()->selectAll();
    // With a width of 5, cd12345 stops at CD123, and the backspace then makes it CD12. The word
    // box is still empty at that point because the list has the focus.
    QTest::keyClicks(list->lineEdit(), "cd12345");
    EXPECT_EQ(list->currentText(), QString::fromLatin1("CD123"));
    list->lineEdit()->backspace();
    EXPECT_EQ(word->text(), QString());
    QTest::keyClick(list, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(word->text(), QString::fromLatin1("cd"));
    EXPECT_EQ(list->count(), 2);

    // Sets the text from code, without key strokes, so it stands in small letters. The value must
    // still come back in capitals and padded, ab as "AB" and three blanks, which means the form
    // converts it again at OK.
    list->setEditText(QString::fromLatin1("ab"));
    form.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(kind, "AB   ");
}

// Puts the sample customers into a data folder and replaces their list window by a function that
// just notes the code the table stands on. It never moves the table, so the row the list "closes
// on" is the one the form had found before opening it.
class CustomerRangeForm : public ::testing::Test {
  protected:
    CustomerRangeForm() {
        set.addCustomers(testing::sampleCustomers());
        // Codes are stored with trailing blanks, which are trimmed here so that the tests can
        // compare with plain codes.
        lists.customers = [this](table::Table& kh) {
            listedOn.push_back(text::trimRight(kh.getString("makh")));
        };
    }

    // khoang_kh1 over the month's customers, makh1 and makh2 with their names in txtTen1, txtTen2.
    DialogDescription customers() { return describe(range, DialogPlace{set.dataFolder(), {5, 2026}}); }

    testing::ListReportDataSet set;
    // The dialog's rows are bound to this object: a looked-up code is written here when its box is
    // left, before any OK.
    KhoangKh1 range;
    LookupLists lists;
    std::vector<std::string> listedOn;
};

TEST_F(CustomerRangeForm, LeavingAPartCodeOpensTheListOnItsFirstMatchAndTakesTheRowItClosesOn) {
    DialogDescription description = customers();
    DialogForm form(nullptr, description, set.prompter, lists);
    showActive(form);
    input(form, "makh1")->setFocus();
    // No customer has the code NC, so leaving the box opens the list on NCC01, the first code
    // beginning with it, whatever the case typed. The code is then kept at 15 characters, NCC01
    // and ten blanks.
    QTest::keyClicks(input(form, "makh1"), "nc");
    QTest::keyClick(input(form, "makh1"), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(listedOn, std::vector<std::string>{"NCC01"});
    EXPECT_EQ(range.makh1, text::padRight("NCC01", 15));
    EXPECT_EQ(input(form, "txtTen1")->text(), QString::fromUtf8("Xí nghiệp In Đồng Tháp"));
    EXPECT_TRUE(input(form, "makh2")->hasFocus());  // Tab skips the name box
}

TEST_F(CustomerRangeForm, AnExactCodeFillsTheNameBoxWithoutTheList) {
    DialogDescription description = customers();
    DialogForm form(nullptr, description, set.prompter, lists);
    showActive(form);
    input(form, "makh2")->setFocus();
    QCoreApplication::processEvents();
    listedOn.clear();  // leaving the empty first code opened the list
    QTest::keyClicks(input(form, "makh2"), "KH002");
    input(form, "makh1")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(listedOn.empty());
    // The box shows Unicode while the table holds VNI, so the text on the screen is turned back to
    // VNI before it is compared with the stored name.
    EXPECT_EQ(ui::storedText(text::Code::Vni, input(form, "txtTen2")->text()),
              testing::vniOf(testing::sampleCustomers()[3].tenkh));
    EXPECT_TRUE(input(form, "txtTen2")->isReadOnly());
    EXPECT_EQ(input(form, "txtTen2")->focusPolicy(), Qt::NoFocus);
}

// A dialog whose only row is a code has nowhere to go but OK: leaving for it looks the code up;
// leaving for Cancel does not.
TEST_F(CustomerRangeForm, LeavingForOkRunsTheLookupAndLeavingForCancelNone) {
    for (const char* button : {"Command2", "Command1"}) {
        SCOPED_TRACE(button);
        listedOn.clear();
        DialogDescription description = customers();
        DialogForm form(nullptr, description, set.prompter, lists);
        showActive(form);
        input(form, "makh1")->setFocus();
        // K is only the start of a code, so a lookup has to open the list, and the number of
        // entries in listedOn tells whether one ran.
        QTest::keyClicks(input(form, "makh1"), "K");
        // Moving the focus without clicking keeps the dialog open and tests the act of leaving by
        // itself.
        form.findChild<QPushButton*>(button)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(listedOn.size(), std::string(button) == "Command1" ? 1u : 0u);
    }
}

// Queues what a test does to the next dialog. It has to be called before ask(), which returns only
// once the dialog has closed, and the action must therefore end by closing it.
void whenOpen(std::function<void(QWidget&)> act) {
    testing::whenDialogOpen<QWidget>(std::move(act));
}

TEST_F(CustomerRangeForm, TheServiceGivesTheDialogsValuesBackToTheCaller) {
    QtDialogService dialogs(nullptr, set.session, set.prompter, lists);
    whenOpen([](QWidget& dialog) {
        EXPECT_EQ(dialog.objectName(), QString::fromLatin1("khoang_thang"));
        auto* th2 = dialog.findChild<QLineEdit*>("th2");
        th2->clear();
        QTest::keyClicks(th2, "06");
        dialog.findChild<QPushButton*>("Command1")->click();
    });
    // Just the second month is edited, so the other three values must come back as passed in,
    // while OK turns btv from false to true.
    const KhoangThang months = dialogs.ask(KhoangThang{"05", "2026", "05", "2026", false});
    EXPECT_EQ((std::vector<std::string>{months.th1, months.nm1, months.th2, months.nm2}),
              (std::vector<std::string>{"05", "2026", "06", "2026"}));
    EXPECT_TRUE(months.btv);

    whenOpen([](QWidget& dialog) { dialog.close(); });
    // The window box leaves btv at the false passed in. The codes are not quite untouched, though:
    // they come back padded to 15 characters, so a caller should not compare them with the short
    // form.
    const KhoangKh1 closed = dialogs.ask(KhoangKh1{"KH001", "NCC01", false});
    EXPECT_FALSE(closed.btv);
    EXPECT_EQ(closed.makh1, text::padRight("KH001", 15));
    EXPECT_EQ(closed.makh2, text::padRight("NCC01", 15));

    whenOpen([](QWidget& dialog) {
        dialog.findChild<QLineEdit*>("ngay2")->setText("15/05/2026");
        dialog.findChild<QPushButton*>("Command2")->click();
    });
    // Cancel sets btv to false but does not undo the edit: the second date comes back as 15 May
    // and not 31 May. A caller has to look at btv before it uses the dates.
    const KhoangNgay dates = dialogs.ask(KhoangNgay{Date(2026, 5, 1), Date(2026, 5, 31), true});
    EXPECT_FALSE(dates.btv);
    EXPECT_EQ(dates.ngay1, Date(2026, 5, 1));
    EXPECT_EQ(dates.ngay2, Date(2026, 5, 15));
}

TEST_F(CustomerRangeForm, TheMonthRangeCustomerDialogsLookCodesUpInKhthAndGiveTheirNames) {
    {
        // The inner block ends the life of this table before the dialog service looks codes up in
        // the same file.
        auto khth = table::Table::open(monthRangeCustomers(set.dataFolder()).file,
                                       &data::customerRangeLayout(), table::OpenMode::ReadWrite);
        ASSERT_TRUE(khth) << khth.message();
        for (const auto& customer : testing::sampleCustomers()) {
            // append() must come first, for replace() fills the fields of the record the table
            // then stands on. Names are turned to VNI, the code the dialog gives them back in.
            ASSERT_TRUE((*khth)->append());
            ASSERT_TRUE((*khth)->replace("makh", customer.makh));
            ASSERT_TRUE((*khth)->replace("tenkh", testing::vniOf(customer.tenkh)));
        }
    }
    QtDialogService dialogs(nullptr, set.session, set.prompter, lists);
    whenOpen([](QWidget& dialog) {
        auto* makh1 = dialog.findChild<QLineEdit*>("makh1");
        makh1->setFocus();
        makh1->clear();
        QTest::keyClicks(makh1, "ncc");
        QTest::keyClick(makh1, Qt::Key_Tab);
        // Lets the lookup started by the Tab finish before OK is pressed, so that the dialog
        // closes with NCC01 and its name.
        QCoreApplication::processEvents();
        dialog.findChild<QPushButton*>("Command1")->click();
    });
    const KhoangKhNt range = dialogs.ask(KhoangKhNt{"KH001", "KH003", "", "", false});
    EXPECT_TRUE(range.btv);
    // One entry means that just the part code ncc opened the list; the second code, KH003, was
    // left as the caller gave it.
    EXPECT_EQ(listedOn, std::vector<std::string>{"NCC01"});
    EXPECT_EQ(range.makh1, text::padRight("NCC01", 15));
    EXPECT_EQ(range.Tensp1, testing::vniOf("Xí nghiệp In Đồng Tháp"));
    EXPECT_EQ(range.makh2, text::padRight("KH003", 15));

    whenOpen([](QWidget& dialog) {
        QTest::keyClick(dialog.findChild<QLineEdit*>("makh1"), Qt::Key_Escape);
    });
    // Starts from btv true, so the false below can come only from Esc. The code is padded here
    // too, although nothing was accepted.
    const Khoang01KhNt one = dialogs.ask(Khoang01KhNt{"KH002", "", true});
    EXPECT_FALSE(one.btv);
    EXPECT_EQ(one.makh1, text::padRight("KH002", 15));
}

}  // namespace
}  // namespace quvel::shell::forms
