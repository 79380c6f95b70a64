/*
 * Runs the list reports the way the program does, by registered name and by the installed menu's
 * commands, and opens the chart of accounts from a range dialog. Registering the shell programs on
 * a ProgramHost fills the data set's registry, and a recording report service keeps the reports
 * shown so that they can be counted. A dialog or list holds up the call that opened it, so
 * whatever acts on a real one is put on a timer beforehand.
 */
#include "shell/catalog/forms/catalog_programs.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "shell/main/shell_programs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/report/recording_report_service.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/key_levels.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/menu/menu_rows.h"
#include "shell/reports/list_report_fixture.h"
#include "shell/run_command.h"
#include "support/temp_dir.h"

namespace quvel::shell::forms {
namespace {

TEST(ListReportCommands, TheMenuRunsTheListsByName) {
    testing::ListReportDataSet set;
    ui::KeyLevels keys;
    report::RecordingReportService reports;
    // The catalogs' lists need a host with keys; the programs' host has the Qt dialogs.
    ProgramHost listsHost(set.context, reports, set.dialogs);
    listsHost.keys = &keys;
    // The dialogs need the lists, the lists need a host, and a host needs dialogs. Two hosts break
    // that circle: the lists are built on the first, the Qt dialogs on the lists, and the programs
    // on the second.
    const LookupLists lists = catalogLookupLists(listsHost);
    QtDialogService dialogs(nullptr, set.session, set.prompter, lists);
    ProgramHost host(set.context, reports, dialogs);
    registerShellPrograms(host);
    // The names are asked for in mixed case on purpose, for the registry must find a program
    // however the menu spells it.
    for (const char* name : {"dmkh", "DMTK", "DmNhom"})
        EXPECT_TRUE(set.registry.contains(CommandKind::Program, name)) << name;
    // Closing the dialog by its window box runs nothing further.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    (*set.registry.find(CommandKind::Program, "dmnhom"))();
    EXPECT_TRUE(reports.shown().empty());
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
}

// The installed menu reaches the three lists: each has a bar of its own, under its own prompt,
// whose command runs the list (its range dialog, then its report).
TEST(ListReportCommands, TheInstalledMenuHasABarThatRunsEachList) {
    testing::ListReportDataSet set;
    set.addCustomers(testing::sampleCustomers());
    report::RecordingReportService reports;
    ProgramHost host(set.context, reports, set.dialogs);
    registerShellPrograms(host);
    // The answers are used up in order, so they must follow the order of the loop below:
    // customers, accounts, groups.
    set.dialogs.then(testing::acceptAsIs<KhoangKh1>);
    set.dialogs.then(testing::acceptAsIs<KhoangTk1>);
    set.dialogs.then(testing::acceptAsIs<KhoangNhom>);
    auto rows = readMenuRows(quvel::testing::sourceDir() / "resources" / "data" / kMenuSource);
    ASSERT_TRUE(rows.isOk()) << rows.message();
    struct Expected {
        const char* program;
        const char* prompt;  // TCVN3, as written
        const char* report;
    };
    for (const Expected& list : {Expected{"dmkh", "In danh môc kh¸ch hµng", "DMKH"},
                                 Expected{"dmtk", "In danh môc tµi kho¶n", "DMTK"},
                                 Expected{"dmnhom", "In danh môc nhãm hµng", "DMnhom"}}) {
        const MenuRowSource* bar = nullptr;
        for (const MenuRowSource& row : *rows) {
            // Rows whose text is no command give nothing and are passed over. The search does not
            // stop at a match, so the last matching row counts.
            const auto command = parseCommandText(row.procedure);
            if (command && text::upperAscii(command->name) == text::upperAscii(list.program))
                bar = &row;
        }
        ASSERT_NE(bar, nullptr) << list.program;
        EXPECT_EQ(bar->bar, text::tcvn3(list.prompt)) << list.program;
        EXPECT_TRUE(bar->visible && !bar->skip) << list.program;
        // The recorder keeps the reports of earlier passes, so each pass checks for exactly one
        // more.
        const size_t before = reports.shown().size();
        PCommand(set.context, bar->procedure);
        ASSERT_EQ(reports.shown().size(), before + 1) << list.program;
        EXPECT_EQ(reports.shown().back().name, list.report);
    }
    EXPECT_TRUE(set.prompter.boxes().empty());
}

// Closes the first catalog list that shows, after writing down the account it stands on.
void closeListWhenShown(std::vector<std::string>& shownOn) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &shownOn] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* list = qobject_cast<CatalogList*>(window);
            if (!list || !list->isVisible()) continue;
            shownOn.push_back(text::trimRight(list->table().getString("sotk")));
            // The timer stops before the list closes, so one call deals with one list. It is
            // released by deleteLater() because this code runs inside the timer's own signal.
            poll->stop();
            poll->deleteLater();
            list->close();
            return;
        }
    });
    poll->start(10);
}

TEST(ListReportCommands, TheAccountRangeOpensTheChartInLookupModeOnTheNearestAccount) {
    testing::ListReportDataSet set;
    ui::KeyLevels keys;
    report::RecordingReportService reports;
    ProgramHost host(set.context, reports, set.dialogs);
    host.keys = &keys;
    const LookupLists lists = catalogLookupLists(host);
    QtDialogService dialogs(nullptr, set.session, set.prompter, lists);
    std::vector<std::string> shownOn;
    // Queued before ask(), whose event loop then runs it with the dialog open.
    QTimer::singleShot(0, [&shownOn] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        auto* sotk1 = dialog->findChild<QLineEdit*>("sotk1");
        sotk1->setFocus();
        sotk1->clear();
        QTest::keyClicks(sotk1, "119");
        // The poll must be running before the Tab, which opens the list.
        closeListWhenShown(shownOn);
        QTest::keyClick(sotk1, Qt::Key_Tab);
        QTest::qWait(50);
        dialog->findChild<QPushButton*>("Command1")->click();
    });
    const KhoangTk1 range = dialogs.ask(KhoangTk1{"111", "911", false});
    // There is no account 119, so the chart opens on 111. Closing it there takes that account,
    // which comes back padded to eight characters.
    EXPECT_EQ(shownOn, std::vector<std::string>{"111"});
    EXPECT_TRUE(range.btv);
    EXPECT_EQ(range.sotk1, text::padRight("111", 8));
    EXPECT_EQ(range.sotk2, text::padRight("911", 8));
}

}  // namespace
}  // namespace quvel::shell::forms
