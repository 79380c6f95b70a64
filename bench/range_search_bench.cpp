// The searches of posting lines over 12 months of 10,000 posting lines each: the range gathered
// into CTCTTH once, as the run's consolidation leaves it, then the search itself (CTCTTH read,
// the lines picked by their amount or their account pair, the found lines put in the list's
// order; target: under 0.3 s), and for comparison the whole tim_sotien run with its gathering.
// The lines lie on some sixty leaf accounts over the month's days.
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
#include "ledger/consolidation.h"
#include "platform/base/clock.h"
#include "platform/table/row_appender.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "rangereports/posting_search.h"
#include "shell/command_registry.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/roll/roll_fixture.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/scripted_dialog_service.h"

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

// The date range is the whole year; the amounts from 100,000 to 150,000.
void answerTheSearch(quvel::testing::ScriptedDialogService& dialogs) {
    dialogs.always<shell::KhoangNgay>([](shell::KhoangNgay& v) {
        v.ngay1 = Date(kYear, 1, 1);
        v.ngay2 = Date(kYear, 12, 31);
        v.btv = true;
    });
    dialogs.always<rangereports::KhoangSotien>([](rangereports::KhoangSotien& v) {
        v.sotien1 = "100000";
        v.sotien2 = "150000";
        v.btv = true;
    });
}

class Unshown : public rangereports::PostingListView {
  public:
    size_t found = 0;
    void showPostingList(const std::vector<rangereports::PostingLine>& lines,
                         const std::string&) override {
        found = lines.size();
    }
};

std::vector<rangereports::PostingLine> gatheredLines(const RangeYear& year) {
    auto lines = table::Table::open(table::resolveTableFile(year.session.ddata1, "CTCTTH.DBF"),
                                    nullptr, table::OpenMode::ReadOnly);
    if (!lines) need(lines.status());
    auto read = rangereports::readPostingLines(**lines);
    if (!read) need(read.status());
    return std::move(*read);
}

RangeYear& rangeYear() {
    static RangeYear year{"tim_doiung"};
    return year;
}

void BM_SearchByAmountAfterGathering(benchmark::State& state) {
    RangeYear& year = rangeYear();
    size_t found = 0;
    for (auto _ : state) {
        auto picked = rangereports::linesByAmount(gatheredLines(year), text::Decimal(100000),
                                                  text::Decimal(150000));
        rangereports::sortForList(picked);
        found = picked.size();
    }
    state.counters["lines"] = kMonths * kMonthLines;
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_SearchByAmountAfterGathering)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SearchByPairAfterGathering(benchmark::State& state) {
    RangeYear& year = rangeYear();
    size_t found = 0;
    for (auto _ : state) {
        auto picked = rangereports::linesByPair(gatheredLines(year), "10", "1");
        rangereports::sortForList(picked);
        found = picked.size();
    }
    state.counters["lines"] = kMonths * kMonthLines;
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_SearchByPairAfterGathering)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole run, the gathering of the twelve months included.
void BM_TimSotienRun(benchmark::State& state) {
    RangeYear& year = rangeYear();
    SilentPrompter prompter;
    StillFrame frame;
    shell::CommandRegistry registry;
    const SystemClock clock;
    shell::ShellContext context{year.session, prompter, frame, registry, clock};
    quvel::testing::ScriptedDialogService dialogs(year.session);
    answerTheSearch(dialogs);
    Unshown list;
    for (auto _ : state) need(rangereports::tim_sotien(context, dialogs, list));
    state.counters["found"] = static_cast<double>(list.found);
}
BENCHMARK(BM_TimSotienRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
