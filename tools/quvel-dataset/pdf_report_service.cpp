#include "quvel-dataset/pdf_report_service.h"

#include <system_error>

#include "platform/report/composer.h"
#include "platform/report/pdf_export.h"
#include "platform/text/compare.h"

namespace quvel::dataset {

PdfReportService::PdfReportService(std::filesystem::path pdfFolder,
                                   std::filesystem::path builtInReports)
    : m_pdfFolder(std::move(pdfFolder)), m_builtInReports(std::move(builtInReports)) {}

std::filesystem::path PdfReportService::layoutFolder(
    const std::filesystem::path& reportFolder) const {
    std::error_code error;
    if (std::filesystem::is_directory(reportFolder, error) || m_builtInReports.empty())
        return reportFolder;
    return m_builtInReports / reportFolder.filename();
}

Status PdfReportService::write(const report::ComposedReport& report, std::string_view reportName) {
    std::error_code error;
    std::filesystem::create_directories(m_pdfFolder, error);
    if (error) return Status::error(m_pdfFolder.string() + ": " + error.message());
    const int copy = ++m_copies[text::upperAscii(reportName)];
    std::string name(reportName);
    if (copy > 1) name += "_" + std::to_string(copy);
    const std::filesystem::path file = m_pdfFolder / (name + ".pdf");
    if (Status written = report::writePdf(report, file); !written) return written;
    m_written.push_back(file);
    return Status::ok();
}

Status PdfReportService::show(const std::filesystem::path& reportFolder,
                              std::string_view reportName, report::RowSource& rows,
                              const report::ShowOptions& options) {
    Result<report::ComposedReport> report =
        report::composeNamed(layoutFolder(reportFolder), reportName, rows, options.parameters);
    if (!report) return report.status();
    if (options.mode == report::ShowMode::Pdf) {
        if (Status written = report::writePdf(*report, options.pdfFile); !written) return written;
        m_written.push_back(options.pdfFile);
        return Status::ok();
    }
    if (Status written = write(*report, reportName); !written) return written;
    if (options.mode != report::ShowMode::PreviewTwice) return Status::ok();
    if (options.betweenCopies) options.betweenCopies();
    return write(*report, reportName);
}

}  // namespace quvel::dataset
