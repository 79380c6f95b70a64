#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/report/composer.h"
#include "platform/report/preview/preview_dialog.h"
#include "platform/report/preview/qt_report_service.h"
#include "report_fixture.h"
#include "support/temp_dir.h"

namespace quvel::report::preview {
namespace {

void pressEscape(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && window->isAncestorOf(focus) ? focus : window, Qt::Key_Escape);
}

// Stands in for the user while the service runs: every modal window that comes up is written down
// ("preview: <title>" or "printer prompt") and left with Esc.
class EscapingUser {
  public:
    explicit EscapingUser(std::vector<std::string>& log) : m_log(log) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* window = QApplication::activeModalWidget();
            if (!window || !window->isVisible()) return;
            if (window->objectName() == QLatin1String("reportPreview"))
                m_log.push_back("preview: " + window->windowTitle().toStdString());
            else if (qobject_cast<QPrintDialog*>(window))
                m_log.push_back("printer prompt");
            else
                m_log.push_back("other window");
            pressEscape(window);
        });
        m_timer.start(20);
    }

  private:
    std::vector<std::string>& m_log;
    QTimer m_timer;
};

class ReportPreview : public ::testing::Test {
  protected:

    MemoryRowSource m_rows = testing::sampleLedgerRows(2, 30);
    ShowOptions options(ShowMode mode) {
        ShowOptions options;
        options.mode = mode;
        options.parameters.set("tencty", "Cong ty");
        options.parameters.set("kybc", "03/2007");
        return options;
    }
};

TEST_F(ReportPreview, PreviewWindowIsTitledAsAskedAndEscClosesIt) {
    Result<ComposedReport> report = composeNamed(testing::sampleFolder(), "sample_ledger", m_rows,
                                                 options(ShowMode::PreviewOnly).parameters);
    ASSERT_TRUE(report.isOk()) << report.message();
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, *report);
    PreviewDialog dialog(*report, printer,
                         QString::fromUtf8(kPreviewTitle.data(), kPreviewTitle.size()));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle().toStdString(), "XEM TRUOC KHI IN,  ESC THOAT");
    auto* pages = dialog.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageCount(), static_cast<int>(report->pages.size()));
    pressEscape(&dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ReportPreview, ModesOfTheServiceShowTheirWindowsInOrder) {
    struct Case {
        ShowMode mode;
        std::vector<std::string> windows;
    };
    const std::string preview = "preview: XEM TRUOC KHI IN,  ESC THOAT";
    const Case cases[] = {
        {ShowMode::PreviewOnly, {preview}},
        {ShowMode::PreviewTwice, {preview, "note", preview}},
        {ShowMode::PreviewThenPrint, {preview, "printer prompt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        std::vector<std::string> log;
        ShowOptions shown = options(c.mode);
        shown.betweenCopies = [&] { log.push_back("note"); };
        EscapingUser user(log);
        QtReportService service;
        Status status = service.show(testing::sampleFolder(), "SAMPLE_LEDGER", m_rows, shown);
        EXPECT_TRUE(status.isOk()) << status.message();
        EXPECT_EQ(log, c.windows);
    }
}

TEST_F(ReportPreview, OwnTitleIsUsed) {
    std::vector<std::string> log;
    ShowOptions shown = options(ShowMode::PreviewOnly);
    shown.title = "In phiếu";
    EscapingUser user(log);
    ASSERT_TRUE(
        QtReportService().show(testing::sampleFolder(), "sample_ledger", m_rows, shown).isOk());
    EXPECT_EQ(log, std::vector<std::string>{"preview: In phiếu"});
}

TEST_F(ReportPreview, FailuresComeBackBeforeAnyWindowOpens) {
    std::vector<std::string> log;
    EscapingUser user(log);
    QtReportService service;
    Status missing =
        service.show(testing::sampleFolder(), "NO_SUCH", m_rows, options(ShowMode::PreviewOnly));
    EXPECT_NE(missing.message().find("Report layout NO_SUCH is not in the folder"),
              std::string::npos)
        << missing.message();
    MemoryRowSource wrongTable = testing::rowsOf({"makh"}, {{"KH01"}});
    Status badTable = service.show(testing::sampleFolder(), "sample_ledger", wrongTable,
                                   options(ShowMode::PreviewTwice));
    EXPECT_NE(badTable.message().find("is not in the work table"), std::string::npos)
        << badTable.message();
    QTest::qWait(60);
    EXPECT_TRUE(log.empty());
}

TEST_F(ReportPreview, PdfModeWritesTheFileWithoutAWindow) {
    quvel::testing::TempDir folder;
    std::vector<std::string> log;
    EscapingUser user(log);
    ShowOptions shown = options(ShowMode::Pdf);
    shown.pdfFile = folder / "dmtk.pdf";
    ASSERT_TRUE(
        QtReportService().show(testing::sampleFolder(), "sample_ledger", m_rows, shown).isOk());
    EXPECT_GT(std::filesystem::file_size(shown.pdfFile), 0u);
    EXPECT_TRUE(log.empty());
}

// A long report asked for as a PDF is painted as it is composed: its earlier pages are in the
// file being written while its last row is read.
TEST_F(ReportPreview, PdfModePaintsEachPageAsItIsComposed) {
    quvel::testing::TempDir folder;
    ShowOptions shown = options(ShowMode::Pdf);
    shown.pdfFile = folder / "socai.pdf";
    MemoryRowSource rows = testing::sampleLedgerRows(3, 400);
    std::uintmax_t sizeAtLastRow = 0;
    testing::WatchedRows watched(rows, [&](long row) {
        if (row == static_cast<long>(rows.rowCount()))
            sizeAtLastRow = testing::sizeOrZero(folder / "socai.pdf.part");
    });
    ASSERT_TRUE(QtReportService().show(testing::sampleFolder(), "sample_ledger", watched, shown));
    EXPECT_GT(sizeAtLastRow, 0u);
    EXPECT_LT(sizeAtLastRow, std::filesystem::file_size(shown.pdfFile));
}

}  // namespace
}  // namespace quvel::report::preview
