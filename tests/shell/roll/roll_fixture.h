// Small data folders for the month-roll tests and benchmark: tables made from the shared layouts
// with rows given as field/value pairs (text as stored bytes, numbers and dates as plain text),
// and whole working months with every table the roll needs.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/period.h"
#include "platform/table/table.h"

namespace quvel::testing {

using Field = std::pair<std::string, std::string>;
using Fields = std::vector<Field>;

table::RowValues rowOf(const Fields& fields);

// Creates `file` with `layout` and the given rows; the test fails at once when it cannot.
void makeTable(const std::filesystem::path& file, const table::RecordLayout& layout,
               const std::vector<Fields>& rows = {});
// The table of the family for that month in `folder` (created when missing) gets these rows.
void addRows(const std::filesystem::path& folder, std::string_view family, data::Period period,
             const std::vector<Fields>& rows);

// Opens a table with its shared layout (found by the file's stem); read-only unless asked.
std::unique_ptr<table::Table> openTable(const std::filesystem::path& file, bool writable = false);
std::unique_ptr<table::Table> openPeriod(const std::filesystem::path& folder,
                                         std::string_view family, data::Period period,
                                         bool writable = false);

// Every row of a table, not deleted, in physical order: field name -> stored bytes.
std::vector<table::RowValues> allRows(const std::filesystem::path& file);

// Every row of a table by its first field's value without trailing blanks (or by its running
// number from 0 when `byNumber`): field name in upper case -> value without blanks around it.
using RowsByKey = std::map<std::string, std::map<std::string, std::string>>;
RowsByKey rowsByKey(const std::filesystem::path& file, bool byNumber = false);

// A working month that the roll can move from: the settings row (month, year, closing day,
// receivable 131, payable 331), the seventeen empty period tables of `month`, the goods groups
// and the movement journal.
void makeCompany(const std::filesystem::path& dataFolder, data::Period month, int closingDay = 31);
// The seventeen empty period tables of a month.
void makeEmptyMonth(const std::filesystem::path& dataFolder, data::Period month);

// Field values as tables store them.
std::string vniText(std::string_view shown);  // text::vni

}  // namespace quvel::testing
