// The installed statement templates also as the workbooks their reload reads (CDKT.xls,
// KQKD.xls, ...), so that a new data folder holds a workbook for each reload kind to start from.
// Each is an Excel 5 workbook of one worksheet: a heading row of the field names, one row per
// template row with its fields in field order (text in Unicode through code page 1258, numbers,
// yes/no, dates; blank fields empty), and for the kinds whose reload drops the last three rows
// a totals row and two signature rows. Reloading such a workbook gives the template back.
#pragma once

#include <filesystem>

#include "platform/base/status.h"

namespace quvel::dataset {

// Writes the workbook of every reload kind from its template table in `folder`.
Status writeTemplateWorkbooks(const std::filesystem::path& folder);

}  // namespace quvel::dataset
