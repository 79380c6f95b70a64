// The employee screen cn_nhanvien: the working month's employees (with their position's and
// department's names), the current employee's pay lines and photo, and the seven-button bar.
// The screen binds its keys on a level of its own while it is open: F2 and F3 open the employee
// form, F8 deletes the employee, F5 opens the employee's pay-line list, F7 filters the list and
// F12 prints the pay slip; F6 is not bound. While a filter is in force the add button is off.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "payroll/employees.h"
#include "payroll/forms/pay_line_list.h"
#include "platform/ui/key_levels.h"
#include "shell/program_host.h"

class QLabel;

namespace quvel::ui {
class BrowseGrid;
class BrowseModel;
class CacNut;
}  // namespace quvel::ui

namespace quvel::payroll::forms {

class EmployeeNameColumns;

// What the screen's keys run; employeeScreenKeys gives the program's own.
struct EmployeeScreenKeys {
    // F2 (Add), F3 (Edit): the employee form over the screen, `filtered` while a filter is in
    // force (the screen's them false).
    std::function<void(shell::EditMode mode, bool filtered, QWidget* parent)> employeeForm;
    PayLineFormOpener payLineForm;  // Enter, F2 and F3 in the pay-line list
    std::function<bool()> filter;   // F7: true when no filter is in force afterwards
    std::function<void()> paySlip;  // F12
};

// NV_F3, NV_CT_F3, trichloc and BC51_khac over `employees`.
EmployeeScreenKeys employeeScreenKeys(const shell::ProgramHost& host, Employees& employees);

class EmployeeScreen : public QDialog {
    Q_OBJECT

  public:
    // Requires: `employees` outlives the screen, standing where the screen opens; a host with
    // the main window's key levels.
    EmployeeScreen(const shell::ProgramHost& host, Employees& employees, EmployeeScreenKeys keys,
                   QWidget* parent = nullptr);
    ~EmployeeScreen() override;

    bool them() const { return m_them; }

    // After a procedure changed the tables: the lists and the photo are read again.
    void refreshAll();

  protected:
    bool event(QEvent* event) override;

  private:
    void bindKeys();
    void runKey(const std::function<void()>& action);
    void onCurrentChanged();
    void showAddButton();
    void showPhoto();

    const shell::ProgramHost& m_host;
    Employees& m_employees;
    EmployeeScreenKeys m_keys;
    bool m_them = true;
    ui::KeyLevel m_level;

    std::unique_ptr<EmployeeNameColumns> m_names;
    std::unique_ptr<ui::BrowseModel> m_employeeModel, m_lineModel;
    ui::BrowseGrid* m_employeeGrid;
    ui::BrowseGrid* m_lineGrid;
    QLabel* m_photo;
    ui::CacNut* m_bar;
};

}  // namespace quvel::payroll::forms
