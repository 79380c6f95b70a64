#include "rangereports/forms/range_search_commands.h"

#include <QObject>
#include <QWidget>

#include "rangereports/forms/posting_search_list.h"
#include "rangereports/range_search_programs.h"

namespace quvel::rangereports::forms {

namespace {

// The list of the lines found, a child of the main window so that it lives as long as it does.
struct RangeSearchFormsHolder : QObject {
    explicit RangeSearchFormsHolder(shell::ProgramHost& host)
        : QObject(host.mainWindow), list(host.mainWindow) {}
    QtPostingListView list;
};

}  // namespace

void registerRangeSearchCommands(shell::ProgramHost& host) {
    auto* holder = new RangeSearchFormsHolder(host);
    registerRangeSearchPrograms(host, holder->list);
}

}  // namespace quvel::rangereports::forms
