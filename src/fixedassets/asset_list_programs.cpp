/*
 * Runs four fixed-asset reports through one path, with a Member record holding what differs
 * between them. Registration ties each Member and its dialog type to a program name. A run finds
 * the month, asks for the ranges, stores the file-number bounds, reads the sources, computes the
 * rows, refills a work table and previews the report. The sources are read in one of two ways,
 * chosen by the Member, and fillList must take its rows from the part that was filled.
 */
#include "fixedassets/asset_list_programs.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/customer_tables.h"
#include "data/fixed_asset_tables.h"
#include "fixedassets/asset_lists.h"
#include "fixedassets/depreciation_range_dialogs.h"
#include "fixedassets/depreciation_rows.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/catalog/blank_rows.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::fixedassets {

namespace {

namespace fs = std::filesystem;

enum class ListKind { MethodRegistration, FileListing, FullyDepreciated, AssetCards };

// One list of the family.
struct Member {
    const char* program;
    ListKind kind;
    const char* report;
    // A function pointer, so no layout is built while these constants are initialised; output
    // calls it when it opens the work table.
    const table::RecordLayout& (*layout)();
    // Must agree with kind: fillList takes the rows from sources.month for the kinds that set this
    // and from sources.files for the others.
    bool disposals = false;  // reads the month's disposals (and purges theirs)
    bool notes = false;      // reads the notes table
};

const Member kMethodRegistration{.program = "dangky_ppkh",
                                 .kind = ListKind::MethodRegistration,
                                 .report = "dangky_ppkh",
                                 .layout = &data::methodRegistrationLayout,
                                 .disposals = true};
const Member kFileListing{.program = "hoso_tscd",
                          .kind = ListKind::FileListing,
                          .report = "hoso_tscd",
                          .layout = &data::fileListingLayout,
                          .notes = true};
// The layout has to fit the writer that fillList picks for the kind, here writeDepreciationRows.
const Member kFullyDepreciated{.program = "khauhao_het",
                               .kind = ListKind::FullyDepreciated,
                               .report = "KHAUHAO_het",
                               .layout = &data::depreciationRowsLayout,
                               .disposals = true};
const Member kAssetCards{.program = "the_tscd",
                         .kind = ListKind::AssetCards,
                         .report = "the_tscd",
                         .layout = &data::assetCardLayout};

const char* const kReadRegister = "Không đọc được sổ tài sản cố định: ";
const char* const kWriteSettings = "Không ghi được thông số: ";
const char* const kWriteRows = "Không ghi được bảng in: ";

ProgressStarter progressOf(shell::ShellContext& context) {
    // The starter holds a reference to the context and must not outlive it.
    return [&context](long upper) { return context.prompter.startProgress(upper); };
}

// Reads the rows of a catalog of the data folder with `read`; a folder without the table has
// none.
template <class Row, class Read>
Result<std::vector<Row>> readCatalog(const fs::path& folder, const table::RecordLayout& layout,
                                     Read read) {
    const fs::path file = table::resolveTableFile(folder, layout.stem + ".DBF");
    if (!fs::exists(file)) return std::vector<Row>{};
    auto opened = table::Table::open(file, &layout);
    if (!opened) return opened.status();
    // The result is kept rather than tested at once, so the table is closed even after a failed
    // read. If the close fails too, its status is the one returned.
    Result<std::vector<Row>> rows = read(**opened);
    if (Status closed = (*opened)->close(); !closed) return closed;
    return rows;
}

// What a list reads: the month's register, after the purge of the rows without a file number,
// and the catalogs. The lists that read the disposals (and purge theirs) take the register and
// the disposals as the depreciation rows read them, the others the register with the files'
// particulars.
struct ListSources {
    RowSources month;
    std::vector<ListedFile> files;
    ListCatalogs catalogs;
};

Result<ListSources> readSources(const fs::path& folder, data::Period month, const Member& member) {
    ListSources sources;
    if (member.disposals) {
        // This one call brings the register, the disposals and the row catalogs; sources.files
        // stays empty on this branch.
        auto read = readRowSources(folder, data::periodFile(folder, "KHTS", month),
                                   data::assetRegisterLayout(),
                                   data::periodFile(folder, "GIAM", month),
                                   data::assetDisposalLayout());
        if (!read) return read.status();
        sources.month = std::move(*read);
        // Copied, not moved, because the fully depreciated list still reads
        // sources.month.catalogs.
        sources.catalogs.groups = sources.month.catalogs;
    } else {
        // Opened for writing because the purge removes rows. It has to run before readListedFiles,
        // or rows without a file number would reach the list.
        auto files = table::Table::open(data::periodFile(folder, "KHTS", month),
                                        &data::assetRegisterLayout(), table::OpenMode::ReadWrite);
        if (!files) return files.status();
        if (Status purged = shell::purgeBlankRows(**files, "mahoso"); !purged) return purged;
        auto listed = readListedFiles(**files);
        if (!listed) return listed.status();
        sources.files = std::move(*listed);
        if (Status closed = (*files)->close(); !closed) return closed;
        // The other branch gets these catalogs from readRowSources; here they are read separately,
        // once the register is closed.
        auto groups = readRowCatalogs(folder);
        if (!groups) return groups.status();
        sources.catalogs.groups = std::move(*groups);
    }

    auto departments = readCatalog<CodeName>(folder, data::departmentLayout(), [](table::Table& t) {
        return readCodeNames(t, "mabophan", "tenbophan");
    });
    if (!departments) return departments.status();
    sources.catalogs.departments = std::move(*departments);
    auto methods = readCatalog<CodeName>(folder, data::depreciationMethodLayout(),
                                         [](table::Table& t) {
                                             return readCodeNames(t, "mappkh", "tenppkh");
                                         });
    if (!methods) return methods.status();
    sources.catalogs.methods = std::move(*methods);
    // For a list without this flag, catalogs.notes stays empty.
    if (member.notes) {
        auto notes = readCatalog<FileNote>(folder, data::notesLayout(), readFileNotes);
        if (!notes) return notes.status();
        sources.catalogs.notes = std::move(*notes);
    }
    return sources;
}

// Refills the list's work table and shows its layout when `show`.
Status output(const shell::ProgramHost& host, const Member& member, const shell::WorkRows& rows,
              bool show) {
    shell::ShellContext& context = host.context;
    // The work table lives in the data folder and is created on the first run that needs it.
    auto work = table::openOrCreate(context.session.ddata1, member.layout(),
                                    table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, kWriteRows, work.status());
    shell::ReportOutput out;
    out.reportName = member.report;
    out.reportFolder = context.session.drepo_tscd;
    out.mode = report::ShowMode::PreviewOnly;
    out.parameters = shell::monthParameters(context.session);
    // A false value holds back only the preview; outputReport is still called, so an empty result
    // also reaches the work table.
    out.show = show;
    return shell::outputReport(context.prompter, context.session, host.reports, **work, rows, out);
}

Status fillList(const shell::ProgramHost& host, const Member& member, data::Period month,
                const ListSources& sources, const ListSelection& selection,
                const std::string& tatca) {
    shell::ShellContext& context = host.context;
    const ProgressStarter progress = progressOf(context);
    const int closingDay = context.session.m_ngaykhoaso;
    switch (member.kind) {
        case ListKind::MethodRegistration: {
            // tatca is used by this kind alone; the other cases ignore it.
            const auto values = methodRegistrationValues(
                methodRegistrationRows(sources.month.files, sources.catalogs, month, closingDay,
                                       selection, tatca, progress));
            return output(host, member, shell::valueRows(values), !values.empty());
        }
        case ListKind::FileListing: {
            const auto values = fileListingValues(
                fileListingRows(sources.files, sources.catalogs, selection, progress));
            return output(host, member, shell::valueRows(values), !values.empty());
        }
        case ListKind::FullyDepreciated: {
            // The ranges are applied in the inner call, which builds the month's depreciation
            // rows; fullyDepreciatedRows works on that result and gets no selection of its own.
            const std::vector<DepreciationRow> rows = fullyDepreciatedRows(
                depreciationRows(sources.month.files, sources.month.disposals,
                                 sources.month.catalogs, month, closingDay, selection, progress));
            // These rows have their own writer, so WorkRows is put together by hand: the function
            // that fills the table, then whether there is nothing to write. The lambda refers to
            // the local rows, which live until output has returned.
            const shell::WorkRows refill{
                [&rows](table::Table& t) { return writeDepreciationRows(t, rows); },
                rows.empty()};
            return output(host, member, refill, !rows.empty());
        }
        case ListKind::AssetCards: {
            // Shown while the register has a file, even when the ranges keep none.
            const auto values = assetCardValues(
                assetCardRows(sources.files, sources.catalogs, selection, progress));
            // sources.files is counted after the purge but before the ranges: with 40 files in the
            // register and a range that matches none, values is empty and show is still true.
            return output(host, member, shell::valueRows(values), !sources.files.empty());
        }
    }
    return Status::ok();
}

template <class Values>
Status assetList(const shell::ProgramHost& host, const Member& member) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const data::Period month = *run.month();
    const fs::path& folder = context.session.ddata1;

    Values start;
    // The requires test is settled at compile time, so one template serves dialog types with and
    // without a tatca field.
    if constexpr (requires { start.tatca; }) start.tatca = "C";
    // The bounds are filled from the month's files before the dialog opens, so the user starts
    // from a filled range.
    if (Status primed = primeBounds(monthAssetFileCatalog(folder, month), start.mahoso1,
                                    start.mahoso2);
        !primed)
        return shell::tellFailure(context, kReadRegister, primed);
    const std::optional<Values> chosen = askRange(host.dialogs, std::move(start));
    // Leaving the dialog without a choice counts as success, and it comes before the settings are
    // written and before the register is opened for its purge.
    if (!chosen) return Status::ok();
    // Only the file-number bounds are stored; the group bounds serve this run alone.
    if (Status stored = shell::writeSettings(
            folder, {{"tumahoso", chosen->mahoso1}, {"denmahoso", chosen->mahoso2}});
        !stored)
        return shell::tellFailure(context, kWriteSettings, stored);

    ListSelection selection;
    selection.byFile = true;
    selection.mahoso1 = chosen->mahoso1;
    selection.mahoso2 = chosen->mahoso2;
    selection.byGroup = true;
    selection.manhom1 = chosen->manhom1;
    selection.manhom2 = chosen->manhom2;
    // Stays empty for a dialog type without the field.
    std::string tatca;
    if constexpr (requires { chosen->tatca; }) tatca = chosen->tatca;

    auto sources = readSources(folder, month, member);
    if (!sources) return shell::tellFailure(context, kReadRegister, sources.status());
    return fillList(host, member, month, *sources, selection, tatca);
}

template <class Values>
void addMember(shell::ProgramHost& host, const Member& member) {
    // The lambda runs long after this function has returned, so it keeps addresses: the Members
    // are namespace constants, and the host must live as long as the registry can start programs.
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram(member.program, shell::dialogFieldNames<Values>(),
                                     [h, &member] { return assetList<Values>(*h, member); });
}

}  // namespace

void registerAssetListPrograms(shell::ProgramHost& host) {
    // The dialog type must suit the list: it supplies the registered field names, and the method
    // registration is the one list that uses tatca.
    addMember<KhoangHoso1>(host, kMethodRegistration);
    addMember<KhoangHoso>(host, kFileListing);
    addMember<KhoangHoso>(host, kFullyDepreciated);
    addMember<KhoangHoso>(host, kAssetCards);
}

}  // namespace quvel::fixedassets
