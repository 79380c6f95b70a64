#include "app/command_wiring.h"

#include "app/programs/program_list.h"
#include "closing/forms/closing_commands.h"
#include "fixedassets/forms/asset_catalog_programs.h"
#include "fixedassets/forms/asset_note_programs.h"
#include "fixedassets/forms/asset_register_programs.h"
#include "fixedassets/forms/disposal_programs.h"
#include "payroll/forms/payroll_form_programs.h"
#include "platform/report/preview/qt_report_service.h"
#include "platform/ui/screen_text.h"
#include "rangereports/forms/posting_search_list.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "shell/main/forms/shell_commands.h"
#include "shell/program_host.h"
#include "shell/start/forms/main_window.h"
#include "statements/forms/statement_account_commands.h"
#include "statements/forms/template_list_form.h"
#include "stock/forms/stock_catalog_programs.h"
#include "stock/forms/note_programs.h"
#include "vouchers/forms/voucher_program.h"

namespace quvel::app {
namespace {

// The program's one ProgramHost with the Qt services and windows it refers to (the preview's
// report service, the dialog service, the list windows). It lives as long as
// the main window, which outlives every function.
// The members are made in this order: the host refers to the dialog service before it is made,
// and the services take the host's lookup lists, which use only its window and keys.
struct QtProgramHost : QObject {
    QtProgramHost(shell::ShellContext& context, shell::forms::MainWindow& window)
        : QObject(&window),
          reports(&window),
          host(context, reports, dialogs),
          dialogs(&window, context.session, context.prompter, attachWindow(window)),
          templates(host),
          postingList(&window) {}

    // The host's window, keys, caption and lookup lists; gives the lists.
    const shell::LookupLists& attachWindow(shell::forms::MainWindow& window) {
        host.mainWindow = &window;
        host.keys = &window.keys();
        host.setCaption = [shown = &window](const std::string& caption) {
            shown->setWindowTitle(ui::screenText(text::Code::Tcvn3, caption));
        };
        host.lists = shell::forms::catalogLookupLists(host);
        stock::forms::addStockLookupLists(host, host.lists);
        fixedassets::forms::addAssetLookupLists(host, host.lists);
        payroll::forms::addPayrollLookupLists(host, host.lists);
        return host.lists;
    }

    programs::ProgramWindows windows() { return {templates, postingList}; }

    report::preview::QtReportService reports;
    shell::ProgramHost host;
    shell::forms::QtDialogService dialogs;
    statements::forms::QtTemplateListView templates;
    rangereports::forms::QtPostingListView postingList;
};

// The programs that open Qt forms, which the program alone starts.
void registerFormPrograms(shell::ProgramHost& host, shell::forms::MainWindow& mainWindow) {
    shell::forms::registerShellCommands(host.context, mainWindow);
    shell::forms::registerCatalogPrograms(host);
    vouchers::forms::registerVoucherPrograms(host);
    closing::forms::registerClosingCommands(host);
    statements::forms::registerStatementAccountCommands(host);
    stock::forms::registerStockCatalogs(host);
    stock::forms::registerStockFormPrograms(host);
    fixedassets::forms::registerAssetCatalogs(host);
    fixedassets::forms::registerAssetRegister(host);
    fixedassets::forms::registerDisposals(host);
    fixedassets::forms::registerAssetNotes(host);
    payroll::forms::registerPayrollForms(host);
}

}  // namespace

void wireCommands(shell::ShellContext& context, shell::forms::MainWindow& mainWindow) {
    auto* qtHost = new QtProgramHost(context, mainWindow);
    programs::registerProcedurePrograms(qtHost->host, qtHost->windows());
    registerFormPrograms(qtHost->host, mainWindow);
}

}  // namespace quvel::app
