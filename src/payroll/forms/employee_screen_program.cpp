/*
 * Opens the working month's employee tables, shows the modal employee screen over them and closes
 * them when it ends. The entry point hands the shared runner a function that makes the screen's
 * keys, because the keys work on the opened employees and cannot be made before them.
 */
#include "payroll/forms/employee_screen_program.h"

#include "platform/table/table.h"
#include "platform/ui/discard_keys.h"
#include "shell/forms/resource_images.h"
#include "shell/program_run.h"

namespace quvel::payroll::forms {

void cn_nhanvien(const shell::ProgramHost& host) {
    runEmployeeFile(host,
                    [&host](Employees& employees) { return employeeScreenKeys(host, employees); });
}

void runEmployeeFile(const shell::ProgramHost& host,
                     const std::function<EmployeeScreenKeys(Employees&)>& keys) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    ui::discardPendingKeys();
    if (!run.month()) return (void)shell::tellFailure(context, run.month().status());
    auto opened = Employees::open(context.session.ddata1, *run.month());
    if (!opened) return (void)shell::tellFailure(context, opened.status());
    Employees& employees = **opened;
    // A failed purge is told and the screen still opens, whereas a failed open ends the program.
    if (Status purged = employees.purgeBlankEmployees(); !purged)
        (void)shell::tellFailure(context, purged);
    employees.employees().goBottom();
    {
        // The enclosing block destroys the screen, which refers to the tables, before they are
        // unfiltered and closed.
        EmployeeScreen screen(host, employees, keys(employees), host.mainWindow);
        screen.setWindowIcon(shell::forms::programIcon(context.session));
        screen.exec();
    }
    employees.employees().setFilter({});
    (void)shell::tellFailure(context, employees.close());
}

}  // namespace quvel::payroll::forms
