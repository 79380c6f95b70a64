#include "rangereports/forms/range_report_commands.h"

#include <QObject>
#include <QWidget>

#include "ledger/forms/range_book_dialogs_qt.h"
#include "rangereports/range_report_programs.h"

namespace quvel::rangereports::forms {

namespace {

// The Qt dialogs, a child of the main window so that they live as long as it does.
struct RangeReportDialogsHolder : QObject {
    explicit RangeReportDialogsHolder(shell::ProgramHost& host)
        : QObject(host.mainWindow),
          bookDialogs(host.mainWindow, host.context.session, host.context.prompter, host.lists) {}
    ledger::forms::QtRangeBookDialogs bookDialogs;
};

}  // namespace

void registerRangeReportCommands(shell::ProgramHost& host) {
    auto* holder = new RangeReportDialogsHolder(host);
    registerRangeReportPrograms(host);
    registerRangeBookPrograms(host, holder->bookDialogs);
}

}  // namespace quvel::rangereports::forms
