// The report service of the program: composes the named layout over the rows and shows it in the
// print preview, then, as the options say, the printer prompt, a second preview for the second
// copy, or writes a PDF file. Windows are modal over `parent`.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/report/composed_report.h"
#include "platform/report/report_service.h"

namespace quvel::report::preview {

class QtReportService : public ReportService {
  public:
    explicit QtReportService(QWidget* parent = nullptr) : m_parent(parent) {}

    Status show(const std::filesystem::path& reportFolder, std::string_view reportName,
                RowSource& rows, const ShowOptions& options) override;

  private:
    void runPreview(const ComposedReport& report, const ShowOptions& options);
    Status printWithPrompt(const ComposedReport& report);

    QPointer<QWidget> m_parent;
};

}  // namespace quvel::report::preview
