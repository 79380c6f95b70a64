/*
 * Turns the current voucher into a draft for the header form, and the edited draft back into table
 * rows. prepareHeader fills the draft, the form edits it, and saveHeader checks it and then either
 * appends a row or rewrites the header together with its lines. The draft carries the row number
 * and the old number from the first step to the last, since the save finds the header by the one
 * and its lines by the other. The procedures that write or delete end with followCurrent(), so
 * that the list matches the row the table stands on.
 */
#include "vouchers/header_procedures.h"

#include <algorithm>

#include "ledger/renumber.h"
#include "ledger/row_write.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/row_write_journal.h"
#include "shell/working_month.h"
#include "vouchers/save_refusal.h"
#include "vouchers/voucher_notes.h"
#include "vouchers/voucher_number.h"

namespace quvel::vouchers {

namespace {

// The whole header row as the save writes it: the row copied when the form opened (an edit),
// with the form's values and the stored number over it.
ledger::RowWrite headerRow(VoucherList& list, const HeaderDraft& draft, const std::string& number) {
    // The copied row goes in first and the form's values over it; in the other order an edit would
    // write the old values back. For a new voucher the copied row is empty.
    ledger::RowWrite row;
    row.merge(draft.row)
        .text(list.numberField(), number)
        .date("ngay", draft.ngay)
        .text("makh", draft.makh)
        .text("lydo", draft.lydo)
        .text("ctkemtheo", draft.ctkemtheo);
    return row;
}

// Exact width and plain digits: "0012" passes, while "KC01" and "12" do not.
bool isFourDigitNumber(std::string_view number) {
    return number.size() == static_cast<size_t>(kNumberWidth) &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<HeaderDraft> prepareHeader(VoucherList& list, EditMode mode, Prompter& prompter) {
    const bool current = list.hasCurrent();
    if (mode == EditMode::Edit && !current) return std::nullopt;

    HeaderDraft draft;
    draft.mode = mode;
    table::Table& ct = list.ct();
    // With no current voucher an add goes on with recno 0, an empty old number and a blank date.
    if (current) {
        draft.recno = ct.recno();
        draft.oldNumber = ct.getString(list.numberField());
        draft.row = ct.row();
        draft.number = draft.oldNumber;
        draft.ngay = ct.getDate("ngay");
        draft.makh = ct.getString("makh");
        draft.lydo = ct.getString("lydo");
        draft.ctkemtheo = ct.getString("ctkemtheo");
    }
    const ListKind& texts = list.texts();
    draft.caption = text::tcvn3(mode == EditMode::Add ? texts.addCaption : texts.editCaption);
    if (mode == EditMode::Edit) return draft;

    if (!list.them()) {
        prompter.ThongBao(filterModeMessage());
        return std::nullopt;
    }
    // The proposal looks at the current number alone: from "0012" it offers "0013" even if another
    // voucher holds that. The numberTaken test in saveHeader catches the clash.
    auto next = nextVoucherNumber(draft.oldNumber);
    if (!next) {
        prompter.ThongBao(numberRangeFullMessage());
        return std::nullopt;
    }
    const Date date = draft.ngay;
    const std::string customer = draft.makh;
    // A fresh draft leaves row, lydo and ctkemtheo empty. Reusing the first one would make the
    // save copy every other field of the current voucher into the new one.
    HeaderDraft blank;
    blank.mode = mode;
    blank.recno = draft.recno;
    blank.oldNumber = draft.oldNumber;
    blank.caption = draft.caption;
    blank.number = *next;
    blank.ngay = date;
    blank.makh = customer;
    return blank;
}

// All refusals about the month, the number and the filter come before the first write, so a
// refused draft leaves the tables as they were.
EditResult saveHeader(VoucherList& list, const HeaderDraft& draft, Prompter& prompter,
                      shell::RowWriteFaults faults) {
    const ListKind& texts = list.texts();
    if (text::trimmed(draft.number).empty()) return refuseWithNote(prompter, noNumberNote(texts));

    auto rule = list.monthRule();
    if (!rule) return failWithMessage(prompter, rule.status());
    if (!shell::inWorkingMonth(draft.ngay, rule->working, rule->closingDay))
        return refuseWithNote(prompter, dateOutsideMonthNote());

    const bool editing = draft.mode == EditMode::Edit;
    // A number wider than the field goes to the write as typed, which refuses it: never cut.
    const std::string typed = text::trimRight(draft.number);
    const bool tooWide = typed.size() > static_cast<size_t>(kNumberWidth);
    // The typed text is padded to the field's width before comparing, because the old number is
    // kept as stored. A stored "12  " left alone in the form counts as unchanged and skips the
    // number checks below, so it can still be edited.
    const bool unchanged =
        editing && !tooWide && text::padRight(typed, kNumberWidth) == draft.oldNumber;
    // An unchanged number keeps its stored bytes, while a new "12" becomes "0012".
    const std::string number = tooWide     ? typed
                               : unchanged ? draft.oldNumber
                                           : storedVoucherNumber(draft.number);
    if (!unchanged) {
        // Only the closing entries write numbers of letters ("KC01", "GT01"), and they remove
        // every voucher so numbered: a typed number is four digits, so it is never one of them.
        if (!tooWide && !isFourDigitNumber(number))
            return refuseWithNote(prompter, text::vni(texts.shortNumberNote));
        if (list.numberTaken(number)) return refuseWithNote(prompter, numberTakenNote(texts));
        if (editing && !list.them()) return refuseWithNote(prompter, filterModeMessage());
    }

    const ledger::RowWrite row = headerRow(list, draft, number);
    table::Table& ct = list.ct();
    if (!editing) {
        if (Status written = row.appendTo(ct); !written) return refuseStoredRow(prompter, written);
        list.followCurrent();
        return EditResult::Saved;
    }

    // The table may have moved since the form opened, so the save returns to the remembered row
    // rather than trusting the current one.
    if (!ct.go(draft.recno))
        return failWithMessage(
            prompter, Status::error(ct.path().string() + ", row " + std::to_string(draft.recno) +
                                    ": the voucher is no longer there"));
    // The header is tested before its lines are gathered, so a value that does not fit gets the
    // stored-row refusal instead of the general failure message.
    Status fits = row.checkFields(ct);
    if (fits) fits = ct.storedRow(row.values()).status();
    if (!fits) return refuseStoredRow(prompter, fits);
    // The header, then its posting and invoice lines under the number and the date it now has,
    // written together.
    std::vector<shell::RowChange> changes{{&ct, draft.recno, row.values()}};
    Status written;
    // The lines still carry the old number, so they are looked up by it and given the new one.
    // ctcthd() is null for a kind without invoices. If either table fails, the status stays in
    // `written` and the joint write below is skipped.
    for (table::Table* lines : {&list.ctct(), list.ctcthd()}) {
        if (!lines) continue;
        auto carried =
            ledger::headerCarry(*lines, list.kind(), draft.oldNumber, number, draft.ngay);
        if (!carried) {
            written = carried.status();
            break;
        }
        changes.insert(changes.end(), carried->begin(), carried->end());
    }
    if (written) written = shell::writeRowsTogether(list.dataFolder(), changes, faults);
    // Gathering and writing the lines may move the table, so it goes back to the header on success
    // and on failure alike.
    ct.go(draft.recno);
    list.followCurrent();
    if (!written) return failWithMessage(prompter, written);
    return EditResult::Saved;
}

void deleteHeader(VoucherList& list, Prompter& prompter, std::string_view programTitle) {
    if (!list.hasCurrent()) return;
    const ListKind& texts = list.texts();
    // A voucher goes only once its lines are gone, so none stay behind under a number without a
    // header.
    if (list.currentHasLines()) {
        prompter.ThongBao1(hasLinesNote(texts), kRefusalNoteMode);
        return;
    }
    if (list.currentHasInvoices()) {
        prompter.ThongBao1(hasInvoicesNote(texts), kRefusalNoteMode);
        return;
    }
    if (!prompter.confirm(deleteQuestion(texts, list.currentNumber()), programTitle)) return;

    table::Table& ct = list.ct();
    const uint32_t recno = ct.recno();
    // The next row is looked up before the deletion, while the table can still step from the
    // current one. With rows 5 and 7, deleting 5 leaves the list on 7; deleting 7 gives next = 0
    // and falls back to the bottom row.
    ct.skip(1);
    const uint32_t next = ct.eof() ? 0 : ct.recno();
    ct.go(recno);
    if (Status status = ct.deleteCurrent(); !status) {
        (void)shell::tellFailure(prompter, status);
        ct.go(recno);
    } else if (next == 0 || !ct.go(next)) {
        ct.goBottom();
    }
    list.followCurrent();
}

// Trailing blanks do not count, so "12  " brings the note, although saveHeader would accept it as
// "0012".
void checkNumberField(const VoucherList& list, std::string_view number, Prompter& prompter) {
    if (text::trimRight(number).size() < static_cast<size_t>(kNumberWidth))
        prompter.ThongBao1(text::vni(list.texts().shortNumberNote), kRefusalNoteMode);
}

// A date that is not today's brings only a message; the save refuses no more than a date outside
// the working month.
void checkDateField(VoucherList& list, Date date, const Clock& clock, Prompter& prompter) {
    auto rule = list.monthRule();
    if (!rule) {
        (void)shell::tellFailure(prompter, rule.status());
        return;
    }
    if (!shell::inWorkingMonth(date, rule->working, rule->closingDay)) {
        prompter.ThongBao1(dateOutsideMonthNote(), kRefusalNoteMode);
        return;
    }
    const Date today = clock.today();
    if (date != today) prompter.ThongBao(todayMessage(text::formatDate(today)));
}

}  // namespace quvel::vouchers
