#include "vouchers/forms/voucher_program.h"

#include "shell/start/forms/resource_images.h"
#include "shell/working_month.h"
#include "vouchers/forms/discard_keys.h"
#include "vouchers/forms/invoice_list_program.h"
#include "vouchers/forms/line_list_program.h"
#include "vouchers/forms/print_actions.h"
#include "vouchers/list_exit.h"
#include "vouchers/list_kind.h"

namespace quvel::vouchers::forms {

void runVoucherProgram(data::VoucherKind kind, const VoucherProgramEnv& env) {
    shell::ShellContext& shell = env.shell;
    shell.frame.RefreshMenu(true);
    // The keys of everything below rest while the list's own level is on top.
    ui::KeyLevel suspended = env.keys.suspend();
    discardPendingKeys();

    auto period = shell::periodFromTexts(shell.session._th, shell.session._nm);
    if (!period) {
        shell.prompter.ThongBao(period.message());
        shell.frame.RefreshMenu(false);
        return;
    }
    const auto& dataFolder = shell.session.ddata1;
    auto opened = VoucherList::open(dataFolder, *period, kind);
    if (!opened) {
        shell.prompter.ThongBao(opened.message());
        shell.frame.RefreshMenu(false);
        return;
    }
    {
        VoucherList& list = **opened;
        ListKeyActions actions = env.actions;
        const PrintFilterServices printing{shell.session,
                                           shell.prompter,
                                           env.reports,
                                           {env.accounts, env.customers, env.goodsGroups},
                                           env.mainWindow};
        addPrintAndFilterActions(actions, list, printing);
        const LineListServices lines{
            shell.prompter, env.keys, shell.session.m_tenct, {env.accounts, env.customers, env.activities}};
        if (!actions.postingLines)
            actions.postingLines = [&list, &lines, &env] {
                runPostingLines(list, lines, env.mainWindow);
            };
        const InvoiceListServices invoices{
            shell.prompter, env.keys, shell.session.m_tenct, {env.customers, env.goodsGroups}};
        if (!actions.invoices)
            actions.invoices = [&list, &invoices, &env] {
                runInvoiceLines(list, invoices, env.mainWindow);
            };
        VoucherListScreen screen(
            list,
            {shell.prompter, shell.clock, env.keys, shell.session.m_tenct, env.customers, actions},
            env.mainWindow);
        screen.setWindowIcon(shell::forms::programIcon(shell.session));
        screen.exec();
    }
    if (Status closed = (*opened)->close(); !closed) shell.prompter.ThongBao(closed.message());
    opened->reset();
    finishVoucherList(dataFolder, *period, shell.prompter);
    suspended.release();
    shell.frame.RefreshMenu(false);
}

void cn_phieuthu(const VoucherProgramEnv& env) { runVoucherProgram(data::VoucherKind::PT, env); }
void cn_phieuchi(const VoucherProgramEnv& env) { runVoucherProgram(data::VoucherKind::PC, env); }
void cn_baoco(const VoucherProgramEnv& env) { runVoucherProgram(data::VoucherKind::BC, env); }
void cn_baono(const VoucherProgramEnv& env) { runVoucherProgram(data::VoucherKind::BN, env); }
void cn_banthieu(const VoucherProgramEnv& env) { runVoucherProgram(data::VoucherKind::BT, env); }
void cn_muathieu(const VoucherProgramEnv& env) { runVoucherProgram(data::VoucherKind::MT, env); }
void cn_phieukhac(const VoucherProgramEnv& env) { runVoucherProgram(data::VoucherKind::PK, env); }

void registerVoucherPrograms(const VoucherProgramEnv& env) {
    for (const auto& kind : data::voucherKinds()) {
        const data::VoucherKind which = kind.kind;
        env.shell.registry.add(shell::CommandKind::Program, listKind(which).program,
                               [env, which] { runVoucherProgram(which, env); });
    }
}

}  // namespace quvel::vouchers::forms
