// cmgnhan_huy: the accept/cancel pair that ends every edit form and parameter dialog.
// Command1 accepts, Command2 cancels; Esc in the form presses Command2. Neither is a default
// button: Enter presses one only when it has the focus. The form that places the pair decides what
// the two clicks do.
#pragma once

#include <QWidget>

class QPushButton;

namespace quvel::ui {

class CmgNhanHuy : public QWidget {
    Q_OBJECT

  public:
    explicit CmgNhanHuy(QWidget* parent);

    QPushButton* command1() const { return m_accept; }
    QPushButton* command2() const { return m_cancel; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    void accepted();
    void cancelled();

  private:
    QPushButton* m_accept;
    QPushButton* m_cancel;
};

}  // namespace quvel::ui
