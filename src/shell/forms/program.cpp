/*
 * Runs the program as a chain of steps, each of which can end it early: session, folder lock,
 * window and commands, login, launch screen, then the menu alone. The objects live on the stack of
 * runProgram, so they go in reverse order when it returns. ProgramEnd joins the exit request to
 * whichever wait is current.
 */
#include "shell/forms/program.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>

#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "platform/ui/qt_prompter.h"
#include "shell/forms/browse_window.h"
#include "shell/forms/main_launch_screen.h"
#include "shell/forms/main_window.h"
#include "shell/forms/mat_khau_form.h"
#include "shell/khoi_tao.h"
#include "shell/login.h"

namespace quvel::shell::forms {

namespace {

// How a request to end the program reaches whatever the program is waiting in.
class ProgramEnd {
  public:
    // The flag is set first and stays set, so a request that arrives between two waits still stops
    // the next one from starting.
    void request() {
        m_requested = true;
        if (m_screen) m_screen->done(QDialog::Rejected);
        if (m_loop) m_loop->quit();
    }
    bool requested() const { return m_requested; }

    void runLaunchScreen(LaunchScreen& screen) {
        m_screen = &screen;
        screen.run();
        m_screen = nullptr;
    }
    void waitWithMenuAlone() {
        QEventLoop loop;
        // Set only while the loop runs; a pointer left behind would let a later request reach a
        // destroyed loop.
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
    }

  private:
    bool m_requested = false;
    QPointer<LaunchScreen> m_screen;
    QEventLoop* m_loop = nullptr;
};

// Restores the application's setting when the run ends.
class NoQuitOnLastWindow {
  public:
    // Without this, Qt could end the application when one window closes before the next one opens,
    // as between login and launch screen.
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
    // No main window exists yet, so the extents are measured on the primary screen.
    StartupOutcome started = KhoiTao(startupProgram, screenCells(nullptr));
    if (!started.session) {
        err << "quvel: " << started.reason << '\n';
        if (started.tellUser) ui::QtPrompter(nullptr).ThongBao(started.reason);
        return kExitNotStarted;
    }
    Session& session = *started.session;

    // Held until runProgram returns; declared before the window, it is released after the window
    // is gone.
    auto lock = table::FolderLock::acquire(session.ddata1);
    if (!lock) {
        err << "quvel: " << lock.message() << '\n';
        ui::QtPrompter(nullptr).ThongBao(
            text::vni("Chöông trình ñang chaïy treân thö muïc döõ lieäu naøy.\n") + lock.message(),
            session.m_tenct, 101);
        return kExitNotStarted;
    }

    MainWindow window(session);
    ui::QtPrompter prompter(&window, &window.keys());
    CommandRegistry registry;
    ShellContext context{session, prompter, window, registry, clock};
    ProgramEnd end;
    window.attach(context, [&end] { end.request(); });
    if (wiring) wiring(context, window);

    window.prepare();
    // Checked before the login is asked for, as an empty stored password ends the start here.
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
    window.RefreshMenu(false);
    // Exit may have been requested already, and then there was no screen or loop to stop.
    if (!end.requested()) {
        MainLaunchScreen screen(context, window);
        end.runLaunchScreen(screen);
    }
    if (!end.requested()) end.waitWithMenuAlone();
    return kExitEnded;
}

}  // namespace quvel::shell::forms
