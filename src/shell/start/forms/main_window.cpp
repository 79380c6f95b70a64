/*
 * Provides the main window and answers what running functions ask of it: menu, caption and
 * function keys. attach() has to come before the menu requests and the close box have an effect. A
 * close request is refused here and, if allowed, passed on to the end-of-program callback.
 */
#include "shell/start/forms/main_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPalette>
#include <QStatusBar>

#include "platform/ui/screen_text.h"
#include "shell/start/forms/hide_toolbars.h"
#include "shell/forms/resource_images.h"

namespace quvel::shell::forms {

namespace {

const QColor kBackground(64, 128, 128);

// Keeps the key level alive for as long as the caller holds the suspension; destroying the handle
// destroys the level.
class LevelSuspension : public KeySuspension {
  public:
    explicit LevelSuspension(ui::KeyLevel level) : m_level(std::move(level)) {}

  private:
    ui::KeyLevel m_level;
};

}  // namespace

MainWindow::MainWindow(Session& session) : m_session(session) {
    setObjectName(QStringLiteral("mainWindow"));
}

MainWindow::~MainWindow() = default;

void MainWindow::attach(WindowMenu& menu, std::function<void()> endProgram) {
    // Kept as a plain pointer, not owned, so the menu has to stay alive while the window may use
    // it.
    m_menu = &menu;
    m_endProgram = std::move(endProgram);
}

void MainWindow::prepare() {
    refreshCaption();
    // Stays until a launch screen becomes active and unsets it.
    setCursor(Qt::WaitCursor);
    setWindowIcon(programIcon(m_session));
    auto* background = new QWidget(this);
    background->setObjectName(QStringLiteral("background"));
    background->setAutoFillBackground(true);
    QPalette palette = background->palette();
    palette.setColor(QPalette::Window, kBackground);
    background->setPalette(palette);
    setCentralWidget(background);
    statusBar();  // where a highlighted bar shows its message
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showMaximized();
    HideToolbars(this);
}

void MainWindow::RefreshMenu(bool disable) {
    if (!m_menu) return;
    if (disable)
        m_menu->disableTableBars();
    else
        m_menu->defi_menu();
}

std::unique_ptr<KeySuspension> MainWindow::suspendKeys() {
    return std::make_unique<LevelSuspension>(m_keys.suspend());
}

void MainWindow::refreshCaption() {
    // A changed title makes Qt emit windowTitleChanged, on which the launch screens rebuild their
    // month label.
    setWindowTitle(ui::screenText(text::Code::Tcvn3, mainCaption(m_session)));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window itself stays; ending the program takes it down.
    event->ignore();
    if (!m_closeBoxEnabled || m_session.m_dachay1cn || !m_endProgram) return;
    m_endProgram();
}

}  // namespace quvel::shell::forms
