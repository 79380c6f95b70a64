#include "books/forms/book_commands.h"

#include <QObject>
#include <QWidget>

#include "books/book_programs.h"
#include "ledger/forms/book_dialogs_qt.h"

namespace quvel::books::forms {

namespace {

// The Qt dialogs, a child of the main window so that they live as long as it does.
struct BookDialogsHolder : QObject {
    BookDialogsHolder(shell::ProgramHost& host)
        : QObject(host.mainWindow),
          dialogs(host.mainWindow, host.context.session, host.context.prompter, host.lists) {}
    ledger::forms::QtBookDialogs dialogs;
};

}  // namespace

void registerBookCommands(shell::ProgramHost& host) {
    auto* holder = new BookDialogsHolder(host);
    registerBookPrograms(host, holder->dialogs);
}

}  // namespace quvel::books::forms
