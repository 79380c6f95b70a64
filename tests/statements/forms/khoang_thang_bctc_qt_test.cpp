// The statement run's dialog khoang_thang_bctc on the one dialog form, off screen: its caption and
// labels, the range and kind as the run filled them, the kinds of its box, typed text turned to
// upper case, the title beside the box once it is left, OK giving the values back with btv, Esc
// cancelling; and bctc keeping what the form gave.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"
#include "shell/dialogs/forms/dialog_form.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "statements/statement_programs.h"
#include "statements/trial_balance_fixture.h"
#include "support/dialog_driver.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::statements {
namespace {

using shell::forms::DialogForm;
using testing::child;

// Each test works the dialog from inside its own modal loop. It hands whenOpen a callback and then
// makes the call that waits on the dialog; the callback reads the boxes, types into them and
// closes the form while that call is still waiting. So the callback has to be registered first,
// and it has to end by closing the dialog. Two tests ask the dialog service directly and compare
// the values it returns, while the last goes through bctc and checks the settings and the report
// left behind.
void whenOpen(std::function<void(DialogForm&)> act) {
    testing::whenDialogOpen<DialogForm>(std::move(act));
}

// The program's dialog service over no window.
struct QtDialogs {
    shell::Session session;
    testing::ScriptedPrompter prompter;
    shell::LookupLists lists;
    // Members are initialised in the order they are declared, and the service is built from the
    // three above it, so it has to stay last.
    shell::forms::QtDialogService service{nullptr, session, prompter, lists};
};

// A box that isn't found reads as an empty string, the same as an empty box.
std::string shown(QWidget& dialog, const char* name) {
    auto* edit = child<QLineEdit>(dialog, name);
    return edit ? edit->text().toStdString() : std::string();
}

std::vector<std::string> labels(QWidget& dialog) {
    std::vector<std::string> texts;
    for (auto* label : dialog.findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    return texts;
}

// The title txtLoaibc is read only after this call: setting the kind's text or index is not
// counted on to refresh it.
void leaveKind(QWidget& dialog) { testing::leave(child<QComboBox>(dialog, "loaibc1")); }

// The two months differ, so a form that swapped its month boxes would be noticed.
KhoangThangBctc opened() {
    KhoangThangBctc values;
    values.th1 = "01";
    values.nm1 = "2024";
    values.th2 = "03";
    values.nm2 = "2024";
    values.loaibc1 = "KQKD48";
    return values;
}

TEST(KhoangThangBctcForm, ShowsTheRunsValuesAndGivesTheChoiceBackOnOk) {
    QtDialogs dialogs;
    whenOpen([](DialogForm& form) {
        EXPECT_EQ(form.objectName().toStdString(), "khoang_thang_bctc");
        EXPECT_EQ(form.windowTitle().toStdString(), "Chọn thông số");
        const auto texts = labels(form);
        for (const char* label : {"Từ tháng:", "Năm:", "Đến tháng:", "Báo cáo:"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
        EXPECT_EQ(shown(form, "th1"), "01");
        EXPECT_EQ(shown(form, "nm1"), "2024");
        EXPECT_EQ(shown(form, "th2"), "03");
        EXPECT_EQ(shown(form, "nm2"), "2024");
        QComboBox* kind = child<QComboBox>(form, "loaibc1");
        EXPECT_EQ(kind->currentText().toStdString(), "KQKD48");
        ASSERT_EQ(kind->count(), 10);
        EXPECT_EQ(kind->itemText(0).toStdString(), "CDKT");
        EXPECT_EQ(kind->itemText(9).toStdString(), "KQKD48");
        leaveKind(form);
        EXPECT_EQ(shown(form, "txtLoaibc"), "KẾT QUẢ HOẠT ĐỘNG KINH DOANH");

        // The month boxes take digits only; the kind turns to upper case as it is typed.
        QLineEdit* month = child<QLineEdit>(form, "th2");
        // Cleared first, since the box opens on 03. Of the keys x, 1, a, 2 only the digits stay,
        // which gives 12, the th2 expected back from ask.
        month->clear();
        month->setFocus();
        QTest::keyClicks(month, "x1a2");
        EXPECT_EQ(month->text().toStdString(), "12");
        kind->lineEdit()->clear();
        kind->setFocus();
        QTest::keyClicks(kind->lineEdit(), "cdkt48");
        EXPECT_EQ(kind->currentText().toStdString(), "CDKT48");
        leaveKind(form);
        EXPECT_EQ(shown(form, "txtLoaibc"), "BẢNG CÂN ĐỐI KẾ TOÁN");
        // A kind that isn't in the list has to empty the title, not leave the one of CDKT48
        // standing.
        kind->setEditText("XYZ");
        leaveKind(form);
        EXPECT_EQ(shown(form, "txtLoaibc"), "");
        kind->setCurrentIndex(kind->findText("TMBC"));
        leaveKind(form);
        EXPECT_EQ(shown(form, "txtLoaibc"), "THUYẾT MINH BÁO CÁO TÀI CHÍNH");
        child<QPushButton>(form, "Command1")->click();
    });
    const KhoangThangBctc chosen = dialogs.service.ask(opened());
    EXPECT_TRUE(chosen.btv);
    EXPECT_EQ(chosen.th1, "01");
    EXPECT_EQ(chosen.th2, "12");
    EXPECT_EQ(chosen.nm2, "2024");
    // The kind comes back filled with blanks to nine characters, here 4 letters and 5 spaces, so
    // it doesn't equal a bare TMBC.
    EXPECT_EQ(chosen.loaibc1, "TMBC     ");
}

TEST(KhoangThangBctcForm, EscCancelsAndTheWindowBoxLeavesBtv) {
    QtDialogs dialogs;
    whenOpen([](DialogForm& form) { QTest::keyClick(&form, Qt::Key_Escape); });
    KhoangThangBctc values = opened();
    // Starts at true, so the false below can only have been set by Esc.
    values.btv = true;
    EXPECT_FALSE(dialogs.service.ask(values).btv);
    // Both starting values are tried, because a close that set btv to a fixed value would pass
    // with one of them.
    for (const bool before : {false, true}) {
        whenOpen([](DialogForm& form) { form.close(); });
        values.btv = before;
        EXPECT_EQ(dialogs.service.ask(values).btv, before);
    }
}

TEST(KhoangThangBctcThroughTheRun, TheRunKeepsWhatTheFormGave) {
    quvel::testing::VoucherMonth month({3, 2024});
    shell::Session session;
    shell::setFolders(session, month.dataFolder().parent_path());
    session.drepo = quvel::testing::sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "03";
    session._nm = "2024";
    // The session's folders and month are filled before the set is built from it; from here on the
    // test uses set.session.
    quvel::testing::ProgramSet set(session);
    // The saved range starts in 01 while the session stands in 03, so the 01 seen in the form must
    // come from these settings.
    ASSERT_TRUE(shell::writeSettings(month.dataFolder(), {{"tuthang", std::string("01/2024")},
                                                          {"denthang", std::string("02/2024")},
                                                          {"loaibc", std::string("NSNN")}}));
    const shell::LookupLists lists;
    shell::forms::QtDialogService dialogs(nullptr, set.session, set.prompter, lists);
    whenOpen([](DialogForm& form) {
        EXPECT_EQ(shown(form, "th1"), "01");
        EXPECT_EQ(child<QComboBox>(form, "loaibc1")->currentText().toStdString(), "NSNN");
        // Only the months are changed; the year 2024 in the settings checked below is the one the
        // form opened with.
        for (const char* box : {"th1", "th2"}) child<QLineEdit>(form, box)->setText("03");
        QComboBox* kind = child<QComboBox>(form, "loaibc1");
        kind->setCurrentIndex(kind->findText("CDKT"));
        child<QPushButton>(form, "Command1")->click();
    });
    ASSERT_TRUE(bctc(set.context, set.reports, dialogs, statementBranches()));
    EXPECT_EQ(set.setting("tuthang"), "03/2024");
    EXPECT_EQ(set.setting("denthang"), "03/2024");
    EXPECT_EQ(set.setting("loaibc"), "CDKT");
    ASSERT_EQ(set.reports.shown().size(), 1u);
    // The kind chosen in the form, not the saved NSNN, decides which report is shown.
    EXPECT_EQ(set.reports.shown()[0].name, "cdkt");
}

}  // namespace
}  // namespace quvel::statements
