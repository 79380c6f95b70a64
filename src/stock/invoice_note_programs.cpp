/*
 * Writes accounts and a reason on the month's sales invoices, and builds the month's stock receipt
 * or issue notes from its purchase or sales invoices. buildNotes serves both note builders: a
 * BuilderSide supplies the tables, fields and messages that differ, and the function passed in
 * turns the invoices into note lines. Each program asks first and writes last, through a staging
 * folder, so a failure before the commit leaves the month's table as it was.
 */
#include "stock/invoice_note_programs.h"

#include <filesystem>

#include "data/period.h"
#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/table/row_appender.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/staged_tables.h"
#include "stock/invoice_note_dialogs.h"
#include "stock/invoice_notes.h"
#include "stock/stock_books.h"

namespace quvel::stock {

namespace {

namespace fs = std::filesystem;

constexpr int kTransientNoteMode = 300;
constexpr int kTransientNoteTimeoutMs = 1000;
constexpr int kReplaceQuestionMode = 222;

constexpr std::string_view kInvoicesStaging = ".invoice_sales";
constexpr std::string_view kNotesStaging = ".invoice_notes";

// What tells the two builders apart.
struct BuilderSide {
    std::string_view headerFamily, lineFamily, noteFamily;
    // Functions rather than references, so that initialising kReceipts and kIssues takes only
    // addresses and no layout has to exist at that point.
    const table::RecordLayout& (*headerLayout)();
    const table::RecordLayout& (*lineLayout)();
    const table::RecordLayout& (*noteLayout)();
    const std::vector<std::string>& (*noteFields)();  // the order of the lines' storedValues
    const char* noLines;   // VNI, shown as the Part writes it
    const char* hasNotes;
    const char* question;
};

const BuilderSide kReceipts{"HHNK",
                            "NKCT",
                            "NLNK",
                            &data::goodsPurchaseInvoiceLayout,
                            &data::goodsPurchaseLineLayout,
                            &data::stockReceiptLineLayout,
                            &receiptNoteFields,
                            "Khoâng coù soá lieäu nhaäp kho!",
                            "Thaùng naøy ñaõ coù phieáu nhaäp kho!",
                            "Baïn coù muoán ñeå chöông trình laäp laïi phieáu nhaäp kho khoâng?: "};
const BuilderSide kIssues{"HHXK",
                          "XKCT",
                          "NLXK",
                          &data::goodsSalesInvoiceLayout,
                          &data::goodsSalesLineLayout,
                          &data::stockIssueLineLayout,
                          &issueNoteFields,
                          "Khoâng coù soá lieäu xuaát kho!",
                          "Thaùng naøy ñaõ coù phieáu xuaát kho!",
                          "Baïn coù muoán ñeå chöông trình laäp laïi phieáu xuaát kho khoâng?: "};

Result<std::unique_ptr<table::Table>> openMonthTable(const fs::path& folder, data::Period month,
                                                     std::string_view family,
                                                     const table::RecordLayout& layout,
                                                     table::OpenMode mode = table::OpenMode::ReadOnly) {
    return table::Table::open(data::periodFile(folder, family, month), &layout, mode);
}

// The month's invoices of one side, read whole.
Result<NoteInvoices> readInvoices(const fs::path& folder, data::Period month,
                                  const BuilderSide& side) {
    auto headers = openMonthTable(folder, month, side.headerFamily, side.headerLayout());
    if (!headers) return headers.status();
    auto lines = openMonthTable(folder, month, side.lineFamily, side.lineLayout());
    if (!lines) return lines.status();
    auto read = readNoteInvoices(**headers, **lines);
    if (!read) return read.status();
    // A table that fails to close fails the whole read, although its rows are already in memory.
    if (Status s = (*headers)->close(); !s) return s;
    if (Status s = (*lines)->close(); !s) return s;
    return read;
}

// Whether the month's note table holds a row; a missing table holds none.
Result<bool> hasNotes(const fs::path& file, const table::RecordLayout& layout) {
    if (!fs::exists(file)) return false;
    auto notes = table::Table::open(file, &layout);
    if (!notes) return notes.status();
    // Taken while the table is still open; the answer is returned only once the close has
    // succeeded.
    const bool any = (*notes)->count() > 0;
    if (Status s = (*notes)->close(); !s) return s;
    return any;
}

// The month's note table replaced by one holding `notes`, all or nothing: the new table is
// written in a staging folder and moved over the old one once it is whole.
template <class Line>
Status replaceNotes(const fs::path& file, const table::RecordLayout& layout,
                    const std::vector<std::string>& fields, const std::vector<Line>& notes,
                    Progress& progress) {
    static const std::string kLead = text::vni("Ñang xöû lyù ñeán phieáu: ");
    auto staging = shell::StagedTables::begin(file.parent_path(), kNotesStaging);
    if (!staging) return staging.status();
    {
        // The inner block ends the appender and the table before the checkpoint and the commit,
        // which deal with the finished file.
        auto made = table::Table::create((*staging)->place(file.filename().string()), layout);
        if (!made) return made.status();
        table::RowAppender rows(**made, fields);
        rows.reserve(notes.size());
        long step = 0;
        // Points into notes, which does not change during the loop, so no number is copied.
        const std::string* shownNumber = nullptr;
        for (const Line& line : notes) {
            // One step per run of lines with the same number, the same rule as noteCount, so the
            // steps end exactly on the total the progress was started with.
            if (!shownNumber || *shownNumber != line.sophieu) {
                shownNumber = &line.sophieu;
                progress.step(++step, kLead + line.sophieu);
            }
            // The values go by position: storedValues must give them in the order of the fields
            // handed to the appender.
            if (Status s = rows.add(storedValues(line)); !s) return s;
        }
        // finish and close are both checked before the commit, so a failure that shows only at the
        // end of writing still leaves the old table in place.
        if (Status s = rows.finish(); !s) return s;
        if (Status s = (*made)->close(); !s) return s;
    }
    if (Status s = (*staging)->checkpoint(); !s) return s;
    return (*staging)->commit();
}

// The note count, for the progress form.
template <class Line>
long noteCount(const std::vector<Line>& notes) {
    long count = 0;
    // Counts changes of number between neighbours: 00001, 00001, 00002 gives 2. The test of i == 0
    // comes first, so notes[i - 1] is not read before the start.
    for (size_t i = 0; i < notes.size(); ++i)
        if (i == 0 || notes[i].sophieu != notes[i - 1].sophieu) ++count;
    return count;
}

// Build takes the invoices and a group range and returns a Result of a vector of lines; each line
// needs a sophieu and a storedValues overload. Everything up to replaceNotes only reads, so the
// order of the tests decides just which message the user meets first. A cancelled dialog, a blank
// group code, an empty result and a declined question all return ok, because nothing has failed.
template <class Build>
Status buildNotes(const shell::ProgramHost& host, const BuilderSide& side, Build build) {
    shell::ShellContext& context = host.context;
    Prompter& prompter = context.prompter;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const data::Period month = *run.month();
    const fs::path& folder = context.session.ddata1;
    const fs::path catalogFile = data::periodFile(folder, "NLDM", month);

    auto primed = primedRange(context, catalogFile, data::materialCatalogLayout());
    if (!primed) return primed.status();
    const KhoangNhom1Inhd asked = host.dialogs.ask(primedValues<KhoangNhom1Inhd>(*primed));
    // The item range is shown but not used: every item of the groups is taken.
    if (!asked.btv || text::trimmed(asked.manhom1).empty() || text::trimmed(asked.manhom2).empty())
        return Status::ok();

    auto printing = shell::readSettingText(folder, "sdmayin_hd");
    if (!printing) return shell::tellFailure(context, printing.status());
    // Only a setting of C goes on, in either case and with blanks around it; an empty setting ends
    // with the note.
    if (text::upperAscii(text::trimmed(*printing)) != "C") {
        prompter.ThongBao1(text::vni("Ñôn vò khoâng söû duïng maùy in hoùa ñôn! "),
                           kTransientNoteMode, kTransientNoteTimeoutMs);
        return Status::ok();
    }

    auto invoices = readInvoices(folder, month, side);
    if (!invoices) return shell::tellFailure(context, invoices.status());
    // Padded to the two characters of the dialog's mask, so a code given as "1" is compared as "1
    // ".
    const GroupRange groups{text::padRight(asked.manhom1, 2), text::padRight(asked.manhom2, 2)};
    auto notes = build(*invoices, groups);
    if (!notes) return shell::tellFailure(context, notes.status());
    // Tested before the existing notes are looked at, so a range that matches nothing can't wipe
    // them.
    if (notes->empty()) {
        prompter.ThongBao(text::vni(side.noLines));
        return Status::ok();
    }

    const fs::path noteFile = data::periodFile(folder, side.noteFamily, month);
    auto existing = hasNotes(noteFile, side.noteLayout());
    if (!existing) return shell::tellFailure(context, existing.status());
    // The whole table is replaced, not just the chosen groups: rows of groups outside the range go
    // too, which is why the user is asked. Any answer but kAnswerYes leaves the table alone.
    if (*existing) {
        prompter.ThongBao(text::vni(side.hasNotes));
        if (prompter.ThongBao(text::vni(side.question), context.session.m_tenct,
                              kReplaceQuestionMode) != kAnswerYes)
            return Status::ok();
    }
    Progress progress = prompter.startProgress(noteCount(*notes));
    return shell::tellFailure(
        context, replaceNotes(noteFile, side.noteLayout(), side.noteFields(), *notes, progress));
}

// The accounts and the reason written on every sales invoice of the month, all or nothing.
Status writeSalesContents(const fs::path& file, const KhoangNd& values) {
    auto staging = shell::StagedTables::begin(file.parent_path(), kInvoicesStaging);
    if (!staging) return staging.status();
    // The rows are changed in a staged copy; the month's own table is replaced only by the commit.
    auto copyFile = (*staging)->stage(file);
    if (!copyFile) return copyFile.status();
    {
        auto copy = table::Table::open(*copyFile, &data::goodsSalesInvoiceLayout(),
                                       table::OpenMode::ReadWrite);
        if (!copy) return copy.status();
        // Filled once and written to every row, since the three values do not depend on the
        // invoice.
        ledger::RowWrite contents;
        contents.text("tkno", text::trimmed(values.no1))
            .text("tkco", text::trimmed(values.co1))
            .text("lydo", text::trimmed(values.nd1));
        // A row that cannot be written returns before the commit, so the month never holds some
        // invoices with the new contents and others with the old.
        for ((*copy)->goTop(); !(*copy)->eof(); (*copy)->skip())
            if (Status s = contents.writeTo(**copy); !s) return s;
        if (Status s = (*copy)->close(); !s) return s;
    }
    if (Status s = (*staging)->checkpoint(); !s) return s;
    return (*staging)->commit();
}

}  // namespace

Status taoNoidung(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    KhoangNd start;
    // Blank text of the fields' full width, 16; the reason starts with a wording the user can keep
    // or change.
    start.no1 = std::string(16, ' ');
    start.co1 = std::string(16, ' ');
    start.nd1 = text::vni("Xuaát baùn theo");
    const KhoangNd asked = host.dialogs.ask(std::move(start));
    const auto blank = [](std::string_view typed) { return text::trimmed(typed).empty(); };
    // One blank value out of the three is enough to end without writing, and this counts as
    // success, like a cancel. The length of the accounts is left to the dialog's own check.
    if (!asked.btv || blank(asked.no1) || blank(asked.co1) || blank(asked.nd1)) return Status::ok();
    return shell::tellFailure(
        context,
        writeSalesContents(data::periodFile(context.session.ddata1, "HHXK", *run.month()), asked));
}

Status taophieunkTudong(const shell::ProgramHost& host) {
    // Reads HHNK and NKCT and replaces NLNK.
    return buildNotes(host, kReceipts, receiptNotesOf);
}

Status taophieuxkTudong(const shell::ProgramHost& host) {
    // Reads HHXK and XKCT and replaces NLXK. The sales invoices are the ones taoNoidung writes on,
    // so running it later does not alter notes already built.
    return buildNotes(host, kIssues, issueNotesOf);
}

void registerInvoiceNotePrograms(shell::ProgramHost& host) {
    // The commands keep this pointer and use the host each time they run, so the host must outlive
    // the registry's use of them.
    const shell::ProgramHost* h = &host;
    shell::CommandRegistry& registry = host.context.registry;
    registry.addProgram("tao_noidung", shell::dialogFieldNames<KhoangNd>(),
                        [h] { return taoNoidung(*h); });
    registry.addProgram("taophieunk_tudong", shell::dialogFieldNames<KhoangNhom1Inhd>(),
                        [h] { return taophieunkTudong(*h); });
    registry.addProgram("taophieuxk_tudong", shell::dialogFieldNames<KhoangNhom1Inhd>(),
                        [h] { return taophieuxkTudong(*h); });
}

}  // namespace quvel::stock
