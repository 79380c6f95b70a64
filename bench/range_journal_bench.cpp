// The general journal over a range of months (so_nkc_nt as the menu runs it, the month range
// answered at once, the report left unshown) over 12 months of 10,000 posting lines each, from
// reading every month's TK and CTCT to the filled SO_NKC and SO_NKC_XLS and their export copies
// (target: under 2 s). The lines lie on some sixty leaf accounts, four lines a voucher of every
// class (one or several debit and credit accounts), spread over the month's days.
// Measured (RelWithDebInfo, a shared machine): about 0.9 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/large_month.h"
#include "common/range_year.h"
#include "data/account_table.h"
#include "data/voucher_tables.h"
#include "platform/base/clock.h"
#include "platform/table/row_appender.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "rangereports/range_journal.h"
#include "shell/command_registry.h"
#include "shell/reports/khoang_thang.h"
#include "support/scripted_dialog_service.h"
#include "shell/roll/roll_fixture.h"
#include "shell/session.h"
#include "shell/shell_context.h"

namespace {

using namespace quvel;
namespace fs = std::filesystem;

constexpr int kMonths = bench::kRangeMonths;
constexpr int kMonthLines = bench::kRangeMonthLines;
constexpr int kYear = bench::kRangeYear;

using bench::need;
using bench::RangeYear;
using bench::SilentPrompter;
using bench::StillFrame;
using bench::UnshownReports;

// The month range is the whole year.
void answerWholeYear(quvel::testing::ScriptedDialogService& dialogs) {
    dialogs.always<shell::KhoangThang>([](shell::KhoangThang& v) {
        v.th1 = "01";
        v.nm1 = std::to_string(kYear);
        v.th2 = "12";
        v.nm2 = std::to_string(kYear);
        v.btv = true;
    });
}

RangeYear& rangeYear() {
    static RangeYear year{};
    return year;
}

void BM_RangeJournal(benchmark::State& state) {
    RangeYear& year = rangeYear();
    SilentPrompter prompter;
    StillFrame frame;
    shell::CommandRegistry registry;
    const SystemClock clock;
    shell::ShellContext context{year.session, prompter, frame, registry, clock};
    UnshownReports reports;
    quvel::testing::ScriptedDialogService dialogs(year.session);
    answerWholeYear(dialogs);
    for (auto _ : state) need(rangereports::so_nkc_nt(context, reports, dialogs));
    state.counters["lines"] = kMonths * kMonthLines;
}
BENCHMARK(BM_RangeJournal)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
