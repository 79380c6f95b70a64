/*
 * Draws composed pages, placed in millimetres, through QPainter on a paged device. DevicePainter
 * starts painting at the first page, asks the device for a new sheet before each later one and
 * leaves the drawing to paintPage. Its status keeps the first failure, after which further pages
 * are refused. finish() has to come after the last page and before the status is read as the final
 * result.
 */
#include "platform/report/page_painter.h"

#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <utility>

namespace quvel::report {
namespace {

constexpr double kMillimetresPerInch = 25.4;
// A wrapped text is made smaller by this many points at a time, never below the smallest.
constexpr double kWrapStep = 0.5;
constexpr double kSmallestWrapSize = 5.5;

QFont fontOf(const FontSpec& spec) {
    QFont font(spec.family == FontFamily::Serif ? QStringLiteral("DejaVu Serif")
                                                : QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(spec.size);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

int alignmentOf(Align align) {
    switch (align) {
        case Align::Left:
            return Qt::AlignLeft;
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

}  // namespace

// Paper other than "A5" is laid out as A4.
QPageLayout pageLayoutOf(const PageSetup& page) {
    const QPageSize size = page.paper == "A5" ? QPageSize(QPageSize::A5) : QPageSize(QPageSize::A4);
    return QPageLayout(
        size,
        page.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The order of the loops is the stacking order: images cover lines and boxes, and texts come last
// so that nothing is painted over them.
void paintPage(QPainter& painter, const Page& page) {
    // Device pixels per millimetre; fonts keep their point sizes through the device's own DPI.
    const double scale = painter.device()->logicalDpiX() / kMillimetresPerInch;
    // Each axis has its own scale, as a device may differ in the two directions. At 600 dots per
    // inch the scale is about 23.6, so 10 mm become about 236 pixels.
    const double scaleY = painter.device()->logicalDpiY() / kMillimetresPerInch;
    // Boxes are outlines; a brush left on the caller's painter would fill them.
    painter.setBrush(Qt::NoBrush);
    for (const PageLine& line : page.lines) {
        painter.setPen(QPen(Qt::black, line.width * scale));
        painter.drawLine(QPointF(line.x1 * scale, line.y1 * scaleY),
                         QPointF(line.x2 * scale, line.y2 * scaleY));
    }
    for (const PageBox& box : page.boxes) {
        painter.setPen(QPen(Qt::black, box.lineWidth * scale));
        painter.drawRect(
            QRectF(box.x * scale, box.y * scaleY, box.width * scale, box.height * scaleY));
    }
    for (const PageImage& image : page.images)
        painter.drawImage(QRectF(image.x * scale, image.y * scaleY, image.width * scale,
                                 image.height * scaleY),
                          *image.image);
    painter.setPen(Qt::black);
    for (const PageText& text : page.texts) {
        const QRectF box(text.x * scale, text.y * scaleY, text.width * scale, text.height * scaleY);
        const QString shown = QString::fromStdString(text.text);
        const int align = alignmentOf(text.align) | Qt::AlignVCenter;
        QFont font = fontOf(text.font);
        painter.setFont(font);
        // Even a text marked for wrapping stays on one line at its full size when its width
        // allows.
        if (!text.wrap || painter.fontMetrics().horizontalAdvance(shown) <= box.width()) {
            painter.drawText(box, align | Qt::TextSingleLine, shown);
            continue;
        }
        // Smaller by half points until the broken lines stand in the box's height.
        const auto fits = [&] {
            return painter.boundingRect(box, align | Qt::TextWordWrap, shown).height() <=
                   box.height();
        };
        // The test runs before each step, so the original size is tried first: a 7 point text is
        // measured at 7, 6.5 and 6, then set to 5.5 without another test. A text that starts below
        // 6 points keeps its size. Whatever size is reached, the text is drawn.
        for (double size = text.font.size - kWrapStep; size >= kSmallestWrapSize && !fits();
             size -= kWrapStep) {
            font.setPointSizeF(size);
            painter.setFont(font);
        }
        painter.drawText(box, align | Qt::TextWordWrap, shown);
    }
}

DevicePainter::DevicePainter(QPagedPaintDevice& device, std::string reportName)
    : m_device(device), m_reportName(std::move(reportName)) {}

// A failure is sticky: later calls return it without touching the device. The first page uses the
// sheet that begin() opens, so newPage() is asked for from the second page on; asking earlier
// would leave a blank sheet in front.
Status DevicePainter::paint(const Page& page) {
    if (!m_status) return m_status;
    if (m_pages == 0 && !m_painter.begin(&m_device))
        m_status = Status::error("Report " + m_reportName + " cannot be painted on its output");
    else if (m_pages > 0 && !m_device.newPage()) {
        // Ended here, so that finish() finds the painter inactive and leaves this failure's
        // message in place.
        m_painter.end();
        m_status = Status::error("Report " + m_reportName + ": the output refused a new page");
    }
    if (!m_status) return m_status;
    ++m_pages;
    paintPage(m_painter, page);
    return m_status;
}

// Returns nothing; the outcome is read from status().
void DevicePainter::paintAll(const ComposedReport& report) {
    if (report.pages.empty()) (void)paint(Page());  // still one sheet, blank
    for (const Page& page : report.pages)
        if (!paint(page)) return;
}

// end() is called even after an earlier failure, but its own failure is recorded only when there
// is none yet, so the first cause is the one reported.
void DevicePainter::finish() {
    if (m_painter.isActive() && !m_painter.end() && m_status)
        m_status = Status::error("Report " + m_reportName + " could not be finished");
}

// The status is read after finish(), since ending the painting can itself fail.
Status paintReport(const ComposedReport& report, QPagedPaintDevice& device) {
    DevicePainter painter(device, report.name);
    painter.paintAll(report);
    painter.finish();
    return painter.status();
}

}  // namespace quvel::report
