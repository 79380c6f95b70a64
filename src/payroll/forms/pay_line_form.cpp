#include "payroll/forms/pay_line_form.h"

namespace quvel::payroll::forms {

bool NV_CT_F3(const shell::ProgramHost&, Employees&, shell::EditMode, QWidget*) { return false; }

}  // namespace quvel::payroll::forms
