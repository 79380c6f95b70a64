/*
 * Runs five reports through one template, rangeDepreciation, told apart by a Member record and the
 * value type of the second dialog. A run asks the months, consolidates them into tables on disk,
 * asks the key range, then reads those tables back and builds the rows. There the paths part: the
 * table by asset file goes out row by row, while a summary passes through outputSummary to be
 * summed by code. The consolidation has to precede the read and the catalog of files, since both
 * work on what it stored. A failed step or an unanswered dialog ends the run where it stands.
 */
#include "fixedassets/range_depreciation_programs.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "fixedassets/depreciation_by_key.h"
#include "fixedassets/depreciation_range_dialogs.h"
#include "fixedassets/depreciation_report_output.h"
#include "fixedassets/depreciation_rows.h"
#include "fixedassets/range_report_run.h"
#include "platform/text/compare.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::fixedassets {

namespace {

namespace fs = std::filesystem;
using Key = DepreciationKey;

// One program of the family. Without a key it is the table by asset file.
struct Member {
    const char* program;
    // Empty in kHosoNt alone. The summary path dereferences it without a test, so a member run
    // with a value type other than KhoangHosoNt must have a key.
    std::optional<DepreciationKey> key;
    const char* fromField;  // the settings fields of the key range
    const char* toField;
    // Left blank by kHosoNt, whose layout is picked at run time from the report kind.
    const char* report = "";      // a summary's layout (DREPORT_tscd)
    bool copyKeyTable = false;    // the key's table into the report export folder
};

// These records sit at namespace scope because the registered programs keep their addresses, not
// copies: a local Member passed to addMember would be gone by the time its program runs.
const Member kBophanNt{.program = "khauhao_bophan_nt",
                       .key = Key::Department,
                       .fromField = "tubophan",
                       .toField = "denbophan",
                       .report = "KHAUHAO_bophan_nt"};
const Member kMatscdNt{.program = "khauhao_matscd_nt",
                       .key = Key::AssetCode,
                       .fromField = "tumatscd",
                       .toField = "denmatscd",
                       .report = "KHAUHAO_matscd_nt",
                       .copyKeyTable = true};
// Its key range is the group range, kept apart from the month's group reports' one.
const Member kNhomtsNt{.program = "khauhao_nhomts_nt",
                       .key = Key::Group,
                       .fromField = "tumanhom",
                       .toField = "denmanhom",
                       .report = "KHAUHAO_nhomts_nt"};
// The month's summary by method prints the range's too.
const Member kPpkhNt{.program = "khauhao_ppkh_nt",
                     .key = Key::Method,
                     .fromField = "tuppkh",
                     .toField = "denppkh",
                     .report = "KHAUHAO_ppkh_th"};
const Member kHosoNt{.program = "khauhao_hoso_nt",
                     .key = std::nullopt,
                     .fromField = "tumahoso",
                     .toField = "denmahoso"};

// The layout of a report kind of the table by asset file; none for any other kind.
const char* fileTableLayout(const std::string& kind) {
    // Trimmed first, so a kind stored with padding still matches its constant.
    const std::string chosen = text::trimmed(kind);
    if (chosen == kDepreciationTableKind) return "KHAUHAO_HOSO_NT";
    if (chosen == kAllocation142Kind) return "KHAUHAO_HOSO_NT_142";
    if (chosen == kAllocation242Kind) return "KHAUHAO_HOSO_NT_242";
    return nullptr;
}

shell::ReportOutput outputOf(const shell::Session& session, const char* report,
                             const std::string& title) {
    shell::ReportOutput output;
    // A std::string cannot be built from a null pointer, and fileTableLayout gives null for an
    // unknown kind. The name is then blank, and the caller turns show off.
    output.reportName = report ? report : "";
    output.reportFolder = session.drepo_tscd;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = shell::companyParameters(session);
    output.parameters.set("kybc", title);
    return output;
}

// The summaries: the rows without the range's own fields, summed per code of the range.
Status outputSummary(const shell::ProgramHost& host, const Member& member,
                     const shell::LookupCatalog& catalog, const KeyRange& range,
                     std::vector<DepreciationRow> rows, const std::string& title) {
    for (DepreciationRow& row : rows) row.tgsdtn = text::Decimal();
    shell::ReportOutput output = outputOf(host.context.session, member.report, title);
    if (member.copyKeyTable) output.exportFolder = shell::kReportExportFolder;
    // The key range travels with the rows because, for a summary, only the group range has limited
    // them so far.
    const KeyedOutput keyed{.key = *member.key, .summary = true, .range = range};
    return outputKeyedRows(host, rows, catalog, keyed, output);
}

// The table by asset file asks khoang_hoso_nt.
template <class Values>
constexpr bool kByFile = std::is_same_v<Values, KhoangHosoNt>;

template <class Values>
Status rangeDepreciation(const shell::ProgramHost& host, const Member& member,
                         KeyBounds<Values> bounds, Values start) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const data::Period workingMonth = *run.month();
    const fs::path& folder = context.session.ddata1;

    // The answer has two layers: a failed result is told to the user, while a good result holding
    // nothing means no range was given and ends the run as a success. The key selection below
    // works the same way.
    auto range = askAssetMonthRange(context, host.dialogs, workingMonth);
    if (!range) return shell::tellFailure(context, kWriteSettingsLead, range.status());
    if (!*range) return Status::ok();
    // Returned without tellFailure, unlike the other failures here, because the consolidation has
    // already shown its message; telling it again would show it twice.
    if (Status built = consolidateAssetRange(context, **range); !built) return built;

    const shell::LookupCatalog catalog =
        member.key ? keyCatalog(*member.key, folder) : rangeAssetFileCatalog(folder);
    auto chosen = askSelection(context, host.dialogs, catalog, bounds, member.fromField,
                               member.toField, std::move(start));
    if (!chosen) return shell::tellFailure(context, chosen.status());
    if (!*chosen) return Status::ok();
    // values, from and to are references into chosen, so chosen must not be moved from or reset
    // before the output at the end.
    const Values& values = **chosen;
    const std::string& from = values.*bounds.from;
    const std::string& to = values.*bounds.to;

    auto consolidated = readConsolidatedRange(folder);
    if (!consolidated) return shell::tellFailure(context, kReadRegisterLead, consolidated.status());
    auto title = rangeTitle(folder);
    if (!title) return shell::tellFailure(context, kReadRegisterLead, title.status());

    // The group range applies to all five reports. In the summary by group, from and to are
    // manhom1 and manhom2 themselves, so its key range already cuts the rows here; the other
    // summaries hand theirs on to the output.
    RowFilters filters;
    filters.byGroup = true;
    filters.manhom1 = values.manhom1;
    filters.manhom2 = values.manhom2;
    if constexpr (kByFile<Values>) {
        filters.byFile = true;
        filters.mahoso1 = from;
        filters.mahoso2 = to;
    }
    // A file is new from the range's first month in the table by asset file, from the working
    // month in the summaries.
    const data::Period reference = kByFile<Values> ? (*range)->first : workingMonth;
    // With a range from 01/2024 and a working month of 03/2024, a file whose month is 02/2024
    // counts as new in the table by asset file (reference 01/2024) but as old in the summaries
    // (reference 03/2024).
    std::vector<DepreciationRow> rows =
        depreciationRows(consolidated->files, consolidated->disposals, consolidated->catalogs,
                         reference, context.session.m_ngaykhoaso, filters, progressOf(context));

    if constexpr (kByFile<Values>) {
        for (DepreciationRow& row : rows) row.tieude = *title;
        const char* layout = fileTableLayout(values.loaibc1);
        shell::ReportOutput output = outputOf(context.session, layout, *title);
        // The test is on the register, not on the rows: with 40 files consolidated and a file
        // range that matches none, show is still true. An unknown kind makes it false, yet the
        // output function is called all the same.
        output.show = layout != nullptr && !consolidated->files.empty();
        output.exportFolder = shell::kReportExportFolder;
        return outputDepreciationRows(host, rows, output);
    } else {
        return outputSummary(host, member, catalog, {from, to}, std::move(rows), *title);
    }
}

template <class Values>
void addMember(shell::ProgramHost& host, const Member& member, KeyBounds<Values> bounds,
               Values start = {}) {
    const shell::ProgramHost* h = &host;
    // The closure holds the host and the member by address but bounds and start by value. Each run
    // gets its own copy of start, so what a user chose in one run does not leak into the next
    // through it.
    host.context.registry.addProgram(
        member.program, rangeProgramFields<Values>(),
        [h, &member, bounds, start] { return rangeDepreciation(*h, member, bounds, start); });
}

}  // namespace

void registerRangeDepreciationPrograms(shell::ProgramHost& host) {
    addMember(host, kBophanNt,
              KeyBounds<KhoangBophan>{&KhoangBophan::mabophan1, &KhoangBophan::mabophan2});
    addMember(host, kMatscdNt,
              KeyBounds<KhoangMatscd>{&KhoangMatscd::matscd1, &KhoangMatscd::matscd2});
    addMember(host, kNhomtsNt,
              KeyBounds<KhoangNhomts>{&KhoangNhomts::manhom1, &KhoangNhomts::manhom2});
    addMember(host, kPpkhNt, KeyBounds<KhoangPpkh>{&KhoangPpkh::mappkh1, &KhoangPpkh::mappkh2});
    KhoangHosoNt files;
    // The other four programs start from default values; this one needs a kind from the outset,
    // because the kind decides which layout prints.
    files.loaibc1 = kDepreciationTableKind;
    addMember(host, kHosoNt, KeyBounds<KhoangHosoNt>{&KhoangHosoNt::mahoso1, &KhoangHosoNt::mahoso2},
              files);
}

}  // namespace quvel::fixedassets
