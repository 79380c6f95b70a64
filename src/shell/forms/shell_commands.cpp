/*
 * Binds command names to closures that open a form or run a maintenance procedure. The closures
 * hold pointers to the context and the main window, so both must outlive the registry's use of
 * them.
 */
#include "shell/forms/shell_commands.h"

#include "shell/doi_mat_khau.h"
#include "shell/forms/about_form.h"
#include "shell/forms/doi_mat_khau_form.h"
#include "shell/forms/lenh_browse.h"
#include "shell/forms/main_window.h"
#include "shell/menu_maintenance.h"

namespace quvel::shell::forms {

void registerShellCommands(ShellContext& context, MainWindow& mainWindow) {
    CommandRegistry& registry = context.registry;
    MainWindow* window = &mainWindow;
    ShellContext* shell = &context;

    registry.add(CommandKind::Program, "DoiMatKhau", [shell, window] {
        // The procedure receives a callback instead of a form, which keeps Qt out of its
        // interface; each call builds a new form and returns its answer.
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
        // Only a failure is reported; success shows nothing here.
        if (auto status = sapxep_menu(shell->session.ddata1); !status)
            shell->prompter.ThongBao(status.message(), shell->session.m_tenct, 101);
    });
    registry.add(CommandKind::Program, "lenh_browse",
                 [shell, window] { lenh_browse(*shell, window); });
    registry.add(CommandKind::Program, "lenh_replace", [shell, window] {
        lenh_replace(*shell, [shell, window] { return pickTableFile(shell->session, window); });
    });
}

}  // namespace quvel::shell::forms
