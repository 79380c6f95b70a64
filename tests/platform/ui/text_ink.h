// Whether a label shows its text whole: the rows of pixels its text inks, read from the label as
// painted, against the rows the same text inks drawn alone on a canvas with room all round; and
// whether an entry box leaves its text the room it takes.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>

namespace quvel::ui::testing {

// The first and the last row holding a pixel unlike `background`; {-1, -1} when none does.
inline std::pair<int, int> inkedRows(const QImage& image, QRgb background) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

// The rows of ink of `text` in `font`, drawn in black on white with three lines of room above
// and below.
inline int freeInkHeight(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage canvas(metrics.horizontalAdvance(text) + 40, 7 * metrics.height(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(20, 4 * metrics.height(), text);
    painter.end();
    const auto [first, last] = inkedRows(canvas, QColor(Qt::white).rgb());
    return first < 0 ? 0 : last - first + 1;
}

// The rows of ink of a shown label as it paints itself (its background is its window colour),
// and whether they touch its top or bottom edge, where a cut text ends.
struct LabelInk {
    int height = 0;
    bool touchesEdge = false;
};

inline LabelInk labelInk(QLabel& label) {
    QImage painted(label.size(), QImage::Format_RGB32);
    const QColor background = label.palette().color(label.backgroundRole());
    painted.fill(background);
    label.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    const auto [first, last] = inkedRows(painted, background.rgb());
    if (first < 0) return {};
    return {last - first + 1, first == 0 || last == painted.height() - 1};
}

// The pixels a shown line edit gives its text across: its contents as the style lays them out,
// less its text margins and the two pixels the line edit keeps each side.
inline int boxTextRoom(const QLineEdit& box) {
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.rect = box.rect();
    frame.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box);
    const QMargins margins = box.textMargins();
    return contents.width() - margins.left() - margins.right() - 4;
}

// Whether `box` shows `text` whole in its own font.
inline bool showsWhole(const QLineEdit& box, const QString& text) {
    return boxTextRoom(box) >= QFontMetrics(box.font()).horizontalAdvance(text);
}

}  // namespace quvel::ui::testing
