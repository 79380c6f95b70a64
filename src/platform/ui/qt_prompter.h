// The Prompter of the program: ThongBao opens the message box, ThongBao1 the transient note,
// the progress scope the progress form, all over the main window. While a box or a modal note
// is open the function keys of the lists below are suspended.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/base/prompter.h"

namespace quvel::ui {

class KeyLevels;

class QtPrompter : public Prompter {
  public:
    explicit QtPrompter(QWidget* mainWindow, KeyLevels* keys = nullptr)
        : m_mainWindow(mainWindow), m_keys(keys) {}

  protected:
    int showMessageBox(std::string_view vniText, std::string_view title, int mode) override;
    void showNote(std::string_view vniText, int mode, int timeoutMs, int x, int y) override;
    std::unique_ptr<ProgressView> openProgress() override;

  private:
    QPointer<QWidget> m_mainWindow;
    KeyLevels* m_keys;
};

}  // namespace quvel::ui
