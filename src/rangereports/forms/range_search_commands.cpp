#include "rangereports/forms/range_search_commands.h"

#include <QObject>
#include <QWidget>

#include "ledger/forms/vat_list_dialog_form.h"
#include "rangereports/forms/posting_search_list.h"
#include "rangereports/range_search_programs.h"

namespace quvel::rangereports::forms {

namespace {

// The Qt dialogs and list, a child of the main window so that they live as long as it does.
struct RangeSearchFormsHolder : QObject {
    explicit RangeSearchFormsHolder(shell::ProgramHost& host)
        : QObject(host.mainWindow),
          vatDialogs(new ledger::forms::QtVatListDialogs(host.mainWindow)),
          list(host.mainWindow) {}
    ledger::forms::QtVatListDialogs* vatDialogs;  // a child of the main window too
    QtPostingListView list;
};

}  // namespace

void registerRangeSearchCommands(shell::ProgramHost& host) {
    auto* holder = new RangeSearchFormsHolder(host);
    registerRangeSearchPrograms(host, *holder->vatDialogs, holder->list);
}

}  // namespace quvel::rangereports::forms
