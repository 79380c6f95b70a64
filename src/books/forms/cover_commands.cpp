#include "books/forms/cover_commands.h"

#include <QObject>
#include <QWidget>

#include "books/book_cover.h"
#include "books/forms/cover_dialogs_qt.h"

namespace quvel::books::forms {

namespace {

// The Qt dialog, a child of the main window so that it lives as long as it does.
struct CoverDialogsHolder : QObject {
    explicit CoverDialogsHolder(shell::ProgramHost& host)
        : QObject(host.mainWindow), dialogs(host.mainWindow, host.context.prompter) {}
    QtCoverDialogs dialogs;
};

}  // namespace

void registerCoverCommands(shell::ProgramHost& host) {
    auto* holder = new CoverDialogsHolder(host);
    registerCoverProgram(host, holder->dialogs);
}

}  // namespace quvel::books::forms
