/*
 * Opens the month's employees for the length of one call and shows them in a list whose Enter key
 * passes the table, on its current row, to the caller's function. A month or table that cannot be
 * had is told, and the call ends before a list appears.
 */
#include "payroll/forms/employee_enter_list.h"

#include <QKeyCombination>

#include "payroll/employee_notes.h"
#include "payroll/forms/employee_name_columns.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/forms/resource_images.h"
#include "shell/program_run.h"

namespace quvel::payroll::forms {

void employeeListWithEnter(const shell::ProgramHost& host, const QString& title,
                           const QString& objectName,
                           const std::function<void(table::Table& employees)>& onEnter) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return (void)shell::tellFailure(context, run.month().status());
    auto opened = openMonthEmployees(context.session.ddata1, *run.month());
    if (!opened) return (void)shell::tellFailure(context, opened.status());
    // `opened` owns the table while the list and the Enter handler only refer to it, so it has to
    // be declared before the list and outlive it.
    table::Table& employees = **opened;
    const EmployeeNameColumns names({context.session.ddata1, *run.month()});
    const std::vector<shell::CatalogColumn> columns{{"manv", text::vni("M·aõ nhaân vieân"), ""},
                                                    {"honv", text::vni("Hoï nhaân vieân"), ""},
                                                    {"tennv", text::vni("Teân NV"), ""},
                                                    names.position(text::vni("Chöùc vuï")),
                                                    names.department(text::vni("Boä phaän"))};
    shell::forms::CatalogList list(employees, title, columns, *host.keys, context.prompter,
                                   host.mainWindow, true);
    list.setObjectName(objectName);
    list.setWindowIcon(shell::forms::programIcon(context.session));
    // Capturing by reference holds because the list is waited for within this call.
    list.bindKey(QKeyCombination(Qt::Key_Return), [&] {
        onEnter(employees);
        list.refresh();
    });
    // The table may be closed only after this returns, since the list reads its rows until then.
    list.wait();
    (void)shell::tellFailure(context, employees.close());
}

}  // namespace quvel::payroll::forms
