// The month data check over a clean month of 100,000 posting lines, as the menu runs it: from
// opening the month to the closing note, all fourteen passes (target: under 2 s). The month is
// the benchmarks' large data set with its posting lines written again as a clean month:
// 12,500 vouchers of the seven kinds, numbered without gaps and dated in number order, eight
// lines each on pairs of the installed standard-entry catalog, with their headers, their
// stamps, a customer on every receivable and payable line and a cash opening that keeps the
// cash book above zero, so no pass finds anything and nothing is written but the empty result
// tables (a report or a message stops the benchmark). Measured (RelWithDebInfo, a shared
// machine under load): about 0.7 s.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "closing/data_check.h"
#include "common/large_month.h"
#include "data/account_table.h"
#include "data/voucher_kind.h"
#include "data/voucher_tables.h"
#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "shell/command_registry.h"

namespace {

using namespace quvel;
using namespace quvel::bench;

constexpr int kLinesPerVoucher = 8;
constexpr int kVouchers = kLargeMonthLines / kLinesPerVoucher;

// Two pairs of the installed catalog for each kind, in the order of data::voucherKinds(); a
// customer goes on the lines that touch the receivable or payable account.
struct KindLines {
    const char* pairs[2][2];
};
constexpr std::array<KindLines, 7> kKindLines = {{
    {{{"1111", "5111"}, {"1111", "33311"}}},  // PT
    {{{"1561", "1111"}, {"1331", "1111"}}},   // PC
    {{{"1121", "131"}, {"1121", "5111"}}},    // BC
    {{{"331", "1121"}, {"6428", "1121"}}},    // BN
    {{{"131", "5111"}, {"131", "33311"}}},    // BT
    {{{"1561", "331"}, {"1331", "331"}}},     // MT
    {{{"1111", "1121"}, {"1121", "1111"}}},   // TH
}};

bool onDebtAccount(const std::string& account) { return account == "131" || account == "331"; }

void abortOn(const Status& status) {
    if (!status) std::abort();
}

std::unique_ptr<table::Table> openMonth(const shell::Session& session, std::string_view family,
                                        const table::RecordLayout& layout) {
    auto opened = table::Table::open(data::periodFile(session.ddata1, family, kLargeMonth), &layout,
                                     table::OpenMode::ReadWrite);
    if (!opened) std::abort();
    return std::move(*opened);
}

// The large month's lines replaced by a clean month's, with headers.
void writeCleanMonth(const shell::Session& session) {
    auto ct = openMonth(session, "CT", data::voucherHeaderLayout());
    auto ctct = openMonth(session, "CTCT", data::postingLineLayout());
    abortOn(ct->zap());
    abortOn(ctct->zap());
    const auto kinds = data::voucherKinds();
    std::vector<table::RowValues> headers, lines;
    for (int v = 0; v < kVouchers; ++v) {
        const size_t k = static_cast<size_t>(v) % kinds.size();
        const data::VoucherKindInfo& kind = kinds[k];
        const int number = v / static_cast<int>(kinds.size()) + 1;
        const int perKind = kVouchers / static_cast<int>(kinds.size()) + 1;
        const std::string soct = number4(number);
        const std::string date = Date(2024, 3, 1 + (number - 1) * 28 / perKind).toStored();
        long total = 0;
        for (int l = 0; l < kLinesPerVoucher; ++l) {
            const auto& pair = kKindLines[k].pairs[l % 2];
            const std::string debit = pair[0], credit = pair[1];
            const long amount = 1000 + ((v * 7 + l) % 97) * 1000;
            total += amount;
            const bool debt = onDebtAccount(debit) || onDebtAccount(credit);
            lines.push_back({{std::string(kind.numberField), "loaict", "sapxep", "soct", "ngayct",
                              "tkno", "tkco", "stno", "stco", "diengiai", "makh"},
                             {soct, std::string(kind.lineCode), std::string(kind.sortCode), soct,
                              date, debit, credit, std::to_string(amount), std::to_string(amount),
                              "Dong dinh khoan", debt ? "KH001" : ""}});
        }
        headers.push_back({{std::string(kind.numberField), "ngay", "lydo", "sotien", "makh"},
                           {soct, date, "Chung tu", std::to_string(total), "KH001"}});
    }
    abortOn(ct->appendRows(headers));
    abortOn(ctct->appendRows(lines));
    abortOn(ct->close());
    abortOn(ctct->close());

    // A cash opening above every payment, balanced by the owner's capital.
    auto chart = openMonth(session, "TK", data::accountLayout());
    const text::Decimal opening(1'000'000'000'000LL);
    for (chart->goTop(); !chart->eof(); chart->skip()) {
        const std::string sotk = chart->getString("sotk");
        if (sotk.rfind("1111 ", 0) == 0) abortOn(chart->replace("sdno", opening));
        if (sotk.rfind("4111 ", 0) == 0) abortOn(chart->replace("sdco", opening));
    }
    abortOn(chart->close());
}

shell::Session& cleanMonth() {
    static shell::Session* session = [] {
        LargeMonth& month = largeMonth();
        writeCleanMonth(month.session);
        return &month.session;
    }();
    return *session;
}

// Shows nothing, and remembers what it was asked to show: a clean month asks for nothing.
class CountedReports : public report::ReportService {
  public:
    Status show(const std::filesystem::path&, std::string_view name, report::RowSource&,
                const report::ShowOptions&) override {
        if (first.empty()) first = std::string(name);
        return Status::ok();
    }
    std::string first;
};

// Answers yes and counts the message boxes: a clean month asks and tells nothing.
class CountingPrompter : public Prompter {
  public:
    int boxes = 0;

  protected:
    int showMessageBox(std::string_view, std::string_view, int) override {
        ++boxes;
        return kAnswerYes;
    }
    void showNote(std::string_view, int, int, int, int) override {}
    std::unique_ptr<ProgressView> openProgress() override { return nullptr; }
};

void BM_DataCheckOfACleanMonth(benchmark::State& state) {
    shell::Session& session = cleanMonth();
    CountingPrompter prompter;
    StillFrame frame;
    shell::CommandRegistry registry;
    const SystemClock clock;
    shell::ShellContext context{session, prompter, frame, registry, clock};
    CountedReports reports;
    for (auto _ : state)
        if (Status run = closing::kiemtra(context, reports); !run)
            state.SkipWithError(run.message().c_str());
    if (!reports.first.empty())
        state.SkipWithError(("the month is not clean: " + reports.first).c_str());
    if (prompter.boxes != 0) state.SkipWithError("the month is not clean: a message was shown");
}
BENCHMARK(BM_DataCheckOfACleanMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
