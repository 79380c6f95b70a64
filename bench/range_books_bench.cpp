// The detailed ledger over a range of months (socai_chitiet_nt's ledger passes) of every leaf
// account over 12 months of 10,000 posting lines each, after the gathering: from reading the
// gathered TKTH and CTCTTH to the filled SOCAI_CT, the lines in the range's order, the rows
// restated month by month (target: under 1.5 s). The lines lie on some sixty leaf accounts, four
// lines a voucher, spread over the month's days.
// Measured (RelWithDebInfo, a shared machine): about 1.0 s for some 240,000 rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/large_month.h"
#include "common/range_year.h"
#include "data/account_table.h"
#include "data/book_tables.h"
#include "data/voucher_tables.h"
#include "ledger/balance_month.h"
#include "ledger/consolidation.h"
#include "ledger/ledger_rows_detailed.h"
#include "ledger/month_restatement.h"
#include "platform/table/row_appender.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/roll/roll_fixture.h"
#include "shell/session.h"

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

// The year gathered once: the benchmark starts from the gathered TKTH and CTCTTH, with the
// work table SOCAI_CT made.
RangeYear& rangeYear() {
    static RangeYear year{"socai_chitiet_nt"};
    static const bool made = [] {
        auto work = table::openOrCreate(year.session.ddata1, data::ledgerRowsLayout(),
                                        table::OpenMode::ReadOnly);
        if (!work) need(work.status());
        need((*work)->close());
        return true;
    }();
    (void)made;
    return year;
}

void BM_RangeDetailedLedger(benchmark::State& state) {
    RangeYear& year = rangeYear();
    const fs::path dataFolder = year.session.ddata1;
    const ledger::LedgerChoice choice{
        {"0", "9"}, ledger::levelSwitches("K", "C"), ledger::BookCurrency::Local};
    size_t rowCount = 0;
    for (auto _ : state) {
        auto period = ledger::readBookRange(dataFolder);
        if (!period) need(period.status());
        Progress none;
        std::vector<ledger::LedgerRow> rows = ledger::detailedLedgerRows(
            *period, choice, none, ledger::LedgerLineOrder::DateSortKindNumber);
        ledger::restateByMonth(rows);
        auto work = table::Table::open(table::resolveTableFile(dataFolder, "SOCAI_CT.DBF"),
                                       &data::ledgerRowsLayout(), table::OpenMode::ReadWrite);
        if (!work) need(work.status());
        need(ledger::refillRows(**work, rows));
        need((*work)->close());
        rowCount = rows.size();
    }
    state.counters["lines"] = kMonths * kMonthLines;
    state.counters["rows"] = static_cast<double>(rowCount);
}
BENCHMARK(BM_RangeDetailedLedger)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
