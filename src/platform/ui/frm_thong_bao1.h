// The message box of ThongBao: an icon, a text and one to three buttons chosen by the mode
// (icon x 100 + default button x 10 + button set). Modal, without close, minimise or maximise
// buttons; Esc is ignored, Enter presses the focused button, each button closes the box with
// its answer: 1 "Dong y", 0 "Khong", -1 "Bo qua".
#pragma once

#include <QDialog>
#include <string_view>
#include <vector>

#include "platform/base/prompter.h"
#include "platform/ui/message_layout.h"

class QLabel;
class QPushButton;

namespace quvel::ui {

class FrmThongBao1 : public QDialog {
    Q_OBJECT

  public:
    // `text` is VNI, `title` TCVN3 (empty for "Thong bao"). With a time-out the box closes by
    // itself and answers -1, as if skipped.
    FrmThongBao1(std::string_view text, std::string_view title, int mode, QWidget* mainWindow,
                 int timeoutMs = 0, int x = 0, int y = 0);

    int answer() const { return m_answer; }
    int ask();  // shows the box modally and returns its answer
    const MessageBoxMode& mode() const { return m_mode; }
    const MessageBoxLayout& boxLayout() const { return m_layout; }
    int buttonCount() const { return static_cast<int>(m_buttons.size()); }
    QPushButton* button(int index) const { return m_buttons.at(index); }
    QLabel* textLabel() const { return m_text; }
    QLabel* iconLabel() const { return m_icon; }

  public slots:
    void reject() override;  // Esc and the window's close request do nothing

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void finish(int answer);

    MessageBoxMode m_mode;
    MessageBoxLayout m_layout;
    std::vector<QPushButton*> m_buttons;
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    int m_answer = kAnswerYes;
    bool m_finishing = false;
};

}  // namespace quvel::ui
