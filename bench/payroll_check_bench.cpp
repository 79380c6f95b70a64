// The payroll check's sixteen passes over a month of 5,000 employees and 6,000 pay lines (every
// fifth employee with a second line; every tenth line's net pay off by one, every twentieth
// employee without a tax code, so that passes 12 and 16 list findings), answered "Khong" to the
// question that does not come, as the whole program runs it: the month read, each pass's
// findings written into KQKT_luong, the reports not shown. Target: under 0.5 s. The passes as
// values alone are timed apart. Making the month is not timed.
#include <benchmark/benchmark.h>

#include <tuple>

#include "common/pay_month.h"
#include "common/stock_month.h"

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "ledger/row_write.h"
#include "payroll/payroll_check.h"
#include "payroll/payroll_check_program.h"
#include "payroll/insurance_rates.h"
#include "payroll/payroll_month.h"
#include "platform/table/table.h"

namespace {

using namespace quvel;
using text::Decimal;

constexpr int kEmployees = 5'000;
constexpr int kLines = 6'000;

using bench::employeeCode;

void fillMonth(const std::filesystem::path& dataFolder) {
    std::vector<table::RowValues> employees, lines;
    for (int i = 0; i < kEmployees; ++i) {
        ledger::RowWrite e;
        e.text("manv", employeeCode(i)).text("honv", "Nguyen Van").text("tennv", "Binh");
        e.number("lcb", Decimal(5'000'000)).text("phainopbh", "K").text("httt", "TM");
        e.text("machucvu", "NV").text("mabophan", "01");
        e.text("cmnd", "0123456789").text("mst", i % 20 == 0 ? "" : "8000000001");
        employees.push_back(e.values());
    }
    // Uninsured, 26 days worked of 26, grade A, no tax: 5,000,000 gross; taxable 5,000,000
    // owes 250,000, net 4,750,000.
    for (int n = 0; n < kLines; ++n) {
        const int i = n < kEmployees ? n : (n - kEmployees) * 5;
        lines.push_back(
            bench::plainPayLine(employeeCode(i), Decimal(n % 10 == 0 ? 4'750'001 : 4'750'000))
                .values());
    }
    bench::writePayMonth(dataFolder, employees, lines);
    for (const auto& [layout, field, value] :
         {std::tuple{&data::positionLayout(), "machucvu", "NV"},
          std::tuple{&data::departmentLayout(), "mabophan", "01"}}) {
        auto catalog = table::openOrCreate(dataFolder, *layout, table::OpenMode::ReadWrite);
        if (!catalog || !(*catalog)->appendRow(ledger::RowWrite().text(field, value).values()) ||
            !(*catalog)->close())
            std::abort();
    }
}

void BM_PayrollCheck(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const testing::TempDir temp;
        const auto dataFolder = bench::makeStockMonth(temp, false);
        fillMonth(dataFolder);
        bench::StockProgramHost program(dataFolder, kAnswerNo);
        state.ResumeTiming();
        if (!payroll::kiemtraLuong(program.host)) std::abort();
    }
    state.counters["employees"] = kEmployees;
    state.counters["lines"] = kLines;
}
BENCHMARK(BM_PayrollCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PayrollCheckPassesAsValues(benchmark::State& state) {
    const testing::TempDir temp;
    const auto dataFolder = bench::makeStockMonth(temp, false);
    fillMonth(dataFolder);
    auto month = payroll::readPayrollMonth(payroll::payrollFiles(dataFolder, bench::kStockMonth));
    auto rates = payroll::readInsuranceRates(dataFolder);
    auto codes = payroll::readCatalogCodes(dataFolder);
    if (!month || !rates || !codes) std::abort();
    size_t findings = 0;
    for (auto _ : state)
        for (int pass = 1; pass <= payroll::kPayrollPasses; ++pass)
            findings += payroll::checkPass(pass, *month, *rates, *codes).size();
    benchmark::DoNotOptimize(findings);
}
BENCHMARK(BM_PayrollCheckPassesAsValues)->Unit(benchmark::kMillisecond);

}  // namespace
