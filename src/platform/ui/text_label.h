// The label of the forms' titles and field captions. A Vietnamese capital with two stacked marks
// ("Ế" in "PHIẾU THU", "Ỗ", "Ặ") rises above the font's ascent, and a plain label only as tall as
// the font's line cuts its marks off; this label asks for the height the font's tallest and
// deepest letters need, whatever its own text, so a title keeps its height when its text changes.
#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>

namespace quvel::ui {

// The height a line of text in `font` needs for every Vietnamese letter to show whole when the
// line is centred in it: the font's line height and, above and below it, the most any letter
// reaches past the font's ascent or descent.
int lineHeightFor(const QFont& font);

class TextLabel : public QLabel {
  public:
    explicit TextLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  private:
    QSize withLineHeight(QSize size) const;
};

}  // namespace quvel::ui
