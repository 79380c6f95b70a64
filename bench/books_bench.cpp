// The books over a month of 100,000 posting lines, each run as the menu runs it (the dialog
// answered at once, the report left unshown): the detailed ledger of every leaf account of the
// chart, from reading TK and CTCT to the filled SOCAI_CT (target: under 1 s), and the cash book of
// the cash account to the filled SOQUY (target: under 0.5 s). The lines lie on some sixty leaf
// accounts, a fifth of them on the cash account, spread over the month's days and vouchers.
// Measured (RelWithDebInfo, a shared machine): the detailed ledger about 0.6 s (1.4 to 1.6 s when
// each of its 200,000 rows was one appendRow, a pwrite for the row and one for the header's
// count), some 0.2 s of it the refill of SOCAI_CT in one append of many rows; the cash book about
// 0.27 s (0.6 s before).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "books/cash_books.h"
#include "books/ledger_books.h"
#include "common/large_month.h"
#include "data/period.h"
#include "ledger/chitiet_soquy.h"
#include "ledger/khoang_tk.h"
#include "platform/base/clock.h"
#include "shell/command_registry.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/scripted_dialog_service.h"

namespace {

using namespace quvel;

using namespace quvel::bench;

template <class Book>
void runBook(benchmark::State& state, Book book) {
    LargeMonth& month = largeMonth();
    SilentPrompter prompter;
    StillFrame frame;
    shell::CommandRegistry registry;
    const SystemClock clock;
    shell::ShellContext context{month.session, prompter, frame, registry, clock};
    UnshownReports reports;
    // Every dialog says OK: the ledger's to the whole chart, leaves only, local currency.
    quvel::testing::ScriptedDialogService dialogs(month.session);
    dialogs.always<ledger::KhoangTk>([](ledger::KhoangTk& values) {
        values.sotk1 = "1";
        values.sotk2 = "9";
        values.btv = true;
    });
    dialogs.always<ledger::ChitietSoquy>([](ledger::ChitietSoquy& values) { values.btv = true; });
    for (auto _ : state)
        if (Status run = book(context, reports, dialogs); !run)
            state.SkipWithError(run.message().c_str());
}

void BM_DetailedLedgerOfEveryLeafTo_SOCAI_CT(benchmark::State& state) {
    runBook(state, [](auto& context, auto& reports, auto& dialogs) {
        return books::socai_chitiet(context, reports, dialogs);
    });
}
BENCHMARK(BM_DetailedLedgerOfEveryLeafTo_SOCAI_CT)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CashBookTo_SOQUY(benchmark::State& state) {
    runBook(state, [](auto& context, auto& reports, auto& dialogs) {
        return books::so_quy(context, reports, dialogs);
    });
}
BENCHMARK(BM_CashBookTo_SOQUY)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
