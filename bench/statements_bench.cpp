// The statement run against its targets, over twelve months of 10,000 posting lines each with
// 2,000 customers, from the dialog's OK to the filled template and its export copy; the report
// is left unshown. The balance sheet (kind CDKT: the gathering of TKTH, KHTH and CTCTTH, the
// customers' closings, the range posting check, the trial-balance build and the two passes of
// the installed template) and the indirect cash flow (kind LCTT_GT: the same gathering, the
// income statement's pair rows and lines, the balance sheet of the range and the statement's
// lines). Target: each under 3 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/customer_tables.h"
#include "data/period.h"
#include "data/voucher_tables.h"
#include "platform/base/clock.h"
#include "platform/table/row_appender.h"
#include "platform/table/table.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "shell/command_registry.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "statements/khoang_thang_bctc.h"
#include "statements/statement_programs.h"
#include "statements/statement_run.h"
#include "support/scripted_dialog_service.h"
#include "common/large_month.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;
namespace fs = std::filesystem;

constexpr int kMonths = 12;
constexpr int kLinesPerMonth = 10'000;
constexpr int kCustomers = 2'000;

using bench::SilentPrompter;
using bench::StillFrame;
using bench::UnshownReports;

// OK on the whole year and the kind.
class WholeYear : public quvel::testing::ScriptedDialogService {
  public:
    WholeYear(const shell::Session& session, std::string kind) : ScriptedDialogService(session) {
        always<statements::KhoangThangBctc>([kind](statements::KhoangThangBctc& v) {
            v = {"01", "2024", "12", "2024", kind, true};
        });
    }
};

void need(const Status& status) {
    if (!status) {
        std::fprintf(stderr, "statements_bench: %s\n", status.message().c_str());
        std::abort();
    }
}

std::string customerCode(int i) {
    char code[16];
    std::snprintf(code, sizeof code, "KH%05d", i);
    return code;
}

// The installed data set of January 2024 with 2,000 customers, its tables copied as those of
// the eleven months after it, and each month's 10,000 lines over leaves of the installed chart,
// a third of them on a customer's receivable or payable.
class LargeYear {
  public:
    LargeYear() {
        dataset::CreateOptions options;
        options.root = m_temp / "root";
        options.company = "Cong ty";
        options.month = {1, 2024};
        options.password = "quvel1";
        options.resources = dataset::builtInResources();
        need(dataset::createDataSet(options));
        const fs::path data = options.root / std::string(dataset::kDataFolder);
        writeCustomers(data);
        for (int m = 2; m <= kMonths; ++m)
            for (const std::string& family : data::monthFamilies()) {
                const fs::path from = data::periodFile(data, family, {1, 2024});
                if (fs::exists(from))
                    need(table::copyTableFile(from, data::periodFile(data, family, {m, 2024})));
            }
        for (int m = 1; m <= kMonths; ++m) writeLines(data, {m, 2024});
        shell::setFolders(session, options.root);
        session._th = "12";
        session._nm = "2024";
    }

    shell::Session session;

  private:
    static void writeCustomers(const fs::path& data) {
        auto kh = table::Table::open(data::periodFile(data, "KHDM", {1, 2024}),
                                     &data::customerLayout(), table::OpenMode::ReadWrite);
        if (!kh) need(kh.status());
        table::RowAppender rows(**kh, {"makh", "tenkh", "sdno131", "sdco331"});
        for (int i = 0; i < kCustomers; ++i)
            need(rows.add({customerCode(i), "Khach hang " + customerCode(i),
                           std::to_string(1000 * (i % 50)), std::to_string(700 * (i % 30))}));
        need(rows.finish());
        need((*kh)->close());
    }

    static void writeLines(const fs::path& data, data::Period month) {
        static const std::vector<std::pair<const char*, const char*>> kPairs = {
            {"131", "5111"},  {"1121", "131"}, {"1561", "331"}, {"331", "1121"},  {"1111", "1121"},
            {"6421", "1111"}, {"632", "1561"}, {"1331", "331"}, {"131", "33311"}, {"2111", "331"},
            {"6424", "2141"}, {"152", "1111"}, {"5111", "911"}, {"911", "632"},   {"911", "4212"},
        };
        auto ctct = table::Table::open(data::periodFile(data, "CTCT", month),
                                       &data::postingLineLayout(), table::OpenMode::ReadWrite);
        if (!ctct) need(ctct.status());
        table::RowAppender rows(
            **ctct, {"loaict", "soct", "ngayct", "tkno", "tkco", "stno", "stco", "makh"});
        rows.reserve(kLinesPerMonth);
        uint64_t seed = 0x9E3779B97F4A7C15ULL ^ static_cast<uint64_t>(month.month);
        const auto next = [&seed] {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            return seed;
        };
        for (int i = 0; i < kLinesPerMonth; ++i) {
            const auto& [tkno, tkco] = kPairs[next() % kPairs.size()];
            const std::string amount = std::to_string(1000 + next() % 5'000'000);
            char date[9], soct[5];
            std::snprintf(date, sizeof date, "%04d%02d%02d", month.year, month.month, 1 + i % 28);
            std::snprintf(soct, sizeof soct, "%04d", i / 3 % 10000);
            const std::string customer = customerCode(static_cast<int>(next() % kCustomers));
            need(rows.add({"TH", soct, date, tkno, tkco, amount, amount, customer}));
        }
        need(rows.finish());
        need((*ctct)->close());
    }

    testing::TempDir m_temp;
};

void runStatement(benchmark::State& state, const char* kind) {
    static LargeYear year;
    SilentPrompter prompter;
    StillFrame frame;
    shell::CommandRegistry registry;
    const FixedClock clock(Date(2025, 1, 5));
    shell::ShellContext context{year.session, prompter, frame, registry, clock};
    UnshownReports reports;
    WholeYear dialogs(year.session, kind);
    for (auto _ : state) {
        const Status run =
            statements::bctc(context, reports, dialogs, statements::statementBranches());
        if (!run) state.SkipWithError(run.message().c_str());
    }
}

void BM_BalanceSheetOfAYear(benchmark::State& state) { runStatement(state, "CDKT"); }
BENCHMARK(BM_BalanceSheetOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IndirectCashFlowOfAYear(benchmark::State& state) { runStatement(state, "LCTT_GT"); }
BENCHMARK(BM_IndirectCashFlowOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
