// Opening the cash receipt list on a large month: 20,000 vouchers of the seven kinds with
// 100,000 posting lines and an invoice per receipt. Measured from the call to the first rows the
// three grids paint: the working set opened and cleaned (the blank-row purge packs CT, CTCT and
// HDDR), the grids' models built and their first screen of rows read. Target: under 0.5 s.
//
// And on the same month, a receipt's header edit that moves it to another number: the header,
// its five posting lines and its invoice written together through the row-write record (the
// record written and flushed, the rows written, the three tables flushed, the record deleted),
// without copying a table. Measured (RelWithDebInfo, a shared machine under load, a real disk):
// 40 to 60 ms an edit, about 12 ms of it on the processor, the rest the flushes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/voucher_kind.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/ui/browse_model.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "support/temp_dir.h"
#include "vouchers/forms/list_columns.h"
#include "support/scripted_prompter.h"
#include "vouchers/header_procedures.h"
#include "vouchers/voucher_list.h"

namespace {

// The fixture's writes cannot fail on a fresh data set; one that does ends the benchmark.
void must(const quvel::Status& status) {
    if (!status) std::abort();
}

using namespace quvel;

constexpr int kVouchers = 20'000;
constexpr int kLinesPerVoucher = 5;
constexpr int kShownRows = 25;

std::string number4(int value) {
    std::string digits = std::to_string(value);
    return std::string(4 - digits.size(), '0') + digits;
}

std::string amount(long value) {
    const std::string digits = std::to_string(value);
    return std::string(15 - digits.size(), ' ') + digits;
}

// Rows written as the bytes of the fields named; every other field blank.
table::RowValues rowOf(std::vector<std::pair<std::string, std::string>> fields) {
    table::RowValues row;
    for (auto& [name, value] : fields) {
        row.names.push_back(name);
        row.values.push_back(value);
    }
    return row;
}

struct LargeMonth {
    testing::TempDir temp;
    std::filesystem::path dataFolder;
    data::Period period{3, 2024};

    LargeMonth() {
        dataset::CreateOptions options;
        options.root = temp / "root";
        options.company = "Benchmark";
        options.month = period;
        options.password = "quvel1";
        options.resources = dataset::builtInResources();
        if (Status made = dataset::createDataSet(options); !made) std::abort();
        dataFolder = options.root / std::string(dataset::kDataFolder);

        auto open = [&](std::string_view family) {
            auto opened = table::Table::open(data::periodFile(dataFolder, family, period), nullptr,
                                             table::OpenMode::ReadWrite);
            if (!opened) std::abort();
            return std::move(*opened);
        };
        auto headers = open("CT");
        auto lines = open("CTCT");
        auto invoices = open("HDDR");
        const auto kinds = data::voucherKinds();
        for (int i = 0; i < kVouchers; ++i) {
            const auto& kind = kinds[size_t(i) % kinds.size()];
            const std::string field(kind.numberField);
            const std::string number = number4(i / int(kinds.size()) + 1);
            const std::string day = "202403" + number4(i % 28 + 1).substr(2);
            must(headers->appendRow(rowOf({{field, number},
                                      {"ngay", day},
                                      {"makh", text::padRight("KH" + std::to_string(i % 50), 15)},
                                      {"lydo", text::padRight("Thu tien hang", 105)},
                                      {"sotien", amount(500000)}})));
            for (int line = 0; line < kLinesPerVoucher; ++line)
                must(lines->appendRow(rowOf({{field, number},
                                        {"loaict", std::string(kind.lineCode)},
                                        {"soct", number},
                                        {"ngayct", day},
                                        {"tkno", text::padRight("1111", 8)},
                                        {"tkco", text::padRight("5111", 8)},
                                        {"stno", amount(100000)},
                                        {"stco", amount(100000)},
                                        {"diengiai", text::padRight("Dien giai", 85)}})));
            if (kind.kind == data::VoucherKind::PT)
                must(invoices->appendRow(rowOf({{field, number},
                                           {"sohd", number + "   "},
                                           {"tienhang", amount(454545)},
                                           {"thuevat", amount(45455)}})));
        }
    }
};

void readFirstRows(ui::BrowseModel& model) {
    const int rows = std::min(model.rowCount(), kShownRows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            benchmark::DoNotOptimize(model.data(model.index(row, column)));
}

LargeMonth& largeMonth() {
    static LargeMonth month;
    return month;
}

// The cash receipt list of the large month, or null with the benchmark stopped.
std::unique_ptr<vouchers::VoucherList> openReceipts(benchmark::State& state) {
    const LargeMonth& month = largeMonth();
    auto opened =
        vouchers::VoucherList::open(month.dataFolder, month.period, data::VoucherKind::PT);
    if (!opened) {
        state.SkipWithError(opened.message().c_str());
        return nullptr;
    }
    return std::move(*opened);
}

void BM_OpenCashReceiptList(benchmark::State& state) {
    largeMonth();  // made before the timing
    for (auto _ : state) {
        auto opened = openReceipts(state);
        if (!opened) return;
        vouchers::VoucherList& list = *opened;
        ui::BrowseModel vouchersModel(list.ct(), vouchers::forms::voucherColumns(list));
        ui::BrowseModel linesModel(list.ctct(), vouchers::forms::lineColumns(list));
        ui::BrowseModel invoicesModel(*list.ctcthd(), vouchers::forms::invoiceColumns(list));
        vouchersModel.rememberColours();
        readFirstRows(vouchersModel);
        readFirstRows(linesModel);
        readFirstRows(invoicesModel);
        state.PauseTiming();
        must(list.close());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCashReceiptList)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RenumberReceipt(benchmark::State& state) {
    auto opened = openReceipts(state);
    if (!opened) return;
    vouchers::VoucherList& list = *opened;
    testing::ScriptedPrompter prompter;
    const std::string field(list.kind().numberField);
    std::string from = "0001", to = "9001";
    for (auto _ : state) {
        state.PauseTiming();
        table::Table& ct = list.ct();
        for (ct.goTop(); !ct.eof() && ct.getString(field) != from; ct.skip()) {
        }
        list.followCurrent();
        auto draft = vouchers::prepareHeader(list, vouchers::EditMode::Edit, prompter);
        if (!draft) std::abort();
        draft->number = to;
        state.ResumeTiming();
        if (vouchers::saveHeader(list, *draft, prompter) != vouchers::EditResult::Saved) {
            state.SkipWithError("the edit was refused");
            break;
        }
        std::swap(from, to);
    }
    must(list.close());
}
BENCHMARK(BM_RenumberReceipt)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
