#include "payroll/forms/employee_form.h"

namespace quvel::payroll::forms {

bool NV_F3(const shell::ProgramHost&, Employees&, shell::EditMode, bool, QWidget*) {
    return false;
}

}  // namespace quvel::payroll::forms
