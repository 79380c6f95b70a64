/*
 * Runs the nine depreciation table programs through one template, with constant descriptions
 * deciding how each differs. A run takes the working month, primes a range from the key's catalog,
 * asks the user, stores the bounds and builds the month's rows. The rows then go either straight
 * to a report or through a table by key. The catalog that primed the dialog is used again to
 * output the keyed rows. Registration pairs each description with the dialog type whose fields
 * hold its range.
 */
#include "fixedassets/depreciation_table_programs.h"

#include <optional>
#include <string>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "fixedassets/depreciation_by_key.h"
#include "fixedassets/depreciation_range_dialogs.h"
#include "fixedassets/depreciation_report_output.h"
#include "fixedassets/depreciation_rows.h"
#include "platform/table/table.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::fixedassets {

namespace {

namespace fs = std::filesystem;

// What a program copies into the report export folder.
enum class ExportCopy { None, MonthRows, KeyTable };

// One program of the family. Without a key it is the table by asset file, over the working
// month's register.
struct Member {
    // The constants below name just the settings that differ, so changing a default here changes
    // the programs that leave it out.
    const char* program;
    // Its absence is tested in three places: the choice of catalog, the filter by file number and
    // the choice of output path. A new program without a key therefore behaves as a table by asset
    // file.
    std::optional<DepreciationKey> key;
    const char* fromField;  // the settings fields of the key range
    const char* toField;
    const char* report;
    bool coreFolder = false;  // DREPORT, else DREPORT_tscd
    bool summary = false;     // one line per key, else every row under its key
    bool groupFilter = true;  // the dialog's group range limits the month's rows
    ExportCopy copy = ExportCopy::None;
};

using Key = DepreciationKey;
// Takes the defaults: the report from drepo_tscd, detail rows, the month's rows limited by the
// dialog's group range, and no copy.
const Member kBophan{.program = "khauhao_bophan",
                     .key = Key::Department,
                     .fromField = "tubophan",
                     .toField = "denbophan",
                     .report = "KHAUHAO_bophan"};
const Member kMatscd{.program = "khauhao_matscd",
                     .key = Key::AssetCode,
                     .fromField = "tumatscd",
                     .toField = "denmatscd",
                     .report = "KHAUHAO_matscd",
                     .copy = ExportCopy::MonthRows};
// Its key range is the group range: the rows are not filtered by it.
const Member kNhomts{.program = "khauhao_nhomts",
                     .key = Key::Group,
                     .fromField = "tunhom",
                     .toField = "dennhom",
                     .report = "KHAUHAO_nhomts",
                     .groupFilter = false,
                     .copy = ExportCopy::KeyTable};
const Member kPpkh{.program = "khauhao_ppkh",
                   .key = Key::Method,
                   .fromField = "tuppkh",
                   .toField = "denppkh",
                   .report = "KHAUHAO_ppkh",
                   .copy = ExportCopy::KeyTable};
const Member kHoso{.program = "khauhao_hoso",
                   .key = std::nullopt,
                   .fromField = "tumahoso",
                   .toField = "denmahoso",
                   .report = "KHAUHAO_HOSO",
                   .coreFolder = true,
                   .groupFilter = false,
                   .copy = ExportCopy::MonthRows};
const Member kBophanTh{.program = "khauhao_bophan_th",
                       .key = Key::Department,
                       .fromField = "tubophan",
                       .toField = "denbophan",
                       .report = "KHAUHAO_bophan_th",
                       .coreFolder = true,
                       .summary = true};
const Member kMatscdTh{.program = "khauhao_matscd_th",
                       .key = Key::AssetCode,
                       .fromField = "tumatscd",
                       .toField = "denmatscd",
                       .report = "KHAUHAO_matscd_th",
                       .coreFolder = true,
                       .summary = true};
// Unlike kNhomts this leaves groupFilter on. Its key range is manhom1 to manhom2, so the same two
// codes first limit the month's rows and then pick the groups that are summed.
const Member kNhomtsTh{.program = "khauhao_nhomts_th",
                       .key = Key::Group,
                       .fromField = "tunhom",
                       .toField = "dennhom",
                       .report = "KHAUHAO_nhomts_th",
                       .coreFolder = true,
                       .summary = true};
const Member kPpkhTh{.program = "khauhao_ppkh_th",
                     .key = Key::Method,
                     .fromField = "tuppkh",
                     .toField = "denppkh",
                     .report = "KHAUHAO_ppkh_th",
                     .summary = true};

// The asset file catalog depends on the month as well as the folder, while a key's catalog is
// found by the folder alone.
shell::LookupCatalog catalogOf(const Member& member, const fs::path& folder, data::Period month) {
    if (!member.key) return monthAssetFileCatalog(folder, month);
    return keyCatalog(*member.key, folder);
}

// The month's rows and the number of register files left after the purge.
struct MonthRows {
    std::vector<DepreciationRow> rows;
    size_t files = 0;
};

// The purge of the rows without a file number (for good), then the three passes over the
// register with its disposals and the asset codes' groups.
Result<MonthRows> monthRows(shell::ShellContext& context, data::Period month,
                            const RowFilters& filters) {
    // Both period files, KHTS and GIAM, are taken for the same month and folder, so disposals are
    // matched with the register they belong to.
    const fs::path& folder = context.session.ddata1;
    auto sources = readRowSources(folder, data::periodFile(folder, "KHTS", month),
                                  data::assetRegisterLayout(),
                                  data::periodFile(folder, "GIAM", month),
                                  data::assetDisposalLayout());
    if (!sources) return sources.status();

    MonthRows result;
    // Counted before the filters apply. This lets showFileRows tell an empty register from a range
    // that keeps nothing.
    result.files = sources->files.size();
    result.rows = depreciationRows(sources->files, sources->disposals, sources->catalogs, month,
                                   context.session.m_ngaykhoaso, filters, progressOf(context));
    return result;
}

// The part common to both output paths. The export folder stays unset here, so a caller that wants
// a copy has to set it.
shell::ReportOutput outputOf(const Member& member, const shell::Session& session, bool show) {
    shell::ReportOutput output;
    output.reportName = member.report;
    output.reportFolder = member.coreFolder ? session.drepo : session.drepo_tscd;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = shell::monthParameters(session);
    output.show = show;
    return output;
}

// khauhao_hoso: the month's rows as they stand, shown when the register has a file, even if
// the file range keeps none of them.
Status showFileRows(const shell::ProgramHost& host, const Member& member, const MonthRows& rows) {
    // With 12 files in the register and a range that matches none, rows.rows is empty but
    // rows.files is 12, so the report is still shown.
    shell::ReportOutput output = outputOf(member, host.context.session, rows.files > 0);
    output.exportFolder = shell::kReportExportFolder;
    return outputDepreciationRows(host, rows.rows, output);
}

// The tables by key and the summaries: the month's rows written into KH_HOSO, then copied or
// summed under the codes of the range into the key's table, which is shown when it has a row.
Status showKeyedRows(const shell::ProgramHost& host, const Member& member,
                     const shell::LookupCatalog& catalog, const KeyRange& range,
                     const MonthRows& rows) {
    // Passing true leaves the decision to outputKeyedRows, since the number of keyed rows is not
    // known yet.
    shell::ReportOutput output = outputOf(member, host.context.session, true);
    // The two kinds of copy travel by different routes: KeyTable sets the export folder here,
    // MonthRows sets copyRows below. So khauhao_nhomts gets a folder and copyRows false,
    // khauhao_matscd copyRows true and no folder set here, and khauhao_bophan neither.
    if (member.copy == ExportCopy::KeyTable) output.exportFolder = shell::kReportExportFolder;
    // Requires a member with a key, as the optional is dereferenced unchecked. depreciationTable
    // sends members without one to showFileRows first.
    const KeyedOutput keyed{.key = *member.key,
                            .summary = member.summary,
                            .range = range,
                            .copyRows = member.copy == ExportCopy::MonthRows};
    return outputKeyedRows(host, rows.rows, catalog, keyed, output);
}

// `bounds` holds pointers to the two members of Values that carry the key range, so one body
// serves the five dialog types. Every Values type also needs manhom1 and manhom2, because the
// group filter below is compiled for all of them.
template <class Values>
Status depreciationTable(const shell::ProgramHost& host, const Member& member,
                         KeyBounds<Values> bounds) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const data::Period month = *run.month();
    const fs::path& folder = context.session.ddata1;

    const shell::LookupCatalog catalog = catalogOf(member, folder, month);
    Values start;
    // Just the key's two bounds are primed; the other fields of `start` keep their initial values.
    if (Status primed = primeBounds(catalog, start.*bounds.from, start.*bounds.to); !primed)
        return shell::tellFailure(context, kReadCatalogLead, primed);
    const std::optional<Values> chosen = askRange(host.dialogs, std::move(start));
    // Cancel counts as success and leaves before the first write, so neither the settings nor the
    // tables change.
    if (!chosen) return Status::ok();
    // References into `chosen`, which stays alive until the function returns.
    const std::string& from = (*chosen).*bounds.from;
    const std::string& to = (*chosen).*bounds.to;

    // Stored before the register is read, so a failure in monthRows still leaves the new range in
    // the settings.
    if (Status stored =
            shell::writeSettings(folder, {{member.fromField, from}, {member.toField, to}});
        !stored)
        return shell::tellFailure(context, kWriteSettingsLead, stored);

    // The two filters are independent. khauhao_bophan sets the group one, khauhao_hoso the file
    // one, and khauhao_nhomts neither, so all of its rows reach the keyed step, where the range
    // picks the groups.
    RowFilters filters;
    if (member.groupFilter) {
        filters.byGroup = true;
        filters.manhom1 = chosen->manhom1;
        filters.manhom2 = chosen->manhom2;
    }
    if (!member.key) {
        filters.byFile = true;
        filters.mahoso1 = from;
        filters.mahoso2 = to;
    }
    auto rows = monthRows(context, month, filters);
    if (!rows) return shell::tellFailure(context, kReadRegisterLead, rows.status());
    // This test has to come before showKeyedRows, which reads the key without checking it.
    if (!member.key) return showFileRows(host, member, *rows);
    return showKeyedRows(host, member, catalog, {from, to}, *rows);
}

// The closure runs long after this call. It keeps a pointer to the host and a reference to the
// member, so both must outlive the registry's use; the members are namespace constants and do. The
// bounds are locals of the caller and are copied.
template <class Values>
void addMember(shell::ProgramHost& host, const Member& member, KeyBounds<Values> bounds) {
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram(
        member.program, shell::dialogFieldNames<Values>(),
        [h, &member, bounds] { return depreciationTable(*h, member, bounds); });
}

}  // namespace

// Nothing checks that a member and its bounds belong together: kMatscd with `departments` would
// compile and store department codes under tumatscd and denmatscd. A detail table and its summary
// share a dialog type and settings fields, so the last of the two to run leaves its range there.
void registerDepreciationTablePrograms(shell::ProgramHost& host) {
    const KeyBounds<KhoangBophan> departments{&KhoangBophan::mabophan1, &KhoangBophan::mabophan2};
    const KeyBounds<KhoangMatscd> assetCodes{&KhoangMatscd::matscd1, &KhoangMatscd::matscd2};
    const KeyBounds<KhoangNhomts> groups{&KhoangNhomts::manhom1, &KhoangNhomts::manhom2};
    const KeyBounds<KhoangPpkh> methods{&KhoangPpkh::mappkh1, &KhoangPpkh::mappkh2};
    const KeyBounds<KhoangHoso> files{&KhoangHoso::mahoso1, &KhoangHoso::mahoso2};
    addMember(host, kBophan, departments);
    addMember(host, kMatscd, assetCodes);
    addMember(host, kNhomts, groups);
    addMember(host, kPpkh, methods);
    addMember(host, kHoso, files);
    addMember(host, kBophanTh, departments);
    addMember(host, kMatscdTh, assetCodes);
    addMember(host, kNhomtsTh, groups);
    addMember(host, kPpkhTh, methods);
}

}  // namespace quvel::fixedassets
