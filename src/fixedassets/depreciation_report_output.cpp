/*
 * Computed depreciation rows are written into a work table and passed to the shell's report
 * output, either as they stand or regrouped under the codes of one catalog. In the keyed case the
 * rows fill the first table, which is closed before the catalog is read; the lines made from rows
 * and catalog then fill the key's own table, and an optional export works from the first table's
 * path. The shown table is filled through a refill callback given to the shell. Failures met here
 * are told with a lead text, while those of the shell's report calls are returned as they come.
 */
#include "fixedassets/depreciation_report_output.h"

#include "data/fixed_asset_tables.h"
#include "fixedassets/depreciation_range_dialogs.h"
#include "platform/table/table.h"
#include "shell/program_run.h"

namespace quvel::fixedassets {

namespace fs = std::filesystem;

Result<std::vector<KeyEntry>> keyEntries(const shell::LookupCatalog& catalog,
                                         DepreciationKey key) {
    if (!fs::exists(catalog.file)) return std::vector<KeyEntry>{};
    auto opened = table::Table::open(catalog.file, catalog.layout, table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    // The result is held until the table is closed, so a failed close is returned in place of the
    // entries, and also in place of a read failure.
    auto entries = readKeyCatalog(**opened, key);
    if (Status closed = (*opened)->close(); !closed) return closed;
    return entries;
}

ProgressStarter progressOf(shell::ShellContext& context) {
    // The lambda holds the context by reference, so the starter must not outlive it.
    return [&context](long upper) { return context.prompter.startProgress(upper); };
}

shell::LookupCatalog keyCatalog(DepreciationKey key, const fs::path& dataFolder) {
    switch (key) {
        case DepreciationKey::Department:
            return departmentCatalog(dataFolder);
        case DepreciationKey::AssetCode:
            return assetCodeCatalog(dataFolder);
        case DepreciationKey::Group:
            return assetGroupCatalog(dataFolder);
        case DepreciationKey::Method:
            return methodCatalog(dataFolder);
    }
    // Reached for a key that no case names; the catalog returned then has only default members.
    return {};
}

Status outputDepreciationRows(const shell::ProgramHost& host,
                              const std::vector<DepreciationRow>& rows,
                              const shell::ReportOutput& output) {
    shell::ShellContext& context = host.context;
    auto work = table::openOrCreate(context.session.ddata1, data::depreciationRowsLayout(),
                                    table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, kWriteRowsLead, work.status());
    // The callback refers to the caller's rows without copying them, so it must be used before
    // this function returns.
    const shell::WorkRows refill{
        [&rows](table::Table& t) { return writeDepreciationRows(t, rows); }, rows.empty()};
    return shell::outputReport(context.prompter, context.session, host.reports, **work, refill,
                               output);
}

Status outputKeyedRows(const shell::ProgramHost& host, const std::vector<DepreciationRow>& rows,
                       const shell::LookupCatalog& catalog, const KeyedOutput& keyed,
                       shell::ReportOutput output) {
    shell::ShellContext& context = host.context;
    const DepreciationKey key = keyed.key;
    const fs::path& folder = context.session.ddata1;
    auto rowsTable =
        table::openOrCreate(folder, data::depreciationRowsLayout(), table::OpenMode::ReadWrite);
    if (!rowsTable) return shell::tellFailure(context, kWriteRowsLead, rowsTable.status());
    // Taken while the table is open, because the export at the end needs the path after the handle
    // has been closed.
    const fs::path rowsFile = (*rowsTable)->path();
    if (Status written = writeDepreciationRows(**rowsTable, rows); !written)
        return shell::tellFailure(context, kWriteRowsLead, written);
    // A failed close ends the run here, before the catalog is read or a report shown.
    if (Status closed = (*rowsTable)->close(); !closed)
        return shell::tellFailure(context, kWriteRowsLead, closed);

    auto entries = keyEntries(catalog, key);
    if (!entries) return shell::tellFailure(context, kReadCatalogLead, entries.status());
    const std::vector<KeyedRow> lines =
        keyed.summary ? summaryByKey(rows, *entries, key, keyed.range, progressOf(context))
                      : rowsByKey(rows, *entries, key, keyed.range, progressOf(context));

    auto work = table::openOrCreate(folder, keyedLayout(key), table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, kWriteRowsLead, work.status());
    // This replaces whatever the caller set; `output` was passed by value, so the caller's own
    // copy keeps its setting.
    output.show = !lines.empty();
    const shell::WorkRows refill{
        [&lines, key](table::Table& t) { return writeKeyedRows(t, key, lines); }, lines.empty()};
    if (Status shown = shell::outputReport(context.prompter, context.session, host.reports, **work,
                                           refill, output);
        !shown)
        return shown;
    // The copy is made only after the report succeeded, but it does not depend on `lines`: rows
    // that fall outside the key range are still exported.
    if (!keyed.copyRows) return Status::ok();
    return shell::exportWorkTable(context.prompter, context.session, rowsFile,
                                  shell::kReportExportFolder);
}

}  // namespace quvel::fixedassets
