#include "shell/reports/forms/list_report_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/report/recording_report_service.h"
#include "platform/text/compare.h"
#include "platform/ui/key_levels.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/reports/list_report_fixture.h"

namespace quvel::shell::forms {
namespace {

TEST(ListReportCommands, TheMenuRunsTheListsByName) {
    testing::ListReportDataSet set;
    ui::KeyLevels keys;
    CatalogHost host{set.context, nullptr, keys};
    report::RecordingReportService reports;
    registerListReportCommands(host, reports, catalogLookupLists(host));
    for (const char* name : {"dmkh", "DMTK", "DmNhom"})
        EXPECT_TRUE(set.registry.contains(CommandKind::Program, name)) << name;
    // Closing the dialog by its window box runs nothing further.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    (*set.registry.find(CommandKind::Program, "dmnhom"))();
    EXPECT_TRUE(reports.shown().empty());
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
}

// Closes the first catalog list that shows, after writing down the account it stands on.
void closeListWhenShown(std::vector<std::string>& shownOn) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &shownOn] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* list = qobject_cast<CatalogList*>(window);
            if (!list || !list->isVisible()) continue;
            shownOn.push_back(text::trimRight(list->table().getString("sotk")));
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
    CatalogHost host{set.context, nullptr, keys};
    QtRangeDialogs dialogs(nullptr, set.session, set.prompter, catalogLookupLists(host));
    std::vector<std::string> shownOn;
    QTimer::singleShot(0, [&shownOn] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        auto* sotk1 = dialog->findChild<QLineEdit*>("sotk1");
        sotk1->setFocus();
        sotk1->clear();
        QTest::keyClicks(sotk1, "119");
        closeListWhenShown(shownOn);
        QTest::keyClick(sotk1, Qt::Key_Tab);
        QTest::qWait(50);
        dialog->findChild<QPushButton*>("Command1")->click();
    });
    const KhoangTk1 range = dialogs.khoang_tk1({"111", "911", false});
    EXPECT_EQ(shownOn, std::vector<std::string>{"111"});
    EXPECT_TRUE(range.btv);
    EXPECT_EQ(range.sotk1, text::padRight("111", 8));
    EXPECT_EQ(range.sotk2, text::padRight("911", 8));
}

}  // namespace
}  // namespace quvel::shell::forms
