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
#include "support/temp_dir.h"

namespace {

using namespace quvel;
namespace fs = std::filesystem;

constexpr int kMonths = 12;
constexpr int kMonthLines = 10'000;
constexpr int kLeaves = 60;
constexpr int kYear = 2024;

class SilentPrompter : public Prompter {
  protected:
    int showMessageBox(std::string_view, std::string_view, int) override { return kAnswerYes; }
    void showNote(std::string_view, int, int, int, int) override {}
    std::unique_ptr<ProgressView> openProgress() override { return nullptr; }
};

void need(const Status& status) {
    if (!status) {
        std::fprintf(stderr, "range_books_bench: %s\n", status.message().c_str());
        std::abort();
    }
}

std::string leaf(int i) { return std::to_string(1000 + i * 13); }

void writeMonth(const fs::path& dataFolder, data::Period month) {
    {
        auto chart = table::Table::open(data::periodFile(dataFolder, "TK", month),
                                        &data::accountLayout(), table::OpenMode::ReadWrite);
        if (!chart) need(chart.status());
        table::RowAppender rows(**chart, {"sotk", "tentk", "maxl"});
        for (int i = 0; i < kLeaves; ++i)
            need(rows.add({leaf(i), "Tai khoan " + leaf(i), text::vni("Con")}));
        need(rows.finish());
        need((*chart)->close());
    }
    auto ctct = table::Table::open(data::periodFile(dataFolder, "CTCT", month),
                                   &data::postingLineLayout(), table::OpenMode::ReadWrite);
    if (!ctct) need(ctct.status());
    table::RowAppender rows(**ctct, {"loaict", "sapxep", "soct", "ngayct", "tkno", "tkco", "stno",
                                     "stco", "makh", "diengiai"});
    rows.reserve(kMonthLines);
    static const char* kKinds[][2] = {{"PT", "03"}, {"PC", "04"}, {"BC", "05"}, {"TH", "07"}};
    for (int i = 0; i < kMonthLines; ++i) {
        const int voucher = i / 4;
        const auto& kind = kKinds[voucher % 4];
        // The voucher's class: one debit and one credit account, or several on one side or both.
        const int shape = voucher % 4;
        const int a = (voucher * 7) % kLeaves, b = (voucher * 11 + 5) % kLeaves;
        const std::string tkno = leaf(shape & 1 ? (a + i % 4) % kLeaves : a);
        const std::string tkco = leaf(shape & 2 ? (b + i % 4) % kLeaves : b);
        const std::string amount = std::to_string(1000 + (i % 997) * 1000);
        char date[9], soct[5];
        std::snprintf(date, sizeof date, "%04d%02d%02d", month.year, month.month, 1 + voucher % 28);
        std::snprintf(soct, sizeof soct, "%04d", voucher % 10000);
        need(rows.add({kind[0], kind[1], soct, date, tkno, tkco, amount, amount,
                       i % 3 ? "" : "KH001", "Dong dinh khoan"}));
    }
    need(rows.finish());
    need((*ctct)->close());
}

class RangeYear {
  public:
    RangeYear() {
        const fs::path dataFolder = m_temp / "DDATA1";
        quvel::testing::makeCompany(dataFolder, {kMonths, kYear});
        for (int m = 1; m < kMonths; ++m) quvel::testing::makeEmptyMonth(dataFolder, {m, kYear});
        for (int m = 1; m <= kMonths; ++m) writeMonth(dataFolder, {m, kYear});
        shell::setFolders(session, m_temp.path());
        session._th = "12";
        session._nm = std::to_string(kYear);
        // The gathering, once: the benchmark starts from the gathered TKTH and CTCTTH.
        SilentPrompter prompter;
        auto gathered =
            ledger::consolidate(dataFolder, {{1, kYear}, {kMonths, kYear}},
                                *ledger::consolidationVariant("socai_chitiet_nt"), prompter);
        if (!gathered) need(gathered.status());
        const fs::path work = table::resolveTableFile(dataFolder, "SOCAI_CT.DBF");
        if (!fs::exists(work)) {
            auto created = table::Table::create(work, data::ledgerRowsLayout());
            if (!created) need(created.status());
            need((*created)->close());
        }
    }

    shell::Session session;

  private:
    quvel::testing::TempDir m_temp;
};

RangeYear& rangeYear() {
    static RangeYear year;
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
