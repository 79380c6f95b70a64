// The template reload's Qt screens off screen: the dialog mau_bctc on the one dialog form
// (caption, the six kinds, typed text in capitals, the title box shown when the list is left, OK,
// Cancel and the window box), and the whole
// program through its registration with the program's list window, ending on the read-only list
// of the reloaded template with its title and column headings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "platform/base/clock.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/text_ink.h"
#include "platform/ui/ui_test_util.h"
#include "shell/command_registry.h"
#include "shell/reports/range_settings.h"
#include "shell/session.h"
#include "shell/dialogs/forms/dialog_form.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "platform/report/recording_report_service.h"
#include "statements/forms/template_list_form.h"
#include "statements/template_reload_dialogs.h"
#include "statements/template_reload_programs.h"
#include "platform/sheet/biff_writer.h"
#include "platform/sheet/compound_file_writer.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/dialog_driver.h"
#include "support/voucher_month.h"

namespace quvel::statements::forms {
namespace {

using sheet::BiffCell;

// The lookup goes by type and object name and gives null when either differs, so a control renamed
// in the form fails these tests at once.
QComboBox* kindList(QWidget& form) { return form.findChild<QComboBox*>(QStringLiteral("loaibc1")); }
QLineEdit* titleBox(QWidget& form) { return form.findChild<QLineEdit*>(QStringLiteral("txtTieude")); }

// The program's dialog service over no window.
struct QtDialogs {
    shell::Session session;
    quvel::testing::ScriptedPrompter prompter;
    shell::LookupLists lists;
    // Stands last because it is built from the three members above: members are constructed in
    // declaration order and destroyed in reverse, so the service never outlives what it was given.
    shell::forms::QtDialogService service{nullptr, session, prompter, lists};
};

// Has to be called before ask, which returns only once the dialog is left. For the same reason act
// must end the form itself, by a button or by close, or ask would go on waiting.
void whenOpen(std::function<void(shell::forms::DialogForm&)> act) {
    quvel::testing::whenDialogOpen<shell::forms::DialogForm>(std::move(act));
}

TEST(MauBctcFormTest, TypedKindInCapitalsItsTitleWhenLeftAndOk) {
    QtDialogs dialogs;
    whenOpen([](shell::forms::DialogForm& form) {
        EXPECT_EQ(form.objectName().toStdString(), "mau_bctc");
        EXPECT_EQ(form.windowTitle().toStdString(), "Chọn thông số");
        // The label is found by its text among all the form's labels, so the check holds whatever
        // the label's object name or place is.
        bool labelled = false;
        for (auto* label : form.findChildren<QLabel*>())
            labelled = labelled || label->text().toStdString() == "Mẫu báo cáo:";
        EXPECT_TRUE(labelled);
        QComboBox* list = kindList(form);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 6);
        EXPECT_EQ(list->itemText(5).toStdString(), "NSNN");
        // The kind passed to ask, "KQKD" with trailing blanks, is already chosen and shows without
        // its blanks.
        EXPECT_EQ(list->currentText().toStdString(), "KQKD");
        QLineEdit* title = titleBox(form);
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->isReadOnly());
        EXPECT_EQ(title->focusPolicy(), Qt::NoFocus);

        list->setFocus();
        // Selecting the whole text makes the typed letters replace the preset KQKD instead of
        // being inserted into it.
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), "cdkt48");
        EXPECT_EQ(list->currentText().toStdString(), "CDKT48");
        // The title is filled when the list loses the focus, not while typing, so Tab comes before
        // the title is read. The pending events are run first so that the change has taken effect.
        QTest::keyClick(list, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(title->text().toStdString(), "BẢNG CÂN ĐỐI KẾ TOÁN");

        ASSERT_NE(form.findChild<ui::CmgNhanHuy*>(QStringLiteral("cmgnhan_huy")), nullptr);
        form.findChild<ui::CmgNhanHuy*>()->command1()->click();
    });
    // The flag goes in as false, so the true checked below can only come from the OK button.
    const MauBctc chosen = dialogs.service.ask(MauBctc{"KQKD     ", false});
    EXPECT_TRUE(chosen.btv);
    // Only the kind itself is compared: the field may carry trailing blanks, as the value passed
    // in does.
    EXPECT_EQ(text::trimRight(chosen.loaibc1), "CDKT48");
}

// The title box beside the kinds is as wide as the longest title: each kind's title, shown when
// the list is left, reads whole in the form as it opened.
TEST(MauBctcFormTest, EachKindsTitleShowsWhole) {
    QtDialogs dialogs;
    std::vector<std::string> shown;
    whenOpen([&shown](shell::forms::DialogForm& form) {
        QComboBox* list = kindList(form);
        QLineEdit* title = titleBox(form);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(title, nullptr);
        for (const char* kind : {"CDKT", "KQKD", "LCTT", "TMBC", "TKQT", "NSNN"}) {
            // Each round takes the focus back, since the Tab of the round before moved it off the
            // list.
            list->setFocus();
            list->lineEdit()->selectAll();
            QTest::keyClicks(list->lineEdit(), kind);
            QTest::keyClick(list, Qt::Key_Tab);
            QCoreApplication::processEvents();
            shown.push_back(title->text().toStdString());
            EXPECT_FALSE(title->text().isEmpty()) << kind;
            // Measures the text against the room inside the box with the form at its opened size.
            // On failure the message gives both widths in pixels, the room first and then the
            // text.
            EXPECT_TRUE(ui::testing::showsWhole(*title, title->text()))
                << kind << ": " << ui::testing::boxTextRoom(*title) << " pixels for "
                << title->fontMetrics().horizontalAdvance(title->text());
        }
        form.findChild<ui::CmgNhanHuy*>()->command2()->click();
    });
    (void)dialogs.service.ask(MauBctc{"KQKD     ", false});
    // Also fails when the callback never ran or stopped early: an ASSERT inside it leaves only the
    // callback, not the test.
    EXPECT_EQ(shown.size(), 6u);
}

TEST(MauBctcFormTest, CancelGivesBtvFalseAndTheWindowBoxLeavesIt) {
    QtDialogs dialogs;
    whenOpen([](shell::forms::DialogForm& form) {
        form.findChild<ui::CmgNhanHuy*>()->command2()->click();
    });
    // The flag goes in as true here, so false shows that Cancel itself cleared it.
    EXPECT_FALSE(dialogs.service.ask(MauBctc{"TMBC", true}).btv);
    whenOpen([](shell::forms::DialogForm& form) { form.close(); });
    // Closing by the window box leaves the flag as the caller set it. A caller that must tell this
    // apart from OK has to pass false.
    EXPECT_TRUE(dialogs.service.ask(MauBctc{"TMBC", true}).btv);
}

TEST(TemplateReloadFormsTest, TheProgramEndsOnTheReloadedTemplatesList) {
    quvel::testing::VoucherMonth month;
    shell::Session session;
    shell::setFolders(session, month.dataFolder().parent_path());
    session.m_tenct = "Quvel";
    quvel::testing::ScriptedPrompter prompter;
    quvel::testing::RecordingFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2024, 4, 2)};
    shell::ShellContext context{session, prompter, frame, registry, clock};
    ui::KeyLevels keys;
    QWidget window;
    report::RecordingReportService reports;
    const shell::LookupLists lists;
    shell::forms::QtDialogService dialogs(&window, session, prompter, lists);
    shell::ProgramHost host(context, reports, dialogs);
    host.mainWindow = &window;
    host.keys = &keys;
    QtTemplateListView list(host);
    registerTemplatePrograms(host, list);

    // Stores the kind the dialog should open on; dialogKind below checks that it was read from the
    // settings and not typed.
    ASSERT_TRUE(shell::writeSettings(month.dataFolder(), {{"loaibc", std::string("NSNN")}}));
    // The first row is the heading. Of these three rows two are template lines, which is the count
    // the list must show.
    const sheet::BiffRows rows = {
        {BiffCell::ofText("stt")},
        {BiffCell::ofText("I"), BiffCell::ofText(text::vni("Thueá GTGT")), BiffCell::ofText("1701"),
         BiffCell::ofText("33311")},
        {BiffCell::ofText("II"), BiffCell::ofText(text::vni("Thueá TNDN")), BiffCell::ofText("1052"),
         BiffCell::ofText("3334")},
    };
    // A BIFF5 workbook lies in a compound file under the stream name "Book".
    const std::string bytes =
        sheet::writeCompoundFile({{"Book", sheet::biff5Workbook(rows)}}).bytes;
    // The temporary stream is closed at the end of this statement, so the whole workbook is on
    // disk before the program runs. Binary mode keeps the bytes from newline translation.
    std::ofstream(month.dataFolder() / "NVNSNN.xls", std::ios::binary) << bytes;
    // Answers the one question the program asks; the box count at the end shows that there was no
    // second one.
    prompter.queueAnswer(kAnswerYes);

    std::string dialogKind, listName, listTitle;
    std::vector<std::string> headings;
    // The row count and the editable flag start at values the checks below reject, so a list that
    // never opened cannot pass.
    int listRows = -1;
    bool editable = true;
    ui::testing::whenModalShows([&](QWidget* dialog) {
        dialogKind = kindList(*dialog)->currentText().toStdString();
        dialog->findChild<ui::CmgNhanHuy*>()->command1()->click();
        // The wait for the list is set inside the first callback because the list opens only after
        // the dialog has ended. The click above ends the dialog, but its call returns only when
        // this callback does, so the wait is in place in time.
        ui::testing::whenModalShows([&](QWidget* list) {
            listName = list->objectName().toStdString();
            listTitle = list->windowTitle().toStdString();
            auto* grid = list->findChild<ui::BrowseGrid*>(QStringLiteral("grdBrowse"));
            ASSERT_NE(grid, nullptr);
            listRows = grid->model()->rowCount();
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                headings.push_back(grid->model()->headerData(c, Qt::Horizontal).toString().toStdString());
            editable = grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable;
            // The list is modal too: Escape closes it, and only then does run return.
            QTest::keyClick(grid, Qt::Key_Escape);
        });
    });
    const auto* program = registry.runnable("cn_mau_bctc");
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->run());

    EXPECT_EQ(dialogKind, "NSNN");
    EXPECT_EQ(listName, "NSNN_DanhMuc_Browse");
    EXPECT_EQ(listTitle, "Mẫu bảng NVNSNN vừa cập nhật!");
    EXPECT_EQ(headings, (std::vector<std::string>{"Số tt", "Chỉ tiêu", "Mục, tiểu mục", "Sổ cái"}));
    EXPECT_EQ(listRows, 2);
    EXPECT_FALSE(editable);
    EXPECT_EQ(prompter.boxes().size(), 1u);
}

}  // namespace
}  // namespace quvel::statements::forms
