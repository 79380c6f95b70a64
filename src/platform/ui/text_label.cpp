#include "platform/ui/text_label.h"

#include <QFontMetrics>
#include <QRect>
#include <algorithm>

namespace quvel::ui {
namespace {

// The letters that reach highest (capitals under a circumflex or breve with a tone mark) and
// lowest (descenders and the dot below).
const char* const kReachingLetters = "ẤẦẨẪẬẮẰẲẴẶẾỀỂỄỆỐỒỔỖỘỚỜỞỠỢỨỪỬỮỰÝỲỶỸỴgjpqyỵỹ";

}  // namespace

int lineHeightFor(const QFont& font) {
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(QString::fromUtf8(kReachingLetters));
    // ink.top() is negative above the baseline; bottom() is the last row of pixels below it.
    const int above = std::max(0, -ink.top() - metrics.ascent());
    const int below = std::max(0, ink.bottom() + 1 - metrics.descent());
    // One row more each side for the edge of an antialiased stroke.
    return metrics.height() + 2 * (std::max(above, below) + 1);
}

TextLabel::TextLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QSize TextLabel::sizeHint() const { return withLineHeight(QLabel::sizeHint()); }

QSize TextLabel::minimumSizeHint() const { return withLineHeight(QLabel::minimumSizeHint()); }

QSize TextLabel::withLineHeight(QSize size) const {
    const QMargins margins = contentsMargins();
    const int needed = lineHeightFor(font()) + margins.top() + margins.bottom() + 2 * margin();
    size.setHeight(std::max(size.height(), needed));
    return size;
}

}  // namespace quvel::ui
