// The path every report program takes once it has computed its rows as values: empty its work
// table and write the rows into it, give the layout the company's particulars and the period (or
// the fields of a header row) as parameters, show it through the report service, and copy the
// work table into an export folder. A program reads:
//
//     std::vector<table::RowValues> rows = ...;               // computed, and tested, as values
//     if (Status s = refillWorkTable(*work, rows); !s) return reportFailure(...);
//     options.parameters = monthParameters(session);
//     if (Status s = showWorkTable(reports, session.drepo, "DMKH", *work, options); !s) ...
//     return exportWorkTable(prompter, session, work->path(), kListExportFolder);
//
// The helpers here never open a window of their own: a failure goes back as a Status, except
// where a helper says it shows it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/report/report_parameters.h"
#include "platform/report/report_service.h"
#include "platform/table/table.h"
#include "shell/session.h"

namespace quvel::shell {

// The fixed export folders (drive-letter paths, mapped under the program root): the catalog
// lists and the voucher register copy their work table into the first, most other reports into
// the second.
inline constexpr std::string_view kListExportFolder = "d:\\qv2007\\bc_xls";
inline constexpr std::string_view kReportExportFolder = "d:\\qv2007\\vs_quvel\\ddata1";

// tencongty, diachi and masothue: the company's particulars as the settings gave them (VNI).
report::ReportParameters companyParameters(const Session& session);

// The company's particulars with the working month: thang ("05"), nam ("2026") and kybc, the
// period line "Tháng 05 năm 2026" (VNI).
report::ReportParameters monthParameters(const Session& session);

// `base` with every field of the table's current row added as the parameter `prefix` + field
// name: texts without their trailing blanks, numbers as their digits with the field's decimals,
// other fields as stored. Without a current row every such parameter is blank. For the settings
// row (BienChung) or a one-row header table (ND11 under the prefix "nd11_").
report::ReportParameters rowParameters(const table::Table& row, report::ReportParameters base,
                                       std::string_view prefix = {});

// Clears the work table's filter and drops every row from its file (zap).
Status emptyWorkTable(table::Table& work);

// Empties the work table, then appends `rows` in their order in one write of the table store.
// A row that names a field the table lacks, or holds a value its field cannot take, stops the
// refill there (the rows before it stay written) with a message naming the table file, the row
// and the field.
// Requires: `work` is open for writing.
Status refillWorkTable(table::Table& work, const std::vector<table::RowValues>& rows);

// Shows `reportName` of `reportFolder` over the work table from its first row.
Status showWorkTable(report::ReportService& reports, const std::filesystem::path& reportFolder,
                     std::string_view reportName, table::Table& work,
                     const report::ShowOptions& options);

// Shows `lead` (UTF-8) followed by the failure's message in the message box titled with the
// program title, and returns the failure; an ok status is returned without a box.
Status reportFailure(Prompter& prompter, const Session& session, std::string_view lead,
                     const Status& failure);

// The body of most month reports: the work table refilled with `rows`, then shown with
// `reportName` in preview and then with the printer prompt (`parameters` given to the layout),
// or, when there are no rows, `noData` said in a note; then closed. A failure is shown ("Không
// ghi được bảng in: ", "Không in được báo cáo: ", "Không đóng được bảng in: " and the reason)
// and returned.
// Requires: `work` is open for writing.
Status showRows(Prompter& prompter, const Session& session, report::ReportService& reports,
                table::Table& work, const std::vector<table::RowValues>& rows,
                std::string_view reportName, const std::string& noData,
                report::ReportParameters parameters);

// Copies the work table file (and its memo file) into the export folder `exportFolder` under
// the same name, replacing an earlier copy; the folder is made with its parents when missing. A
// failure is shown ("Không chép được bảng in vào thư mục xuất: " and the reason) and returned.
// Requires: every write to the work table is done.
Status exportWorkTable(Prompter& prompter, const Session& session,
                       const std::filesystem::path& workFile, std::string_view exportFolder);

}  // namespace quvel::shell
