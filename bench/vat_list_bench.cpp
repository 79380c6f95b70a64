// The month's grouped sales VAT list against its target: bk_02gtgt as the launch screen runs it
// (the dialog answered at once with the presets, the grouped layout; the report left unshown)
// over a month of 20,000 sales invoice lines on 200 customers and every rate, from opening HDDR,
// KHDM and NHOMDM to the filled BK_02GTGT and its export copy. Target: under 0.5 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/large_month.h"
#include "data/customer_tables.h"
#include "data/voucher_tables.h"
#include "ledger/vat_list_report.h"
#include "platform/base/clock.h"
#include "platform/base/date.h"
#include "platform/table/table.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "shell/command_registry.h"
#include "statements/bk_02gtgt.h"
#include "support/scripted_dialog_service.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;

constexpr int kInvoiceLines = 20'000;
constexpr int kCustomers = 200;
constexpr data::Period kMonth{3, 2024};

// Pads the number with zeros to four digits, so code("KH", 7) gives "KH0007". The number must lie
// in 0 to 9999: with five digits the unsigned subtraction wraps round and the string constructor
// throws.
std::string code(const char* stem, int number) {
    std::string digits = std::to_string(number);
    return stem + std::string(4 - digits.size(), '0') + digits;
}

// Builds the month's data set on disk in its constructor and keeps the session that points at it.
// The folder is a member, so it lasts as long as the session that uses it.
class InvoiceMonth {
  public:
    InvoiceMonth() {
        dataset::CreateOptions options;
        options.root = m_temp / "root";
        options.company = "Benchmark";
        options.month = kMonth;
        options.password = "quvel1";
        options.resources = dataset::builtInResources();
        // No benchmark state is at hand in here to carry an error, so a failed setup ends the
        // program.
        if (Status made = dataset::createDataSet(options); !made) std::abort();
        // The two writers take their paths from session.ddata1, so the folders must be set before
        // they run.
        shell::setFolders(session, options.root);
        session._th = data::monthText(kMonth);
        session._nm = data::yearText(kMonth);
        writeCustomers();
        writeInvoices();
    }

    shell::Session session;

  private:
    void writeCustomers() {
        auto customers = table::Table::open(data::periodFile(session.ddata1, "KHDM", kMonth),
                                            &data::customerLayout(), table::OpenMode::ReadWrite);
        if (!customers) std::abort();
        std::vector<table::RowValues> rows;
        for (int i = 1; i <= kCustomers; ++i)
            rows.push_back({{"makh", "tenkh", "diachi", "mst"},
                            {code("KH", i), "Cong ty so " + std::to_string(i), "Ha Noi",
                             std::to_string(100000000 + i)}});
        // The table is closed here, with the result checked, because the benchmarked program opens
        // the file for itself.
        if (!(*customers)->appendRows(rows) || !(*customers)->close()) std::abort();
    }
    void writeInvoices() {
        auto lines = table::Table::open(data::periodFile(session.ddata1, "HDDR", kMonth),
                                        &data::salesInvoiceLayout(), table::OpenMode::ReadWrite);
        if (!lines) std::abort();
        // Both arrays are read with the same i % 7, so they must keep the same length and order.
        // As 7 and 200 share no factor, each customer's 100 lines run through all seven pairs.
        static const char* kRates[] = {"10", "10", "5", "0", "-1", "10", "8"};
        static const char* kGroups[] = {"HH10", "DV10", "HH05", "HH00", "KCT", "HH10", "DV05"};
        std::vector<table::RowValues> rows;
        rows.reserve(kInvoiceLines);
        for (int i = 0; i < kInvoiceLines; ++i) {
            // Amounts run from 100000 to 1076000 and start again after 977 lines.
            const std::string amount = std::to_string(100000 + (i % 977) * 1000);
            rows.push_back(
                {{"loaihd", "kyhieu", "sohd", "ngayhd", "makh", "manhom", "ts", "tienhang",
                  "thuevat", "tongcong", "khaithue"},
                 {"01GTKT3/001", i % 3 ? "AA/24P" : "AB/24P",
                  std::to_string(1000000 + (i * 7919) % kInvoiceLines),
                  Date(2024, 3, 1 + (i * 31) % 31).toStored(), code("KH", 1 + i % kCustomers),
                  kGroups[i % 7], kRates[i % 7], amount, "0", amount, i % 11 ? "C" : "K"}});
        }
        if (!(*lines)->appendRows(rows) || !(*lines)->close()) std::abort();
    }

    testing::TempDir m_temp;
};

// OK on the presets.
class PresetDialogs : public quvel::testing::ScriptedDialogService {
  public:
    explicit PresetDialogs(const shell::Session& session) : ScriptedDialogService(session) {
        always<ledger::KhoangDaura>([](ledger::KhoangDaura& values) { values.btv = true; });
    }
};

void BM_GroupedSalesList(benchmark::State& state) {
    // Static, so the data set is built once, before the timed loop, and shared by later calls.
    static InvoiceMonth month;
    bench::SilentPrompter prompter;
    bench::StillFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2024, 4, 2)};
    shell::ShellContext context{month.session, prompter, frame, registry, clock};
    bench::UnshownReports reports;
    PresetDialogs dialogs(month.session);
    for (auto _ : state)
        if (!statements::bk_02gtgt(context, reports, dialogs))
            state.SkipWithError("bk_02gtgt failed");
    // Checked after the loop, outside the measured time: the table left by the last run must hold
    // 20,000 rows, so a run that drops lines is reported as an error and not as a fast result.
    auto work = table::Table::open(ledger::vatListFile(month.session.ddata1));
    if (!work || (*work)->count() != static_cast<size_t>(kInvoiceLines))
        state.SkipWithError("BK_02GTGT does not hold every invoice line");
    state.counters["lines"] = kInvoiceLines;
}
BENCHMARK(BM_GroupedSalesList)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
