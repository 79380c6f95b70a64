// The issue notes made from a month of 20,000 sales invoices with 100,000 lines (five each, three
// consecutive invoices to one customer, so 6,667 notes), over a month that holds 66,667 issue
// lines already, the replacing answered "Dong y" (target: under 3 s). Making the month is not
// timed.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "common/stock_month.h"
#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/table/row_appender.h"
#include "platform/table/table.h"
#include "shell/reports/range_settings.h"
#include "stock/invoice_note_programs.h"

namespace {

using namespace quvel;

constexpr int kInvoices = 20'000;
constexpr int kLinesPerInvoice = 5;

void must(const Status& status) {
    if (!status) std::abort();
}

// The number must fit the width, since the unsigned subtraction would wrap; 20,000 invoices just
// fill the five places of sophieu.
std::string digits(int number, size_t width) {
    const std::string text = std::to_string(number);
    return std::string(width - text.size(), '0') + text;
}

// Fills the sales headers and lines that the program under test reads, and writes one setting
// beforehand. Everything is closed on return, before the program opens the month.
void writeSalesInvoices(const std::filesystem::path& dataFolder) {
    must(shell::writeSettings(dataFolder, {{"sdmayin_hd", std::string("C")}}));
    const auto file = [&](const char* family) {
        return data::periodFile(dataFolder, family, bench::kStockMonth);
    };
    auto headers = table::Table::open(file("HHXK"), &data::goodsSalesInvoiceLayout(),
                                      table::OpenMode::ReadWrite);
    auto lines = table::Table::open(file("XKCT"), &data::goodsSalesLineLayout(),
                                    table::OpenMode::ReadWrite);
    if (!headers || !lines) std::abort();
    // The field names are given once; each add() below must list its values in this same order.
    table::RowAppender headerRows(**headers, {"sophieu", "ngay", "sohd", "makh", "tenkh", "lydo",
                                              "tkno", "tkco"});
    table::RowAppender lineRows(**lines, {"sophieu", "manhom", "masp", "tensp", "dvt", "soluong",
                                          "dongia", "thanhtien", "ck"});
    for (int invoice = 1; invoice <= kInvoices; ++invoice) {
        const std::string sophieu = digits(invoice, 5);
        // Invoices 1 to 3 go to customer 0, 4 to 6 to customer 1, and 2101 starts again at
        // customer 0. Neighbouring groups never share a customer, so 20,000 invoices form 6,666
        // full groups and a last one of two.
        const int customer = (invoice - 1) / 3 % 700;
        // The day moves on with each invoice, so the three invoices of a group have three
        // different dates.
        must(headerRows.add({sophieu, "202403" + digits(1 + invoice % 28, 2), digits(invoice, 7),
                             "KH" + std::to_string(customer),
                             "Khach hang so " + std::to_string(customer), "Xuat ban theo", "131",
                             "5111"}));
        for (int line = 0; line < kLinesPerInvoice; ++line) {
            // Steps of 13 keep an invoice's five items apart: invoice 1 takes items 7, 20, 33, 46
            // and 59.
            const int item = (invoice * 7 + line * 13) % bench::kStockItems;
            must(lineRows.add({sophieu, "01", bench::stockItemCode(item), "Hang hoa so " +
                               std::to_string(item), "cai", std::to_string(1 + line), "15000",
                               std::to_string(15000 * (1 + line)), line == 0 ? "10" : "0"}));
        }
    }
    // The appenders refer to the tables, so they are finished before the tables are closed.
    must(headerRows.finish());
    must(lineRows.finish());
    must((*headers)->close());
    must((*lines)->close());
}

// The run replaces the notes of the month, so each pass builds a new month with the timer stopped.
void BM_IssueNotesFromInvoices(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const testing::TempDir temp;
        const auto dataFolder = bench::makeStockMonth(temp, true);
        writeSalesInvoices(dataFolder);
        bench::StockProgramHost program(dataFolder, kAnswerYes);
        // The dialog's answer is set up before the call, because the program asks for it while it
        // runs.
        program.dialogs.then(testing::accept());
        state.ResumeTiming();
        if (!stock::taophieuxkTudong(program.host)) std::abort();
        state.PauseTiming();
        auto notes = table::Table::open(
            data::periodFile(dataFolder, "NLXK", bench::kStockMonth));
        // Exactly 100,000 lines must remain, one for each invoice line. Had the 66,667 earlier
        // lines been kept, there would be 166,667, so this also proves the replacing.
        if (!notes || (*notes)->count() != size_t(kInvoices * kLinesPerInvoice)) std::abort();
        state.ResumeTiming();
    }
    state.counters["invoices"] = kInvoices;
    state.counters["lines"] = kInvoices * kLinesPerInvoice;
}
// Three fixed passes keep the untimed rebuilding of the month within bounds.
BENCHMARK(BM_IssueNotesFromInvoices)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
