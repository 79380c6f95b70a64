#include "vouchers/header_procedures.h"

#include "data/voucher_tables.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "shell/working_month.h"
#include "vouchers/voucher_notes.h"
#include "vouchers/voucher_number.h"

namespace quvel::vouchers {

namespace {

constexpr int kNoteMode = 301;

int refuse(Prompter& prompter, const std::string& note) {
    prompter.ThongBao1(note, kNoteMode);
    return kRefused;
}

// A failure of the tables themselves: shown in full, never taken for a save.
int fail(Prompter& prompter, const Status& status) {
    prompter.ThongBao(status.message());
    return kRefused;
}

// The value does not fit its CT field: refused before anything is written, never cut.
Status checkWidth(std::string_view field, std::string_view value) {
    const table::FieldDef* def = data::voucherHeaderLayout().field(field);
    if (def && static_cast<int>(text::trimRight(value).size()) > def->width)
        return Status::error("the field " + std::string(field) + " holds at most " +
                             std::to_string(def->width) + " characters");
    return Status::ok();
}

// Every row of `table` whose number field holds `from` exactly takes `to`.
Status renumberRows(table::Table& table, std::string_view field, const std::string& from,
                    const std::string& to) {
    table.setFilter({});
    while (table.seek(from, table::SeekMode::Exact))
        if (Status status = table.replace(field, to); !status) return status;
    return Status::ok();
}

// The stamp of the header's lines: kind code, number and date.
Status stampRows(table::Table& table, std::string_view field, const std::string& number,
                 std::string_view lineCode, Date date) {
    table.setFilter({});
    for (bool found = table.seek(number, table::SeekMode::Exact);
         found && !table.eof() && table.getString(field) == number; table.skip(1)) {
        Status status = table.replace("loaict", lineCode);
        if (status) status = table.replace("soct", number);
        if (status) status = table.replace("ngayct", date);
        if (!status) return status;
    }
    return Status::ok();
}

Status writeHeader(VoucherList& list, const HeaderDraft& draft, const std::string& number) {
    table::Table& ct = list.ct();
    Status status = draft.row.names.empty() ? Status::ok() : ct.setRow(draft.row);
    if (status) status = ct.replace(list.numberField(), number);
    if (status) status = ct.replace("ngay", draft.ngay);
    if (status) status = ct.replace("makh", text::padRight(draft.makh, 15));
    if (status) status = ct.replace("lydo", text::padRight(draft.lydo, 105));
    if (status) status = ct.replace("ctkemtheo", text::padRight(draft.ctkemtheo, 60));
    return status;
}

}  // namespace

std::optional<HeaderDraft> prepareHeader(VoucherList& list, EditMode mode, Prompter& prompter) {
    const bool current = list.hasCurrent();
    if (mode == EditMode::Edit && !current) return std::nullopt;

    HeaderDraft draft;
    draft.mode = mode;
    table::Table& ct = list.ct();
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
    auto next = nextVoucherNumber(draft.oldNumber);
    if (!next) {
        prompter.ThongBao(numberRangeFullMessage());
        return std::nullopt;
    }
    const Date date = draft.ngay;
    const std::string customer = draft.makh;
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

int saveHeader(VoucherList& list, const HeaderDraft& draft, Prompter& prompter) {
    const ListKind& texts = list.texts();
    if (text::trimmed(draft.number).empty()) return refuse(prompter, noNumberNote(texts));

    auto rule = list.monthRule();
    if (!rule) return fail(prompter, rule.status());
    if (!shell::inWorkingMonth(draft.ngay, rule->working, rule->closingDay))
        return refuse(prompter, dateOutsideMonthNote());

    const bool editing = draft.mode == EditMode::Edit;
    const bool unchanged = editing && text::padRight(draft.number, kNumberWidth) == draft.oldNumber;
    const std::string number = unchanged ? draft.oldNumber : storedVoucherNumber(draft.number);
    if (!unchanged) {
        if (list.numberTaken(number)) return refuse(prompter, numberTakenNote(texts));
        if (editing && !list.them()) return refuse(prompter, filterModeMessage());
    }
    for (auto [field, value] : {std::pair<std::string_view, std::string_view>{"makh", draft.makh},
                                {"lydo", draft.lydo},
                                {"ctkemtheo", draft.ctkemtheo}})
        if (Status status = checkWidth(field, value); !status) return fail(prompter, status);

    table::Table& ct = list.ct();
    if (editing) {
        if (!ct.go(draft.recno))
            return fail(prompter,
                        Status::error(ct.path().string() + ", row " + std::to_string(draft.recno) +
                                      ": the voucher is no longer there"));
    } else if (Status status = ct.append(); !status) {
        return fail(prompter, status);
    }
    const uint32_t recno = ct.recno();
    Status status = writeHeader(list, draft, number);

    const std::string field(list.numberField());
    table::Table* invoices = list.ctcthd();
    if (status && editing && !unchanged) {
        status = renumberRows(list.ctct(), field, draft.oldNumber, number);
        if (status && invoices) status = renumberRows(*invoices, field, draft.oldNumber, number);
    }
    if (status && editing) {
        const auto lineCode = list.kind().lineCode;
        status = stampRows(list.ctct(), field, number, lineCode, draft.ngay);
        if (status && invoices) status = stampRows(*invoices, field, number, lineCode, draft.ngay);
    }
    ct.go(recno);
    list.followCurrent();
    if (!status) return fail(prompter, status);
    return kSaved;
}

void deleteHeader(VoucherList& list, Prompter& prompter, std::string_view programTitle) {
    if (!list.hasCurrent()) return;
    const ListKind& texts = list.texts();
    if (list.currentHasLines()) {
        prompter.ThongBao1(hasLinesNote(texts), kNoteMode);
        return;
    }
    if (list.currentHasInvoices()) {
        prompter.ThongBao1(hasInvoicesNote(texts), kNoteMode);
        return;
    }
    if (!prompter.confirm(deleteQuestion(texts, list.currentNumber()), programTitle)) return;

    table::Table& ct = list.ct();
    const uint32_t recno = ct.recno();
    ct.skip(1);
    const uint32_t next = ct.eof() ? 0 : ct.recno();
    ct.go(recno);
    if (Status status = ct.deleteCurrent(); !status) {
        prompter.ThongBao(status.message());
        ct.go(recno);
    } else if (next == 0 || !ct.go(next)) {
        ct.goBottom();
    }
    list.followCurrent();
}

void checkNumberField(const VoucherList& list, std::string_view number, Prompter& prompter) {
    if (text::trimRight(number).size() < static_cast<size_t>(kNumberWidth))
        prompter.ThongBao1(text::vni(list.texts().shortNumberNote), kNoteMode);
}

void checkDateField(VoucherList& list, Date date, const Clock& clock, Prompter& prompter) {
    auto rule = list.monthRule();
    if (!rule) {
        prompter.ThongBao(rule.message());
        return;
    }
    if (!shell::inWorkingMonth(date, rule->working, rule->closingDay)) {
        prompter.ThongBao1(dateOutsideMonthNote(), kNoteMode);
        return;
    }
    const Date today = clock.today();
    if (date != today) prompter.ThongBao(todayMessage(text::formatDate(today)));
}

}  // namespace quvel::vouchers
