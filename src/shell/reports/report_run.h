// The path every report program takes once it has computed its rows as values: one output step
// empties its work table and writes the rows into it, shows the layout through the report
// service with the company's particulars and the period (or the fields of a header row) as
// parameters, and copies the work table into an export folder. A program reads:
//
//     std::vector<table::RowValues> rows = ...;               // computed, and tested, as values
//     ReportOutput output;
//     output.reportName = "DMKH";
//     output.parameters = monthParameters(session);
//     output.exportFolder = kListExportFolder;
//     return outputReport(prompter, session, reports, *work, valueRows(rows), output);
//
// The helpers here never open a window of their own: a failure goes back as a Status, except
// where a helper says it shows it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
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

// The lead texts (UTF-8) the output step puts before a failure's message; the defaults are the
// work tables' own, a statement's template names itself.
struct OutputLeads {
    std::string_view refill = "Không ghi được bảng in: ";
    std::string_view show = "Không in được báo cáo: ";
    std::string_view close = "Không đóng được bảng in: ";
};

// How a report ends once its rows are computed: the layout and how it is shown, what is said
// when there is no row, and where the work table is copied.
struct ReportOutput {
    std::string reportName;
    // The folder of the layout; empty: the session's report folder (DREPORT).
    std::filesystem::path reportFolder;
    report::ShowMode mode = report::ShowMode::PreviewThenPrint;
    report::ReportParameters parameters;
    // Said in a note instead of showing the layout when the refill wrote no row; without it the
    // layout is shown over the empty table.
    std::optional<std::string> noData;
    // With noData: the layout is shown over the empty table after the note all the same.
    bool showAfterNoData = false;
    // false: the layout is not shown at all (a report that shows nothing, and says nothing, when
    // it has no row); the table is still refilled, closed and copied.
    bool show = true;
    // The export folder (a drive-letter path; empty: no copy) and the copy's name (empty: the
    // work table's own).
    std::string_view exportFolder;
    std::string exportName;
    OutputLeads leads;
};

// What the output step writes into the work table first: a refill and whether it writes no row.
// Without a refill the table is shown as it stands (a statement's template filled in place).
struct WorkRows {
    std::function<Status(table::Table&)> refill;
    bool empty = false;
};
// The refill of `rows` by refillWorkTable; the rows must outlive the step.
WorkRows valueRows(const std::vector<table::RowValues>& rows);

// The one ending of a report: the work table refilled, then `output.reportName` of the report
// folder shown over it in `output.mode` with the layout's parameters (or, when the refill wrote
// no row and the report says so, `output.noData` in a note), the work table closed, and its file
// copied into the export folder (exportWorkTable). Every failure is shown with its lead and
// returned; nothing after it is done.
// Requires: `work` is open, for writing when there is a refill.
Status outputReport(Prompter& prompter, const Session& session, report::ReportService& reports,
                    table::Table& work, const WorkRows& rows, const ReportOutput& output);

// Copies the work table file (and its memo file) into the export folder `exportFolder` under
// `exportName`, or under its own name, replacing an earlier copy; the folder is made with its
// parents when missing. A failure is shown ("Không chép được bảng in vào thư mục xuất: " and
// the reason) and returned.
// Requires: every write to the work table is done.
Status exportWorkTable(Prompter& prompter, const Session& session,
                       const std::filesystem::path& workFile, std::string_view exportFolder,
                       std::string_view exportName = {});

}  // namespace quvel::shell
