#include "platform/report/preview/preview_dialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrinter>
#include <QScreen>
#include <filesystem>

#include "platform/report/page_painter.h"

namespace quvel::report::preview {
namespace {

// Qt names the print button's action by its text alone, in the language of its catalog.
QAction* printButton(const QPrintPreviewDialog& dialog) {
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

}  // namespace

PreviewDialog::PreviewDialog(const ComposedReport& report, QPrinter& printer, PrinterPrompt& prompt,
                             const QString& title, QWidget* parent)
    : QPrintPreviewDialog(&printer, parent) {
    setObjectName(QStringLiteral("reportPreview"));
    setWindowTitle(title);
    connect(this, &QPrintPreviewDialog::paintRequested, this, [&report](QPrinter* target) {
        // Qt's preview takes no failure back; a page that cannot be shown stays blank.
        (void)paintReport(report, *target);
    });
    // Qt's own print button would ask its own dialog; ours asks the service's prompt, so the
    // service knows the report went to paper and does not ask again.
    if (QAction* print = printButton(*this)) {
        print->setObjectName(QStringLiteral("printAction"));
        disconnect(print, nullptr, this, nullptr);
        connect(print, &QAction::triggered, this, [this, &report, &printer, &prompt] {
            m_printed = printWithPrompt(report, printer, prompt, this);
            if (m_printed.printed) accept();
        });
    }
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
