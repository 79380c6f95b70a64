#include "payroll/pay_slip.h"

namespace quvel::payroll {

Status BC51_khac(const shell::ProgramHost&, Employees&) { return Status::ok(); }

}  // namespace quvel::payroll
