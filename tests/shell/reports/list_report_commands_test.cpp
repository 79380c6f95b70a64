/*
 * Registers the list report commands and checks that their names are found in any mix of cases,
 * and that a command run from the registry ends without a report when its dialog is closed.
 */
#include "shell/forms/list_report_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/report/recording_report_service.h"
#include "platform/ui/key_levels.h"
#include "shell/reports/list_report_fixture.h"

namespace quvel::shell::forms {
namespace {

// The zero timer is set before the command runs, and fires inside the dialog's own event loop.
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

}  // namespace
}  // namespace quvel::shell::forms
