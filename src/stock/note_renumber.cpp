/*
 * Shifts the numbers of a range of notes by a fixed amount, working on a staged copy of the
 * month's table. The dialog's values are checked, the copy is purged, decideShift judges the whole
 * range, and only after the user confirms are the lines rewritten one by one. The copy is closed
 * and then committed, so the month's own table changes at the very end or not at all. Input that
 * asks for nothing and refused shifts end with ok; only failures return an error.
 */
#include "stock/note_renumber.h"

#include <memory>
#include <optional>
#include <vector>

#include "data/period.h"
#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/table/table.h"
#include "shell/catalog/blank_rows.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/number_shift.h"
#include "shell/program_run.h"
#include "shell/voucher_number_bound.h"
#include "stock/note_lines.h"
#include "stock/note_number_dialogs.h"
#include "stock/note_side.h"

namespace quvel::stock {

namespace {

constexpr int kLowestNote = 1;
constexpr int kDoneNoteMs = 1000;
constexpr std::string_view kStagingFolder = ".note_numbers";

const table::RecordLayout& layoutOf(NoteSide side) {
    return side == NoteSide::Receipt ? data::stockReceiptLineLayout()
                                     : data::stockIssueLineLayout();
}

// The word the messages name the notes by.
std::string wordOf(NoteSide side) {
    return text::vni(side == NoteSide::Receipt ? "nhaäp" : "xuaát");
}

// Every line whose number is filled.
std::vector<shell::NumberedHeader> numberedLines(table::Table& lines) {
    // The raw field text is kept with its record number, so the lines can be found again whatever
    // order they are rewritten in. The walk leaves the table past its last row.
    std::vector<shell::NumberedHeader> numbered;
    const int field = lines.fieldIndex("sophieu");
    for (lines.goTop(); !lines.eof(); lines.skip(1)) {
        const std::string number(lines.raw(field));
        if (!text::trimmed(number).empty()) numbered.push_back({lines.recno(), number});
    }
    return numbered;
}

}  // namespace

Status chinh_pnx(shell::ShellContext& context, shell::DialogService& dialogs,
                 shell::StagingFaults faults) {
    const shell::ProgramRun run(context);
    Prompter& prompter = context.prompter;
    const std::string& title = context.session.m_tenct;
    if (!run.month()) return shell::tellFailure(prompter, run.month().status(), title);
    const KhoangPnx values = dialogs.ask(KhoangPnx{});
    if (!values.btv || text::trimmed(values.sophieu1).empty() ||
        text::trimmed(values.sophieu2).empty())
        return Status::ok();
    const std::optional<NoteSide> side = renumberedSide(values.loaipnx1);
    const std::optional<int> shift = shell::shiftAmount(values.tang_giam);
    // A shift that can't be read ends the program as quietly as 0, which is also the dialog's
    // default.
    if (!side || !shift || *shift == 0) return Status::ok();
    const std::string word = wordOf(*side);

    const std::filesystem::path file =
        data::periodFile(context.session.ddata1, noteSide(*side).family, *run.month());
    // The staging object is declared before the table, so on an early return the table is
    // destroyed first and no longer holds the copy.
    auto staging = shell::StagedTables::begin(context.session.ddata1, kStagingFolder, faults);
    if (!staging) return shell::tellFailure(prompter, staging.status(), title);
    auto copyFile = (*staging)->stage(file);
    if (!copyFile) return shell::tellFailure(prompter, copyFile.status(), title);
    auto opened = table::Table::open(*copyFile, &layoutOf(*side), table::OpenMode::ReadWrite);
    if (!opened) return shell::tellFailure(prompter, opened.status(), title);
    table::Table& lines = **opened;
    // The purge has to come before numberedLines, because packing changes record numbers and the
    // loop below goes to rows by them. It works on the copy, so declining the question later
    // leaves the blank rows in the month's table.
    if (Status purged = shell::purgeBlankRows(lines, "sophieu"); !purged)
        return shell::tellFailure(prompter, purged, title);

    // The bounds are brought to four digits before they are compared as text, so 5 means 0005.
    const std::string from = shell::voucherNumberBound(values.sophieu1);
    const std::string to = shell::voucherNumberBound(values.sophieu2);
    // The decision is made over all numbered lines before a single one is written, so a shift that
    // would go below 1 or run into another note is refused as a whole.
    const shell::ShiftDecision decision =
        shell::decideShift(numberedLines(lines), from, to, *shift, kLowestNote);
    switch (decision.outcome) {
        case shell::ShiftDecision::Outcome::EmptyRange:
            // The message names receipts ("thu") whatever kind of note was chosen.
            prompter.ThongBao(shell::shiftEmptyRangeMessage(text::vni("thu")));
            return Status::ok();
        case shell::ShiftDecision::Outcome::OutOfRange:
            prompter.ThongBao(shell::shiftOutOfRangeMessage(word, decision.number, kLowestNote));
            return Status::ok();
        case shell::ShiftDecision::Outcome::Collides:
            prompter.ThongBao(shell::shiftCollisionMessage(word, decision.number));
            return Status::ok();
        case shell::ShiftDecision::Outcome::Go:
            break;
    }
    if (!prompter.confirm(shell::shiftQuestion(word, *shift, from, to), title)) return Status::ok();

    Progress progress = prompter.startProgress(static_cast<long>(decision.order.size()));
    long position = 0;
    // One note can have several lines, so progress counts lines, not notes. With a shift of 5,
    // every line of note 12 in the range moves to 17, which keeps the note together.
    for (const shell::NumberedHeader& line : decision.order) {
        progress.step(++position, shell::shiftProgressText(word, line.number));
        // A row that can't be reached stops the run before the commit, since going on would split
        // a note between its old and new number.
        if (!lines.go(line.recno))
            return shell::tellFailure(
                prompter,
                Status::error(lines.path().string() + ", row " + std::to_string(line.recno) +
                              ": the note line " + line.number + " is gone"),
                title);
        // Only sophieu is set; the line's other fields are not named in this write.
        Status written = ledger::RowWrite()
                             .text("sophieu", shell::shiftedNumber(line.number, *shift))
                             .writeTo(lines);
        if (written) written = (*staging)->checkpoint();
        if (!written) return shell::tellFailure(prompter, written, title);
    }
    // Closing comes first so that the commit takes over a finished file, and a failed close keeps
    // the copy from being committed.
    if (Status closed = lines.close(); !closed) return shell::tellFailure(prompter, closed, title);
    if (Status committed = (*staging)->commit(); !committed)
        return shell::tellFailure(prompter, committed, title);
    progress.finish();
    prompter.ThongBao1(shell::shiftDoneNote(word, from, to), 0, kDoneNoteMs);
    return Status::ok();
}

void registerNoteRenumberProgram(shell::ProgramHost& host) {
    shell::ProgramHost* h = &host;
    host.context.registry.addProgram("chinh_pnx", shell::dialogFieldNames<KhoangPnx>(),
                                     [h] { return chinh_pnx(h->context, h->dialogs); });
}

}  // namespace quvel::stock
