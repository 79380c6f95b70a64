/*
 * Prepares the work tables that books print from, and passes them to the shell's report and export
 * steps. A book either refills and shows a table in one call, or fills it first with
 * refillBookTable and then shows or exports it as it stands. Tables are found through the layout's
 * stem in the session's data folder.
 */
#include "ledger/book_output.h"

#include <system_error>

#include "platform/text/literal.h"
#include "shell/reports/report_run.h"

namespace quvel::ledger {

namespace {

namespace fs = std::filesystem;

fs::path workFile(const fs::path& dataFolder, const table::RecordLayout& layout) {
    return table::resolveTableFile(dataFolder, layout.stem + ".DBF");
}

Result<bool> narrowerThanLayout(const fs::path& file, const table::RecordLayout& layout) {
    auto existing = table::Table::open(file, nullptr, table::OpenMode::ReadOnly);
    if (!existing) return existing.status();
    bool narrower = false;
    for (const table::FieldDef& field : layout.fields) {
        const int index = (*existing)->fieldIndex(field.name);
        // A field the file lacks is not counted, and neither is one wider than the layout's; only
        // a narrower field asks for a new file.
        if (index >= 0 && (*existing)->fields()[static_cast<size_t>(index)].width < field.width)
            narrower = true;
    }
    // The table is closed before the answer goes back, because the caller may delete the file
    // next.
    if (Status closed = (*existing)->close(); !closed) return closed;
    return narrower;
}

}  // namespace

const std::string& noDataMessage() {
    static const std::string message = text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!");
    return message;
}

const std::string& noAccountMessage() {
    static const std::string message = text::vni("Taøi khoaûn khoâng toàn taïi!");
    return message;
}

Result<std::unique_ptr<table::Table>> openBookTable(const fs::path& dataFolder,
                                                    const table::RecordLayout& layout) {
    const fs::path file = workFile(dataFolder, layout);
    std::error_code error;
    if (fs::exists(file, error)) {
        auto narrower = narrowerThanLayout(file, layout);
        if (!narrower) return narrower.status();
        // Deleting the file loses its rows, so this opening suits only callers that refill the
        // table afterwards. With the file gone, openOrCreate below makes it from the layout.
        if (*narrower && !fs::remove(file, error))
            return Status::error(file.string() + ": " + error.message());
    }
    return table::openOrCreate(dataFolder, layout, table::OpenMode::ReadWrite);
}

Status outputBook(shell::ShellContext& context, report::ReportService& reports,
                  const table::RecordLayout& layout, const shell::ReportOutput& output) {
    // Opens the file directly and read-only instead of through openBookTable, which could delete a
    // narrow table together with the rows to be shown. The empty fill passed below brings no new
    // rows.
    auto work = table::Table::open(workFile(context.session.ddata1, layout), &layout,
                                   table::OpenMode::ReadOnly);
    if (!work) return shell::tellFailure(context, "Không mở được bảng in: ", work.status());
    return shell::outputReport(context.prompter, context.session, reports, **work, {}, output);
}

shell::ReportOutput bookOutput(std::string_view reportName, report::ReportParameters parameters) {
    shell::ReportOutput output;
    output.reportName = std::string(reportName);
    output.parameters = std::move(parameters);
    return output;
}

shell::ReportOutput bookOutput(std::string_view reportName, report::ReportParameters parameters,
                               std::string_view exportName) {
    // Starts from the plain form, so the two overloads differ only in the export folder and name.
    shell::ReportOutput output = bookOutput(reportName, std::move(parameters));
    output.exportFolder = shell::kReportExportFolder;
    output.exportName = std::string(exportName);
    return output;
}

Status exportBook(shell::ShellContext& context, const table::RecordLayout& layout,
                  std::string_view exportName) {
    // Works from the table's file, so the rows must have been written and the table closed
    // beforehand, as refillBookTable does.
    return shell::exportWorkTable(context.prompter, context.session,
                                  workFile(context.session.ddata1, layout),
                                  shell::kReportExportFolder, exportName);
}

}  // namespace quvel::ledger
