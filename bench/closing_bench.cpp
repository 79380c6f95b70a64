// The month-end closing run over a month of 100,000 posting lines, as the menu runs it (the
// dialog answered at once with the business result and the production cost): from the catalog
// and the staged copies of CT and CTCT, through the removal of the earlier run's vouchers and
// the sums of every account, to the closing vouchers posted and the copies moved into place
// (target: under 0.5 s). The lines lie on the revenue, other-income and expense accounts of the
// installed catalog against cash, receivables and payables; each iteration replaces the
// vouchers of the one before, as a repeated run does. Measured (RelWithDebInfo, a shared
// machine): about 160 ms; 210 ms before the commit was recorded and flushed, the machine busy,
// and as much without the flushes after (flushes:0), with the flushes themselves timed apart.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "closing/closing_dialogs.h"
#include "closing/closing_run.h"
#include "common/large_month.h"
#include "data/period.h"
#include "data/voucher_tables.h"
#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "shell/command_registry.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "shell/staged_tables.h"
#include "support/scripted_dialog_service.h"
#include "support/temp_dir.h"

namespace {

using quvel::bench::SilentPrompter;
using quvel::bench::StillFrame;

using namespace quvel;

constexpr int kLines = 100'000;
constexpr data::Period kMonth{3, 2024};

class AcceptingDialogs : public testing::ScriptedDialogService {
  public:
    explicit AcceptingDialogs(const shell::Session& session) : ScriptedDialogService(session) {
        always<closing::KhoangNgayKc>([](closing::KhoangNgayKc& values) {
            values.ngay1 = Date(2024, 3, 31);
            values.loaikc2 = "C";
            values.btv = true;
        });
    }
};

std::string number4(int value) {
    std::string digits = std::to_string(value % 10000);
    return std::string(4 - digits.size(), '0') + digits;
}

class LargeMonth {
  public:
    LargeMonth() {
        dataset::CreateOptions options;
        options.root = m_temp / "root";
        options.company = "Benchmark";
        options.month = kMonth;
        options.password = "quvel1";
        options.resources = dataset::builtInResources();
        if (Status made = dataset::createDataSet(options); !made) std::abort();
        shell::setFolders(session, options.root);
        session._th = data::monthText(kMonth);
        session._nm = data::yearText(kMonth);
        writeLines();
    }

    shell::Session session;

  private:
    void writeLines() {
        // Debit and credit pairs: revenue and other income credited, expenses debited.
        static const char* kPairs[][2] = {
            {"1111", "5111"}, {"131", "5111"},  {"131", "5113"},  {"1111", "711"},
            {"5211", "131"},  {"632", "1561"},  {"635", "1111"},  {"6421", "1111"},
            {"6427", "331"},  {"6428", "1111"}, {"811", "1111"},  {"621", "152"},
            {"6411", "331"},  {"1111", "515"},  {"6424", "2141"}, {"622", "334"},
        };
        auto lines = table::Table::open(data::periodFile(session.ddata1, "CTCT", kMonth),
                                        &data::postingLineLayout(), table::OpenMode::ReadWrite);
        if (!lines) std::abort();
        table::RowValues row;
        row.names = {"loaict", "sapxep", "soct", "ngayct",   "tkno",
                     "tkco",   "stno",   "stco", "diengiai", "sophieuk"};
        for (int i = 0; i < kLines; ++i) {
            const auto& pair = kPairs[i % std::size(kPairs)];
            const int voucher = i / 10 + 1;
            const std::string amount = std::to_string(1000 + (i % 997) * 1000);
            row.values = {"TH",
                          "07",
                          number4(voucher),
                          Date(2024, 3, 1 + voucher % 28).toStored(),
                          pair[0],
                          pair[1],
                          amount,
                          amount,
                          "Dong dinh khoan",
                          number4(voucher)};
            if (!(*lines)->appendRow(row)) std::abort();
        }
    }

    testing::TempDir m_temp;
};

void BM_ClosingRunOn100000Lines(benchmark::State& state) {
    static LargeMonth month;
    SilentPrompter prompter;
    StillFrame frame;
    shell::CommandRegistry registry;
    const SystemClock clock;
    shell::ShellContext context{month.session, prompter, frame, registry, clock};
    AcceptingDialogs dialogs(month.session);
    shell::StagedTables::setFlushes(state.range(0) != 0);
    for (auto _ : state)
        if (Status run = closing::thuchien_buttoan_kctd(context, dialogs); !run)
            state.SkipWithError(run.message().c_str());
    shell::StagedTables::setFlushes(true);
}
// flushes:0 leaves out the commit's flushes (the run as before the commit was recorded);
// flushes:1 is the run as the program does it, so the flushes' cost is the difference.
BENCHMARK(BM_ClosingRunOn100000Lines)
    ->ArgName("flushes")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
