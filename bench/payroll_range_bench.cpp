// The payroll consolidation over a range of twelve months (target: under 2 s): every month's NV
// of 5,000 employees, moving on by 50 a month (the oldest leave, new ones join), one pay line per
// employee and a second one for every fifth; NVTH and LUONG_TH built and written. The summary
// pay sheet's whole run over the same months (its dialog answered, the report not shown) is
// timed apart. Making the month tables is not timed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/stock_month.h"
#include "data/payroll_tables.h"
#include "ledger/row_write.h"
#include "payroll/pay_range.h"
#include "payroll/pay_range_programs.h"
#include "platform/table/table.h"
#include "support/scripted_dialog_service.h"

namespace {

using namespace quvel;
using text::Decimal;

constexpr int kEmployees = 5'000;
constexpr int kMonths = 12;
constexpr int kTurnover = 50;

// Gives codes such as NV000042. The number must have at most six digits, since the padding is an
// unsigned subtraction with no lower bound; the highest number used here is 5549.
std::string code(int i) {
    const std::string digits = std::to_string(i);
    return "NV" + std::string(6 - digits.size(), '0') + digits;
}

// Twelve consecutive months counted from kStockMonth, oldest first. fillMonths and range both take
// their months from here, so the tables made and the range asked for cannot drift apart.
std::vector<data::Period> rangeMonths() {
    std::vector<data::Period> months{bench::kStockMonth};
    while (months.size() < kMonths) months.push_back(data::nextPeriod(months.back()));
    return months;
}

void writeTable(const std::filesystem::path& file, const table::RecordLayout& layout,
                const std::vector<table::RowValues>& rows) {
    // Removing the file first makes the table hold exactly the given rows, whether or not the
    // month already had one; a file that is not there is no error.
    std::filesystem::remove(file);
    auto made = table::Table::create(file, layout);
    if (!made || !(*made)->appendRows(rows) || !(*made)->close()) std::abort();
}

void fillMonths(const std::filesystem::path& dataFolder) {
    const std::vector<data::Period> months = rangeMonths();
    for (size_t m = 0; m < months.size(); ++m) {
        std::vector<table::RowValues> employees, lines;
        // The window of employees slides by 50 a month: month 0 has numbers 0 to 4999, month 1 has
        // 50 to 5049 and month 11 has 550 to 5549. Over the range that makes 5,550 different
        // employees, of whom 4,450 are present in every month.
        const int first = int(m) * kTurnover;
        for (int i = first; i < first + kEmployees; ++i) {
            ledger::RowWrite e;
            e.text("manv", code(i)).text("honv", "Nguyen Van").text("tennv", "Binh");
            e.number("lcb", Decimal(5'000'000)).text("mabophan", "01").text("machucvu", "NV");
            // An employee's value grows by one with each month, as i % 60 stays the same: number
            // 61 has 1 in the first month and 2 in the second.
            e.number("sothanglv", Decimal(long(m) + i % 60));
            employees.push_back(e.values());
            // Numbers divisible by five get two identical lines, which makes 6,000 lines a month.
            // In each line the net agrees with the gross: 5,000,000 less 400,000 is 4,600,000.
            for (int n = 0; n < (i % 5 == 0 ? 2 : 1); ++n) {
                ledger::RowWrite l;
                l.text("manv", code(i)).number("lcb", Decimal(5'000'000));
                l.number("ngaychuan", Decimal(26)).number("ngaycong", Decimal(26));
                l.number("luongnc", Decimal(5'000'000)).number("tongcong", Decimal(5'000'000));
                l.number("trubhxh", Decimal(400'000)).number("conlanh", Decimal(4'600'000));
                lines.push_back(l.values());
            }
        }
        writeTable(data::periodFile(dataFolder, "NV", months[m]), data::employeeLayout(),
                   employees);
        writeTable(data::periodFile(dataFolder, "LG", months[m]), data::payLineLayout(), lines);
    }
}

payroll::PayRange range() {
    const std::vector<data::Period> months = rangeMonths();
    return {months.front(), months.back()};
}

// The months are written once before the loop, and each run consolidates the same range again in
// the same folder, so later runs meet the work tables left by the one before.
void BM_PayRangeConsolidation(benchmark::State& state) {
    const testing::TempDir temp;
    const auto dataFolder = bench::makeStockMonth(temp, false);
    fillMonths(dataFolder);
    bench::StockProgramHost program(dataFolder, 0);
    size_t rows = 0;
    for (auto _ : state) {
        auto pay = payroll::consolidatePay(program.context, range());
        if (!pay) std::abort();
        // Assigned and not added up, so the month_rows counter shows the rows of one consolidation
        // whatever the number of runs.
        rows = pay->sums.size();
    }
    state.counters["employees"] = kEmployees;
    state.counters["months"] = kMonths;
    state.counters["month_rows"] = double(rows);
}
BENCHMARK(BM_PayRangeConsolidation)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SummaryPaySheet(benchmark::State& state) {
    const testing::TempDir temp;
    const auto dataFolder = bench::makeStockMonth(temp, false);
    fillMonths(dataFolder);
    bench::StockProgramHost program(dataFolder, 0);
    const payroll::PayRange whole = range();
    for (auto _ : state) {
        // Each run is given its own dialog answer, the first and last month of the range as text.
        // Queueing it falls inside the timing, but it is tiny beside the run itself.
        program.dialogs.then(testing::accept({{"th1", data::monthText(whole.first)},
                                              {"nm1", data::yearText(whole.first)},
                                              {"th2", data::monthText(whole.last)},
                                              {"nm2", data::yearText(whole.last)}}));
        if (!payroll::tonghopLuong(program.host)) std::abort();
    }
    state.counters["employees"] = kEmployees;
    state.counters["months"] = kMonths;
}
BENCHMARK(BM_SummaryPaySheet)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
