// The program's one main window: the caption with the working month, the menu bar made from the
// Menu table, the icon and the background colour. It is the MainFrame that functions ask to
// disable or rebuild the menu, to write the caption again and to rest the function keys. Its
// close box ends the program only while the launch screen is the active form (or after the
// launch screen has gone), and never while a function runs.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "platform/ui/key_levels.h"
#include "shell/forms/window_menu.h"
#include "shell/shell_context.h"

namespace quvel::shell::forms {

class MainWindow : public QMainWindow, public MainFrame {
    Q_OBJECT

  public:
    explicit MainWindow(Session& session);
    ~MainWindow() override;

    // Connects the window to the running program: `menu` is its menu bar (RefreshMenu),
    // `endProgram` ends the program (the close box).
    void attach(WindowMenu& menu, std::function<void()> endProgram);

    // Caption, icon, background, no size limit, the hourglass pointer; shown maximised.
    void prepare();

    void RefreshMenu(bool disable) override;
    void refreshCaption() override;
    // A level without bindings on its key levels.
    std::unique_ptr<KeySuspension> suspendKeys() override;

    // The launch screens switch the close box on while they are the active form.
    void setCloseBoxEnabled(bool enabled) { m_closeBoxEnabled = enabled; }
    bool closeBoxEnabled() const { return m_closeBoxEnabled; }

    WindowMenu* menu() const { return m_menu; }
    // The function keys of the lists and forms opened over this window.
    ui::KeyLevels& keys() { return m_keys; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    Session& m_session;
    ui::KeyLevels m_keys;
    WindowMenu* m_menu = nullptr;
    std::function<void()> m_endProgram;
    bool m_closeBoxEnabled = true;
};

}  // namespace quvel::shell::forms
