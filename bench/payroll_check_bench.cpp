// The payroll check's sixteen passes over a month of 5,000 employees and 6,000 pay lines (every
// fifth employee with a second line; every tenth line's net pay off by one, every twentieth
// employee without a tax code, so that passes 12 and 16 list findings), answered "Khong" to the
// question that does not come, as the whole program runs it: the month read, each pass's
// findings written into KQKT_luong, the reports not shown. Target: under 0.5 s. The passes as
// values alone are timed apart. Making the month is not timed.
#include <benchmark/benchmark.h>

#include "common/stock_month.h"
#include <tuple>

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

std::string code(int i) {
    const std::string digits = std::to_string(i);
    return "NV" + std::string(6 - digits.size(), '0') + digits;
}

void fillMonth(const std::filesystem::path& dataFolder) {
    auto nv = table::Table::open(data::periodFile(dataFolder, "NV", bench::kStockMonth),
                                 &data::employeeLayout(), table::OpenMode::ReadWrite);
    auto lg = table::Table::open(data::periodFile(dataFolder, "LG", bench::kStockMonth),
                                 &data::payLineLayout(), table::OpenMode::ReadWrite);
    if (!nv || !lg) std::abort();
    std::vector<table::RowValues> employees, lines;
    for (int i = 0; i < kEmployees; ++i) {
        ledger::RowWrite e;
        e.text("manv", code(i)).text("honv", "Nguyen Van").text("tennv", "Binh");
        e.number("lcb", Decimal(5'000'000)).text("phainopbh", "K").text("httt", "TM");
        e.text("machucvu", "NV").text("mabophan", "01");
        e.text("cmnd", "0123456789").text("mst", i % 20 == 0 ? "" : "8000000001");
        employees.push_back(e.values());
    }
    // Uninsured, 26 days worked of 26, grade A, no tax: 5,000,000 gross; taxable 5,000,000
    // owes 250,000, net 4,750,000.
    for (int n = 0; n < kLines; ++n) {
        const int i = n < kEmployees ? n : (n - kEmployees) * 5;
        ledger::RowWrite l;
        l.text("manv", code(i)).number("lcb", Decimal(5'000'000));
        l.number("ngaychuan", Decimal(26)).number("ngaycong", Decimal(26));
        l.number("luongnc", Decimal(5'000'000)).text("xeploai", "A");
        l.number("tongcong", Decimal(5'000'000)).number("thuetncn", Decimal(250'000));
        l.number("conlanh", Decimal(n % 10 == 0 ? 4'750'001 : 4'750'000));
        lines.push_back(l.values());
    }
    if (!(*nv)->appendRows(employees) || !(*lg)->appendRows(lines)) std::abort();
    if (!(*nv)->close() || !(*lg)->close()) std::abort();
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
