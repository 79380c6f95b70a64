#include "platform/report/preview/preview_dialog.h"

#include <QAction>
#include <QPrinter>
#include <QScreen>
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
    // Maximised, the page as wide as the window: a voucher or a list reads without zooming. The
    // screen's whole free area first, for a window system that does not maximise.
    if (const QScreen* shown = parent ? parent->screen() : screen())
        setGeometry(shown->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    if (auto* fitWidth = findChild<QAction*>(QStringLiteral("fitWidthAction"))) fitWidth->trigger();
}

void preparePrinter(QPrinter& printer, const ComposedReport& report) {
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(report.page));
    printer.setDocName(QString::fromStdString(std::filesystem::path(report.name).stem().string()));
}

}  // namespace quvel::report::preview
