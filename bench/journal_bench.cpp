// The general journal and the voucher register over a month of 100,000 posting lines, each run
// as the menu runs it (the dialog answered at once with the whole calendar month, every kind
// switched on, the report left unshown), from reading TK and CTCT to the filled work tables and
// their export copies: the journal to SO_NKC and SO_NKC_XLS (target: under 2 s), the register to
// BANGKE_CT (target: under 1 s). The lines lie on some sixty leaf accounts, eight lines a
// voucher, spread over the month's days.
// Measured (RelWithDebInfo, a shared machine): the journal about 0.7 s, the register about 0.2 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "books/general_journal.h"
#include "books/khoang_ngay1.h"
#include "books/voucher_register_book.h"
#include "common/large_month.h"
#include "data/period.h"
#include "platform/base/clock.h"
#include "shell/command_registry.h"
#include "shell/reports/khoang_ngay.h"
#include "support/scripted_dialog_service.h"
#include "shell/session.h"
#include "shell/shell_context.h"

namespace {

using namespace quvel;

using namespace quvel::bench;

// The date range is the whole month; the register switches every kind on.
class AcceptingDialogs : public quvel::testing::ScriptedDialogService {
  public:
    AcceptingDialogs() : ScriptedDialogService(largeMonth().session) {
        always<shell::KhoangNgay>([](shell::KhoangNgay& v) {
            v.ngay1 = Date(2024, 3, 1);
            v.ngay2 = Date(2024, 3, 31);
            v.btv = true;
        });
        always<books::KhoangNgay1>([](books::KhoangNgay1& v) {
            v.ngay1 = Date(2024, 3, 1);
            v.ngay2 = Date(2024, 3, 31);
            v.pt1 = v.pc1 = v.bc1 = v.bn1 = v.bt1 = v.mt1 = v.pk1 = "C";
            v.btv = true;
        });
    }
};

template <class Dialogs, class Book>
void runBook(benchmark::State& state, Book book) {
    LargeMonth& month = largeMonth();
    SilentPrompter prompter;
    StillFrame frame;
    shell::CommandRegistry registry;
    const SystemClock clock;
    shell::ShellContext context{month.session, prompter, frame, registry, clock};
    UnshownReports reports;
    Dialogs dialogs;
    for (auto _ : state)
        if (Status run = book(context, reports, dialogs); !run)
            state.SkipWithError(run.message().c_str());
}

void BM_GeneralJournalTo_SO_NKC_And_SO_NKC_XLS(benchmark::State& state) {
    runBook<AcceptingDialogs>(state, books::so_nkc);
}
BENCHMARK(BM_GeneralJournalTo_SO_NKC_And_SO_NKC_XLS)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VoucherRegisterTo_BANGKE_CT(benchmark::State& state) {
    runBook<AcceptingDialogs>(state, books::bangke_ct);
}
BENCHMARK(BM_VoucherRegisterTo_BANGKE_CT)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
