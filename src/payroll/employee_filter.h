// The employee filter of the employee screen (F7, trichloc): the dialog trich_loc_nv over its
// values, the condition they make as a typed predicate over NV rows, and the procedure that asks,
// applies the condition as NV's filter and says whether the screen is still unfiltered.
#pragma once

#include <string>

#include "payroll/employees.h"
#include "platform/base/date.h"
#include "platform/table/table.h"
#include "shell/dialogs/dialog_description.h"
#include "shell/program_host.h"

namespace quvel::payroll {

// The values of trich_loc_nv, blank to start with; btv true after OK.
struct TrichLocNv {
    std::string manv1, manv2;  // 12
    std::string ten1;          // 9
    Date ngaysinh1;
    std::string mabophan1, machucvu1;  // 4
    std::string cmnd1;                 // 10, as NV's cmnd
    bool btv = true;
    // The caller's open NV, which the code boxes look up in; none: the working month's, opened
    // for each lookup.
    table::Table* employees = nullptr;
};

shell::DialogDescription describe(TrichLocNv& values, const shell::DialogPlace& place);

// The employees the values let through.
table::RowPredicate employeeFilter(const TrichLocNv& values);

// trichloc over the screen's open tables: removes any filter, asks, and on OK applies the
// condition (none passing: the note, no filter, NV on its last employee; else NV on the first
// that passes). Gives the screen's `them`: false while a filter is in force.
bool trichloc(const shell::ProgramHost& host, Employees& employees);

}  // namespace quvel::payroll
