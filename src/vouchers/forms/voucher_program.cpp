/*
 * Runs one voucher kind's list from start to finish: it opens the list on the working month, fills
 * in the key actions the caller left empty, shows the screen modally, then closes the list and
 * runs the exit steps. The cn_ functions and the registered commands all go through
 * runVoucherProgram and differ just in the kind they pass. The screen and the key actions work on
 * the same open list, so nothing may close it until the screen is gone.
 */
#include "vouchers/forms/voucher_program.h"

#include "platform/ui/discard_keys.h"
#include "shell/forms/resource_images.h"
#include "shell/program_run.h"
#include "vouchers/forms/invoice_list_program.h"
#include "vouchers/forms/line_list_program.h"
#include "vouchers/forms/print_actions.h"
#include "vouchers/list_exit.h"
#include "vouchers/list_kind.h"

namespace quvel::vouchers::forms {

void runVoucherProgram(data::VoucherKind kind, const shell::ProgramHost& host,
                       ListKeyActions actions) {
    shell::ShellContext& shell = host.context;
    ui::KeyLevels& keys = *host.keys;
    // The keys of everything below rest while the list's own level is on top.
    const shell::ProgramRun run(shell);
    ui::discardPendingKeys();

    // Without a working month no list is opened, so the exit steps at the end are skipped too.
    if (!run.month()) {
        (void)shell::tellFailure(shell.prompter, run.month().status());
        return;
    }
    const data::Period period = *run.month();
    const auto& dataFolder = shell.session.ddata1;
    auto opened = VoucherList::open(dataFolder, period, kind, table::BadValues::Open);
    if (!opened) {
        (void)shell::tellFailure(shell.prompter, opened.status());
        return;
    }
    // The list opens all the same, so that the value can be typed again.
    if (Status bad = (*opened)->badValue(); !bad) (void)shell::tellFailure(shell.prompter, bad);
    {
        // This block ends the screen's life before the list is closed and reset below, because the
        // screen keeps a reference to the list.
        VoucherList& list = **opened;
        const shell::LookupLists& lookups = host.lists;
        const PrintFilterServices printing{
            shell.session,
            shell.prompter,
            &host.reports,
            {lookups.accounts, lookups.customers, lookups.goodsGroups},
            host.mainWindow};
        addPrintAndFilterActions(actions, list, printing);
        const LineListServices lines{shell.prompter,
                                     keys,
                                     shell.session.m_tenct,
                                     {lookups.accounts, lookups.customers, lookups.activities}};
        // The lambda holds references to locals of this block; that works because keys can run it
        // just while exec() below is still inside the block.
        if (!actions.postingLines)
            actions.postingLines = [&list, &lines, &host] {
                runPostingLines(list, lines, host.mainWindow);
            };
        const InvoiceListServices invoices{
            shell.prompter, keys, shell.session.m_tenct, {lookups.customers, lookups.goodsGroups}};
        if (!actions.invoices)
            actions.invoices = [&list, &invoices, &host] {
                runInvoiceLines(list, invoices, host.mainWindow);
            };
        // The screen takes its own copy of the actions, so each one has to be filled in before
        // this point.
        VoucherListScreen screen(
            list,
            {shell.prompter, shell.clock, keys, shell.session.m_tenct, lookups.customers, actions},
            host.mainWindow);
        screen.setWindowIcon(shell::forms::programIcon(shell.session));
        screen.exec();
    }
    (void)shell::tellFailure(shell.prompter, (*opened)->close());
    // The list object is released first; the exit steps work from the folder and the period, not
    // from the open list.
    opened->reset();
    // The exit steps show their own failure.
    (void)finishVoucherList(dataFolder, period, shell.prompter);
}

void cn_phieuthu(const shell::ProgramHost& host) { runVoucherProgram(data::VoucherKind::PT, host); }
void cn_phieuchi(const shell::ProgramHost& host) { runVoucherProgram(data::VoucherKind::PC, host); }
void cn_baoco(const shell::ProgramHost& host) { runVoucherProgram(data::VoucherKind::BC, host); }
void cn_baono(const shell::ProgramHost& host) { runVoucherProgram(data::VoucherKind::BN, host); }
void cn_banthieu(const shell::ProgramHost& host) { runVoucherProgram(data::VoucherKind::BT, host); }
void cn_muathieu(const shell::ProgramHost& host) { runVoucherProgram(data::VoucherKind::MT, host); }
void cn_phieukhac(const shell::ProgramHost& host) {
    runVoucherProgram(data::VoucherKind::PK, host);
}

// The registered lambdas keep a pointer to the host, not a copy, and the kind by value.
void registerVoucherPrograms(shell::ProgramHost& host) {
    const shell::ProgramHost* h = &host;
    for (const auto& kind : data::voucherKinds()) {
        const data::VoucherKind which = kind.kind;
        host.context.registry.add(shell::CommandKind::Program, listKind(which).program,
                                  [h, which] { runVoucherProgram(which, *h); });
    }
}

}  // namespace quvel::vouchers::forms
