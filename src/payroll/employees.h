// The table side of the employee form: the working month's employees NV by code, with the month's
// pay lines LG and the employee notes ghichu_nv that every month shares; the start of an add or
// an edit (F2, F3), the save of OK (NV_Edit), the delete (NV_Xoa), and the values the form works
// out as its fields are entered.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "platform/base/date.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"
#include "shell/catalog/catalog_record.h"
#include "shell/edit_result.h"
#include "shell/staged_tables.h"

namespace quvel::payroll {

// One employee being added or edited: a variable per NV field, the edited row and its code as
// stored when the form opened.
struct EmployeeEdit {
    shell::EditMode mode = shell::EditMode::Add;
    shell::RecordVariables employee;
    uint32_t recno = 0;      // the edited row; 0 when adding
    std::string storedManv;  // the edited employee's code as stored
};

class Employees {
  public:
    // Opens the month's NV (by MANV) and LG (by MANV) and the shared notes ghichu_nv (by MANV),
    // all for writing. The employees stand on their first row.
    static Result<std::unique_ptr<Employees>> open(const std::filesystem::path& dataFolder,
                                                   data::Period month);

    table::Table& employees() { return *m_employees; }  // NV
    table::Table& payLines() { return *m_payLines; }    // LG
    table::Table& notes() { return *m_notes; }          // ghichu_nv
    data::Period month() const { return m_month; }

    // The screen's start: the employees with a blank code deleted and NV packed.
    Status purgeBlankEmployees();

    // F2 (Add) and F3 (Edit) up to the form. Editing copies the current employee and stands on
    // nothing when the list does; adding while the screen is filtered (`filtered`, the screen's
    // them false) shows the filter message and opens nothing; otherwise every field is blank.
    std::optional<EmployeeEdit> beginEdit(shell::EditMode mode, bool filtered, Prompter& prompter);

    // The save of OK (NV_Edit). Refused with a note (mode 301), nothing written: a blank code; a
    // new code (an add, or an edit that changes the code) that NV holds; a changed code while the
    // screen is filtered; a value that does not fit its field, naming it. The whole row is
    // written in one call. An edit that changes the code carries it into the month's pay lines
    // and the notes rows of the old code, the three tables all or nothing. Saved leaves the
    // saved employee current.
    shell::EditResult save(EmployeeEdit& edit, bool filtered, Prompter& prompter,
                           shell::StagingFaults faults = {});

    // F8 (NV_Xoa) on the current employee: refused with a note while the month's LG holds a line
    // of the employee; otherwise asks, then marks the employee's row deleted and moves to the
    // next employee (the one before when it was the last). The notes row and photo stay: the
    // notes are every month's, and the employee lives on in the other months. True when deleted.
    bool remove(Prompter& prompter, std::string_view title);

    // Closes every table; the first failure is returned.
    Status close();

  private:
    Employees() = default;
    std::vector<uint32_t> rowsOfCode(table::Table& table, const std::string& manv);
    Status recode(const EmployeeEdit& edit, const std::vector<uint32_t>& lines,
                  const std::vector<uint32_t>& notes, shell::StagingFaults faults);

    data::Period m_month{};
    std::filesystem::path m_dataFolder;
    std::unique_ptr<table::Table> m_employees, m_payLines, m_notes;
};

// The values the employee form works out on entering a field, from what the form holds then.
namespace employee_rules {

// Entering the base salary: round(luongtt x hesoluong, 0) when neither is zero; else none, and
// the field keeps its value.
std::optional<text::Decimal> baseSalaryOffer(const shell::RecordVariables& employee);
// Entering the insurance choice: "C" when the contract registration date is given, else "K".
std::string insuranceOffer(const shell::RecordVariables& employee);

}  // namespace employee_rules

}  // namespace quvel::payroll
