#include "platform/report/pdf_export.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/report/composer.h"
#include "platform/report/layout_file.h"
#include "platform/text/codec.h"
#include "report_fixture.h"
#include "support/temp_dir.h"

namespace quvel::report {
namespace {

bool havePdfToText() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Result<ComposedReport> sampleReport(int accounts, int linesEach) {
    MemoryRowSource rows = testing::sampleLedgerRows(accounts, linesEach);
    ReportParameters parameters;
    parameters.set("tencty", *text::encode(text::Code::Vni, "Công ty Hoà Bình"));
    parameters.set("kybc", "Thang 03 nam 2007");
    return composeNamed(testing::sampleFolder(), "SAMPLE_LEDGER", rows, parameters);
}

TEST(ReportPdfExport, VietnameseTextOfThePagesCanBeExtractedAgain) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Result<ComposedReport> report = sampleReport(3, 30);
    ASSERT_TRUE(report.isOk()) << report.message();
    ASSERT_GE(report->pages.size(), 2u);

    quvel::testing::TempDir folder;
    const auto pdf = folder / "socai.pdf";
    ASSERT_TRUE(writePdf(*report, pdf).isOk());
    EXPECT_FALSE(std::filesystem::exists(folder / "socai.pdf.part"));
    EXPECT_EQ(readAll(pdf).rfind("%PDF", 0), 0u);

    const auto text = folder / "socai.txt";
    const std::string command =
        "pdftotext -enc UTF-8 '" + pdf.string() + "' '" + text.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string extracted = readAll(text);
    for (const char* word :
         {"SỔ CHI TIẾT TÀI KHOẢN", "Công ty Hoà Bình", "Tiền mặt", "Phải thu của khách hàng",
          "Thu tiền bán hàng", "Diễn giải", "Trang 1", "Trang 2", "10/03/2007"})
        EXPECT_NE(extracted.find(word), std::string::npos) << word << "\n" << extracted;
    // One sheet per composed page.
    size_t sheets = 0;
    for (char c : extracted) sheets += c == '\f';
    EXPECT_EQ(sheets, report->pages.size());
}

TEST(ReportPdfExport, UnwritableFileIsAnErrorNamingIt) {
    Result<ComposedReport> report = sampleReport(1, 1);
    ASSERT_TRUE(report.isOk()) << report.message();
    quvel::testing::TempDir folder;
    const auto pdf = folder / "missing" / "out.pdf";
    Status written = writePdf(*report, pdf);
    ASSERT_FALSE(written.isOk());
    EXPECT_NE(written.message().find(pdf.string()), std::string::npos) << written.message();
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

std::string pdfText(const std::filesystem::path& pdf) {
    const auto text = std::filesystem::path(pdf.string() + ".txt");
    const std::string command =
        "pdftotext -enc UTF-8 '" + pdf.string() + "' '" + text.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readAll(text);
}

ReportParameters sampleParameters() {
    ReportParameters parameters;
    parameters.set("tencty", *text::encode(text::Code::Vni, "Công ty Hoà Bình"));
    parameters.set("kybc", "Thang 03 nam 2007");
    return parameters;
}

TEST(ReportPdfExport, PagesPaintedAsTheyAreComposedGiveTheTextOfThePagesComposedFirst) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Result<Layout> layout = loadLayout(testing::sampleFolder(), "SAMPLE_LEDGER");
    ASSERT_TRUE(layout.isOk()) << layout.message();
    quvel::testing::TempDir folder;
    for (const auto& [accounts, linesEach] : {std::pair{0, 0}, {1, 1}, {3, 60}}) {
        SCOPED_TRACE(std::to_string(accounts) + " x " + std::to_string(linesEach));
        MemoryRowSource rows = testing::sampleLedgerRows(accounts, linesEach);
        Result<ComposedReport> whole = compose(*layout, rows, sampleParameters());
        ASSERT_TRUE(whole.isOk()) << whole.message();
        const auto composedFirst = folder / "whole.pdf";
        const auto streamed = folder / "streamed.pdf";
        ASSERT_TRUE(writePdf(*whole, composedFirst).isOk());
        ASSERT_TRUE(writePdf(*layout, rows, sampleParameters(), streamed).isOk());
        EXPECT_FALSE(std::filesystem::exists(folder / "streamed.pdf.part"));
        const std::string expected = pdfText(composedFirst);
        EXPECT_EQ(pdfText(streamed), expected);
        EXPECT_EQ(static_cast<size_t>(std::count(expected.begin(), expected.end(), '\f')),
                  whole->pages.size());
    }
}

TEST(ReportPdfExport, EarlierPagesAreInTheFileWhileLaterRowsAreStillRead) {
    Result<Layout> layout = loadLayout(testing::sampleFolder(), "SAMPLE_LEDGER");
    ASSERT_TRUE(layout.isOk()) << layout.message();
    MemoryRowSource rows = testing::sampleLedgerRows(3, 400);
    quvel::testing::TempDir folder;
    const auto pdf = folder / "socai.pdf";
    std::uintmax_t sizeAtLastRow = 0;
    testing::WatchedRows watched(rows, [&](long row) {
        if (row == static_cast<long>(rows.rowCount()))
            sizeAtLastRow = testing::sizeOrZero(folder / "socai.pdf.part");
    });
    ASSERT_TRUE(writePdf(*layout, watched, sampleParameters(), pdf).isOk());
    EXPECT_GT(sizeAtLastRow, 0u);
    EXPECT_LT(sizeAtLastRow, std::filesystem::file_size(pdf));
}

TEST(ReportPdfExport, AReportThatStopsHalfwayLeavesNoFileAndSaysWhatComposingSays) {
    Result<Layout> layout = loadLayout(testing::sampleFolder(), "SAMPLE_LEDGER");
    ASSERT_TRUE(layout.isOk()) << layout.message();
    MemoryRowSource rows = testing::sampleLedgerRows(3, 400);
    MemoryRowSource broken = testing::sampleLedgerRows(0, 0);
    const std::vector<std::string> names = rows.fieldNames();
    rows.rewind();
    for (long row = 1; rows.next(); ++row) {
        std::vector<std::string> values;
        for (size_t f = 0; f < names.size(); ++f)
            values.emplace_back(row == 1000 && names[f] == "stno" ? "12a" : rows.raw(static_cast<int>(f)));
        broken.addRow(values);
    }
    Result<ComposedReport> whole = compose(*layout, broken, sampleParameters());
    ASSERT_FALSE(whole.isOk());
    ASSERT_NE(whole.message().find("of row 1000"), std::string::npos) << whole.message();
    quvel::testing::TempDir folder;
    const auto pdf = folder / "socai.pdf";
    Status written = writePdf(*layout, broken, sampleParameters(), pdf);
    ASSERT_FALSE(written.isOk());
    EXPECT_EQ(written.message(), whole.message());
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_FALSE(std::filesystem::exists(folder / "socai.pdf.part"));
}

}  // namespace
}  // namespace quvel::report
