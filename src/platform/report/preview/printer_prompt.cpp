#include "platform/report/preview/printer_prompt.h"

#include <QPrintDialog>

#include "platform/report/page_painter.h"
#include "platform/report/preview/preview_dialog.h"

namespace quvel::report::preview {

bool QtPrinterPrompt::choose(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("reportPrinterPrompt"));
    return dialog.exec() == QDialog::Accepted;
}

PrintOutcome printWithPrompt(const ComposedReport& report, QPrinter& printer, PrinterPrompt& prompt,
                             QWidget* parent) {
    preparePrinter(printer, report);
    if (!prompt.choose(printer, parent)) return {};
    // The print dialog may turn the page margins back on; the pages are placed from the corner.
    printer.setFullPage(true);
    return {true, paintReport(report, printer)};
}

}  // namespace quvel::report::preview
