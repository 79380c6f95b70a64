// The employee form nv_f3 of the employee screen: every field of the employee's NV row, the
// position's and the department's names beside their codes, the marital status's text and the
// total of the base salary and the capability allowance; the offers made on entering the base
// salary and the insurance choice, the lookups and messages on leaving a field; OK saves through
// Employees::save (NV_Edit) and closes only when the employee was saved. The rules themselves
// are payroll/employees.h's.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "payroll/employees.h"
#include "platform/base/prompter.h"
#include "shell/catalog/catalog_workspace.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/catalog/forms/field_form.h"
#include "shell/program_host.h"

class QWidget;

namespace quvel::payroll::forms {

// A code field's lookup: the answer for the typed code (an exact code at once, else the code
// chosen in the catalog's list); nothing leaves the field alone.
using CodeLookup =
    std::function<std::optional<shell::forms::LookupAnswer>(std::string_view typed)>;

struct EmployeeFormServices {
    Prompter& prompter;
    shell::CatalogPlace catalogs;  // for the names beside the codes when the form opens
    CodeLookup position;
    CodeLookup department;
};

class EmployeeForm : public shell::forms::FieldForm {
    Q_OBJECT

  public:
    // `filtered`: the employee screen shows a filter (its them false). Requires: `employees`
    // and the services' prompter outlive the form.
    EmployeeForm(Employees& employees, EmployeeEdit edit, bool filtered,
                 EmployeeFormServices services, QWidget* parent = nullptr);

    // The rules run when the focus enters or leaves a field; tests call them directly.
    void leavePosition();
    void leaveDepartment();
    void enterBaseSalary();
    void showTotal();  // leaving the base salary, the allowance, the months or the dependants
    void showMaritalText();
    void enterInsurance();
    void leaveInsurance();
    void leavePayment();

    // OK: the form read into the employee and saved; the form closes on Saved.
    shell::EditResult save();

    const EmployeeEdit& edit() const { return m_edit; }

  protected:
    std::function<void()> ruleFor(const std::string& field, bool entering) override;
    void accepted() override { save(); }

  private:
    shell::RecordVariables shownEmployee() const;
    void lookUp(const char* field, const char* nameBox, const CodeLookup& lookup);
    void noteUnchosen(const char* field);

    Employees& m_employees;
    EmployeeEdit m_edit;
    bool m_filtered;
    EmployeeFormServices m_services;
};

// NV_F3: F2 (Add) or F3 (Edit) of the employee screen. Begins the edit (nothing on an empty
// list for Edit; the filter message and no form for Add while `filtered`), opens the form over
// `parent` with the caller's keys at rest, and returns once it has closed: true when saved.
// Requires: a host with the main window's key levels.
bool NV_F3(const shell::ProgramHost& host, Employees& employees, shell::EditMode mode,
           bool filtered, QWidget* parent);

}  // namespace quvel::payroll::forms
