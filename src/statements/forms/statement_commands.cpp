#include "statements/forms/statement_commands.h"

#include <QObject>
#include <QWidget>

#include "statements/forms/khoang_thang_bctc_form.h"
#include "statements/statement_programs.h"

namespace quvel::statements::forms {

namespace {

// The Qt dialogs, a child of the main window so that they live as long as it does.
struct StatementDialogsHolder : QObject {
    explicit StatementDialogsHolder(shell::ProgramHost& host)
        : QObject(host.mainWindow),
          statementDialogs(host.mainWindow) {}
    QtStatementDialogs statementDialogs;
};

}  // namespace

void registerStatementCommands(shell::ProgramHost& host) {
    auto* holder = new StatementDialogsHolder(host);
    registerStatementPrograms(host, holder->statementDialogs);
}

}  // namespace quvel::statements::forms
