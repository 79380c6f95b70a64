#include "rangereports/forms/range_report_commands.h"

#include <QObject>
#include <QWidget>

#include "ledger/forms/trial_balance_dialogs_qt.h"
#include "rangereports/range_report_programs.h"

namespace quvel::rangereports::forms {

namespace {

// The Qt dialogs, a child of the main window so that they live as long as it does.
struct RangeReportDialogsHolder : QObject {
    explicit RangeReportDialogsHolder(shell::ProgramHost& host)
        : QObject(host.mainWindow), dialogs(host.mainWindow, host.context.prompter) {}
    ledger::forms::QtTrialBalanceDialogs dialogs;
};

}  // namespace

void registerRangeReportCommands(shell::ProgramHost& host) {
    auto* holder = new RangeReportDialogsHolder(host);
    registerRangeReportPrograms(host, holder->dialogs);
}

}  // namespace quvel::rangereports::forms
