/*
 * Lists the working month's purchase documents in one of two arrangements chosen in a dialog. The
 * month's lines are read once, after the dialog is accepted, and the layout switch then decides
 * both the function that turns them into rows and the report layout they are shown with.
 */
#include "statements/bk_03gtgt.h"

#include "ledger/vat_list.h"
#include "ledger/vat_list_report.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::statements {

Status bk_03gtgt(shell::ShellContext& context, report::ReportService& reports,
                 shell::DialogService& dialogs) {
    shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context.prompter, run.month().status());
    const shell::Session& session = context.session;

    const ledger::KhoangDauvao chosen = dialogs.ask(ledger::KhoangDauvao{});
    if (!chosen.btv || ledger::hasBlankSwitch(chosen)) return Status::ok();

    auto read = ledger::readMonthVatSource(session.ddata1, *run.month(), "HDDV");
    if (!read)
        return shell::tellFailure(context,
                                  "Không đọc được chứng từ mua vào của tháng: ", read.status());
    // This is a reference into the result just read, so that result has to stay alive until the
    // rows are built.
    const ledger::VatListSource& source = read->source;
    Progress progress = context.prompter.startProgress(static_cast<long>(source.lines.size()));
    const ledger::VatListProgress steps{
        &progress,
        text::vni("Chöông trình ñang laäp baûng keâ haøng hoùa, dv mua vaøo tôùi hoùa ñôn soá: ")};

    const std::string layout = text::trimmed(chosen.ts5);
    std::vector<ledger::VatListRow> rows;
    // These defaults also serve a switch that matches neither layout: the rows stay empty and the
    // report is still called under the plain layout's name.
    std::string_view layoutName = "bk_03gtgt";
    if (layout.starts_with(ledger::kPlainVatLayout)) {
        rows = ledger::plainVatList(source.lines, source.names, read->title,
                                    ledger::purchaseSwitchFilter(chosen), steps);
    } else if (layout.starts_with(ledger::kGroupedVatLayout)) {
        // The test is for equality after trimming, so " K " leaves out the undeclared lines and
        // "KX" does not.
        rows = ledger::groupedPurchaseList(source.lines, source.names, read->title,
                                           text::trimmed(chosen.bc7) == "K", steps);
        layoutName = "bk_03gtgt_TT60";
    }
    progress.finish();
    return ledger::showVatList(context, reports, rows, layoutName, "bk_03gtgt",
                               shell::monthParameters(session));
}

}  // namespace quvel::statements
