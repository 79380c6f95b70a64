#include "shell/main/forms/shell_commands.h"

#include <QPointer>

#include "shell/start/doi_mat_khau.h"
#include "shell/start/forms/about_form.h"
#include "shell/start/forms/doi_mat_khau_form.h"
#include "shell/menu/forms/lenh_browse.h"
#include "shell/start/forms/main_window.h"
#include "shell/start/forms/second_launch_screen.h"
#include "shell/menu/menu_maintenance.h"

namespace quvel::shell::forms {

namespace {

// The launch screen shown over the main window, if any; the second screen not counted.
QWidget* frontForm(MainWindow& mainWindow) {
    for (LaunchScreen* screen : mainWindow.findChildren<LaunchScreen*>())
        if (screen->isVisible() && !qobject_cast<SecondLaunchScreen*>(screen)) return screen;
    return &mainWindow;
}

// Shows main_m1 until it closes, then gives the focus back to the form it was opened from.
// While it is open, choosing it again brings the open one to the front.
void openSecondLaunchScreen(ShellContext& context, MainWindow& mainWindow) {
    for (SecondLaunchScreen* open : mainWindow.findChildren<SecondLaunchScreen*>()) {
        if (!open->isVisible()) continue;
        open->raise();
        open->activateWindow();
        return;
    }
    QPointer<QWidget> from = frontForm(mainWindow);
    SecondLaunchScreen screen(context, mainWindow);
    screen.run();
    if (from && from->isVisible()) {
        from->raise();
        from->activateWindow();
    }
}

}  // namespace

void registerShellCommands(ShellContext& context, MainWindow& mainWindow) {
    CommandRegistry& registry = context.registry;
    MainWindow* window = &mainWindow;
    ShellContext* shell = &context;

    registry.add(CommandKind::Program, "DoiMatKhau", [shell, window] {
        DoiMatKhau(*shell, [shell, window] {
            DoiMatKhauForm form(shell->prompter, window);
            return form.ask();
        });
    });
    registry.add(CommandKind::Program, "About.app", [shell, window] {
        AboutForm form(shell->session, window);
        form.exec();
    });
    registry.add(CommandKind::Program, "sapxep_menu", [shell] {
        if (auto status = sapxep_menu(shell->session.ddata1); !status)
            shell->prompter.ThongBao(status.message(), shell->session.m_tenct, 101);
    });
    registry.add(CommandKind::Program, "lenh_browse",
                 [shell, window] { lenh_browse(*shell, window); });
    registry.add(CommandKind::Program, "lenh_replace", [shell, window] {
        lenh_replace(*shell, [shell, window] { return pickTableFile(shell->session, window); });
    });
    registry.addLaunchScreen(CommandKind::Form, "main_m1",
                             [shell, window] { openSecondLaunchScreen(*shell, *window); });
}

}  // namespace quvel::shell::forms
