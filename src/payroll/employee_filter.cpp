#include "payroll/employee_filter.h"

namespace quvel::payroll {

shell::DialogDescription describe(TrichLocNv&, const shell::DialogPlace&) {
    return shell::dialog("trich_loc_nv", {});
}

table::RowPredicate employeeFilter(const TrichLocNv&) { return {}; }

bool trichloc(const shell::ProgramHost&, Employees&) { return true; }

}  // namespace quvel::payroll
