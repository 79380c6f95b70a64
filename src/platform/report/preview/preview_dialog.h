// The print preview window of a composed report: Qt's print preview, titled as the caller asks,
// opening maximised with the page fitted to the window's width; Esc closes it. Its print button
// asks the printer prompt it is given, prints the report once and closes the preview; a
// cancelled prompt leaves the preview open.
#pragma once

#include <QPrintPreviewDialog>
#include <QString>

#include "platform/report/composed_report.h"
#include "platform/report/preview/printer_prompt.h"

class QPrinter;

namespace quvel::report::preview {

class PreviewDialog : public QPrintPreviewDialog {
  public:
    // Requires: `report`, `printer` and `prompt` outlive the dialog.
    PreviewDialog(const ComposedReport& report, QPrinter& printer, PrinterPrompt& prompt,
                  const QString& title, QWidget* parent = nullptr);

    // What the print button did: nothing printed until it was pressed and the prompt accepted.
    const PrintOutcome& printOutcome() const { return m_printed; }

  private:
    PrintOutcome m_printed;
};

// Sets a printer to a report's paper, painted from the paper's corner.
void preparePrinter(QPrinter& printer, const ComposedReport& report);

}  // namespace quvel::report::preview
