/*
 * Runs the increase and decrease report over a range of months, by department or by asset group.
 * Both programs share one template: a Member supplies the names and the key, and the bounds say
 * which two fields of the dialog's values hold the code range. A run asks for the months,
 * consolidates the register, asks for the selection, computes and keeps the depreciation rows,
 * then turns them into lines for the report. Later steps read what earlier ones left in the data
 * folder, so their order matters.
 */
#include "fixedassets/increase_decrease_programs.h"

#include <filesystem>
#include <string>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "fixedassets/depreciation_by_key.h"
#include "fixedassets/depreciation_range_dialogs.h"
#include "fixedassets/depreciation_report_output.h"
#include "fixedassets/depreciation_rows.h"
#include "fixedassets/increase_decrease.h"
#include "fixedassets/range_report_run.h"
#include "platform/table/table.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::fixedassets {

namespace {

namespace fs = std::filesystem;

// One of the two programs.
struct Member {
    const char* program;
    DepreciationKey key;    // Department or Group
    const char* fromField;  // the settings fields of the key range
    const char* toField;
    // Kept apart from the program's name because the two can differ, as they do for the group
    // program.
    const char* report;
};

// The registered command holds a reference to its Member, so these must be objects that last as
// long as the program.
const Member kByDepartment{"phantich_tanggiam_bophan", DepreciationKey::Department, "tubophan",
                           "denbophan", "phantich_tanggiam_bophan"};
const Member kByGroup{"phantich_tanggiam_nhomts", DepreciationKey::Group, "tumanhom", "denmanhom",
                      "phantich_tanggiam_nhom"};

const char* const kReadSettings = "Không đọc được thông số: ";

// KH_HOSO refilled with the range's rows, which stay there after the run.
Status keepRows(const fs::path& folder, const std::vector<DepreciationRow>& rows) {
    auto work =
        table::openOrCreate(folder, data::depreciationRowsLayout(), table::OpenMode::ReadWrite);
    if (!work) return work.status();
    if (Status written = writeDepreciationRows(**work, rows); !written) return written;
    // Closed explicitly so that a failure on closing reaches the caller.
    return (*work)->close();
}

// Values must have manhom1 and manhom2 for either key, because the group filter reads them
// whichever program runs.
template <class Values>
Status increaseDecreaseRun(const shell::ProgramHost& host, const Member& member,
                           KeyBounds<Values> bounds) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const fs::path& folder = context.session.ddata1;

    // The result has two levels: a failed status is told, while an empty value means that the user
    // gave no range, and the run then ends without an error.
    auto range = askAssetMonthRange(context, host.dialogs, *run.month());
    if (!range) return shell::tellFailure(context, kWriteSettingsLead, range.status());
    if (!*range) return Status::ok();
    // Done as soon as the months are known, so leaving the next dialog still leaves the register
    // consolidated.
    if (Status built = consolidateAssetRange(context, **range); !built) return built;

    const shell::LookupCatalog catalog = keyCatalog(member.key, folder);
    auto chosen =
        askSelection(context, host.dialogs, catalog, bounds, member.fromField, member.toField);
    if (!chosen) return shell::tellFailure(context, kReadCatalogLead, chosen.status());
    if (!*chosen) return Status::ok();
    const Values& values = **chosen;

    auto consolidated = readConsolidatedRange(folder);
    if (!consolidated) return shell::tellFailure(context, kReadRegisterLead, consolidated.status());
    RowFilters filters;
    // The group range limits the rows in both programs. In the group program the same two codes
    // also bound the lines.
    filters.byGroup = true;
    filters.manhom1 = values.manhom1;
    filters.manhom2 = values.manhom2;
    RowRules rules;
    rules.monthsDepreciated = false;  // the analyses write no tgsdtn into the rows
    const std::vector<DepreciationRow> rows = depreciationRows(
        consolidated->files, consolidated->disposals, consolidated->catalogs, (*range)->first,
        context.session.m_ngaykhoaso, filters, progressOf(context), rules);
    // The table is a copy for later use; the lines below are computed from the rows in memory.
    if (Status kept = keepRows(folder, rows); !kept)
        return shell::tellFailure(context, kWriteRowsLead, kept);

    auto entries = keyEntries(catalog, member.key);
    if (!entries) return shell::tellFailure(context, kReadCatalogLead, entries.status());
    // The member pointers pick the range out of the values: mabophan1 and mabophan2 for
    // departments, manhom1 and manhom2 for groups.
    const std::vector<IncreaseDecreaseLine> lines = increaseDecrease(
        rows, *entries, member.key, {values.*bounds.from, values.*bounds.to}, progressOf(context));

    auto title = rangeTitle(folder);
    if (!title) return shell::tellFailure(context, kReadSettings, title.status());
    auto work =
        table::openOrCreate(folder, data::increaseDecreaseLayout(), table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, kWriteRowsLead, work.status());
    shell::ReportOutput output;
    output.reportName = member.report;
    output.reportFolder = context.session.drepo_tscd;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = shell::companyParameters(context.session);
    output.parameters.set("kybc", *title);
    // Without lines no report is shown, and the refill is told of the empty result as well.
    output.show = !lines.empty();
    // The function refers to lines, which outlives the call below that receives it.
    const shell::WorkRows refill{
        [&lines](table::Table& t) { return writeIncreaseDecrease(t, lines); }, lines.empty()};
    return shell::outputReport(context.prompter, context.session, host.reports, **work, refill,
                               output);
}

template <class Values>
void addMember(shell::ProgramHost& host, const Member& member, KeyBounds<Values> bounds) {
    const shell::ProgramHost* h = &host;
    // The host is held by pointer and the Member by reference, but the bounds are copied, since
    // that parameter ends with this call.
    host.context.registry.addProgram(
        member.program, rangeProgramFields<Values>(),
        [h, &member, bounds] { return increaseDecreaseRun(*h, member, bounds); });
}

}  // namespace

void registerIncreaseDecreasePrograms(shell::ProgramHost& host) {
    // The bounds must name the same range as the Member's settings fields, here the departments
    // from tubophan to denbophan.
    addMember(host, kByDepartment,
              KeyBounds<KhoangBophan>{&KhoangBophan::mabophan1, &KhoangBophan::mabophan2});
    addMember(host, kByGroup,
              KeyBounds<KhoangNhomts>{&KhoangNhomts::manhom1, &KhoangNhomts::manhom2});
}

}  // namespace quvel::fixedassets
