// The books over a month of 100,000 posting lines, each run as the menu runs it (the dialog
// answered at once, the report left unshown): the detailed ledger of every leaf account of the
// chart, from reading TK and CTCT to the filled SOCAI_CT (target: under 1 s), and the cash book of
// the cash account to the filled SOQUY (target: under 0.5 s). The lines lie on some sixty leaf
// accounts, a fifth of them on the cash account, spread over the month's days and vouchers.
// Measured (RelWithDebInfo, a shared machine): the detailed ledger about 0.6 s (1.4 to 1.6 s when
// each of its 200,000 rows was one appendRow, a pwrite for the row and one for the header's
// count), some 0.2 s of it the refill of SOCAI_CT in one append of many rows; the cash book about
// 0.27 s (0.6 s before).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "books/cash_books.h"
#include "books/ledger_books.h"
#include "data/period.h"
#include "data/voucher_tables.h"
#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "shell/command_registry.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;

constexpr int kLines = 100'000;
constexpr data::Period kMonth{3, 2024};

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

// Shows nothing: the book's time ends with its work table filled.
class UnshownReports : public report::ReportService {
  public:
    Status show(const std::filesystem::path&, std::string_view, report::RowSource&,
                const report::ShowOptions&) override {
        return Status::ok();
    }
};

// Every dialog says OK to the whole chart, leaves only, local currency.
class AcceptingDialogs : public ledger::BookDialogs {
  public:
    ledger::KhoangTk khoang_tk(ledger::KhoangTk values) override {
        values.sotk1 = "1";
        values.sotk2 = "9";
        values.btv = true;
        return values;
    }
    ledger::ChitietSoquy chitiet_soquy(ledger::ChitietSoquy values) override {
        values.btv = true;
        return values;
    }
    ledger::ChitietCn chitiet_cn(ledger::ChitietCn values) override {
        values.btv = true;
        return values;
    }
};

std::string number4(int value) {
    std::string digits = std::to_string(value % 10000);
    return std::string(4 - digits.size(), '0') + digits;
}

// A data set of one month whose CTCT holds kLines lines.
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
        const auto dataFolder = session.ddata1;
        std::vector<std::string> leaves;
        {
            auto chart = table::Table::open(data::periodFile(dataFolder, "TK", kMonth));
            if (!chart) std::abort();
            for ((*chart)->goTop(); !(*chart)->eof() && leaves.size() < 60; (*chart)->skip()) {
                const std::string maxl = (*chart)->getString("maxl");
                if (maxl.rfind("Con", 0) == 0) leaves.push_back((*chart)->getString("sotk"));
            }
        }
        auto lines = table::Table::open(data::periodFile(dataFolder, "CTCT", kMonth),
                                        &data::postingLineLayout(), table::OpenMode::ReadWrite);
        if (!lines) std::abort();
        static const char* kKinds[][3] = {{"PT", "03", "sophieut"},
                                          {"PC", "04", "sophieuc"},
                                          {"BC", "05", "sophieubc"},
                                          {"TH", "07", "sophieuk"}};
        table::RowValues row;
        row.names = {"loaict", "sapxep", "soct",     "ngayct", "tkno",    "tkco",
                     "stno",   "stco",   "diengiai", "makh",   "sophieut"};
        for (int i = 0; i < kLines; ++i) {
            const auto& kind = kKinds[i % 4];
            const int voucher = i / 8 + 1;
            const std::string debit = i % 5 == 0 ? "1111" : leaves[(i * 7) % leaves.size()];
            const std::string credit = i % 5 == 1 ? "1111" : leaves[(i * 13 + 3) % leaves.size()];
            const std::string amount = std::to_string(1000 + (i % 997) * 1000);
            row.names.back() = kind[2];
            row.values = {kind[0],
                          kind[1],
                          number4(voucher),
                          Date(2024, 3, 1 + (voucher % 28)).toStored(),
                          debit,
                          credit,
                          amount,
                          amount,
                          "Dong dinh khoan",
                          i % 3 ? "" : "KH001",
                          number4(voucher)};
            if (!(*lines)->appendRow(row)) std::abort();
        }
    }

    testing::TempDir m_temp;
};

LargeMonth& largeMonth() {
    static LargeMonth month;
    return month;
}

template <class Book>
void runBook(benchmark::State& state, Book book) {
    LargeMonth& month = largeMonth();
    SilentPrompter prompter;
    StillFrame frame;
    shell::CommandRegistry registry;
    const SystemClock clock;
    shell::ShellContext context{month.session, prompter, frame, registry, clock};
    UnshownReports reports;
    AcceptingDialogs dialogs;
    for (auto _ : state)
        if (Status run = book(context, reports, dialogs); !run)
            state.SkipWithError(run.message().c_str());
}

void BM_DetailedLedgerOfEveryLeafTo_SOCAI_CT(benchmark::State& state) {
    runBook(state, books::socai_chitiet);
}
BENCHMARK(BM_DetailedLedgerOfEveryLeafTo_SOCAI_CT)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CashBookTo_SOQUY(benchmark::State& state) { runBook(state, books::so_quy); }
BENCHMARK(BM_CashBookTo_SOQUY)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
