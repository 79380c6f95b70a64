/*
 * Runs the preview dialog and the report service with real Qt windows and checks which windows
 * open, in what order, and what is printed or written. The service blocks while a modal window is
 * up, so a timer started beforehand plays the user: it fires inside the window's event loop, notes
 * the window in a log and presses Esc or the print button. A test therefore makes the log first,
 * then the user, then calls show and compares the log afterwards. Where prints are counted, a
 * substitute prompt sends them to PDF files.
 */
#include <gtest/gtest.h>

#include <QAction>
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
#include "platform/report/preview/printer_prompt.h"
#include "platform/report/preview/qt_report_service.h"
#include "report_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace quvel::report::preview {
namespace {

// Sends the key where a real one would go: to the focused widget if it lies inside the window,
// otherwise to the window itself. Focus may still be in another window, whose widget must not get
// the key.
void pressEscape(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && window->isAncestorOf(focus) ? focus : window, Qt::Key_Escape);
}

// Stands in for the user while the service runs: every modal window that comes up is written down
// ("preview: <title>" or "printer prompt") and left with Esc.
class EscapingUser {
  public:
    // The log is kept by reference and must outlive this object. The timer is a member, so its
    // connection ends with the object and no tick can reach a destroyed one.
    explicit EscapingUser(std::vector<std::string>& log) : m_log(log) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* window = QApplication::activeModalWidget();
            // Between windows, or before one is shown, there is nothing to do; the next tick looks
            // again.
            if (!window || !window->isVisible()) return;
            if (window->objectName() == QLatin1String("reportPreview"))
                m_log.push_back("preview: " + window->windowTitle().toStdString());
            else if (qobject_cast<QPrintDialog*>(window))
                m_log.push_back("printer prompt");
            else
                m_log.push_back("other window");
            // A window that ignored the key would be logged again on the next tick, so the log
            // also shows whether Esc closed it.
            pressEscape(window);
        });
        // Ticks arrive just while an event loop runs, which during show is the loop of the open
        // modal window.
        m_timer.start(20);
    }

  private:
    std::vector<std::string>& m_log;
    QTimer m_timer;
};

class ReportPreview : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so reading these rows in one test does not
    // affect another.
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
    // The layout is asked for in lower case here and in upper case in other tests; both spellings
    // have to find it.
    Result<ComposedReport> report = composeNamed(testing::sampleFolder(), "sample_ledger", m_rows,
                                                 options(ShowMode::PreviewOnly).parameters);
    ASSERT_TRUE(report.isOk()) << report.message();
    QPrinter printer(QPrinter::HighResolution);
    // The printer is set up for the report before the dialog gets it.
    preparePrinter(printer, *report);
    QtPrinterPrompt prompt;
    // The title is passed with its length, so it need not end in a null character.
    PreviewDialog dialog(*report, printer, prompt,
                         QString::fromUtf8(kPreviewTitle.data(), kPreviewTitle.size()));
    // show returns at once, unlike a modal run, so the test can press the key itself and needs no
    // timer. The wait below makes sure the window is up first.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle().toStdString(), "XEM TRUOC KHI IN,  ESC THOAT");
    auto* pages = dialog.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageCount(), static_cast<int>(report->pages.size()));
    pressEscape(&dialog);
    EXPECT_FALSE(dialog.isVisible());
    // Esc must end the dialog as rejected, not merely hide it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ReportPreview, ModesOfTheServiceShowTheirWindowsInOrder) {
    struct Case {
        ShowMode mode;
        std::vector<std::string> windows;
    };
    const std::string preview = "preview: XEM TRUOC KHI IN,  ESC THOAT";
    // The note between two previews comes from the betweenCopies callback. A preview closed
    // without printing leads on to the printer prompt when the mode asks for printing.
    const Case cases[] = {
        {ShowMode::PreviewOnly, {preview}},
        {ShowMode::PreviewTwice, {preview, "note", preview}},
        {ShowMode::PreviewThenPrint, {preview, "printer prompt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        std::vector<std::string> log;
        ShowOptions shown = options(c.mode);
        // Writes into the same log as the user, which places the callback in order among the
        // windows.
        shown.betweenCopies = [&] { log.push_back("note"); };
        EscapingUser user(log);
        // Made without a prompt, the service uses its own, which shows up as a QPrintDialog.
        QtReportService service;
        Status status = service.show(testing::sampleFolder(), "SAMPLE_LEDGER", m_rows, shown);
        // Leaving the preview or the printer prompt with Esc is a normal end and not an error.
        EXPECT_TRUE(status.isOk()) << status.message();
        EXPECT_EQ(log, c.windows);
    }
}

// A printer prompt answered from a list (true: print, false: cancel), each print going to a PDF
// file of its own in `folder`.
class FilePrinterPrompt : public PrinterPrompt {
  public:
    FilePrinterPrompt(const std::filesystem::path& folder, std::vector<bool> answers)
        : m_folder(folder), m_answers(std::move(answers)) {}

    bool choose(QPrinter& printer, QWidget*) override {
        // Once the list is used up, further questions count as cancelled.
        const bool print = m_asked < m_answers.size() && m_answers[m_asked];
        ++m_asked;
        if (!print) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The number is that of the question, not of the print: with answers false, true the
        // second question writes print2.pdf and there is no print1.pdf.
        const auto file = m_folder / ("print" + std::to_string(m_asked) + ".pdf");
        printer.setOutputFileName(QString::fromStdString(file.string()));
        m_files.push_back(file);
        return true;
    }

    size_t asked() const { return m_asked; }
    const std::vector<std::filesystem::path>& files() const { return m_files; }

  private:
    std::filesystem::path m_folder;
    std::vector<bool> m_answers;
    size_t m_asked = 0;
    std::vector<std::filesystem::path> m_files;
};

// The pages of a PDF file Qt wrote: its page objects.
size_t pdfPages(const std::filesystem::path& file) {
    const std::string bytes = quvel::testing::fileBytes(file);
    size_t pages = 0;
    // The search text also matches the nodes of the page tree, which read /Type /Pages; comparing
    // 12 characters, one more than the search text has, leaves those out.
    for (size_t at = bytes.find("/Type /Page"); at != std::string::npos;
         at = bytes.find("/Type /Page", at + 1))
        if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

// Like EscapingUser, but presses the preview's print button on the first `presses` times a
// preview comes up. The press is queued, so a window it opens is met by the next tick.
class PrintingUser {
  public:
    PrintingUser(std::vector<std::string>& log, int presses) : m_log(log), m_presses(presses) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* window = QApplication::activeModalWidget();
            // While a press is still queued, ticks do nothing; otherwise the same preview could be
            // pressed a second time before the first press arrives.
            if (m_waiting || !window || !window->isVisible()) return;
            if (window->objectName() != QLatin1String("reportPreview")) {
                m_log.push_back(qobject_cast<QPrintDialog*>(window) ? "printer prompt"
                                                                    : "other window");
                pressEscape(window);
                return;
            }
            auto* print = window->findChild<QAction*>(QStringLiteral("printAction"));
            // The count goes down with each look at a preview, so with one press the first look
            // prints and the next, if the preview is still open, leaves with Esc. A missing print
            // action ends in Esc as well and shows up in the log.
            if (m_presses-- <= 0 || !print) {
                m_log.push_back("preview: Esc");
                pressEscape(window);
                return;
            }
            m_log.push_back("preview: print");
            m_waiting = true;
            QMetaObject::invokeMethod(print, &QAction::trigger, Qt::QueuedConnection);
            // Queued behind the press, so it runs after the press has begun; if the press opens a
            // modal window, that window's event loop delivers it. With the timer as receiver, the
            // call is dropped if the user is destroyed first.
            QMetaObject::invokeMethod(
                &m_timer, [this] { m_waiting = false; }, Qt::QueuedConnection);
        });
        m_timer.start(20);
    }

  private:
    std::vector<std::string>& m_log;
    int m_presses;
    bool m_waiting = false;
    QTimer m_timer;
};

// One press of the preview's print button prints the report once, and the service does not ask
// again; a preview closed without printing is followed by the printer prompt.
TEST_F(ReportPreview, APrintFromThePreviewIsTheOnlyPrint) {
    struct Case {
        const char* name;
        ShowMode mode;
        int presses;                // of the print button, from the first preview on
        std::vector<bool> answers;  // of the printer prompt, in turn
        std::vector<std::string> windows;
        size_t asked;   // times the prompt was asked
        size_t prints;  // reports that went to paper
    };
    // The substitute prompt opens no window, so it appears in the counts and not in the log. In
    // the third case the press asks once and is refused, the preview stays open, Esc closes it and
    // the service asks again: two questions, no print. In the first case the print itself ends the
    // preview, and no second question follows.
    const Case cases[] = {
        {"printed from the preview",
         ShowMode::PreviewThenPrint,
         1,
         {true},
         {"preview: print"},
         1,
         1},
        {"closed, then the prompt", ShowMode::PreviewThenPrint, 0, {true}, {"preview: Esc"}, 1, 1},
        {"print cancelled, closed, prompt cancelled",
         ShowMode::PreviewThenPrint,
         1,
         {false, false},
         {"preview: print", "preview: Esc"},
         2,
         0},
        {"preview only, printed", ShowMode::PreviewOnly, 1, {true}, {"preview: print"}, 1, 1},
        {"preview only, closed", ShowMode::PreviewOnly, 0, {}, {"preview: Esc"}, 0, 0},
        {"two copies, each printed",
         ShowMode::PreviewTwice,
         2,
         {true, true},
         {"preview: print", "note", "preview: print"},
         2,
         2},
    };
    Result<ComposedReport> composed = composeNamed(testing::sampleFolder(), "sample_ledger", m_rows,
                                                   options(ShowMode::PreviewOnly).parameters);
    ASSERT_TRUE(composed.isOk()) << composed.message();
    const size_t pages = composed->pages.size();
    // With more than one page, a print that stopped after the first would be noticed.
    ASSERT_GT(pages, 1u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quvel::testing::TempDir folder;
        FilePrinterPrompt prompt(folder.path(), c.answers);
        std::vector<std::string> log;
        ShowOptions shown = options(c.mode);
        shown.betweenCopies = [&] { log.push_back("note"); };
        {
            // This scope ends the user and the service before the log and the files are checked.
            PrintingUser user(log, c.presses);
            QtReportService service(nullptr, prompt);
            // The rows were read when composing above or in the case before, so they go back to
            // the start.
            m_rows.rewind();
            Status status = service.show(testing::sampleFolder(), "sample_ledger", m_rows, shown);
            EXPECT_TRUE(status.isOk()) << status.message();
        }
        EXPECT_EQ(log, c.windows);
        EXPECT_EQ(prompt.asked(), c.asked);
        // ASSERT leaves the loop on a wrong number of prints; the files that are there must then
        // hold the full report.
        ASSERT_EQ(prompt.files().size(), c.prints);
        for (const auto& file : prompt.files()) EXPECT_EQ(pdfPages(file), pages) << file;
    }
}

TEST_F(ReportPreview, OwnTitleIsUsed) {
    std::vector<std::string> log;
    ShowOptions shown = options(ShowMode::PreviewOnly);
    // The title has a letter outside ASCII, so this also checks that UTF-8 reaches the window
    // title intact.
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
    // This table has a single field and lacks those the sample layout prints.
    MemoryRowSource wrongTable = testing::rowsOf({"makh"}, {{"KH01"}});
    Status badTable = service.show(testing::sampleFolder(), "sample_ledger", wrongTable,
                                   options(ShowMode::PreviewTwice));
    EXPECT_NE(badTable.message().find("is not in the work table"), std::string::npos)
        << badTable.message();
    // Three ticks of the user's timer, time enough for a window opened late to be noticed.
    QTest::qWait(60);
    EXPECT_TRUE(log.empty());
}

TEST_F(ReportPreview, PdfModeWritesTheFileWithoutAWindow) {
    quvel::testing::TempDir folder;
    std::vector<std::string> log;
    // The user has nothing to press here; it is present so that a window would be logged and
    // closed instead of blocking the test.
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
    // Looks at the unfinished file at the moment the last row is read. If the service composed the
    // whole report before painting, the size would still be 0 then.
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
