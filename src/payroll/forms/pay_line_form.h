// The pay-line forms of the employee screen's pay-line list: nv_ct_f2 adds a line of the current
// employee, nv_ct_f3 edits the current line. The add form offers a field's formula value on
// entering it; both set the performance allowance on leaving the grade and the net pay on
// leaving the other deductions, and warn on leaving a field whose value differs from its formula
// or the employee's master data; no warning stops OK, which saves the line (NV_CT_Edit). The
// rules themselves are payroll/pay_lines.h's.
#pragma once

#include <functional>
#include <string>

#include "payroll/employees.h"
#include "payroll/pay_formulas.h"
#include "payroll/pay_lines.h"
#include "platform/base/prompter.h"
#include "shell/catalog/forms/field_form.h"
#include "shell/program_host.h"

class QWidget;

namespace quvel::payroll::forms {

class PayLineForm : public shell::forms::FieldForm {
    Q_OBJECT

  public:
    // Requires: `lines` and `prompter` outlive the form.
    PayLineForm(table::Table& lines, PayLineEdit edit, LineEmployee employee, InsuranceRates rates,
                Prompter& prompter, QWidget* parent = nullptr);

    // The rules run when the focus enters or leaves a field; tests call them directly.
    void enter(const std::string& field);  // the add form's offer; nothing when editing
    void leave(const std::string& field);  // the values set, then the warning

    // OK: the line read from the form and saved; the form closes on Saved.
    shell::EditResult save();

    const PayLineEdit& edit() const { return m_edit; }

  protected:
    std::function<void()> ruleFor(const std::string& field, bool entering) override;
    void accepted() override { save(); }

  private:
    shell::RecordVariables shownLine() const;

    table::Table& m_lines;
    PayLineEdit m_edit;
    LineEmployee m_employee;
    InsuranceRates m_rates;
};

// NV_CT_F3: Enter or F2 (Add) and F3 (Edit) of the pay-line list, for the employee current in
// `employees.employees()`; Edit works on the current row of `employees.payLines()` and does
// nothing when it stands on no line. Opens the form over `parent` with the caller's keys at rest
// and returns once it has closed: true when the line was saved (it is then current).
// Requires: a host with the main window's key levels; NV stands on an employee.
bool NV_CT_F3(const shell::ProgramHost& host, Employees& employees, shell::EditMode mode,
              QWidget* parent);

}  // namespace quvel::payroll::forms
