// The last steps every depreciation report takes once its rows are computed as values, for the
// month's reports and the reports over a range of months alike: KH_HOSO refilled with the rows
// and shown as it stands (the tables by asset file), or the rows copied or summed under the codes
// of a key range into the key's table, which is shown when it has a row (the tables and the
// summaries by key). Reports are shown in preview only; the work tables are copied into the
// report export folder where the output says so. Every failure is shown and returned.
#pragma once

#include <filesystem>
#include <vector>

#include "fixedassets/depreciation_by_key.h"
#include "fixedassets/depreciation_rows.h"
#include "platform/base/status.h"
#include "shell/catalog/field_lookup.h"
#include "shell/program_host.h"
#include "shell/reports/report_run.h"

namespace quvel::fixedassets {

// The failure leads of the reports (UTF-8).
inline constexpr const char* kReadCatalogLead = "Không đọc được danh mục: ";
inline constexpr const char* kReadRegisterLead = "Không đọc được sổ tài sản cố định: ";
inline constexpr const char* kWriteRowsLead = "Không ghi được bảng khấu hao: ";
inline constexpr const char* kWriteSettingsLead = "Không ghi được thông số: ";

// The steps of the rows and of the walks under the shell's progress form.
ProgressStarter progressOf(shell::ShellContext& context);

// The key's catalog as its dialog looks it up, in code order.
shell::LookupCatalog keyCatalog(DepreciationKey key, const std::filesystem::path& dataFolder);

// The key's catalog in code order, as `catalog` (keyCatalog) holds it; none when its table is
// missing.
Result<std::vector<KeyEntry>> keyEntries(const shell::LookupCatalog& catalog, DepreciationKey key);

// `output` (its layout, folder, parameters, show and export folder) over KH_HOSO refilled with
// `rows`.
Status outputDepreciationRows(const shell::ProgramHost& host,
                              const std::vector<DepreciationRow>& rows,
                              const shell::ReportOutput& output);

// What becomes of the rows under a key.
struct KeyedOutput {
    DepreciationKey key;
    bool summary = false;  // one line per code, else every row under its code
    KeyRange range;
    // KH_HOSO, as refilled with the rows, is copied into the report export folder after the
    // report (output.exportFolder copies the key's table).
    bool copyRows = false;
};

// KH_HOSO refilled with `rows`; then the rows copied or summed under the codes of the range
// (the catalog read from `catalog`, none when its table is missing) into the key's table, and
// `output` over it, shown only when it has a row.
Status outputKeyedRows(const shell::ProgramHost& host, const std::vector<DepreciationRow>& rows,
                       const shell::LookupCatalog& catalog, const KeyedOutput& keyed,
                       shell::ReportOutput output);

}  // namespace quvel::fixedassets
