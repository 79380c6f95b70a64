#include "app/command_wiring.h"

#include "books/book_cover.h"
#include "books/bulk_print.h"
#include "books/book_programs.h"
#include "closing/closing_programs.h"
#include "closing/forms/closing_commands.h"
#include "platform/report/preview/qt_report_service.h"
#include "platform/ui/screen_text.h"
#include "rangereports/range_journal_programs.h"
#include "rangereports/range_report_programs.h"
#include "rangereports/forms/range_search_commands.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "shell/main/forms/shell_commands.h"
#include "shell/main/shell_programs.h"
#include "shell/program_host.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "shell/start/forms/main_window.h"
#include "statements/forms/statement_account_commands.h"
#include "statements/statement_programs.h"
#include "statements/forms/template_list_commands.h"
#include "statements/vat_list_programs.h"
#include "vouchers/forms/voucher_program.h"

namespace quvel::app {
namespace {

// The program's one ProgramHost with the Qt services it refers to (the preview's report service,
// the dialog service). It lives as long as the main window, which outlives every function.
// The members are made in this order: the host refers to the dialog service before it is made,
// and the service takes the host's lookup lists, which use only its window and keys.
struct QtProgramHost : QObject {
    QtProgramHost(shell::ShellContext& context, shell::forms::MainWindow& window)
        : QObject(&window),
          reports(&window),
          host(context, reports, dialogs),
          dialogs(&window, context.session, context.prompter, attachWindow(window)) {}

    // The host's window, keys, caption and lookup lists; gives the lists.
    const shell::LookupLists& attachWindow(shell::forms::MainWindow& window) {
        host.mainWindow = &window;
        host.keys = &window.keys();
        host.setCaption = [shown = &window](const std::string& caption) {
            shown->setWindowTitle(ui::screenText(text::Code::Tcvn3, caption));
        };
        host.lists = shell::forms::catalogLookupLists(host);
        return host.lists;
    }

    report::preview::QtReportService reports;
    shell::ProgramHost host;
    shell::forms::QtDialogService dialogs;
};

}  // namespace

void wireCommands(shell::ShellContext& context, shell::forms::MainWindow& mainWindow) {
    shell::forms::registerShellCommands(context, mainWindow);

    auto* qtHost = new QtProgramHost(context, mainWindow);
    shell::ProgramHost& host = qtHost->host;
    shell::registerShellPrograms(host);
    shell::forms::registerCatalogPrograms(host);
    vouchers::forms::registerVoucherPrograms(host);
    books::registerBookPrograms(host);
    books::registerBulkPrintPrograms(host);
    books::registerCoverPrograms(host);
    closing::registerClosingPrograms(host);
    closing::forms::registerClosingCommands(host);
    statements::registerStatementPrograms(host);
    statements::forms::registerTemplateCommands(host);
    statements::forms::registerStatementAccountCommands(host);
    statements::registerVatListPrograms(host);
    rangereports::registerRangeReportPrograms(host);
    rangereports::registerRangeBookPrograms(host);
    rangereports::registerRangeJournalPrograms(host);
    rangereports::forms::registerRangeSearchCommands(host);
}

}  // namespace quvel::app
