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

#include "data/account_table.h"
#include "data/voucher_tables.h"
#include "ledger/consolidation.h"
#include "platform/base/clock.h"
#include "platform/table/row_appender.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "rangereports/posting_search.h"
#include "shell/command_registry.h"
#include "shell/roll/roll_fixture.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/temp_dir.h"
#include "support/test_program_host.h"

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

class StillFrame : public shell::MainFrame {
  public:
    void RefreshMenu(bool) override {}
    void refreshCaption() override {}
    std::unique_ptr<shell::KeySuspension> suspendKeys() override { return nullptr; }
};

// The date range is the whole year.
class WholeYear : public quvel::testing::UntouchedRangeDialogs {
  public:
    shell::KhoangNgay khoang_ngay(shell::KhoangNgay v) override {
        v.ngay1 = Date(kYear, 1, 1);
        v.ngay2 = Date(kYear, 12, 31);
        v.btv = true;
        return v;
    }
};

class Amounts : public rangereports::PostingSearchDialogs {
  public:
    rangereports::KhoangSotien khoang_sotien(rangereports::KhoangSotien v) override {
        v.sotien1 = "100000";
        v.sotien2 = "150000";
        v.btv = true;
        return v;
    }
    rangereports::KhoangTkNt1 khoang_tk_nt1(rangereports::KhoangTkNt1 v) override { return v; }
};

class Unshown : public rangereports::PostingListView {
  public:
    size_t found = 0;
    void showPostingList(const std::vector<rangereports::PostingLine>& lines,
                         const std::string&) override {
        found = lines.size();
    }
};

void need(const Status& status) {
    if (!status) {
        std::fprintf(stderr, "range_search_bench: %s\n", status.message().c_str());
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
        const std::string tkno = leaf((voucher * 7 + i % 4) % kLeaves);
        const std::string tkco = leaf((voucher * 11 + 5) % kLeaves);
        const std::string amount = std::to_string(1000 + (i % 997) * 1000);
        char date[9], soct[5];
        std::snprintf(date, sizeof date, "%04d%02d%02d", month.year, month.month,
                      1 + (voucher * 13) % 28);
        std::snprintf(soct, sizeof soct, "%04d", voucher % 10000);
        need(rows.add({kind[0], kind[1], soct, date, tkno, tkco, amount, amount,
                       i % 3 ? "" : "KH001", "Dong dinh khoan"}));
    }
    need(rows.finish());
    need((*ctct)->close());
}

// The year's months, and CTCTTH gathered from them once.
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
        SilentPrompter prompter;
        auto gathered = ledger::consolidate(session.ddata1, {{1, kYear}, {kMonths, kYear}},
                                            *ledger::consolidationVariant("tim_doiung"), prompter);
        if (!gathered) need(gathered.status());
    }

    shell::Session session;

  private:
    quvel::testing::TempDir m_temp;
};

RangeYear& rangeYear() {
    static RangeYear year;
    return year;
}

std::vector<rangereports::PostingLine> gatheredLines(const RangeYear& year) {
    auto lines = table::Table::open(table::resolveTableFile(year.session.ddata1, "CTCTTH.DBF"),
                                    nullptr, table::OpenMode::ReadOnly);
    if (!lines) need(lines.status());
    auto read = rangereports::readPostingLines(**lines);
    if (!read) need(read.status());
    return std::move(*read);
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
    WholeYear dates;
    Amounts amounts;
    Unshown list;
    for (auto _ : state) need(rangereports::tim_sotien(context, dates, amounts, list));
    state.counters["found"] = static_cast<double>(list.found);
}
BENCHMARK(BM_TimSotienRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
