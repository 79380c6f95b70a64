// The department pay sheet bangluong_bp over a month of 5,000 employees in ten departments and
// 6,000 pay lines (every fifth employee with a second line, every fiftieth without a line), as
// the whole program runs it: the month read, the rows ordered and written into nd1_luong, the
// layout bangluong_nv composed into pages (not painted) and the export copy made. Target: under
// 1 s. Making the month is not timed.
#include <benchmark/benchmark.h>

#include "common/pay_month.h"
#include "common/stock_month.h"
#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "ledger/row_write.h"
#include "payroll/pay_sheet_programs.h"
#include "platform/report/composer.h"
#include "platform/table/table.h"
#include "support/scripted_dialog_service.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;
using text::Decimal;

constexpr int kEmployees = 5'000;
constexpr int kDepartments = 10;

using bench::employeeCode;

std::string department(int i) {
    const std::string digits = std::to_string(i % kDepartments + 1);
    return std::string(2 - digits.size(), '0') + digits;
}

void fillMonth(const std::filesystem::path& dataFolder) {
    std::vector<table::RowValues> employees, lines;
    for (int i = 0; i < kEmployees; ++i) {
        ledger::RowWrite e;
        e.text("manv", employeeCode(i)).text("honv", "Nguyen Van").text("tennv", "Binh");
        e.text("mabophan", department(i)).text("machucvu", i % 3 == 0 ? "GD" : "NV");
        e.text("cmnd", "0123456789").text("mst", "8000000001").text("httt", "CK");
        employees.push_back(e.values());
        if (i % 50 == 49) continue;
        ledger::RowWrite line = bench::plainPayLine(employeeCode(i), Decimal(4'750'000));
        lines.push_back(line.values());
        if (i % 5 == 0) lines.push_back(line.number("conlanh", Decimal(1)).values());
    }
    bench::writePayMonth(dataFolder, employees, lines);
    auto catalog =
        table::openOrCreate(dataFolder, data::departmentLayout(), table::OpenMode::ReadWrite);
    if (!catalog) std::abort();
    for (int i = 0; i < kDepartments; ++i)
        if (!(*catalog)->appendRow(ledger::RowWrite().text("mabophan", department(i)).values()))
            std::abort();
    if (!(*catalog)->close()) std::abort();
}

// Composes the layout into pages, as the preview does before it paints them.
class ComposedReports : public report::ReportService {
  public:
    Status show(const std::filesystem::path& folder, std::string_view name,
                report::RowSource& rows, const report::ShowOptions& options) override {
        auto composed = report::composeNamed(folder, name, rows, options.parameters);
        if (!composed) return composed.status();
        pages = composed->pages.size();
        return Status::ok();
    }
    size_t pages = 0;
};

void BM_DepartmentPaySheet(benchmark::State& state) {
    size_t pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const testing::TempDir temp;
        const auto dataFolder = bench::makeStockMonth(temp, false);
        fillMonth(dataFolder);
        bench::StockProgramHost program(dataFolder, kAnswerYes);
        program.session.drepo_luong = testing::sourceDir() / "resources/reports/DREPORT_luong";
        ComposedReports reports;
        shell::ProgramHost host(program.context, reports, program.dialogs);
        program.dialogs.then(testing::accept());  // every department
        state.ResumeTiming();
        if (!payroll::bangluong_bp(host)) std::abort();
        pages = reports.pages;
    }
    state.counters["employees"] = kEmployees;
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_DepartmentPaySheet)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
