// NV_CHITIET: the read-only list of the current employee's pay lines that F5 of the employee
// screen opens, with Enter and F2 adding a line, F3 editing the current one (both through the
// pay-line forms) and F8 deleting it after a question (NV_CT_Xoa).
#pragma once

#include <functional>
#include <vector>

#include "payroll/employees.h"
#include "platform/ui/browse_column.h"
#include "shell/program_host.h"

class QWidget;

namespace quvel::payroll::forms {

// Opens the pay-line form Add or Edit over the list (NV_CT_F3).
using PayLineFormOpener = std::function<void(shell::EditMode mode, QWidget* list)>;

// The list's columns, as the pay-line list shows them.
std::vector<ui::BrowseColumn> payLineListColumns();

// The list over `employees.payLines()`, which must hold only the current employee's lines, until
// the user closes it; nothing when NV stands on no employee. The caller's keys rest meanwhile.
// Requires: a host with the main window's key levels.
void NV_CHITIET(const shell::ProgramHost& host, Employees& employees, const PayLineFormOpener& form,
                QWidget* parent);

}  // namespace quvel::payroll::forms
