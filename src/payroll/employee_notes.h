// The employee notes (GHICHU_NV, one table for every month): one row per employee code with a
// free note (the memo ghichu), the photo and the particulars the month's employee table lacks
// (birth place, identity card issue, the labour contract, title and duties). The note list shows
// the rows of the employee current in the month's NV; its form adds the row with that code or
// edits the particulars, and the note and the photo are edited in the list itself.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/table/table.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::payroll {

inline constexpr std::string_view kEmployeeNotesAlias = "gc";
inline constexpr std::string_view kEmployeesAlias = "NV";

// The month's employees NV, read only, in code order on the first one.
Result<std::unique_ptr<table::Table>> openMonthEmployees(const std::filesystem::path& dataFolder,
                                                          data::Period month);

// The notes of the employee current in the table lent under `employeesAlias`.
shell::CatalogDefinition employeeNotesDefinition(std::string_view employeesAlias);

// GHICHU_NV in code order, with the caller's employees lent under kEmployeesAlias: a new note
// takes the code of the current employee.
Result<std::unique_ptr<shell::CatalogPattern>> openEmployeeNotes(const shell::CatalogPlace& place,
                                                                 Prompter& prompter,
                                                                 table::Table& employees);

// Restricts the note list to the rows whose manv is exactly `manv` (padded to its width) and
// puts it on the first of them.
void showNotesOfEmployee(table::Table& notes, std::string_view manv);

}  // namespace quvel::payroll
