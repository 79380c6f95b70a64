/*
 * Answers a request to show a report by writing it as a PDF file. show loads the layout, from the
 * given folder or the built-in one, then either writes to the exact file the options name or lets
 * write choose a numbered name in the PDF folder. Both paths add the file to m_written only after
 * the export succeeded.
 */
#include "quvel-dataset/pdf_report_service.h"

#include <system_error>

#include "platform/report/layout_file.h"
#include "platform/report/pdf_export.h"
#include "platform/text/compare.h"

namespace quvel::dataset {

PdfReportService::PdfReportService(std::filesystem::path pdfFolder,
                                   std::filesystem::path builtInReports)
    : m_pdfFolder(std::move(pdfFolder)), m_builtInReports(std::move(builtInReports)) {}

std::filesystem::path PdfReportService::layoutFolder(
    const std::filesystem::path& reportFolder) const {
    std::error_code error;
    // With the error_code overload a failed check counts as "no folder" instead of throwing.
    // Without built-in reports the given folder is returned anyway, and loading from it decides
    // the outcome.
    if (std::filesystem::is_directory(reportFolder, error) || m_builtInReports.empty())
        return reportFolder;
    return m_builtInReports / reportFolder.filename();
}

Status PdfReportService::write(const report::Layout& layout, report::RowSource& rows,
                               const report::ReportParameters& parameters,
                               std::string_view reportName) {
    std::error_code error;
    std::filesystem::create_directories(m_pdfFolder, error);
    if (error) return Status::error(m_pdfFolder.string() + ": " + error.message());
    // The upper-cased key makes "bar" and "BAR" share one count, so their files differ by number
    // and not just by case.
    int& copies = m_copies[text::upperAscii(reportName)];
    std::string name(reportName);
    // The first copy of "bar" is bar.pdf with the count at 0; the next, with the count at 1, is
    // bar_2.pdf.
    if (copies > 0) name += "_" + std::to_string(copies + 1);
    const std::filesystem::path file = m_pdfFolder / (name + ".pdf");
    if (Status written = report::writePdf(layout, rows, parameters, file); !written)
        return written;
    // Counted only after a successful export, so a failed one leaves its name to the next attempt.
    ++copies;
    m_written.push_back(file);
    return Status::ok();
}

Status PdfReportService::show(const std::filesystem::path& reportFolder,
                              std::string_view reportName, report::RowSource& rows,
                              const report::ShowOptions& options) {
    Result<report::Layout> layout = report::loadLayout(layoutFolder(reportFolder), reportName);
    if (!layout) return layout.status();
    // This mode bypasses write: the copy count is not touched and the PDF folder is not created.
    if (options.mode == report::ShowMode::Pdf) {
        if (Status written = report::writePdf(*layout, rows, options.parameters, options.pdfFile);
            !written)
            return written;
        m_written.push_back(options.pdfFile);
        return Status::ok();
    }
    if (Status written = write(*layout, rows, options.parameters, reportName); !written)
        return written;
    if (options.mode != report::ShowMode::PreviewTwice) return Status::ok();
    // Runs only once the first copy is written, and before the second reads `rows` again.
    if (options.betweenCopies) options.betweenCopies();
    return write(*layout, rows, options.parameters, reportName);
}

}  // namespace quvel::dataset
