// Composing and writing the PDF of a customer list of 10,000 rows.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/report/composer.h"
#include "platform/report/layout_reader.h"
#include "platform/report/memory_row_source.h"
#include "platform/report/pdf_export.h"
#include "platform/text/codec.h"
#include "support/temp_dir.h"

namespace quvel::report {
namespace {

constexpr int kRows = 10000;

// The field names must match the columns named in customerRows. Heading and detail items share
// their x positions, so a column moved in one band has to be moved in the other; the last column
// ends at 160 + 28 = 188, the width of the box and of the rule under each row.
const char* const kCustomerList = R"({
  "page": {"margins": {"left": 12, "top": 12, "right": 10, "bottom": 12}},
  "font": {"family": "serif", "size": 9},
  "title": {"height": 16, "items": [
    {"type": "text", "text": "DANH MỤC KHÁCH HÀNG", "align": "center", "font": {"size": 14, "bold": true}}]},
  "pageHeader": {"height": 8, "items": [
    {"type": "box", "x": 0, "y": 0, "width": 188, "height": 8},
    {"type": "text", "text": "STT", "x": 1, "width": 10},
    {"type": "text", "text": "Mã khách", "x": 12, "width": 25},
    {"type": "text", "text": "Tên khách hàng", "x": 38, "width": 70},
    {"type": "text", "text": "Địa chỉ", "x": 109, "width": 50},
    {"type": "text", "text": "Mã số thuế", "x": 160, "width": 28}]},
  "detail": {"height": 5, "items": [
    {"type": "field", "field": "stt", "format": "number", "x": 1, "width": 9},
    {"type": "field", "field": "makh", "code": "ASCII", "x": 12, "width": 25},
    {"type": "field", "field": "tenkh", "x": 38, "width": 70},
    {"type": "field", "field": "diachi", "x": 109, "width": 50},
    {"type": "field", "field": "mst", "code": "ASCII", "x": 160, "width": 28},
    {"type": "line", "x": 0, "y": 5, "x2": 188, "y2": 5, "lineWidth": 0.1}]},
  "summary": {"height": 8, "items": [
    {"type": "text", "text": "Cộng số khách hàng", "x": 38, "width": 70},
    {"type": "recordNumber", "x": 109, "width": 20}]},
  "pageFooter": {"height": 6, "items": [{"type": "pageNumber", "prefix": "Trang ", "align": "center"}]}
})";

// The values in addRow follow the order of the column names given to the constructor. Name and
// address are encoded as VNI once, before the loop, while makh and mst stay plain ASCII, as their
// "code" in the layout says.
MemoryRowSource customerRows() {
    MemoryRowSource rows({"stt", "makh", "tenkh", "diachi", "mst"});
    const std::string name =
        *text::encode(text::Code::Vni, "Công ty trách nhiệm hữu hạn Hoà Bình ");
    const std::string address = *text::encode(text::Code::Vni, "Số 12 đường Lê Lợi, Huế");
    for (int i = 1; i <= kRows; ++i) {
        // Adding 100000 keeps the number at six digits, from KH100001 to KH110000, so every code
        // has the same length.
        const std::string code = "KH" + std::to_string(100000 + i);
        // The trailing blanks fill the code to 15 characters and the tax number below to 13.
        rows.addRow({std::to_string(i), code + "       ", name + std::to_string(i), address,
                     "0301234567   "});
    }
    return rows;
}

// Qt allows one application object per process, so an existing one is kept and repeated calls do
// nothing.
void ensureApplication() {
    if (QCoreApplication::instance()) return;
    // The platform must be chosen before the application is constructed, which is when Qt reads
    // it. Offscreen lets the run work without a display; a value already set in the environment
    // wins.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt holds on to argc by reference and to argv, so both must live as long as the application;
    // locals of this call would dangle.
    static int argc = 1;
    static char name[] = "report_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may be gone by the time the program's statics are.
    new QGuiApplication(argc, argv);
}

// Layout and rows are made before the loop, so only compose is timed. The same row source serves
// every iteration, so the page count holds only if each compose starts again at the first row.
void BM_ComposeList(benchmark::State& state) {
    const Layout layout = *parseLayout(kCustomerList, "DMKH.json");
    MemoryRowSource rows = customerRows();
    size_t pages = 0;
    for (auto _ : state) {
        Result<ComposedReport> report = compose(layout, rows);
        pages = report->pages.size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ComposeList)->Unit(benchmark::kMillisecond);

// The report is composed once before the loop, leaving only the writing of the PDF in the measured
// time. Each iteration writes to the same path.
void BM_WriteListPdf(benchmark::State& state) {
    ensureApplication();
    const Layout layout = *parseLayout(kCustomerList, "DMKH.json");
    MemoryRowSource rows = customerRows();
    const ComposedReport report = *compose(layout, rows);
    testing::TempDir folder;
    for (auto _ : state) {
        Status written = writePdf(report, folder / "dmkh.pdf");
        if (!written) state.SkipWithError(written.message().c_str());
    }
    state.counters["pages"] = static_cast<double>(report.pages.size());
    // The size is that of the last file written, and it has to be read here, before folder goes
    // out of scope.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder / "dmkh.pdf"));
}
BENCHMARK(BM_WriteListPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quvel::report
