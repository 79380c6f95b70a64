// The launch screen's report list: thirteen entries in a rounded frame, each a label with the
// entry's text under an invisible button that takes the clicks, the keys and the focus. The
// entry under the mouse is drawn bold until the mouse leaves the list (the hover timer looks
// every 200 ms); the entry whose button has the focus is drawn in the normal text colour, the
// others in the caption colour of the launch screen's buttons (every entry can be chosen: none is
// drawn in the disabled colour).
#pragma once

#include <QColor>
#include <QFrame>
#include <vector>

#include "shell/start/launch_targets.h"

class QLabel;
class QPushButton;
class QTimer;

namespace quvel::shell::forms {

inline constexpr int kHoverTickMs = 200;
// An entry without the focus: as the launch screen's buttons write their captions.
inline const QColor kReportEntryText(0, 0, 128);

class ReportList : public QFrame {
    Q_OBJECT

  public:
    ReportList(const std::vector<LaunchTarget>& entries, QWidget* parent);

    int count() const { return static_cast<int>(m_labels.size()); }
    QLabel* label(int index) const { return m_labels.at(index); }
    QPushButton* button(int index) const { return m_buttons.at(index); }
    bool isBold(int index) const;
    QTimer* hoverTimer() const { return m_timer; }

  signals:
    void chosen(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void clearBold();
    void setBold(int index, bool bold);
    void hover(int index);
    void tick();
    void showFocus(int index, bool focused);

    std::vector<QLabel*> m_labels;
    std::vector<QPushButton*> m_buttons;
    QTimer* m_timer;
};

}  // namespace quvel::shell::forms
