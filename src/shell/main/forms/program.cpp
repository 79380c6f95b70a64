/*
 * Takes the program from start-up to its end, leaving at the first step that fails: session,
 * folder lock, unfinished writes, window with menu and commands, login, launch screen, then the
 * menu alone. Stack order in runProgram sets the lifetimes, with the lock outliving the window.
 * ProgramEnd carries an exit request to the open launch screens or to the final event loop.
 */
#include "shell/main/forms/program.h"

#include <QEventLoop>
#include <QGuiApplication>

#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "platform/ui/qt_prompter.h"
#include "shell/forms/browse_window.h"
#include "shell/menu/forms/menu_bar.h"
#include "shell/start/forms/main_launch_screen.h"
#include "shell/start/forms/main_window.h"
#include "shell/start/forms/mat_khau_form.h"
#include "shell/start/khoi_tao.h"
#include "shell/start/login.h"
#include "shell/unfinished_writes.h"

namespace quvel::shell::forms {

namespace {

// How a request to end the program reaches whatever the program is waiting in: every launch
// screen open over the main window closes, the second one opened from the menu included.
class ProgramEnd {
  public:
    explicit ProgramEnd(QWidget& mainWindow) : m_mainWindow(mainWindow) {}

    // The flag goes up before any screen closes, so runProgram sees it as soon as a screen's run
    // returns and does not go on to the menu loop.
    void request() {
        m_requested = true;
        // The screens are found as children of the main window, so a launch screen without that
        // parent would not be closed. Hidden ones are skipped.
        for (LaunchScreen* screen : m_mainWindow.findChildren<LaunchScreen*>())
            if (screen->isVisible()) screen->done(QDialog::Rejected);
        if (m_loop) m_loop->quit();
    }
    bool requested() const { return m_requested; }

    void waitWithMenuAlone() {
        QEventLoop loop;
        // Points at the loop only while it runs; request must not reach it after this function has
        // returned.
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
    }

  private:
    QWidget& m_mainWindow;
    bool m_requested = false;
    QEventLoop* m_loop = nullptr;
};

// Restores the application's setting when the run ends.
class NoQuitOnLastWindow {
  public:
    // Otherwise Qt could quit by itself in the gap between two windows, such as login form and
    // launch screen.
    NoQuitOnLastWindow() : m_before(QGuiApplication::quitOnLastWindowClosed()) {
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    ~NoQuitOnLastWindow() { QGuiApplication::setQuitOnLastWindowClosed(m_before); }

  private:
    bool m_before;
};

}  // namespace

int runProgram(const std::filesystem::path& startupProgram, const CommandWiring& wiring,
               const Clock& clock, std::ostream& err) {
    NoQuitOnLastWindow noQuit;
    // The session needs the size in cells before a main window exists, so the screen is measured
    // instead.
    StartupOutcome started = KhoiTao(startupProgram, screenCells(nullptr));
    if (!started.session) {
        err << "quvel: " << started.reason << '\n';
        if (started.tellUser) ui::QtPrompter(nullptr).ThongBao(started.reason);
        return kExitNotStarted;
    }
    Session& session = *started.session;

    // Kept for the rest of the run; the early returns below release it too.
    auto lock = table::FolderLock::acquire(session.ddata1);
    if (!lock) {
        err << "quvel: " << lock.message() << '\n';
        ui::QtPrompter(nullptr).ThongBao(
            text::vni("Chöông trình ñang chaïy treân thö muïc döõ lieäu naøy.\n") + lock.message(),
            session.m_tenct, 101);
        return kExitNotStarted;
    }
    // Runs once the folder is locked and before the window, menu and login are set up, so none of
    // them starts on data whose unfinished writes are not settled.
    if (Status settled = settleUnfinishedWrites(session.ddata1); !settled) {
        err << "quvel: " << settled.message() << '\n';
        ui::QtPrompter(nullptr).ThongBao(settled.message(), session.m_tenct, 101);
        return kExitNotStarted;
    }

    MainWindow window(session);
    ui::QtPrompter prompter(&window, &window.keys());
    CommandRegistry registry;
    ShellContext context{session, prompter, window, registry, clock};
    ProgramEnd end(window);
    // Captures `end` by reference, so the menu and the window may call it only while runProgram is
    // active.
    const std::function<void()> endProgram = [&end] { end.request(); };
    auto* menu = new MenuBar(window.menuBar(), context, endProgram);  // the menu bar owns it
    // Attached before prepare and RefreshMenu, so the window has its menu by the time the first
    // rebuild is asked for.
    window.attach(*menu, endProgram);
    if (wiring) wiring(context, window);

    window.prepare();
    if (session.m_matkhau.empty()) {
        err << "quvel: the settings row holds no login password\n";
        return kExitNotStarted;
    }
    const bool loggedIn = runLogin(session, prompter, [&window] {
        MatKhauForm form(&window);
        return form.ask();
    });
    if (!loggedIn) return kExitNotStarted;

    session._ctieudemain = session.m_tenct;
    // The menu is built only after a successful login; a refused one has already returned.
    window.RefreshMenu(false);
    if (!end.requested()) {
        MainLaunchScreen screen(context, window);
        screen.run();
    }
    // Skipped when the launch screen was closed by an exit request; otherwise the program would
    // wait on with nobody left to ask.
    if (!end.requested()) end.waitWithMenuAlone();
    return kExitEnded;
}

}  // namespace quvel::shell::forms
