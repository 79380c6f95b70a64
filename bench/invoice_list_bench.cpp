// The invoice programs' two lists on a month of 20,000 purchase and 20,000 sales invoices with
// 100,000 lines on each side, painted off screen. The headers list: measured from the program's
// opening of its tables (the blank-row purge and its pack, the lines' order built; the sales side
// also opens the purchases) to the list window painted with its first screen of rows. One
// invoice's lines: from choosing the invoice to its lines list painted. Target: under 0.5 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <cstdlib>
#include <random>
#include <string>

#include "common/stock_month.h"
#include "data/period.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/ui/key_levels.h"
#include "shell/catalog/forms/catalog_list.h"
#include "stock/forms/invoice_programs.h"
#include "stock/goods_invoices.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;

constexpr int kInvoices = 20'000;
constexpr int kLinesPerInvoice = 5;

void must(const Status& status) {
    if (!status) std::abort();
}

// Must be called before a widget or pixmap is made. The platform is chosen in the environment
// before the application is constructed, since Qt reads it then. QApplication keeps a reference to
// argc and uses argv for its whole life, so both are static like the application itself.
QApplication& application() {
    static int argc = 1;
    static char name[] = "invoice_list_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// The value must not have more digits than asked for, as the unsigned subtraction would wrap. The
// callers stay within it: invoice numbers end at 20000 in five places, and 1000 + i ends at 20999
// in seven.
std::string number(int value, int digits) {
    const std::string text = std::to_string(value);
    return std::string(static_cast<size_t>(digits) - text.size(), '0') + text;
}

// Right-aligns the value in 15 characters: 2,500,000 becomes eight spaces and seven digits. Longer
// values do not fit the subtraction.
std::string amount(long value) {
    const std::string digits = std::to_string(value);
    return std::string(15 - digits.size(), ' ') + digits;
}

// The order of the members matters: dataFolder's initializer uses temp, and members are
// initialized in the order they are declared. The folder lives as long as this object.
struct InvoiceMonth {
    testing::TempDir temp;
    std::filesystem::path dataFolder = bench::makeStockMonth(temp, false);

    InvoiceMonth() {
        // One generator with a fixed seed serves both sides in turn, so every run of the benchmark
        // draws the same items. Changing the order of the sides or adding a draw changes the data.
        std::mt19937 random(11);
        for (stock::InvoiceSide side : {stock::InvoiceSide::Purchase, stock::InvoiceSide::Sales}) {
            // The families come from the side's description, so the same code fills the purchases
            // and the sales.
            const stock::InvoiceSideInfo& info = stock::invoiceSide(side);
            auto open = [&](std::string_view family) {
                auto opened =
                    table::Table::open(data::periodFile(dataFolder, family, bench::kStockMonth),
                                       nullptr, table::OpenMode::ReadWrite);
                if (!opened) std::abort();
                return std::move(*opened);
            };
            auto headers = open(info.headerFamily);
            auto lines = open(info.lineFamily);
            std::vector<table::RowValues> headerRows, lineRows;
            // Values are matched to these names by position, so a field added here needs its value
            // at the same place in the rows below.
            const std::vector<std::string> headerFields = {
                "sophieu", "ngay", "sohd", "makh", "ts", "thanhtien", "thuegtgt", "tongcong"};
            const std::vector<std::string> lineFields = {
                "sophieu", "manhom", "masp", "tensp", "dvt", "soluong", "dongia", "thanhtien"};
            for (int i = 0; i < kInvoices; ++i) {
                const std::string sophieu = number(i + 1, 5);
                // The days go round every 28 invoices, so number 00029 is dated the 1st again and
                // the dates do not rise with the numbers. The totals fit the lines: five lines of
                // 10 at 50,000 make 2,500,000, and with 250,000 of tax 2,750,000.
                headerRows.push_back(
                    {headerFields,
                     {sophieu, "202403" + number(1 + i % 28, 2), number(1000 + i, 7),
                      text::padRight("KH" + std::to_string(i % 50), 15), "10", amount(2'500'000),
                      amount(250'000), amount(2'750'000)}});
                for (int line = 0; line < kLinesPerInvoice; ++line) {
                    const std::string masp =
                        bench::stockItemCode(int(random() % bench::kStockItems));
                    // Texts are padded on the right and numbers on the left before they are handed
                    // over.
                    lineRows.push_back({lineFields,
                                        {sophieu, "01", text::padRight(masp, 15),
                                         text::padRight("Hang " + masp, 50), "cai    ",
                                         "         10.00", "      50000.00", amount(500'000)}});
                }
            }
            must(headers->appendRows(headerRows));
            must(lines->appendRows(lineRows));
            // Both tables are closed here because the benchmarks open the same files again through
            // GoodsInvoices.
            must(headers->close());
            must(lines->close());
        }
    }
};

// Made on the first call and then shared by both benchmarks and both sides, so the slow filling
// happens once. The benchmarks therefore have to call it before their timed loop.
InvoiceMonth& invoiceMonth() {
    static InvoiceMonth month;
    return month;
}

// On failure the benchmark is marked as skipped and null is returned; the caller must then return
// at once without going on with its loop.
std::unique_ptr<stock::GoodsInvoices> openInvoices(stock::InvoiceSide side,
                                                   benchmark::State& state) {
    stock::InvoiceSettings settings;
    settings.thang = bench::kStockMonth.month;
    settings.nam = bench::kStockMonth.year;
    auto opened =
        stock::GoodsInvoices::open(invoiceMonth().dataFolder, bench::kStockMonth, side, settings);
    if (!opened) {
        state.SkipWithError(opened.status().message().c_str());
        return nullptr;
    }
    return std::move(*opened);
}

// The list window made, shown and painted whole into a pixmap, as the screen would show it.
void paint(table::Table& rows, const QString& title,
           const std::vector<shell::CatalogColumn>& columns) {
    // The list is given references to these two, so they are static: they outlive every list and
    // are made only in the first call.
    static ui::KeyLevels keys;
    static bench::AnsweringPrompter prompter(1);
    shell::forms::CatalogList list(rows, title, columns, keys, prompter, nullptr);
    list.show();
    // grab() renders the window at once, so no event loop has to run; passing on the pixmap keeps
    // the result in use.
    benchmark::DoNotOptimize(list.grab());
    list.hide();
}

// The argument of the benchmark selects the side: 0 is the purchases, anything else the sales. The
// registrations run both.
stock::InvoiceSide sideOf(const benchmark::State& state) {
    return state.range(0) == 0 ? stock::InvoiceSide::Purchase : stock::InvoiceSide::Sales;
}

void BM_HeadersListOpened(benchmark::State& state) {
    application();
    invoiceMonth();  // made before the timing
    const stock::InvoiceSide side = sideOf(state);
    for (auto _ : state) {
        auto invoices = openInvoices(side, state);
        if (!invoices) return;
        invoices->headers().goBottom();
        paint(invoices->headers(), stock::forms::invoiceListTitle(),
              stock::forms::invoiceHeaderColumns(side));
        // Closing is left out of the time but has to happen in every pass, so that the next one
        // opens the tables afresh.
        state.PauseTiming();
        must(invoices->close());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HeadersListOpened)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The tables are opened once, before the loop, so only choosing an invoice and painting its lines
// is timed.
void BM_OneInvoicesLines(benchmark::State& state) {
    application();
    invoiceMonth();
    const stock::InvoiceSide side = sideOf(state);
    auto invoices = openInvoices(side, state);
    if (!invoices) return;
    // Counts the passes to pick the invoices: 00001, 07920, 15839, then 03758 after wrapping at
    // 20,000. 7919 shares no factor with 20,000, so no invoice would return before all had been
    // used. With ten passes the product stays far below the int limit.
    int invoice = 0;
    for (auto _ : state) {
        // A different invoice each time, spread over the month.
        const std::string sophieu = number(1 + (invoice++ * 7919) % kInvoices, 5);
        invoices->showLinesOf(sophieu);
        paint(invoices->lines(), stock::forms::invoiceLinesTitle(sophieu),
              stock::forms::invoiceLineColumns());
        state.PauseTiming();
        invoices->showLinesOf("");
        state.ResumeTiming();
    }
    must(invoices->close());
}
BENCHMARK(BM_OneInvoicesLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
