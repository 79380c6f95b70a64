/*
 * Runs two list reports that share their opening: askRangeAndFiles asks the months, consolidates
 * them and asks the files, and hands back both answers or none. tangGiam then turns the
 * consolidated register and disposals into increase and decrease rows, while quatrinhKhHoso cuts
 * the register down to one file and builds that file's history from the monthly rows. Both hold
 * their rows in memory, open a work table and let outputReport refill it through a callback. The
 * tables on disk link the steps, so the consolidation must come before the file dialog and the
 * reads.
 */
#include "fixedassets/range_list_programs.h"

#include <optional>
#include <string>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "fixedassets/depreciation_range_dialogs.h"
#include "fixedassets/depreciation_rows.h"
#include "fixedassets/file_history.h"
#include "fixedassets/increase_list.h"
#include "fixedassets/range_report_run.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::fixedassets {

namespace {

namespace fs = std::filesystem;

const char* const kReadRange = "Không đọc được sổ tài sản cố định tổng hợp: ";
const char* const kWriteRows = "Không ghi được bảng in: ";
const char* const kWriteSettings = "Không ghi được thông số: ";

// The starter keeps a reference to the context, so it may be used only while that context lives;
// here it is passed straight into the call that builds the rows.
ProgressStarter progressOf(shell::ShellContext& context) {
    return [&context](long upper) { return context.prompter.startProgress(upper); };
}

// The company's particulars and kybc, the range as the settings keep it ("Töø thaùng
// 01/2024->03/2024").
Result<report::ReportParameters> rangeParameters(const shell::Session& session) {
    // The title is read back from the stored settings rather than made from the range in hand, so
    // this works only after the range dialog has stored its answer.
    auto title = rangeTitle(session.ddata1);
    if (!title) return title.status();
    report::ReportParameters parameters = shell::companyParameters(session);
    parameters.set("kybc", *title);
    return parameters;
}

// The range asked and consolidated, then the file selection over the consolidated register;
// none when the run ends there (every message already shown).
template <class Values>
Result<std::optional<std::pair<ledger::RangePeriod, Values>>> askRangeAndFiles(
    shell::ShellContext& context, shell::DialogService& dialogs, data::Period month,
    RangeSums sums) {
    using Answer = std::optional<std::pair<ledger::RangePeriod, Values>>;
    // Three outcomes must stay apart: a failure is told and returned, an empty Answer is a normal
    // end without a report, and a filled one lets the caller go on. Callers therefore test the
    // result first and the optional second.
    auto range = askAssetMonthRange(context, dialogs, month);
    if (!range) return shell::tellFailure(context, kWriteSettings, range.status());
    if (!*range) return Answer{};
    // sums says which totals the consolidation works out, as the two programs need different ones.
    // The step cannot move below the file dialog, whose catalog lists the register it writes.
    if (Status built = consolidateAssetRange(context, **range, sums); !built) return built;
    const KeyBounds<Values> files{&Values::mahoso1, &Values::mahoso2};
    auto chosen = askSelection(context, dialogs, rangeAssetFileCatalog(context.session.ddata1),
                               files, "tumahoso", "denmahoso");
    if (!chosen) return shell::tellFailure(context, kWriteSettings, chosen.status());
    if (!*chosen) return Answer{};
    // Both parts are taken out of locals that end with this function, so the answer owns its
    // values and refers to nothing here.
    return Answer{std::pair{**range, std::move(**chosen)}};
}

shell::ReportOutput outputOf(const char* report, const shell::Session& session,
                             report::ReportParameters parameters, bool show) {
    shell::ReportOutput output;
    output.reportName = report;
    output.reportFolder = session.drepo_tscd;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = std::move(parameters);
    output.show = show;
    return output;
}

Status tangGiam(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    auto asked = askRangeAndFiles<KhoangHosoNt>(context, host.dialogs, *run.month(),
                                                RangeSums::TotalsOnly);
    if (!asked) return asked.status();
    if (!*asked) return Status::ok();
    // These names refer into asked, which has to stay untouched until the report is out.
    const auto& [range, chosen] = **asked;

    const fs::path& folder = context.session.ddata1;
    auto consolidated = readConsolidatedRange(folder);
    if (!consolidated) return shell::tellFailure(context, kReadRange, consolidated.status());
    RowFilters filters;
    filters.byGroup = true;
    filters.manhom1 = chosen.manhom1;
    filters.manhom2 = chosen.manhom2;
    filters.byFile = true;
    filters.mahoso1 = chosen.mahoso1;
    filters.mahoso2 = chosen.mahoso2;
    // The range's first month, not the working month, is the reference: for 01/2024 to 03/2024, a
    // file with an invoice date in February is listed as new even when the working month is March.
    std::vector<DepreciationRow> rows =
        increaseListRows(consolidated->files, consolidated->disposals, consolidated->catalogs,
                         range.first, context.session.m_ngaykhoaso, filters, progressOf(context));

    auto parameters = rangeParameters(context.session);
    if (!parameters) return shell::tellFailure(context, kReadRange, parameters.status());
    auto work = table::openOrCreate(folder, data::depreciationRowsLayout(),
                                    table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, kWriteRows, work.status());
    // The callback captures rows by reference, which holds because outputReport is called while
    // rows is still in scope. Keeping the refill for later use would need a copy.
    const shell::WorkRows refill{
        [&rows](table::Table& t) { return writeDepreciationRows(t, rows); }, rows.empty()};
    // Whether to show depends on the register having files, so a range with files but no increase
    // or decrease still has show set.
    return shell::outputReport(
        context.prompter, context.session, host.reports, **work, refill,
        outputOf("TANG_GIAM", context.session, *parameters, !consolidated->files.empty()));
}

// Leaves only the chosen file in KHTSTH, as the history leaves it.
Status keepOnlyFile(const fs::path& folder, const std::string& mahoso) {
    auto opened = table::Table::open(table::resolveTableFile(folder, "KHTSTH.DBF"),
                                     &data::consolidatedRegisterLayout(),
                                     table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& t = **opened;
    // Character fields of a DBF are padded with blanks to their full width, so both sides lose
    // their trailing blanks before the comparison: a stored "TS01    " then equals a chosen
    // "TS01".
    const std::string key = text::trimRight(mahoso);
    bool deleted = false;
    for (t.goTop(); !t.eof(); t.skip()) {
        if (text::trimRight(t.getString("mahoso")) == key) continue;
        // Deleting only marks the record, so the walk can go on with skip. The pack that removes
        // the marked records waits until after the loop, because it would move records under the
        // cursor, and is left out when nothing was marked.
        if (Status s = t.deleteCurrent(); !s) return s;
        deleted = true;
    }
    if (deleted)
        if (Status s = t.pack(); !s) return s;
    // The result of the close is returned, so a failure while finishing the file reaches the
    // caller instead of being lost.
    return t.close();
}

Status quatrinhKhHoso(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    auto asked = askRangeAndFiles<KhoangHosoNt1>(context, host.dialogs, *run.month(),
                                                 RangeSums::Depreciation);
    if (!asked) return asked.status();
    if (!*asked) return Status::ok();
    // The history is of a single file, the one in mahoso1; the range itself is not needed again,
    // since the title is read from the settings.
    const KhoangHosoNt1& chosen = (*asked)->second;

    const fs::path& folder = context.session.ddata1;
    // This rewrites the consolidated register on disk, so it comes only after both dialogs are
    // answered. If a later step fails, the register stays cut down until the next consolidation.
    if (Status kept = keepOnlyFile(folder, chosen.mahoso1); !kept)
        return shell::tellFailure(context, kReadRange, kept);
    auto history = table::Table::open(table::resolveTableFile(folder, "KHTSTH_CU.DBF"),
                                      &data::registerHistoryLayout(), table::OpenMode::ReadOnly);
    if (!history) return shell::tellFailure(context, kReadRange, history.status());
    auto months = readMonthFileRows(**history);
    if (!months) return shell::tellFailure(context, kReadRange, months.status());
    // The months are in memory by now, so the table is closed before the history is worked out and
    // is not held open during the report.
    if (Status closed = (*history)->close(); !closed)
        return shell::tellFailure(context, kReadRange, closed);
    // months covers the files of the whole range, since only the register was cut down; the file
    // number passed here picks out the rows that belong to the history.
    const std::vector<FileHistoryRow> rows =
        fileHistory(*months, chosen.mahoso1, progressOf(context));

    auto parameters = rangeParameters(context.session);
    if (!parameters) return shell::tellFailure(context, kReadRange, parameters.status());
    auto work =
        table::openOrCreate(folder, data::fileHistoryLayout(), table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, kWriteRows, work.status());
    const shell::WorkRows refill{
        [&rows](table::Table& t) { return writeFileHistory(t, rows); }, rows.empty()};
    // Unlike tang_giam, this report is shown only when it has rows: a file without history leaves
    // show false.
    return shell::outputReport(
        context.prompter, context.session, host.reports, **work, refill,
        outputOf("quatrinh_kh_hoso", context.session, *parameters, !rows.empty()));
}

}  // namespace

// Each closure holds just the host's address, so dialogs, session and reports are looked up when
// the program runs, not when it is registered.
void registerRangeListPrograms(shell::ProgramHost& host) {
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram("tang_giam", rangeProgramFields<KhoangHosoNt>(),
                                     [h] { return tangGiam(*h); });
    host.context.registry.addProgram("quatrinh_kh_hoso", rangeProgramFields<KhoangHosoNt1>(),
                                     [h] { return quatrinhKhHoso(*h); });
}

}  // namespace quvel::fixedassets
