#include "platform/report/preview/qt_report_service.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/report/composer.h"
#include "platform/report/layout_file.h"
#include "platform/report/page_painter.h"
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
        case ShowMode::Pdf:
            break;
        case ShowMode::PreviewOnly:
            runPreview(*report, options);
            return Status::ok();
        case ShowMode::PreviewTwice:
            runPreview(*report, options);
            if (options.betweenCopies) options.betweenCopies();
            runPreview(*report, options);
            return Status::ok();
        case ShowMode::PreviewThenPrint:
            runPreview(*report, options);
            return printWithPrompt(*report);
    }
    return Status::ok();
}

void QtReportService::runPreview(const ComposedReport& report, const ShowOptions& options) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, report);
    PreviewDialog dialog(report, printer, QString::fromStdString(options.title), m_parent);
    dialog.exec();
}

Status QtReportService::printWithPrompt(const ComposedReport& report) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, report);
    QPrintDialog dialog(&printer, m_parent);
    dialog.setObjectName(QStringLiteral("reportPrinterPrompt"));
    if (dialog.exec() != QDialog::Accepted) return Status::ok();
    printer.setFullPage(true);
    return paintReport(report, printer);
}

}  // namespace quvel::report::preview
