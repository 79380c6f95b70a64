// The report service of the program: composes the named layout over the rows and shows it in the
// print preview, then, as the options say, the printer prompt, a second preview for the second
// copy, or writes a PDF file. Windows are modal over `parent`. A report printed from the preview's
// own print button is not asked for again: the printer prompt follows a preview closed without
// printing.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/report/composed_report.h"
#include "platform/report/preview/printer_prompt.h"
#include "platform/report/report_service.h"

namespace quvel::report::preview {

class QtReportService : public ReportService {
  public:
    explicit QtReportService(QWidget* parent = nullptr) : m_parent(parent) {}
    // Requires: `prompt` outlives the service.
    QtReportService(QWidget* parent, PrinterPrompt& prompt) : m_parent(parent), m_prompt(&prompt) {}

    Status show(const std::filesystem::path& reportFolder, std::string_view reportName,
                RowSource& rows, const ShowOptions& options) override;

  private:
    PrintOutcome runPreview(const ComposedReport& report, const ShowOptions& options);
    Status promptAndPrint(const ComposedReport& report);

    QPointer<QWidget> m_parent;
    QtPrinterPrompt m_qtPrompt;
    PrinterPrompt* m_prompt = &m_qtPrompt;
};

}  // namespace quvel::report::preview
