/*
 * Ties the payroll's form programs to the shell: one function registers them under their names,
 * the other supplies the lists that code boxes open.
 */
#include "payroll/forms/payroll_form_programs.h"

#include "payroll/forms/employee_lookup.h"
#include "payroll/forms/employee_note_programs.h"
#include "payroll/forms/employee_screen_program.h"
#include "payroll/forms/leave_programs.h"
#include "payroll/forms/leave_reason_programs.h"
#include "payroll/forms/position_programs.h"
#include "shell/catalog/forms/catalog_programs.h"

namespace quvel::payroll::forms {

void registerPayrollForms(shell::ProgramHost& host) {
    // The names are plain strings that the compiler cannot check, so renaming a function leaves
    // its registered name as it was.
    shell::forms::registerHostPrograms(host, {
                                                 {"chucvu_danhmuc", chucvu_danhmuc},
                                                 {"cn_nhanvien", cn_nhanvien},
                                                 {"nv_ghichu", nv_ghichu},
                                                 {"lydo_danhmuc", lydo_danhmuc},
                                                 {"nv_nghiphep", nv_nghiphep},
                                             });
}

void addPayrollLookupLists(const shell::ProgramHost& host, shell::LookupLists& lists) {
    // Each list holds a copy of the host: it needs the window and the keys, not the lists.
    lists.employees = employeeLookupList(host);
    // The list works on the table the caller lends, so the row current when it closes is the
    // caller's choice.
    lists.positions = [host](table::Table& positions) { chucvu_DanhMuc_Browse(host, positions); };
}

}  // namespace quvel::payroll::forms
