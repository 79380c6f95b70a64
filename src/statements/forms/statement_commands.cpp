#include "statements/forms/statement_commands.h"

#include <QObject>
#include <QWidget>

#include "ledger/forms/trial_balance_dialogs_qt.h"
#include "statements/statement_programs.h"

namespace quvel::statements::forms {

namespace {

// The Qt dialogs, a child of the main window so that they live as long as it does.
struct StatementDialogsHolder : QObject {
    explicit StatementDialogsHolder(shell::ProgramHost& host)
        : QObject(host.mainWindow), dialogs(host.mainWindow, host.context.prompter) {}
    ledger::forms::QtTrialBalanceDialogs dialogs;
};

}  // namespace

void registerStatementCommands(shell::ProgramHost& host) {
    auto* holder = new StatementDialogsHolder(host);
    registerStatementPrograms(host, holder->dialogs);
}

}  // namespace quvel::statements::forms
