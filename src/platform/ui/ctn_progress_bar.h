// ctnprogressbar: a progress bar with a percentage label over it, drawn from a bottom and a
// right edge line and a growing indicator. It never takes the keyboard focus; every change is
// painted at once, since the loop that moves it does not return to the event loop.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace quvel::ui {

class CtnProgressBar : public QWidget {
    Q_OBJECT

  public:
    explicit CtnProgressBar(QWidget* parent = nullptr);

    // The label shows the number given with "%"; the indicator grows to
    // trunc((W - 2) / 100 x percent) and stops at full width W - 2 (250 shows a full bar).
    void progressing(long percent);
    // Lays the members out for the current size; empties the indicator and keeps the label.
    void relayout();

    int indicatorWidth() const;
    QString percentText() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QFrame* m_bottomLine;
    QFrame* m_rightLine;
    QFrame* m_indicator;
    QLabel* m_percent;
};

}  // namespace quvel::ui
