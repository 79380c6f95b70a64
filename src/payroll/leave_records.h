// The leave entries (NGHIPHEP, one table for every month): any number of rows per employee, each
// with its date, its number of days, its first and last day and its reason code. The leave list
// shows the rows of the employee current in the month's NV; its form adds a row with that code
// or edits the current one; nothing checks the dates, the days or the reason against each other.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/base/prompter.h"
#include "platform/table/table.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::payroll {

inline constexpr std::string_view kLeaveAlias = "np";

// LYDO and NGHIPHEP made empty where the data folder lacks them (a folder made before the leave
// tables were installed), so the reason catalog's tests always have the entries to read.
Status makeLeaveTables(const std::filesystem::path& dataFolder);

// The entries of the employee current in the table lent under `employeesAlias`.
shell::CatalogDefinition leaveDefinition(std::string_view employeesAlias);

// NGHIPHEP in code order (made when missing), with the caller's employees lent under
// kEmployeesAlias: a new entry takes the code of the current employee.
Result<std::unique_ptr<shell::CatalogPattern>> openLeaveEntries(const shell::CatalogPlace& place,
                                                                Prompter& prompter,
                                                                table::Table& employees);

}  // namespace quvel::payroll
