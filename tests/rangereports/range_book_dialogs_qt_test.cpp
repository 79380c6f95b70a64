// khoang_tk_nt and chitiet_cn_nt on the one dialog form, driven off screen through the programs
// that open them over the months just gathered: the codes looked up in TKTH and KHTH, the currency
// switches hidden at first, shown after a foreign-currency from-account or from-customer is left
// and hidden again with their values kept (which then choose the layout), OK, and Esc, which
// builds nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "rangereports/range_book_fixture.h"
#include "rangereports/range_debt_books.h"
#include "rangereports/range_ledgers.h"
#include "shell/dialogs/forms/dialog_form.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "shell/reports/range_settings.h"
#include "support/dialog_driver.h"

namespace quvel::ledger::forms {
namespace {

using data::Period;
using shell::forms::DialogForm;
using testing::addRows;
using testing::chartRow;
using testing::customerRow;
using testing::monthRange;
using testing::postingLine;

// Call this before the program under test, because the expectations in act run while that program
// is still waiting on its form. Act has to end by closing the form, with OK or Esc, as each test
// here does.
void whenOpen(std::function<void(DialogForm&)> act) {
    testing::whenDialogOpen<DialogForm>(std::move(act));
}

// EXPECT is used because ASSERT needs a void function. A missing field is therefore reported by
// name, and null is still returned.
QLineEdit* box(QWidget& dialog, const char* name) {
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

// Leaving the field is what sets off the code's look-up, so the Tab matters as much as the typing.
// Pending events are then handled, so that the caller's next expectation sees the form as it
// stands after the look-up.
void typeAndLeave(QWidget& dialog, const char* field, const char* code) {
    QLineEdit* edit = box(dialog, field);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, code);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

void choose(QWidget& dialog, const char* field, const char* choice) {
    auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(field));
    ASSERT_NE(combo, nullptr) << field;
    // The choice has to match an item's text: findText gives -1 for an unknown one, and that index
    // would clear the combo instead of failing here.
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(choice)));
}

void ok(QWidget& dialog) { dialog.findChild<QPushButton*>("Command1")->click(); }

bool switchesShown(const DialogForm& form) {
    // The two switches are expected to show and hide together, so bcnt1 can answer for both once
    // any difference has been recorded as a failure.
    EXPECT_EQ(form.isRowShown("bcnt1"), form.isRowShown("bcnt2"));
    return form.isRowShown("bcnt1");
}

// The month range answered at once over January 2024, the books' own dialogs drawn on the one
// form.
class OnScreenBookDialogs : public shell::forms::QtDialogService {
  public:
    using QtDialogService::QtDialogService;

  protected:
    bool run(shell::DialogDescription& description, bool btv,
             const shell::AskedValues& asked) override {
        // The pointer is null unless the month range is being asked, so the range is answered in
        // place without drawing a form. The act queued by whenOpen therefore meets the account or
        // customer form that follows.
        if (shell::KhoangThang* range = asked.as<shell::KhoangThang>()) {
            monthRange("01", "2024", "01", "2024")(*range);
            return range->btv;
        }
        return QtDialogService::run(description, btv, asked);
    }
};

class RangeBookDialogsQt : public ::testing::Test, public testing::RangeBookMonths {
  protected:
    RangeBookDialogsQt() {
        // Of the four accounts only 1122 carries tknt "C", and of the two customers only KH03
        // carries khnt "C". Moving between them and 1111 or KH01 is what turns the switches on and
        // off in the tests.
        testing::Fields foreign = chartRow("1122", "Ngoại tệ", false, "2500", "0");
        foreign.push_back({"tknt", "C"});
        foreign.push_back({"sdnont", "100"});
        addRows(data(), "TK", {1, 2024},
                {chartRow("1111", "Tiền Việt Nam", false, "1000"), foreign,
                 chartRow("131", "Phải thu", false), chartRow("5111", "Doanh thu", false)});
        testing::Fields dollars = customerRow("KH03", "Đối tác Mỹ", "50");
        dollars.push_back({"khnt", "C"});
        dollars.push_back({"dvnt", "USD"});
        addRows(data(), "KHDM", {1, 2024},
                {customerRow("KH01", "Công ty An Bình", "100"), dollars});
        addRows(data(), "CTCT", {1, 2024},
                {postingLine("PT", "0001", "20240115", "1111", "5111", "300", "KH01")});
        // The look-up lists are replaced by recorders that draw nothing and note the code of the
        // row the table stands on when a list is called for. An empty `listed` thus means that no
        // list was opened.
        lists.accounts = [this](table::Table& chart) {
            listed.push_back(text::trimRight(chart.getString("sotk")));
        };
        lists.customers = [this](table::Table& kh) {
            listed.push_back(text::trimRight(kh.getString("makh")));
        };
    }

    std::vector<std::string> listed;
    shell::LookupLists lists;
};

TEST_F(RangeBookDialogsQt, KhoangTkNtShowsTheSwitchesForAForeignAccountOfTkthAndKeepsThemHidden) {
    // The accounts are taken up by the form, but the levels saved here are the reverse of what it
    // is expected to open with: cap1 shows K and cap2 shows C.
    ASSERT_TRUE(shell::writeSettings(data(), {{"tutk", std::string("1111")},
                                              {"dentk", std::string("1122")},
                                              {"tkcap1", std::string("C")},
                                              {"tkcap2", std::string("K")}}));
    OnScreenBookDialogs qt(nullptr, set.session, set.prompter, lists);
    whenOpen([](DialogForm& form) {
        EXPECT_EQ(form.objectName().toStdString(), "khoang_tk_nt");
        EXPECT_EQ(form.windowTitle().toStdString(), "Chọn thông số");
        EXPECT_EQ(box(form, "sotk1")->text().toStdString(), "1111");
        EXPECT_EQ(testing::shownChoice(form, "cap1"), "K");
        EXPECT_EQ(testing::shownChoice(form, "cap2"), "C");
        EXPECT_FALSE(switchesShown(form));
        typeAndLeave(form, "sotk1", "1122");
        EXPECT_TRUE(switchesShown(form));
        EXPECT_EQ(testing::shownBytes(form, "txtTen1"), testing::vniBytes("Ngoại tệ"));
        choose(form, "bcnt1", "C");
        choose(form, "bcnt2", "K");
        EXPECT_EQ(testing::shownBytes(form, "txtNT1"), text::vni("Coù"));
        EXPECT_EQ(testing::shownBytes(form, "txtNT2"), text::vni("Khoâng"));
        // Going back to a local account hides the switches without resetting them. The C and K
        // chosen above still reach the program on OK, and the layout socai_ctnt_nt expected at the
        // end depends on them.
        typeAndLeave(form, "sotk1", "1111");
        EXPECT_FALSE(switchesShown(form));  // hidden, their values kept
        typeAndLeave(form, "sotk2", "1122");
        EXPECT_FALSE(switchesShown(form));  // the to-account touches no switch
        ok(form);
    });
    ASSERT_TRUE(rangereports::socai_chitiet_nt(set.context, set.reports, qt));
    EXPECT_EQ(set.setting("tutk"), "1111");
    EXPECT_EQ(set.setting("dentk"), "1122");
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "socai_ctnt_nt");
    EXPECT_TRUE(listed.empty());  // every account was typed whole
}

TEST_F(RangeBookDialogsQt, AnAccountMissingFromTkthOpensTheListAtTheNearestOne) {
    OnScreenBookDialogs qt(nullptr, set.session, set.prompter, lists);
    whenOpen([this](DialogForm& form) {
        // 11229 is not in the chart, so the list is called with the table on 1122. The recorder
        // leaves the table on that row, and its code replaces what was typed.
        typeAndLeave(form, "sotk1", "11229");
        EXPECT_EQ(listed, std::vector<std::string>{"1122"});
        EXPECT_EQ(box(form, "sotk1")->text().toStdString(), "1122");
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    // Cancelling is not a failure: the program returns success, with no report shown and no
    // SOCAI_CT.DBF made.
    ASSERT_TRUE(rangereports::socai_chitiet_nt(set.context, set.reports, qt));
    EXPECT_TRUE(set.reports.shown().empty());  // Esc: nothing built
    EXPECT_FALSE(std::filesystem::exists(work()));
}

TEST_F(RangeBookDialogsQt, ChitietCnNtShowsTheSwitchesForAForeignCustomerOfKhth) {
    OnScreenBookDialogs qt(nullptr, set.session, set.prompter, lists);
    whenOpen([](DialogForm& form) {
        EXPECT_EQ(form.objectName().toStdString(), "chitiet_cn_nt");
        EXPECT_EQ(testing::shownChoice(form, "loaicn1"), "PHAITHU");
        EXPECT_EQ(testing::shownBytes(form, "txtLoai"), text::vni("Phaûi thu khaùch haøng"));
        EXPECT_FALSE(switchesShown(form));
        typeAndLeave(form, "makh1", "KH03");
        EXPECT_TRUE(switchesShown(form));
        EXPECT_EQ(testing::shownBytes(form, "Tensp1"), testing::vniBytes("Đối tác Mỹ"));
        // Both switches are set to C while they are visible. They are hidden again by KH01, yet
        // still lead to chitiet_cn131nt1_nt.
        choose(form, "bcnt1", "C");
        choose(form, "bcnt2", "C");
        typeAndLeave(form, "makh1", "KH01");
        EXPECT_FALSE(switchesShown(form));
        typeAndLeave(form, "makh2", "KH03");
        ok(form);
    });
    ASSERT_TRUE(rangereports::chitiet_cn_nt(set.context, set.reports, qt));
    EXPECT_EQ(set.setting("tumakh"), "KH01");
    EXPECT_EQ(set.setting("denmakh"), "KH03");
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "chitiet_cn131nt1_nt");
}

}  // namespace
}  // namespace quvel::ledger::forms
