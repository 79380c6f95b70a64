// The print preview window of a composed report: Qt's print preview with its own print button,
// titled as the caller asks, opening maximised with the page fitted to the window's width; Esc
// closes it.
#pragma once

#include <QPrintPreviewDialog>
#include <QString>

#include "platform/report/composed_report.h"

class QPrinter;

namespace quvel::report::preview {

class PreviewDialog : public QPrintPreviewDialog {
  public:
    // Requires: `report` and `printer` outlive the dialog.
    PreviewDialog(const ComposedReport& report, QPrinter& printer, const QString& title,
                  QWidget* parent = nullptr);
};

// Sets a printer to a report's paper, painted from the paper's corner.
void preparePrinter(QPrinter& printer, const ComposedReport& report);

}  // namespace quvel::report::preview
