/*
 * Prepares, saves and deletes the invoice lines of the current voucher, and on closing brings the
 * lines and the header's totals into agreement. The form's draft goes from prepareInvoice to
 * saveInvoice, which writes one line and leaves tongcong and the header alone. closeInvoices must
 * therefore run after the last change, since it computes tongcong for each line and then the
 * header totals. The list's current voucher supplies the number throughout, and the kind's
 * salesSide flag selects between the two sets of rules.
 */
#include "vouchers/invoice_procedures.h"

#include "ledger/header_totals.h"
#include "ledger/line_stamp.h"
#include "ledger/row_write.h"
#include "ledger/voucher_rows.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "vouchers/invoice_kind.h"
#include "vouchers/save_refusal.h"

namespace quvel::vouchers {

namespace {

using text::Decimal;

constexpr std::string_view kLegend = " (F2 hoÆc Enter-Thªm | F3-Söa | F8-Xãa)";
constexpr std::string_view kNoAmount = "Chöa nhaäp tieàn haøng hoaëc VAT";

// Reads the first settings row and leaves that table standing there; an empty settings table gives
// an empty string.
std::string settingNamed(VoucherList& list, std::string_view field) {
    table::Table& settings = list.bienchung();
    settings.goTop();
    return settings.eof() ? std::string() : settings.getString(field);
}

bool isCurrentLine(table::Table& table) { return !table.eof() && !table.bof(); }

// The whole invoice line as the save writes it, under the voucher's number. The three tables'
// fields differ a little: tennhom and ghichu are HDDR's only, phanloai HDDV's.
ledger::RowWrite invoiceRow(VoucherList& list, const table::Table& table,
                            const InvoiceDraft& draft) {
    ledger::RowWrite row;
    // The number comes from the list's current voucher, not from draft.number, so a line always
    // lands under the voucher being shown.
    row.text(list.numberField(), list.currentNumber()).date("ngayhd", draft.ngayhd);
    const std::pair<std::string_view, const std::string*> texts[] = {
        {"loaihd", &draft.loaihd}, {"kyhieu", &draft.kyhieu},     {"sohd", &draft.sohd},
        {"makh", &draft.makh},     {"manhom", &draft.manhom},     {"tennhom", &draft.tennhom},
        {"dvnt", &draft.dvnt},     {"khaithue", &draft.khaithue}, {"phanloai", &draft.phanloai},
        {"ghichu", &draft.ghichu}};
    // Fields this kind's table lacks are skipped, so one draft serves all three tables.
    for (const auto& [field, value] : texts)
        if (table.fieldIndex(field) >= 0) row.text(field, *value);
    row.number("tienhang", draft.tienhang)
        .number("ts", draft.ts)
        .number("thuevat", draft.thuevat)
        .number("tongcongnt", draft.tongcongnt);
    return row;
}

}  // namespace

std::string invoiceListTitle(VoucherList& list) {
    const InvoiceKind* kind = invoiceKind(list.kind().kind);
    if (!kind) return {};
    return text::tcvn3(kind->listTitle) + list.currentNumber() + text::tcvn3(kLegend);
}

// Gives nothing for a kind without invoices, without a current voucher, or for an edit with no
// line under the cursor. An add needs no line: the one under the cursor only supplies defaults.
std::optional<InvoiceDraft> prepareInvoice(VoucherList& list, EditMode mode) {
    const InvoiceKind* kind = invoiceKind(list.kind().kind);
    table::Table* table = list.ctcthd();
    if (!kind || !table || !list.hasCurrent()) return std::nullopt;
    const bool current = isCurrentLine(*table);
    if (mode == EditMode::Edit && !current) return std::nullopt;

    InvoiceDraft draft;
    draft.mode = mode;
    draft.caption = text::tcvn3(mode == EditMode::Add ? kind->addCaption : kind->editCaption);
    // Yields an empty string when there is no current line or the table lacks the field, so the
    // code below can ask for any field without testing first.
    auto field = [&](std::string_view name) {
        return current && table->fieldIndex(name) >= 0 ? text::trimRight(table->getString(name))
                                                       : std::string();
    };
    if (mode == EditMode::Edit) {
        draft.recno = table->recno();
        draft.number = table->getString(list.numberField());
        draft.loaihd = field("loaihd");
        draft.kyhieu = field("kyhieu");
        draft.sohd = field("sohd");
        draft.ngayhd = table->getDate("ngayhd");
        draft.makh = field("makh");
        draft.manhom = field("manhom");
        draft.tennhom = field("tennhom");
        draft.tienhang = table->getNumber("tienhang");
        draft.ts = table->getNumber("ts");
        draft.thuevat = table->getNumber("thuevat");
        draft.tongcongnt = table->getNumber("tongcongnt");
        draft.dvnt = table->getString("dvnt");
        draft.khaithue = field("khaithue");
        draft.phanloai = field("phanloai");
        draft.ghichu = field("ghichu");
        return draft;
    }
    table::Table& ct = list.ct();
    draft.number = list.currentNumber();
    // The date comes from the line under the cursor, then from the voucher if that is blank. The
    // customer below follows the same two steps, so the first invoice of a voucher starts with the
    // header's values.
    draft.ngayhd = current ? table->getDate("ngayhd") : Date();
    if (draft.ngayhd.isBlank()) draft.ngayhd = ct.getDate("ngay");
    draft.makh = field("makh");
    if (text::trimmed(draft.makh).empty()) draft.makh = text::trimRight(ct.getString("makh"));
    draft.khaithue = field("khaithue");
    if (text::trimmed(draft.khaithue).empty()) draft.khaithue = "C";
    // Number and amounts are left at their defaults on both sides, so they have to be typed for
    // each new invoice.
    if (kind->salesSide) {
        draft.loaihd = text::trimRight(settingNamed(list, "loaihd"));
        draft.kyhieu = text::trimRight(settingNamed(list, "kyhieu"));
        draft.manhom = text::trimRight(settingNamed(list, "manhom"));
    } else {
        draft.loaihd = field("loaihd");
        draft.kyhieu = field("kyhieu");
        draft.manhom = field("manhom");
        draft.phanloai = field("phanloai");
        if (text::trimmed(draft.phanloai).empty()) draft.phanloai = "01";
    }
    draft.dvnt = "   ";
    return draft;
}

// The draft is not const because the sales side sets or clears ghichu in it before the row is
// built.
EditResult saveInvoice(VoucherList& list, InvoiceDraft& draft, Prompter& prompter,
                       std::string_view programTitle) {
    const InvoiceKind* kind = invoiceKind(list.kind().kind);
    table::Table* table = list.ctcthd();
    if (!kind || !table || !list.hasCurrent()) return EditResult::Refused;
    if (text::trimmed(draft.sohd).empty())
        return refuseWithNote(prompter, text::vni("Chöa nhaäp soá hoùa ñôn"));
    if (kind->salesSide) {
        // Only an invoice without amount and VAT is a cancelled one; amounts that merely add up
        // to zero are an ordinary invoice.
        if (draft.tienhang.isZero() && draft.thuevat.isZero()) {
            prompter.ThongBao(text::vni(kNoAmount));
            const std::string question = text::vni("Baïn coù muoán keâ khai huûy hoùa ñôn: ") +
                                         text::trimmed(draft.sohd) + text::vni(" naøy khoâng?");
            // Answering no refuses the save with the draft as it was, so the amounts can still be
            // entered.
            if (!prompter.confirm(question, programTitle))
                return refuseWithNote(prompter, text::vni(kNoAmount));
            draft.ghichu = text::vni("Huûy");
        } else {
            // An invoice once marked as cancelled loses the mark when it is edited to carry an
            // amount.
            draft.ghichu.clear();
        }
    } else if ((draft.tienhang + draft.thuevat).isZero()) {
        // Here the sum is tested, not each amount: 100 with a VAT of -100 is refused, while the
        // sales side would save it.
        return refuseWithNote(prompter, text::vni(kNoAmount));
    }

    const ledger::RowWrite row = invoiceRow(list, *table, draft);
    Status written;
    if (draft.mode == EditMode::Edit) {
        // The row number was remembered when the form opened; if the table can no longer go there,
        // nothing is written.
        if (!table->go(draft.recno))
            return failWithMessage(
                prompter,
                Status::error(table->path().string() + ", row " + std::to_string(draft.recno) +
                              ": the invoice line is no longer there"));
        written = row.writeTo(*table);
    } else {
        written = row.appendTo(*table);
    }
    if (!written) return refuseStoredRow(prompter, written);
    return EditResult::Saved;
}

void deleteInvoice(VoucherList& list, Prompter& prompter, std::string_view programTitle) {
    table::Table* table = list.ctcthd();
    if (!table || !isCurrentLine(*table)) return;
    const std::string question = text::vni("Baïn coù chaéc chaén muoán xoaù chi tieát: ") +
                                 text::trimmed(table->getString("sohd")) + text::vni(" khoâng?");
    if (!prompter.confirm(question, programTitle)) return;
    // The following row is noted before the deletion, and 0 stands for none. The cursor then ends
    // on that row, or on the bottom row after the last line was deleted.
    const uint32_t recno = table->recno();
    table->skip(1);
    const uint32_t next = table->eof() ? 0 : table->recno();
    table->go(recno);
    if (Status status = table->deleteCurrent(); !status) {
        (void)shell::tellFailure(prompter, status);
        // A failed deletion puts the cursor back on the line it was meant for.
        table->go(recno);
        return;
    }
    if (next == 0 || !table->go(next)) table->goBottom();
}

// Does nothing and reports success when there is no invoice table or no current voucher, so it can
// be called whenever a list closes.
Status closeInvoices(VoucherList& list) {
    const InvoiceKind* kind = invoiceKind(list.kind().kind);
    table::Table* table = list.ctcthd();
    if (!kind || !table || !list.hasCurrent()) return Status::ok();
    table::Table& ct = list.ct();
    const std::string number = list.currentNumber();
    // The stamp is built once from the header, so every line gets the same number and date.
    const table::RowValues stamp = ledger::voucherStamp(list.kind(), number, ct.getDate("ngay"));
    table::Table& nhom = list.nhom();
    Status closed = ledger::forEachVoucherRow(*table, list.kind(), number, [&] {
        ledger::RowWrite line;
        // The line total is recomputed from the stored amounts: tienhang 1000 and thuevat 100 give
        // tongcong 1100.
        line.merge(stamp).number("tongcong",
                                 table->getNumber("tienhang") + table->getNumber("thuevat"));
        if (kind->closingNamesGroup) {
            const std::string group = table->getString("manhom");
            // A blank group is not looked up. A blank or unknown group writes an empty name, which
            // also removes one left from an earlier group.
            const bool found =
                !text::trimmed(group).empty() && nhom.seek(group, table::SeekMode::Exact);
            line.text("tennhom", found ? nhom.getString("tennhom") : std::string());
        }
        return line.writeTo(*table);
    });
    if (!closed) return closed;
    // Totals are taken only after every line was rewritten without error; otherwise the header
    // keeps its old ones.
    auto totals = ledger::invoiceTotals(*table, list.kind(), number, kind->salesSide);
    table->goTop();
    if (!totals) return totals.status();
    // Writes to the row ct stands on, so ct must still be on the voucher whose number was read
    // above.
    return ledger::RowWrite().merge(ledger::invoiceTotalsRow(*totals, ct)).writeTo(ct);
}

}  // namespace quvel::vouchers
