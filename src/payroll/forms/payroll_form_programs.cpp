#include "payroll/forms/payroll_form_programs.h"

#include "payroll/forms/employee_note_programs.h"
#include "payroll/forms/employee_screen_program.h"
#include "payroll/forms/position_programs.h"
#include "shell/catalog/forms/catalog_programs.h"

namespace quvel::payroll::forms {

void registerPayrollForms(shell::ProgramHost& host) {
    shell::forms::registerHostPrograms(host, {
                                                 {"chucvu_danhmuc", chucvu_danhmuc},
                                                 {"cn_nhanvien", cn_nhanvien},
                                                 {"nv_ghichu", nv_ghichu},
                                             });
}

}  // namespace quvel::payroll::forms
