/*
 * Reads what a month's VAT list is computed from, and later delivers the computed rows. Between
 * readMonthVatSource and showVatList the caller turns the lines into rows; showVatList then
 * converts them to stored values and hands them to outputReport with the work table and the export
 * name. The two path functions name the files involved.
 */
#include "ledger/vat_list_report.h"

#include "data/vat_list_tables.h"
#include "ledger/book_output.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/drive_path.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::ledger {

namespace fs = std::filesystem;

// The stem comes from the same layout that showVatList opens, so both mean one table.
fs::path vatListFile(const fs::path& dataFolder) {
    return table::resolveTableFile(dataFolder, data::vatListLayout().stem + ".DBF");
}

fs::path vatListExportFile(const shell::Session& session, std::string_view exportName) {
    // The export folder is written as a drive path, so it is first mapped with the session's
    // droot.
    const fs::path folder = shell::mapDrivePath(session.droot, shell::kReportExportFolder);
    return table::resolveTableFile(folder, std::string(exportName) + ".DBF");
}

Result<MonthVatSource> readMonthVatSource(const fs::path& dataFolder, data::Period month,
                                          std::string_view family) {
    MonthVatSource read;
    // The lines and the customers are taken from files of the same month, while NHOMDM has one
    // file without a period.
    auto source = readVatListSource(data::periodFile(dataFolder, family, month),
                                    data::periodFile(dataFolder, "KHDM", month),
                                    table::resolveTableFile(dataFolder, "NHOMDM.DBF"));
    if (!source) return source.status();
    read.source = std::move(*source);
    // The title is read from the settings and not from `month`, so it matches the lines only if
    // the caller passes the month the settings hold.
    auto thang = shell::readSettingText(dataFolder, "thang");
    if (!thang) return thang.status();
    auto nam = shell::readSettingText(dataFolder, "nam");
    if (!nam) return nam.status();
    read.title = vatMonthTitle(*thang, *nam);
    return read;
}

Status showVatList(shell::ShellContext& context, report::ReportService& reports,
                   const std::vector<VatListRow>& rows, std::string_view layoutName,
                   std::string_view exportName, report::ReportParameters parameters) {
    const shell::Session& session = context.session;
    auto work =
        table::openOrCreate(session.ddata1, data::vatListLayout(), table::OpenMode::ReadWrite);
    // The work table is opened before any row is converted, so a failure here ends the run with no
    // output started.
    if (!work) return shell::tellFailure(context, "Không mở được bảng in: ", work.status());
    std::vector<table::RowValues> values;
    values.reserve(rows.size());
    // One set of values per row, in list order; placeholder rows are converted too, so they count
    // as rows of the table.
    for (const VatListRow& row : rows) values.push_back(vatListValues(row));
    shell::ReportOutput output;
    output.reportName = std::string(layoutName);
    output.parameters = std::move(parameters);
    output.noData = noDataMessage();
    output.exportFolder = shell::kReportExportFolder;
    output.exportName = std::string(exportName) + ".DBF";
    return shell::outputReport(context.prompter, session, reports, **work, shell::valueRows(values),
                               output);
}

}  // namespace quvel::ledger
