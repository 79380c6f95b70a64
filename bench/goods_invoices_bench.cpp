// The goods invoices' table side over a month of 20,000 purchase and 20,000 sales invoices with
// 100,000 lines each, on 2,000 items: opening the sales program's tables (the purge, the lines'
// order and the stock index), and one sales line's stock figure (target: under 5 ms), for an
// item of average use and for the item that a tenth of every side's lines carry; and one
// invoice's lines shown alone, walked and totalled. Making the month is not timed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "common/stock_month.h"
#include "stock/goods_invoices.h"

namespace {

using namespace quvel;

constexpr int kInvoices = 20'000;
constexpr int kLines = 100'000;
const std::string kBusyItem = bench::stockItemCode(0);

void must(const Status& status) {
    if (!status) {
        std::fprintf(stderr, "%s\n", status.message().c_str());
        std::abort();
    }
}

std::string number5(int n) {
    const std::string digits = std::to_string(n);
    return std::string(5 - digits.size(), '0') + digits;
}

// The invoices of one side: five lines an invoice, a tenth of the lines on the busy item.
void writeInvoices(const std::filesystem::path& dataFolder, std::string_view headers,
                   std::string_view lines, std::mt19937& random) {
    std::vector<table::RowValues> rows;
    for (int i = 0; i < kInvoices; ++i)
        rows.push_back({{"sophieu", "ngay", "sohd", "makh", "ts"},
                        {number5(i + 1), Date(2024, 3, 1 + i * 28 / kInvoices).toStored(),
                         number5(i + 1), "KH" + std::to_string(i % 300), "10"}});
    auto h = table::Table::open(data::periodFile(dataFolder, headers, bench::kStockMonth), nullptr,
                                table::OpenMode::ReadWrite);
    if (!h) std::abort();
    must((*h)->appendRows(rows));
    must((*h)->close());
    rows.clear();
    for (int i = 0; i < kLines; ++i) {
        const std::string masp = random() % 10 == 0
                                     ? kBusyItem
                                     : bench::stockItemCode(1 + int(random() % (bench::kStockItems - 1)));
        rows.push_back({{"sophieu", "manhom", "masp", "soluong", "dongia", "thanhtien", "ck"},
                        {number5(i / 5 + 1), "01", masp, std::to_string(1 + random() % 9),
                         "1000", std::to_string(1000 + random() % 9000), "0"}});
    }
    auto l = table::Table::open(data::periodFile(dataFolder, lines, bench::kStockMonth), nullptr,
                                table::OpenMode::ReadWrite);
    if (!l) std::abort();
    must((*l)->appendRows(rows));
    must((*l)->close());
}

struct InvoiceMonth {
    testing::TempDir temp;
    std::filesystem::path dataFolder;
    InvoiceMonth() {
        dataFolder = bench::makeStockMonth(temp, false);
        std::mt19937 random(11);
        writeInvoices(dataFolder, "HHNK", "NKCT", random);
        writeInvoices(dataFolder, "HHXK", "XKCT", random);
    }
};

InvoiceMonth& month() {
    static InvoiceMonth made;
    return made;
}

const stock::InvoiceSettings kSettings{3, 2024, 5, true};

std::unique_ptr<stock::GoodsInvoices> openSales() {
    auto opened = stock::GoodsInvoices::open(month().dataFolder, bench::kStockMonth,
                                             stock::InvoiceSide::Sales, kSettings);
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.status().message().c_str());
        std::abort();
    }
    return std::move(*opened);
}

void BM_OpenSalesInvoices(benchmark::State& state) {
    month();
    for (auto _ : state) {
        auto invoices = openSales();
        state.PauseTiming();
        must(invoices->close());
        state.ResumeTiming();
    }
    state.counters["lines"] = 2 * kLines;
}
BENCHMARK(BM_OpenSalesInvoices)->Unit(benchmark::kMillisecond)->Iterations(3);

// The figure of a line of a random invoice, dated as that invoice.
void figure(benchmark::State& state, bool busy) {
    auto invoices = openSales();
    std::mt19937 random(5);
    text::Decimal sum;
    for (auto _ : state) {
        const int invoice = 1 + int(random() % kInvoices);
        const std::string masp =
            busy ? kBusyItem : bench::stockItemCode(1 + int(random() % (bench::kStockItems - 1)));
        sum += invoices->stockFigure(masp, Date(2024, 3, 1 + (invoice - 1) * 28 / kInvoices),
                                     number5(invoice), 0);
    }
    benchmark::DoNotOptimize(sum);
    must(invoices->close());
}

void BM_StockFigure(benchmark::State& state) { figure(state, false); }
BENCHMARK(BM_StockFigure)->Unit(benchmark::kMicrosecond);

void BM_StockFigureOfTheBusiestItem(benchmark::State& state) { figure(state, true); }
BENCHMARK(BM_StockFigureOfTheBusiestItem)->Unit(benchmark::kMicrosecond);

// The lines list of a random invoice: its lines shown alone, counted and walked, as a list
// paints them, and the header's totals written on leaving.
void BM_ShowLinesAndWriteTotals(benchmark::State& state) {
    auto invoices = openSales();
    std::mt19937 random(3);
    size_t shown = 0;
    for (auto _ : state) {
        const std::string sophieu = number5(1 + int(random() % kInvoices));
        invoices->showLinesOf(sophieu);
        table::Table& lines = invoices->lines();
        shown += lines.count();
        for (; !lines.eof(); lines.skip()) benchmark::DoNotOptimize(lines.getNumber("thanhtien"));
        must(invoices->writeTotals(sophieu));
    }
    if (shown != state.iterations() * 5) std::abort();
    must(invoices->close());
}
BENCHMARK(BM_ShowLinesAndWriteTotals)->Unit(benchmark::kMillisecond);

}  // namespace
