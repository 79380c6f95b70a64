#include "books/forms/bulk_print_commands.h"

#include <QObject>
#include <QWidget>

#include "books/bulk_print.h"
#include "books/forms/bulk_print_dialogs_qt.h"

namespace quvel::books::forms {

namespace {

// The Qt dialog, a child of the main window so that it lives as long as it does.
struct BulkPrintDialogsHolder : QObject {
    explicit BulkPrintDialogsHolder(shell::ProgramHost& host)
        : QObject(host.mainWindow), dialogs(host.mainWindow) {}
    QtBulkPrintDialogs dialogs;
};

}  // namespace

void registerBulkPrintCommands(shell::ProgramHost& host) {
    auto* holder = new BulkPrintDialogsHolder(host);
    registerBulkPrintProgram(host, holder->dialogs);
}

}  // namespace quvel::books::forms
