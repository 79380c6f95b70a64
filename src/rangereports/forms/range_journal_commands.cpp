#include "rangereports/forms/range_journal_commands.h"

#include <QObject>
#include <QWidget>

#include "ledger/forms/book_dialogs_qt.h"
#include "rangereports/range_journal_programs.h"

namespace quvel::rangereports::forms {

namespace {

// The Qt dialogs, a child of the main window so that they live as long as it does.
struct RangeJournalDialogsHolder : QObject {
    explicit RangeJournalDialogsHolder(shell::ProgramHost& host)
        : QObject(host.mainWindow),
          dialogs(host.mainWindow, host.context.session, host.context.prompter, host.lists) {}
    ledger::forms::QtBookDialogs dialogs;
};

}  // namespace

void registerRangeJournalCommands(shell::ProgramHost& host) {
    auto* holder = new RangeJournalDialogsHolder(host);
    registerRangeJournalPrograms(host, holder->dialogs);
}

}  // namespace quvel::rangereports::forms
