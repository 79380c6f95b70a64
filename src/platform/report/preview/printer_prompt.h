// The printer prompt of the report service: where and how a report goes to paper, asked before it
// is painted. The program asks Qt's print dialog; tests answer with a printer of their own. The
// preview's print button and the service's own prompt print through printWithPrompt alike, so
// one press prints once.
#pragma once

#include <QPrinter>
#include <QWidget>

#include "platform/base/status.h"
#include "platform/report/composed_report.h"

namespace quvel::report::preview {

class PrinterPrompt {
  public:
    virtual ~PrinterPrompt() = default;
    // True when the user chose to print, `printer` then set as chosen; false when cancelled.
    virtual bool choose(QPrinter& printer, QWidget* parent) = 0;
};

// Qt's print dialog, modal over `parent`.
class QtPrinterPrompt : public PrinterPrompt {
  public:
    bool choose(QPrinter& printer, QWidget* parent) override;
};

// The outcome of one print asked for: whether it went to the printer and how the painting went.
struct PrintOutcome {
    bool printed = false;
    Status status;
};

// Asks `prompt` and, when the user chose to print, paints every page of `report` once onto
// `printer` (set to the report's paper before it is asked).
PrintOutcome printWithPrompt(const ComposedReport& report, QPrinter& printer, PrinterPrompt& prompt,
                             QWidget* parent);

}  // namespace quvel::report::preview
