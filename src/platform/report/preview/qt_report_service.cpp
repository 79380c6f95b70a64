/*
 * Carries one request either straight from a layout to a PDF file or through a composed report to
 * the screen and paper. The window modes compose the pages once and hand the same report to
 * runPreview and promptAndPrint, each of which makes a QPrinter of its own.
 */
#include "platform/report/preview/qt_report_service.h"

#include <QPrinter>

#include "platform/report/composer.h"
#include "platform/report/layout_file.h"
#include "platform/report/pdf_export.h"
#include "platform/report/preview/preview_dialog.h"

namespace quvel::report::preview {

Status QtReportService::show(const std::filesystem::path& reportFolder, std::string_view reportName,
                             RowSource& rows, const ShowOptions& options) {
    if (options.mode == ShowMode::Pdf) {
        // Painted as composed: a long report never holds all its pages.
        Result<Layout> layout = loadLayout(reportFolder, reportName);
        if (!layout) return layout.status();
        return writePdf(*layout, rows, options.parameters, options.pdfFile);
    }
    // The preview shows the pages again as it is zoomed and paged, so it keeps them.
    Result<ComposedReport> report =
        composeNamed(reportFolder, reportName, rows, options.parameters);
    if (!report) return report.status();
    switch (options.mode) {
        // Pdf has already returned above, so this case only completes the switch.
        case ShowMode::Pdf:
            break;
        case ShowMode::PreviewOnly:
            return runPreview(*report, options).status;
        case ShowMode::PreviewTwice: {
            // A print that failed from the first preview ends the call: neither betweenCopies nor
            // the second preview runs.
            if (Status first = runPreview(*report, options).status; !first) return first;
            if (options.betweenCopies) options.betweenCopies();
            return runPreview(*report, options).status;
        }
        case ShowMode::PreviewThenPrint: {
            const PrintOutcome previewed = runPreview(*report, options);
            // `printed` is true even when the painting failed, so that failure is returned instead
            // of being followed by a second prompt.
            if (previewed.printed) return previewed.status;
            return promptAndPrint(*report);
        }
    }
    return Status::ok();
}

PrintOutcome QtReportService::runPreview(const ComposedReport& report, const ShowOptions& options) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, report);
    // The dialog refers to `printer` until it is destroyed, so the printer must be declared before
    // it.
    PreviewDialog dialog(report, printer, *m_prompt, QString::fromStdString(options.title),
                         m_parent);
    dialog.exec();
    return dialog.printOutcome();
}

Status QtReportService::promptAndPrint(const ComposedReport& report) {
    QPrinter printer(QPrinter::HighResolution);
    return printWithPrompt(report, printer, *m_prompt, m_parent).status;
}

}  // namespace quvel::report::preview
