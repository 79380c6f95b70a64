// The statement templates as the statements read them. A template is a table of the data folder
// that only the installed data and the reload cn_mau_bctc make; a statement never makes one: a
// missing template would otherwise come up empty and print a blank statement. So a statement
// refuses before it gathers anything, naming the missing table and, for the six templates that
// have a workbook, the program that reloads it.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "platform/table/table.h"

namespace quvel::statements {

// Ok when the data folder holds the template of `layout`; otherwise an error naming the table
// file and, when the template has a workbook, saying that cn_mau_bctc reloads it from there.
Status templatePresent(const std::filesystem::path& dataFolder, const table::RecordLayout& layout);

// The template of `layout` opened in `mode`; refused as templatePresent refuses, never made.
Result<std::unique_ptr<table::Table>> openTemplate(const std::filesystem::path& dataFolder,
                                                   const table::RecordLayout& layout,
                                                   table::OpenMode mode);

}  // namespace quvel::statements
