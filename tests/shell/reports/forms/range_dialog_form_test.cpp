/*
 * Drives the range dialogs the way a user does, with keys, focus moves and button clicks on real
 * Qt windows, and checks the values and the accept flag that the caller gets back. The first tests
 * build RangeDialogForm from hand-made month and year fields; the fixture's tests add code fields
 * over a sample customer table and note in listedOn the row on which a lookup list opens. The last
 * two tests go through QtRangeDialogs, whose calls return once the dialog is closed, so the step
 * that closes it is set up with whenOpen before the call.
 */
#include "shell/reports/forms/range_dialog_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "data/customer_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/reports/forms/qt_range_dialogs.h"
#include "shell/reports/list_report_fixture.h"
#include "support/dialog_driver.h"

namespace quvel::shell::forms {
namespace {

// Sets just kind, name and label; the catalog, list and name box that a code field uses stay at
// their defaults.
RangeField monthField(const char* name) {
    RangeField field;
    field.kind = RangeField::Kind::Month;
    field.name = name;
    field.label = "Th:";
    return field;
}

RangeField yearField(const char* name) {
    RangeField field = monthField(name);
    field.kind = RangeField::Kind::Year;
    return field;
}

// Finds the box by its Qt object name, which has to equal RangeField::name. EXPECT is used because
// gtest's ASSERT macros need a function that returns void.
QLineEdit* input(QWidget& form, const char* name) {
    auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

// Qt gives the keyboard focus to a widget of the active window, so the focus checks depend on this
// wait. A failed ASSERT here ends the helper, not the test that called it.
void showActive(QWidget& form) {
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// Ok gives true, while Cancel and Esc give false whatever the caller passed in. The window box
// keeps the caller's value: true before stays true, false stays false.
TEST(RangeDialogForm, OkCancelEscAndTheWindowBoxLeaveBtvAsTheCallerProtocolSays) {
    enum class Way { Ok, Cancel, Esc, WindowBox };
    struct Case {
        Way way;
        bool before;
        bool after;
    };
    const std::vector<Case> cases{
        {Way::Ok, false, true},       {Way::Cancel, false, false}, {Way::Cancel, true, false},
        {Way::Esc, false, false},     {Way::Esc, true, false},     {Way::WindowBox, false, false},
        {Way::WindowBox, true, true},
    };
    testing::ScriptedPrompter prompter;
    for (const Case& c : cases) {
        // The trace number tells the failing case: Esc is way 2, so 21 means Esc with the flag
        // true before.
        SCOPED_TRACE(static_cast<int>(c.way) * 10 + c.before);
        RangeDialogForm form(nullptr, {monthField("th1")}, prompter);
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
                // The key goes to the line edit and not to the form, so the case also shows that
                // the box lets Esc through.
                QTest::keyClick(input(form, "th1"), Qt::Key_Escape);
                break;
            case Way::WindowBox:
                form.close();
                break;
        }
        EXPECT_FALSE(form.isVisible());
        // btv takes the flag the caller came with and returns the one to hand back, so one form
        // can serve either starting value.
        EXPECT_EQ(form.btv(c.before), c.after);
    }
}

TEST(RangeDialogForm, AMonthTakesTwoDigitsAndAYearFour) {
    testing::ScriptedPrompter prompter;
    RangeDialogForm form(nullptr, {monthField("th1"), yearField("nm1")}, prompter);
    showActive(form);
    // The letter is refused and the third digit finds no room, so "1a23" leaves "12"; likewise
    // "20261" stops at four digits.
    QTest::keyClicks(input(form, "th1"), "1a23");
    QTest::keyClicks(input(form, "nm1"), "20261");
    EXPECT_EQ(form.text("th1"), "12");
    EXPECT_EQ(form.text("nm1"), "2026");
    form.setText("th1", "5");
    // text() pads to the width of the field: a single "5" in a month box comes back with one blank
    // after it.
    EXPECT_EQ(form.text("th1"), "5 ");
}

class CustomerRangeForm : public ::testing::Test {
  protected:
    // The customers have to be in the table before a form is built, as the lookups read it.
    CustomerRangeForm() { set.addCustomers(testing::sampleCustomers()); }

    std::vector<RangeField> fields() {
        // This must be the month into which addCustomers writes, or the lookups would find none of
        // the sample customers.
        const LookupCatalog catalog = workingMonthCustomers(set.dataFolder(), {5, 2026});
        std::vector<RangeField> result;
        for (const char* name : {"makh1", "makh2"}) {
            RangeField field;
            field.kind = RangeField::Kind::Code;
            field.name = name;
            field.label = "Ma:";
            field.nameBox = std::string(name) + "_ten";
            field.catalog = catalog;
            // Stands in for the list window: it notes the code of the row on which the table
            // stands and does not move it, so the list closes on the row it opened on. It captures
            // this, so the fields must not outlive the fixture.
            field.list = [this](table::Table& kh) {
                listedOn.push_back(text::trimRight(kh.getString("makh")));
            };
            result.push_back(std::move(field));
        }
        return result;
    }

    testing::ListReportDataSet set;
    std::vector<std::string> listedOn;
};

// "nc" is no whole code, so the list opens on the first code that begins with it, with case
// ignored: NCC01. The row's code and name then replace what was typed.
TEST_F(CustomerRangeForm, LeavingAPartCodeOpensTheListOnItsFirstMatchAndTakesTheRowItClosesOn) {
    RangeDialogForm form(nullptr, fields(), set.prompter);
    showActive(form);
    input(form, "makh1")->setFocus();
    QTest::keyClicks(input(form, "makh1"), "nc");
    QTest::keyClick(input(form, "makh1"), Qt::Key_Tab);
    // Lets whatever the focus change has queued run before the results are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(listedOn, std::vector<std::string>{"NCC01"});
    EXPECT_EQ(form.text("makh1"), text::padRight("NCC01", 15));
    EXPECT_EQ(input(form, "makh1_ten")->text(), QString::fromUtf8("Xí nghiệp In Đồng Tháp"));
    EXPECT_TRUE(input(form, "makh2")->hasFocus());  // Tab skips the name box
}

TEST_F(CustomerRangeForm, AnExactCodeFillsTheNameBoxWithoutTheList) {
    RangeDialogForm form(nullptr, fields(), set.prompter);
    showActive(form);
    input(form, "makh2")->setFocus();
    QCoreApplication::processEvents();
    listedOn.clear();  // leaving the empty first code opened the list
    QTest::keyClicks(input(form, "makh2"), "KH002");
    input(form, "makh1")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(listedOn.empty());
    // name() gives the stored VNI bytes, whereas the text of the box itself is Unicode. Sample
    // customer 3 is KH002.
    EXPECT_EQ(form.name("makh2"), testing::vniOf(testing::sampleCustomers()[3].tenkh));
    EXPECT_TRUE(input(form, "makh2_ten")->isReadOnly());
    EXPECT_EQ(input(form, "makh2_ten")->focusPolicy(), Qt::NoFocus);
}

// "K" is only part of a code and would open the list if the field were left for another box; the
// empty listedOn shows that a move to a button does not count as such.
TEST_F(CustomerRangeForm, LeavingForTheButtonsRunsNoLookup) {
    RangeDialogForm form(nullptr, fields(), set.prompter);
    showActive(form);
    input(form, "makh1")->setFocus();
    QTest::keyClicks(input(form, "makh1"), "K");
    form.findChild<QPushButton*>("Command2")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(listedOn.empty());
}

// Call this before the dialog is opened: the dialog call does not return until act has closed the
// window.
void whenOpen(std::function<void(QWidget&)> act) {
    testing::whenDialogOpen<QWidget>(std::move(act));
}

TEST_F(CustomerRangeForm, TheDialogsGiveTheirValuesBackToTheCaller) {
    QtRangeDialogs dialogs(nullptr, set.session, set.prompter, {});
    whenOpen([](QWidget& dialog) {
        auto* th2 = dialog.findChild<QLineEdit*>("th2");
        // The box already holds "05" and takes two digits, so it is emptied before the new month
        // is typed.
        th2->clear();
        QTest::keyClicks(th2, "06");
        dialog.findChild<QPushButton*>("Command1")->click();
    });
    const KhoangThang months = dialogs.khoang_thang({"05", "2026", "05", "2026", false});
    EXPECT_EQ((std::vector<std::string>{months.th1, months.nm1, months.th2, months.nm2}),
              (std::vector<std::string>{"05", "2026", "06", "2026"}));
    EXPECT_TRUE(months.btv);

    // The window box leaves the flag at the false passed in. The codes still come back, padded to
    // their 15 characters.
    whenOpen([](QWidget& dialog) { dialog.close(); });
    const KhoangKh1 closed = dialogs.khoang_kh1({"KH001", "NCC01", false});
    EXPECT_FALSE(closed.btv);
    EXPECT_EQ(closed.makh1, text::padRight("KH001", 15));
    EXPECT_EQ(closed.makh2, text::padRight("NCC01", 15));

    // Cancel turns the flag from true to false but does not undo the edit: ngay2 returns as 15
    // May, ngay1 as it was given. Callers must look at btv before they use the values.
    whenOpen([](QWidget& dialog) {
        dialog.findChild<QLineEdit*>("ngay2")->setText("15/05/2026");
        dialog.findChild<QPushButton*>("Command2")->click();
    });
    const KhoangNgay dates = dialogs.khoang_ngay({Date(2026, 5, 1), Date(2026, 5, 31), true});
    EXPECT_FALSE(dates.btv);
    EXPECT_EQ(dates.ngay1, Date(2026, 5, 1));
    EXPECT_EQ(dates.ngay2, Date(2026, 5, 15));
}

TEST_F(CustomerRangeForm, TheMonthRangeCustomerDialogsLookCodesUpInKhthAndGiveTheirNames) {
    {
        // The fixture filled the month's KHDM; the table behind these dialogs needs rows of its
        // own. The inner block ends the handle before a dialog looks anything up.
        auto khth = table::Table::open(monthRangeCustomers(set.dataFolder()).file,
                                       &data::customerRangeLayout(), table::OpenMode::ReadWrite);
        ASSERT_TRUE(khth) << khth.message();
        for (const auto& customer : testing::sampleCustomers()) {
            ASSERT_TRUE((*khth)->append());
            ASSERT_TRUE((*khth)->replace("makh", customer.makh));
            ASSERT_TRUE((*khth)->replace("tenkh", testing::vniOf(customer.tenkh)));
        }
    }
    std::vector<std::string> listed;
    LookupLists lists;
    lists.customers = [&](table::Table& kh) {
        listed.push_back(text::trimRight(kh.getString("makh")));
    };
    QtRangeDialogs dialogs(nullptr, set.session, set.prompter, lists);
    // Tab starts the lookup for "ncc", and the events are run before Ok so that the found code and
    // name are in place when the values are taken.
    whenOpen([](QWidget& dialog) {
        auto* makh1 = dialog.findChild<QLineEdit*>("makh1");
        makh1->setFocus();
        makh1->clear();
        QTest::keyClicks(makh1, "ncc");
        QTest::keyClick(makh1, Qt::Key_Tab);
        QCoreApplication::processEvents();
        dialog.findChild<QPushButton*>("Command1")->click();
    });
    const KhoangKhNt range = dialogs.khoang_kh_nt({"KH001", "KH003", "", "", false});
    EXPECT_TRUE(range.btv);
    EXPECT_EQ(listed, std::vector<std::string>{"NCC01"});
    EXPECT_EQ(range.makh1, text::padRight("NCC01", 15));
    // The name is handed back in VNI along with the code. The second code was not touched and is
    // merely padded.
    EXPECT_EQ(range.Tensp1, testing::vniOf("Xí nghiệp In Đồng Tháp"));
    EXPECT_EQ(range.makh2, text::padRight("KH003", 15));

    // Here the flag goes in as true, so the false that comes back is the work of Esc.
    whenOpen([](QWidget& dialog) {
        QTest::keyClick(dialog.findChild<QLineEdit*>("makh1"), Qt::Key_Escape);
    });
    const Khoang01KhNt one = dialogs.khoang_01kh_nt({"KH002", "", true});
    EXPECT_FALSE(one.btv);
    EXPECT_EQ(one.makh1, text::padRight("KH002", 15));
}

}  // namespace
}  // namespace quvel::shell::forms
