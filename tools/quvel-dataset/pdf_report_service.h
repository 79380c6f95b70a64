// The report service of a headless run: every report a program shows is composed as the preview
// would show it and written as a PDF into one folder, each page painted as soon as it is laid
// out, named after its layout ("DMKH.pdf"), a second copy of the same layout with a number
// ("phieuthu_2.pdf"); a two-copy print runs its between-copies step as the preview does and
// composes the second copy again from the same rows. A program root without its report folders
// (a data set made by `quvel-dataset create` in a folder of its own) takes the layouts of the
// source tree the tool was built from.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/report/layout.h"
#include "platform/report/report_service.h"

namespace quvel::dataset {

class PdfReportService : public report::ReportService {
  public:
    // `builtInReports` holds a folder per report folder (DREPORT, ...).
    PdfReportService(std::filesystem::path pdfFolder, std::filesystem::path builtInReports);

    // Requires: a QGuiApplication exists (fonts).
    Status show(const std::filesystem::path& reportFolder, std::string_view reportName,
                report::RowSource& rows, const report::ShowOptions& options) override;

    // The files written, in order.
    const std::vector<std::filesystem::path>& written() const { return m_written; }

  private:
    std::filesystem::path layoutFolder(const std::filesystem::path& reportFolder) const;
    // One copy under the layout's name, composed and painted page by page.
    Status write(const report::Layout& layout, report::RowSource& rows,
                 const report::ReportParameters& parameters, std::string_view reportName);

    std::filesystem::path m_pdfFolder;
    std::filesystem::path m_builtInReports;
    std::map<std::string, int> m_copies;  // by layout name, upper-cased
    std::vector<std::filesystem::path> m_written;
};

}  // namespace quvel::dataset
