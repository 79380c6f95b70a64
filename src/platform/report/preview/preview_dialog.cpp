#include "platform/report/preview/preview_dialog.h"

#include <QPrinter>
#include <filesystem>

#include "platform/report/page_painter.h"

namespace quvel::report::preview {

PreviewDialog::PreviewDialog(const ComposedReport& report, QPrinter& printer, const QString& title,
                             QWidget* parent)
    : QPrintPreviewDialog(&printer, parent) {
    setObjectName(QStringLiteral("reportPreview"));
    setWindowTitle(title);
    connect(this, &QPrintPreviewDialog::paintRequested, this, [&report](QPrinter* target) {
        // Qt's preview and its print button take no failure back; a page that cannot be painted
        // stays blank.
        (void)paintReport(report, *target);
    });
}

void preparePrinter(QPrinter& printer, const ComposedReport& report) {
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(report.page));
    printer.setDocName(QString::fromStdString(std::filesystem::path(report.name).stem().string()));
}

}  // namespace quvel::report::preview
