#include "platform/report/pdf_export.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/report/composer.h"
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

}  // namespace
}  // namespace quvel::report
