/*
 * Runs PdfReportService on a small sample report, with its rows held in memory, and checks the PDF
 * files it leaves in a temporary folder. The rows pass through a wrapper that calls back as each
 * one is read, so a test can look at the disk or log a step while the report is still being
 * composed. The fixture supplies the Qt application and the show options that both tests start
 * from.
 */
#include "quvel-dataset/pdf_report_service.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/report/report_fixture.h"
#include "support/temp_dir.h"

namespace quvel::dataset {
namespace {

namespace fs = std::filesystem;

class PdfReportServiceTest : public ::testing::Test {
  protected:
    // Qt allows one application object per process, so one that already exists is used as it is.
    // Otherwise the fixture owns the new one and destroys it with the test.
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        // The platform is read when QGuiApplication is constructed, so it has to be set first.
        // Offscreen needs no display; a platform chosen in the environment is kept.
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }

    static report::ShowOptions options(report::ShowMode mode) {
        report::ShowOptions shown;
        shown.mode = mode;
        shown.parameters.set("tencty", "Cong ty");
        shown.parameters.set("kybc", "03/2007");
        return shown;
    }

    testing::TempDir m_folder;

  private:
    // QGuiApplication keeps referring to argc and argv, so both must outlive it. Members are
    // destroyed in reverse order, so m_application has to stay declared after them.
    int m_argc = 1;
    char m_name[16] = "pdf_service";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

// A long report is painted as it is composed: by the time its last row is read, its earlier
// pages are already in the file being written.
TEST_F(PdfReportServiceTest, EarlierPagesAreInTheFileWhileLaterRowsAreStillRead) {
    struct Case {
        report::ShowMode mode;
        const char* partial;  // the file being written
    };
    // The preview mode names its file after the report, the Pdf mode after pdfFile.
    for (const Case& c : {Case{report::ShowMode::PreviewThenPrint, "SAMPLE_LEDGER.pdf.part"},
                          Case{report::ShowMode::Pdf, "asked.pdf.part"}}) {
        SCOPED_TRACE(c.partial);
        const fs::path out = m_folder / ("out" + std::to_string(static_cast<int>(c.mode)));
        PdfReportService service(out, {});
        report::MemoryRowSource rows = report::testing::sampleLedgerRows(3, 400);
        std::uintmax_t sizeAtLastRow = 0;
        // Rows are counted from 1, so the last one equals rowCount(). If it were never read, the
        // size would stay 0 and the check below would fail.
        report::testing::WatchedRows watched(rows, [&](long row) {
            if (row == static_cast<long>(rows.rowCount()))
                sizeAtLastRow = report::testing::sizeOrZero(out / c.partial);
        });
        report::ShowOptions shown = options(c.mode);
        shown.pdfFile = out / "asked.pdf";
        fs::create_directories(out);
        ASSERT_TRUE(
            service.show(report::testing::sampleFolder(), "SAMPLE_LEDGER", watched, shown).isOk());
        ASSERT_EQ(service.written().size(), 1u);
        // Above zero means pages had reached the disk by then; below the final size means the file
        // was still growing.
        EXPECT_GT(sizeAtLastRow, 0u);
        EXPECT_LT(sizeAtLastRow, fs::file_size(service.written()[0]));
        EXPECT_FALSE(fs::exists(out / c.partial));
    }
}

// Two copies compose the rows twice, the between-copies step running in between; a report that
// fails takes no copy number.
TEST_F(PdfReportServiceTest, CopiesAreNumberedOnlyWhenWritten) {
    PdfReportService service(m_folder / "PDF", {});
    report::MemoryRowSource rows = report::testing::sampleLedgerRows(2, 30);
    std::vector<std::string> steps;
    // Row 1 comes once in each pass over the rows, so one "rows" entry stands for one composition.
    report::testing::WatchedRows watched(rows, [&](long row) {
        if (row == 1) steps.push_back("rows");
    });
    report::ShowOptions twice = options(report::ShowMode::PreviewTwice);
    twice.betweenCopies = [&] { steps.push_back("between"); };
    ASSERT_TRUE(
        service.show(report::testing::sampleFolder(), "sample_ledger", watched, twice).isOk());
    EXPECT_EQ(steps, (std::vector<std::string>{"rows", "between", "rows"}));

    report::MemoryRowSource wrong = report::testing::rowsOf({"makh"}, {{"KH01"}});
    EXPECT_FALSE(service
                     .show(report::testing::sampleFolder(), "sample_ledger", wrong,
                           options(report::ShowMode::PreviewOnly))
                     .isOk());
    ASSERT_TRUE(service
                    .show(report::testing::sampleFolder(), "sample_ledger", rows,
                          options(report::ShowMode::PreviewOnly))
                    .isOk());
    std::vector<std::string> names;
    for (const fs::path& file : service.written()) names.push_back(file.filename().string());
    // The two copies take the plain name and _2. Had the failed report used up a number, the last
    // file would be _4.
    EXPECT_EQ(names, (std::vector<std::string>{"sample_ledger.pdf", "sample_ledger_2.pdf",
                                               "sample_ledger_3.pdf"}));
    for (const fs::path& file : service.written()) EXPECT_TRUE(fs::exists(file)) << file;
}

}  // namespace
}  // namespace quvel::dataset
