#include "app/command_wiring.h"

#include "platform/report/preview/qt_report_service.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/forms/catalog_host.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "shell/reports/forms/list_report_commands.h"
#include "shell/start/forms/main_window.h"
#include "shell/start/forms/shell_commands.h"
#include "shell/roll/month_roll.h"
#include "vouchers/forms/voucher_program.h"

namespace quvel::app {
namespace {

// What the registered functions hold on to for the whole run: it lives as long as the main
// window, which outlives every function.
struct ProgramServices : QObject {
    ProgramServices(shell::ShellContext& context, shell::forms::MainWindow& window)
        : QObject(&window),
          host{context, &window, window.keys()},
          reports(&window),
          lists(shell::forms::catalogLookupLists(host)),
          vouchers{context, window.keys(), &window, lists.customers, {}} {
        vouchers.reports = &reports;
        vouchers.accounts = lists.accounts;
        vouchers.goodsGroups = lists.goodsGroups;
        vouchers.activities = lists.activities;
    }

    shell::forms::CatalogHost host;
    report::preview::QtReportService reports;
    shell::forms::LookupLists lists;
    vouchers::forms::VoucherProgramEnv vouchers;
};

}  // namespace

void wireCommands(shell::ShellContext& context, shell::forms::MainWindow& mainWindow) {
    shell::forms::registerShellCommands(context, mainWindow);

    auto* services = new ProgramServices(context, mainWindow);
    shell::forms::registerCatalogCommands(services->host);
    shell::forms::registerListReportCommands(services->host, services->reports, services->lists);
    vouchers::forms::registerVoucherPrograms(services->vouchers);

    shell::forms::MainWindow* window = &mainWindow;
    const shell::CaptionSink setCaption = [window](const std::string& caption) {
        window->setWindowTitle(ui::screenText(text::Code::Tcvn3, caption));
    };
    shell::ShellContext* shell = &context;
    context.registry.add(shell::CommandKind::Program, "ThangTiep",
                         [shell, setCaption] { shell::ThangTiep(*shell, setCaption); });
    context.registry.add(shell::CommandKind::Program, "ThangTruoc",
                         [shell, setCaption] { shell::ThangTruoc(*shell, setCaption); });
}

}  // namespace quvel::app
