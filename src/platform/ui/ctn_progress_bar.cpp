/*
 * Draws progress with plain child widgets instead of a paint event: two edge lines, an indicator
 * whose width is the progress, and a label on top. relayout() sets the positions and the
 * indicator's height, and progressing() then changes only the indicator's width and the label. The
 * constructor and each resize call relayout(), so progressing() finds a valid height.
 */
#include "platform/ui/ctn_progress_bar.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace quvel::ui {

namespace {

QFrame* makePart(QWidget* parent, const char* name, const QColor& colour) {
    auto* part = new QFrame(parent);
    part->setObjectName(QString::fromLatin1(name));
    part->setEnabled(false);
    // Without this a bare frame leaves its background unpainted and the colour would not show.
    part->setAutoFillBackground(true);
    QPalette palette = part->palette();
    palette.setColor(QPalette::Window, colour);
    // The part is disabled and so paints from the Disabled group; the colour must stand there too.
    palette.setColor(QPalette::Disabled, QPalette::Window, colour);
    part->setPalette(palette);
    return part;
}

}  // namespace

CtnProgressBar::CtnProgressBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ctnprogressbar"));
    setFocusPolicy(Qt::NoFocus);
    m_bottomLine = makePart(this, "WhiteBottomLine", Qt::white);
    m_rightLine = makePart(this, "WhiteRightLine", Qt::white);
    m_indicator = makePart(this, "Indicator", QColor(0, 0, 128));
    m_percent = new QLabel(QStringLiteral("0%"), this);
    m_percent->setObjectName(QStringLiteral("Percent"));
    m_percent->setAlignment(Qt::AlignCenter);
    m_percent->setAttribute(Qt::WA_TranslucentBackground);
    for (QWidget* member : {static_cast<QWidget*>(m_bottomLine), static_cast<QWidget*>(m_rightLine),
                            static_cast<QWidget*>(m_indicator), static_cast<QWidget*>(m_percent)})
        member->setCursor(Qt::WaitCursor);
    setCursor(Qt::WaitCursor);
    relayout();
}

// At width 152 the full width is 150 and one percent is 1.5 pixels: 33 gives 49.5, cut to 49, and
// 250 gives 375, held at 150. A negative percent leaves the indicator empty, though the label
// still shows the number.
void CtnProgressBar::progressing(long percent) {
    m_percent->setText(QString::number(percent) + QLatin1Char('%'));
    // The label takes its new size before it is centred below, as "10%" is wider than "9%".
    m_percent->adjustSize();
    // Never below 0, since clamp needs its upper bound to be no less than its lower one, even in a
    // bar narrower than 2 pixels.
    const int full = std::max(width() - 2, 0);
    const double perCent = (width() - 2) / 100.0;
    const double grown = std::trunc(perCent * static_cast<double>(percent));
    const int indicator = static_cast<int>(std::clamp(grown, 0.0, static_cast<double>(full)));
    m_indicator->resize(indicator, m_indicator->height());
    m_percent->move((width() - m_percent->width()) / 2, (height() - m_percent->height()) / 2 + 1);
    // repaint() paints before it returns, where update() would wait for the event loop.
    if (isVisible()) repaint();
}

void CtnProgressBar::relayout() {
    const int w = width();
    const int h = height();
    m_bottomLine->setGeometry(0, h - 1, w, 1);
    m_rightLine->setGeometry(w - 1, 0, 1, h);
    // Width 0: after a resize the bar stays empty until the next progressing() call.
    m_indicator->setGeometry(1, 1, 0, std::max(h - 1, 0));
    m_percent->adjustSize();
    m_percent->move((w - m_percent->width()) / 2, (h - m_percent->height()) / 2 + 1);
    m_percent->raise();
}

int CtnProgressBar::indicatorWidth() const { return m_indicator->width(); }

QString CtnProgressBar::percentText() const { return m_percent->text(); }

void CtnProgressBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

}  // namespace quvel::ui
