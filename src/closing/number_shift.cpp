/*
 * Turns the dialog's answer into a renumbering of one voucher kind across the staged tables.
 * shiftKinds() supplies the words and the VoucherKind behind loaict1; data::kindInfo then names
 * the number field and the invoice table that the rest of the run works with. The headers are
 * listed from CT, decideShift judges the list and gives the order of the moves, and carry repeats
 * each header's move in CTCT and the invoices. All steps share the staged tables: checkpoints mark
 * the progress, and the commit comes last, so an early return on a failed write leaves without it.
 */
#include "closing/number_shift.h"

#include "closing/closing_dialogs.h"
#include "closing/closing_tables.h"
#include "data/voucher_maintenance.h"
#include "ledger/renumber.h"
#include "ledger/row_write.h"
#include "ledger/voucher_rows.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/voucher_number_bound.h"

namespace quvel::closing {

namespace {

using data::VoucherKind;

constexpr int kConfirmMode = 222;
constexpr int kDoneNoteMs = 1000;

std::vector<ShiftKind> makeKinds() {
    struct Row {
        const char* code;
        VoucherKind kind;
        const char* word;
        const char* rangeWord;
        const char* name;
    };
    const Row rows[] = {
        {"PT", VoucherKind::PT, "thu", "thu", "Phieáu thu"},
        {"PC", VoucherKind::PC, "chi", "chi", "Phieáu chi"},
        {"BC", VoucherKind::BC, "BC", "baùo coù", "Baùo coù"},
        {"BN", VoucherKind::BN, "BN", "BN", "Baùo nôï"},
        {"BT", VoucherKind::BT, "BT", "BT", "Baùn thieáu"},
        {"MT", VoucherKind::MT, "MT", "MT", "Mua thieáu"},
        {"PK", VoucherKind::PK, "TH", "TH", "Phieáu khaùc"},
    };
    std::vector<ShiftKind> kinds;
    for (const Row& row : rows)
        kinds.push_back({row.code, row.kind, text::vni(row.word), text::vni(row.rangeWord),
                         text::vni(row.name)});
    return kinds;
}

// Every header of the kind whose number is filled, in number order.
std::vector<NumberedHeader> numberedHeaders(table::Table& ct, const data::VoucherKindInfo& kind) {
    std::vector<NumberedHeader> headers;
    const int field = ct.fieldIndex(kind.numberField);
    for (ct.goTop(); !ct.eof(); ct.skip(1)) {
        const std::string number(ct.raw(field));
        if (!text::trimmed(number).empty()) headers.push_back({ct.recno(), number});
    }
    return headers;
}

// Every row under `from` takes `to` in its number field and its stamp soct.
Status carry(table::Table& rows, const data::VoucherKindInfo& kind, const std::string& from,
             const std::string& to) {
    // The order matters: the second step looks the rows up by `to`, which they carry only once
    // renumberRows has run. It would also restamp rows already standing under `to`, so that number
    // must be free when this is called.
    if (Status moved = ledger::renumberRows(rows, kind, from, to); !moved) return moved;
    ledger::RowWrite stamp;
    stamp.text("soct", to);
    return ledger::forEachVoucherRow(rows, kind, to, [&] { return stamp.writeTo(rows); });
}

}  // namespace

std::span<const ShiftKind> shiftKinds() {
    // Built on the first call and kept until the program ends, so the pointers findShiftKind
    // returns stay valid.
    static const std::vector<ShiftKind> kinds = makeKinds();
    return kinds;
}

const ShiftKind* findShiftKind(std::string_view code) {
    const std::string trimmed = text::trimRight(code);
    for (const ShiftKind& kind : shiftKinds())
        if (kind.code == trimmed) return &kind;
    return nullptr;
}

Status chinh_sophieu(shell::ShellContext& context, shell::DialogService& dialogs,
                     shell::StagingFaults faults) {
    shell::ProgramRun run(context);
    Prompter& prompter = context.prompter;
    const std::string& title = context.session.m_tenct;
    if (!run.month()) return shell::tellFailure(prompter, run.month().status(), title);
    const KhoangSo2 values = dialogs.ask(KhoangSo2{});
    // An answer without btv or with a blank bound ends the run without a message, before any table
    // is staged.
    if (!values.btv || text::trimmed(values.sophieu1).empty() ||
        text::trimmed(values.sophieu2).empty())
        return Status::ok();
    const std::optional<int> shift = shiftAmount(values.tang_giam);
    const ShiftKind* kind = findShiftKind(values.loaict1);
    if (!shift || *shift == 0 || !kind) return Status::ok();

    const data::VoucherKindInfo& info = data::kindInfo(kind->kind);
    const std::string_view invoiceStem = data::invoiceTableStem(info.invoiceTable);
    std::vector<std::string_view> families = {"CT", "CTCT"};
    if (!invoiceStem.empty()) families.push_back(invoiceStem);
    auto staged = StagedMonth::open(context.session.ddata1, *run.month(), families, faults);
    if (!staged) return shell::tellFailure(prompter, staged.status(), title);
    StagedMonth& tables = **staged;
    table::Table& ct = tables.at("CT");
    table::Table& ctct = tables.at("CTCT");
    // Null for a kind whose invoice table has no stem; the clean-up and the renumbering loop both
    // test for it.
    table::Table* invoices = invoiceStem.empty() ? nullptr : &tables.at(invoiceStem);

    for (table::Table* table : {&ctct, invoices, &ct}) {
        if (!table) continue;
        if (Status purged = data::purgeBlankVoucherRows(*table); !purged)
            return shell::tellFailure(prompter, purged, title);
        if (Status written = tables.checkpoint(); !written)
            return shell::tellFailure(prompter, written, title);
    }
    // numberedHeaders walks CT in its current order, so the order by number has to be set before
    // the list is taken.
    if (Status ordered = ct.setOrder(info.numberField); !ordered)
        return shell::tellFailure(prompter, ordered, title);

    const std::string from = shell::voucherNumberBound(values.sophieu1);
    const std::string to = shell::voucherNumberBound(values.sophieu2);
    // decideShift gets all numbered headers of the kind, not just those between the bounds,
    // because a collision is with a voucher outside the range.
    const ShiftDecision decision = decideShift(numberedHeaders(ct, info), from, to, *shift, kLowestNumber);
    // A refusal keeps the clean-up.
    auto refuse = [&](const std::string& message) {
        if (Status kept = tables.commit(); !kept) return shell::tellFailure(prompter, kept, title);
        if (!message.empty()) prompter.ThongBao(message);
        return Status::ok();
    };
    switch (decision.outcome) {
        case ShiftDecision::Outcome::EmptyRange:
            return refuse(shell::shiftEmptyRangeMessage(kind->rangeWord));
        case ShiftDecision::Outcome::OutOfRange:
            return refuse(shell::shiftOutOfRangeMessage(kind->word, decision.number, kLowestNumber));
        case ShiftDecision::Outcome::Collides:
            return refuse(shell::shiftCollisionMessage(kind->word, decision.number));
        case ShiftDecision::Outcome::Go:
            break;
    }
    // A declined question goes the way of a refusal, with an empty message: the clean-up is
    // committed and nothing more is shown.
    if (!prompter.confirm(shell::shiftQuestion(kind->word, *shift, from, to), title)) return refuse({});

    Progress progress = prompter.startProgress(static_cast<long>(decision.order.size()));
    long position = 0;
    // With numbers 0010 and 0011 and a shift of 1, 0011 becomes 0012 first, then 0010 becomes
    // 0011. The other way round, the lines of 0010 would join those of 0011 and both would move on
    // together, since carry finds lines by number alone.
    for (const NumberedHeader& header : decision.order) {
        progress.step(++position, shell::shiftProgressText(kind->word, header.number));
        const std::string moved = shiftedNumber(header.number, *shift);
        // Headers are reached by record number, which a change of voucher number leaves alone.
        if (!ct.go(header.recno))
            return shell::tellFailure(
                prompter,
                Status::error(ct.path().string() + ", row " + std::to_string(header.recno) +
                              ": the voucher " + header.number + " is gone"),
                title);
        // Each write runs only if the one before it succeeded, so `written` holds the first
        // failure, and the return below leaves without a commit.
        Status written = ledger::RowWrite().text(info.numberField, moved).writeTo(ct);
        if (written) written = carry(ctct, info, header.number, moved);
        if (written && invoices) written = carry(*invoices, info, header.number, moved);
        if (written) written = tables.checkpoint();
        if (!written) return shell::tellFailure(prompter, written, title);
    }
    if (Status committed = tables.commit(); !committed)
        return shell::tellFailure(prompter, committed, title);
    progress.finish();
    prompter.ThongBao1(shell::shiftDoneNote(kind->word, from, to), 0, kDoneNoteMs);
    return Status::ok();
}

}  // namespace quvel::closing
