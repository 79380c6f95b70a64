// The trial balances against their targets, beside hledger on the same postings:
//   - the month's trial balance (bang_cdps as the menu runs it, both levels, the dialog answered
//     at once and the report left unshown) over 100,000 posting lines on 300 accounts, from
//     opening TK and CTCT to the filled BANG_CDPS and its export copy;
//   - `hledger -f FILE balance --flat -O csv` over the same openings and lines written as a
//     journal, in a child process;
//   - in one run, the two side by side: the ratio of their times (target: at least 50) and their
//     peak memory, ours measured with the build alone in a forked child (target: under a tenth of
//     hledger's); printed, and kept as the run's counters;
//   - the gathering and the range posting check of 12 months of 10,000 lines each (target: under
//     2 s).
// The ratio is skipped when hledger is not installed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/large_month.h"
#include "data/account_table.h"
#include "data/voucher_tables.h"
#include "ledger/consolidation.h"
#include "ledger/khoang_cap.h"
#include "ledger/posting_check.h"
#include "platform/base/clock.h"
#include "platform/table/row_appender.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/command_registry.h"
#include "shell/roll/roll_fixture.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "statements/bang_cdps.h"
#include "support/scripted_dialog_service.h"
#include "support/temp_dir.h"

namespace {

using quvel::bench::SilentPrompter;
using quvel::bench::StillFrame;
using quvel::bench::UnshownReports;

using namespace quvel;
namespace fs = std::filesystem;

constexpr int kMonthLines = 100'000;
constexpr int kRangeMonths = 12;
constexpr int kRangeLines = 10'000;
constexpr int kParents = 30;
constexpr int kLeavesPerParent = 9;  // 30 parents and 270 leaves: 300 accounts
constexpr data::Period kMonth{3, 2024};

// OK on khoang_cap with both levels.
void bothLevels(ledger::KhoangCap& values) { values = {"C", "C", true}; }

void need(const Status& status) {
    if (!status) {
        std::fprintf(stderr, "trial_balance_bench: %s\n", status.message().c_str());
        std::abort();
    }
}

std::string parentNumber(int parent) { return std::to_string(100 + parent * 7); }
std::string leafNumber(int parent, int leaf) {
    return parentNumber(parent) + std::to_string(leaf + 1);
}

// A chart of 300 accounts with balanced leaf openings, and `lines` posting lines between its
// leaves (a fixed sequence), written into the month's TK and CTCT; the same openings and lines
// go into `journal` when one is given.
void writeMonth(const fs::path& dataFolder, data::Period month, int lines, std::ostream* journal) {
    {
        auto chart = table::Table::open(data::periodFile(dataFolder, "TK", month),
                                        &data::accountLayout(), table::OpenMode::ReadWrite);
        if (!chart) need(chart.status());
        table::RowAppender rows(**chart, {"sotk", "tentk", "maxl", "sdno", "sdco"});
        if (journal) *journal << "2024-03-01 opening\n";
        for (int p = 0; p < kParents; ++p) {
            need(
                rows.add({parentNumber(p), "Nhom " + parentNumber(p), text::vni("Meï"), "0", "0"}));
            for (int l = 0; l < kLeavesPerParent; ++l) {
                // Every leaf opens with 1,000 times its place, debit on the first half of the
                // parents and credit on the second, so the openings balance.
                const long long amount = 1000LL * (l + 1);
                const bool debit = p < kParents / 2;
                need(rows.add({leafNumber(p, l), "Tai khoan " + leafNumber(p, l), text::vni("Con"),
                               debit ? std::to_string(amount) : "0",
                               debit ? "0" : std::to_string(amount)}));
                if (journal)
                    *journal << "    " << leafNumber(p, l) << "    " << (debit ? amount : -amount)
                             << "\n";
            }
        }
        need(rows.finish());
        need((*chart)->close());
    }
    auto ctct = table::Table::open(data::periodFile(dataFolder, "CTCT", month),
                                   &data::postingLineLayout(), table::OpenMode::ReadWrite);
    if (!ctct) need(ctct.status());
    table::RowAppender rows(
        **ctct, {"loaict", "soct", "ngayct", "tkno", "tkco", "stno", "stco", "diengiai"});
    rows.reserve(static_cast<size_t>(lines));
    uint64_t seed = 0x2545F4914F6CDD1DULL;
    const auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    const int leaves = kParents * kLeavesPerParent;
    for (int i = 0; i < lines; ++i) {
        const int a = static_cast<int>(next() % leaves), b = static_cast<int>(next() % leaves);
        const std::string tkno = leafNumber(a / kLeavesPerParent, a % kLeavesPerParent);
        const std::string tkco = leafNumber(b / kLeavesPerParent, b % kLeavesPerParent);
        const std::string amount = std::to_string(1000 + next() % 10'000'000);
        const int day = 1 + i % 28;
        char date[9], soct[5];
        std::snprintf(date, sizeof date, "%04d%02d%02d", month.year, month.month, day);
        std::snprintf(soct, sizeof soct, "%04d", i / 4 % 10000);
        need(rows.add({"PT", soct, date, tkno, tkco, amount, amount, "Dong dinh khoan"}));
        if (journal)
            *journal << "\n"
                     << month.year << "-" << (month.month < 10 ? "0" : "") << month.month << "-"
                     << (day < 10 ? "0" : "") << day << " line\n    " << tkno << "    " << amount
                     << "\n    " << tkco << "    -" << amount << "\n";
    }
    need(rows.finish());
    need((*ctct)->close());
}

// The data set of the month's trial balance, and its journal.
class LargeMonth {
  public:
    LargeMonth() {
        quvel::testing::makeCompany(m_temp / "DDATA1", kMonth);
        shell::setFolders(session, m_temp.path());
        session._th = data::monthText(kMonth);
        session._nm = data::yearText(kMonth);
        std::ofstream journal(journalFile());
        writeMonth(session.ddata1, kMonth, kMonthLines, &journal);
    }
    fs::path journalFile() const { return m_temp / "month.journal"; }

    shell::Session session;

  private:
    quvel::testing::TempDir m_temp;
};

LargeMonth& largeMonth() {
    static LargeMonth month;
    return month;
}

// bang_cdps once, as the menu runs it.
Status runTrialBalance(shell::Session& session) {
    SilentPrompter prompter;
    StillFrame frame;
    shell::CommandRegistry registry;
    const SystemClock clock;
    shell::ShellContext context{session, prompter, frame, registry, clock};
    UnshownReports reports;
    quvel::testing::ScriptedDialogService dialogs(session);
    dialogs.always<ledger::KhoangCap>(bothLevels);
    return statements::bang_cdps(context, reports, dialogs);
}

void BM_MonthTrialBalanceTo_BANG_CDPS(benchmark::State& state) {
    LargeMonth& month = largeMonth();
    for (auto _ : state)
        if (Status run = runTrialBalance(month.session); !run)
            state.SkipWithError(run.message().c_str());
}
BENCHMARK(BM_MonthTrialBalanceTo_BANG_CDPS)->Unit(benchmark::kMillisecond)->Iterations(10);

// A child's wall time and peak resident memory.
struct ChildRun {
    bool ok = false;
    double seconds = 0;
    long peakKb = 0;
};

template <class Work>
ChildRun inChild(Work work) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) _exit(work());
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return {};
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, took.count(), usage.ru_maxrss};
}

ChildRun hledger(const fs::path& journal) {
    return inChild([&] {
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
        execlp("hledger", "hledger", "-f", journal.c_str(), "balance", "--flat", "-O", "csv",
               static_cast<char*>(nullptr));
        return 127;
    });
}

bool hasHledger() { return std::system("command -v hledger >/dev/null 2>&1") == 0; }

void BM_HledgerBalanceOfTheSamePostings(benchmark::State& state) {
    if (!hasHledger()) {
        state.SkipWithError("hledger is not installed");
        return;
    }
    LargeMonth& month = largeMonth();
    long peak = 0;
    for (auto _ : state) {
        const ChildRun run = hledger(month.journalFile());
        if (!run.ok) state.SkipWithError("hledger failed");
        peak = std::max(peak, run.peakKb);
    }
    state.counters["peak_kb"] = static_cast<double>(peak);
}
BENCHMARK(BM_HledgerBalanceOfTheSamePostings)->Unit(benchmark::kMillisecond)->Iterations(2);

// Both in one run: our best of five against hledger's best of two, and both peaks.
void BM_RatioToHledger(benchmark::State& state) {
    if (!hasHledger()) {
        state.SkipWithError("hledger is not installed");
        return;
    }
    LargeMonth& month = largeMonth();
    for (auto _ : state) {
        double ours = 1e9, theirs = 1e9;
        for (int i = 0; i < 5; ++i) {
            const auto start = std::chrono::steady_clock::now();
            need(runTrialBalance(month.session));
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            ours = std::min(ours, took.count());
        }
        long theirPeak = 0;
        for (int i = 0; i < 2; ++i) {
            const ChildRun run = hledger(month.journalFile());
            if (!run.ok) state.SkipWithError("hledger failed");
            theirs = std::min(theirs, run.seconds);
            theirPeak = std::max(theirPeak, run.peakKb);
        }
        // The child starts with this process's pages; an empty child shows what that is.
        const ChildRun idle = inChild([] { return 0; });
        const ChildRun build =
            inChild([&] { return runTrialBalance(month.session).isOk() ? 0 : 1; });
        if (!build.ok) state.SkipWithError("the build failed in the child");
        state.counters["ours_ms"] = ours * 1000;
        state.counters["hledger_ms"] = theirs * 1000;
        state.counters["speed_ratio"] = theirs / ours;
        state.counters["ours_peak_kb"] = static_cast<double>(build.peakKb);
        state.counters["idle_child_kb"] = static_cast<double>(idle.peakKb);
        state.counters["hledger_peak_kb"] = static_cast<double>(theirPeak);
        state.counters["memory_ratio"] =
            static_cast<double>(theirPeak) / static_cast<double>(build.peakKb);
        std::printf(
            "trial balance of %d lines: %.1f ms, hledger %.1f ms: %.0f times faster (target 50); "
            "peak %ld kB (an idle child %ld kB), hledger %ld kB: %.1f times less (target 10)\n",
            kMonthLines, ours * 1000, theirs * 1000, theirs / ours, build.peakKb, idle.peakKb,
            theirPeak, static_cast<double>(theirPeak) / static_cast<double>(build.peakKb));
    }
}
BENCHMARK(BM_RatioToHledger)->Unit(benchmark::kMillisecond)->Iterations(1);

// Twelve months of 10,000 lines, each with the 300 accounts.
class LargeYear {
  public:
    LargeYear() {
        const fs::path data = m_temp / "DDATA1";
        quvel::testing::makeCompany(data, {1, 2024});
        for (int m = 1; m <= kRangeMonths; ++m) {
            const data::Period month{m, 2024};
            if (m > 1) quvel::testing::makeEmptyMonth(data, month);
            writeMonth(data, month, kRangeLines, nullptr);
        }
        shell::setFolders(session, m_temp.path());
        session._th = "12";
        session._nm = "2024";
    }

    shell::Session session;

  private:
    quvel::testing::TempDir m_temp;
};

void BM_GatherAndCheckTwelveMonths(benchmark::State& state) {
    static LargeYear year;
    SilentPrompter prompter;
    UnshownReports reports;
    const auto variant = ledger::consolidationVariant("bang_cdps_nt");
    for (auto _ : state) {
        auto findings =
            ledger::consolidate(year.session.ddata1, {{1, 2024}, {12, 2024}}, *variant, prompter);
        if (!findings) {
            state.SkipWithError(findings.message().c_str());
            break;
        }
        auto checked = ledger::rangePostingCheck(year.session, prompter, reports, *findings);
        if (!checked) state.SkipWithError(checked.message().c_str());
    }
}
BENCHMARK(BM_GatherAndCheckTwelveMonths)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
