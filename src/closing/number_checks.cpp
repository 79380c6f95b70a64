/*
 * Checks the month's numbers in three passes: invoice numbers used more than once, voucher numbers
 * used more than once, and gaps in the voucher numbering. The invoice pass sorts lines by numeric
 * value in memory, while the two voucher passes share kindHeaders(), which delivers headers in
 * index order. All three then compare neighbours, so they depend on that ordering. Findings
 * collect in a result table that is shown after each invoice table or voucher kind, and the first
 * failing status ends the pass.
 */
#include "closing/number_checks.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ledger/field_positions.h"
#include "ledger/row_write.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::closing {

namespace {

// The texts of one invoice table's half of the invoice-number pass.
struct InvoiceTexts {
    data::InvoiceTable table;
    std::string progress;
    std::string finding;
};

// Sales comes before Purchase, and checkInvoiceTable() relies on that when it chooses what happens
// to the findings after showing them.
const std::array<InvoiceTexts, 2>& invoiceTexts() {
    static const std::array<InvoiceTexts, 2> texts = {{
        {data::InvoiceTable::Sales,
         text::vni("Chöông trình ñang kieåm tra soá hoùa ñôn ñaàu ra keâ truøng 1: "),
         text::vni("Truøng soá hoùa ñôn ñaàu ra!(xem laïi)")},
        {data::InvoiceTable::Purchase,
         text::vni("Chöông trình ñang kieåm tra soá hoùa ñôn ñaàu vaøo keâ truøng 1: "),
         text::vni("Truøng soá hoùa ñôn ñaàu vaøo!(xem laïi)")},
    }};
    return texts;
}

// The texts of one voucher kind in the repeated-number and the gap passes, in the order of
// data::voucherKinds().
struct KindTexts {
    // repeatFirst goes on the first header of a repeated number, repeatFollowing on the others.
    std::string repeatProgress, repeatFirst, repeatFollowing;
    std::string gapProgress, gapFinding;
};

const std::array<KindTexts, 7>& kindTexts() {
    static const std::array<KindTexts, 7> texts = {{
        {text::vni("Chöông trình ñang kieåm tra soá phieáu thu bò truøng: "),
         text::vni("Truøng soá phieáu thu! (söûa laïi)"),
         text::vni("Truøng soá phieáu thu! (söûa laïi)"),
         text::vni("Chöông trình ñang kieåm tra soá phieáu thu coøn troáng: "),
         text::vni("Soá phieáu thu khoâng lieân tuïc! ")},
        {text::vni("Chöông trình ñang kieåm tra soá phieáu chi bò truøng: "),
         text::vni("Truøng soá phieáu chi! (söûa laïi)"),
         text::vni("Truøng soá phieáu chi! (söûa laïi)"),
         text::vni("Chöông trình ñang kieåm tra soá phieáu chi coøn troáng: "),
         text::vni("Soá phieáu chi khoâng lieân tuïc! ")},
        {text::vni("Chöông trình ñang kieåm tra soá phieáu BC bò truøng: "),
         text::vni("Truøng soá phieáu baùo coù ! (söûa laïi)"),
         text::vni("Truøng soá phieáu baùo coù! (söûa laïi)"),
         text::vni("Chöông trình ñang kieåm tra soá phieáu BC coøn troáng: "),
         text::vni("Soá phieáu BC khoâng lieân tuïc! ")},
        {text::vni("Chöông trình ñang kieåm tra soá phieáu BN bò truøng: "),
         text::vni("Truøng soá phieáu baùo nôï ! (söûa laïi)"),
         text::vni("Truøng soá phieáu baùo nôï ! (söûa laïi)"),
         text::vni("Chöông trình ñang kieåm tra soá BN coøn troáng: "),
         text::vni("Soá phieáu BN khoâng lieân tuïc! ")},
        {text::vni("Chöông trình ñang kieåm tra soá phieáu BT bò truøng: "),
         text::vni("Truøng soá phieáu BT ! (söûa laïi)"),
         text::vni("Truøng soá phieáu BT! (söûa laïi)"),
         text::vni("Chöông trình ñang kieåm tra soá phieáu BT coøn troáng: "),
         text::vni("Soá phieáu BT khoâng lieân tuïc! ")},
        {text::vni("Chöông trình ñang kieåm tra soá phieáu MT bò truøng: "),
         text::vni("Truøng soá phieáu MT ! (söûa laïi)"),
         text::vni("Truøng soá phieáu MT! (söûa laïi)"),
         text::vni("Chöông trình ñang kieåm tra soá phieáu MT coøn troáng: "),
         text::vni("Soá phieáu MT khoâng lieân tuïc! ")},
        {text::vni("Chöông trình ñang kieåm tra soá phieáu TH bò truøng: "),
         text::vni("Truøng soá phieáu TH ! (söûa laïi)"),
         text::vni("Truøng soá phieáu TH! (söûa laïi)"),
         text::vni("Chöông trình ñang kieåm tra soá phieáu TH coøn troáng: "),
         text::vni("Soá phieáu TH khoâng lieân tuïc! ")},
    }};
    return texts;
}

// One header of a kind, as the number passes read it.
struct Header {
    std::string number;  // the four stored bytes
    Date ngay;
    std::string lydo, nsd;  // trailing blanks off
};

// The kind's headers whose number is filled, in the order of the kind's number tag.
Result<std::vector<Header>> kindHeaders(table::Table& ct, const data::VoucherKindInfo& kind) {
    ledger::FieldPositions field(ct);
    const int number = field(kind.numberField), ngay = field("ngay"), lydo = field("lydo"),
              nsd = field("nsd");
    if (Status missing = field.status(); !missing) return missing;
    ct.setFilter({});
    // Both callers look only at neighbouring headers, so equal numbers must stand next to each
    // other; this order provides that.
    if (Status ordered = ct.setOrder(kind.numberField); !ordered) return ordered;
    std::vector<Header> headers;
    for (ct.goTop(); !ct.eof(); ct.skip()) {
        const std::string_view stored = ct.raw(number);
        // Headers without a number are left out, otherwise they would count as repeats of one
        // another.
        if (text::trimmed(stored).empty()) continue;
        headers.push_back({std::string(stored), Date::fromStored(ct.raw(ngay)).value_or(Date()),
                           text::trimRight(ct.raw(lydo)), text::trimRight(ct.raw(nsd))});
    }
    return headers;
}

// Fills what comes from the header itself; stt, mact, ketqua and sotrong are left to the caller,
// since they depend on the row's place in its finding.
ledger::CheckResultRow headerRow(const Header& header) {
    ledger::CheckResultRow row;
    row.soct = header.number;
    row.ngayct = header.ngay;
    row.noidung = header.lydo;
    row.nsd = header.nsd;
    return row;
}

// One half of the invoice-number pass over HDDR or HDDV.
Status checkInvoiceTable(CheckMonth& month, Prompter& prompter, const InvoiceTexts& texts) {
    // Blanking comes first because it can change which table month.invoices() returns; a reference
    // taken before it could point to the table that was not blanked.
    if (Status cleared = month.blankMergeTags(month.invoices(texts.table)); !cleared)
        return cleared;
    table::Table& lines = month.invoices(texts.table);  // the staged copy once blanked
    ledger::FieldPositions field(lines);
    const int sohd = field("sohd"), ngayhd = field("ngayhd"), makh = field("makh"),
              tienhang = field("tienhang"), thuevat = field("thuevat"), loaict = field("loaict"),
              soct = field("soct"), ngayct = field("ngayct"), nsd = field("nsd");
    if (Status missing = field.status(); !missing) return missing;

    // Every line by the value of its number; lines of one value keep their stored order.
    struct Entry {
        long long value;
        uint32_t recno;
    };
    // Only value and record number are kept; the other fields are fetched with go() when a line is
    // reported. The sort needs its own list because it goes by numeric value and not by the stored
    // text.
    std::vector<Entry> entries;
    lines.setFilter({});
    // Stored order here, together with the stable sort below, is what keeps lines of one value in
    // their stored order.
    if (Status ordered = lines.setOrder(""); !ordered) return ordered;
    for (lines.goTop(); !lines.eof(); lines.skip())
        entries.push_back({numberValue(lines.raw(sohd)), lines.recno()});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.value < b.value; });

    Progress progress = prompter.startProgress(static_cast<long>(entries.size()));
    Findings& found = month.findings(ResultTable::Kqkt1);
    long groups = 0, steps = 0;
    // Each round takes one run of equal values as the half-open range from `first` to `end`:
    // values 5, 7, 7, 9 give the ranges 0-1, 1-3 and 3-4, and only the second, with two entries,
    // is reported.
    for (size_t first = 0; first < entries.size();) {
        size_t end = first + 1;
        while (end < entries.size() && entries[end].value == entries[first].value) ++end;
        // The table must stand on the group's first line before its number is read for the
        // progress text.
        lines.go(entries[first].recno);
        progress.step(++steps, texts.progress + text::trimmed(lines.raw(sohd)));
        if (end - first >= 2) {
            ++groups;
            for (size_t i = first; i < end; ++i) {
                // The raw() calls below read the current record, so the table is moved to each
                // line of the group in turn.
                lines.go(entries[i].recno);
                ledger::RowWrite row;
                // The group's number appears on its first row only; the others carry 0. The stored
                // sohd is written as it stands, so a group can show different spellings of one
                // value, such as 0012 and 12.
                row.number("stt", text::Decimal(i == first ? groups : 0))
                    .text("sohd", lines.raw(sohd))
                    .text("ngayhd", lines.raw(ngayhd))
                    .text("makh", lines.raw(makh))
                    .number("tienhang", lines.getNumber(tienhang))
                    .number("thuevat", lines.getNumber(thuevat))
                    .text("loaict", lines.raw(loaict))
                    .text("soct", lines.raw(soct))
                    .text("ngayct", lines.raw(ngayct))
                    .text("nsd", lines.raw(nsd))
                    .text("ketqua", texts.finding);
                found.add(row.values());
            }
        }
        first = end;
    }
    progress.finish();
    // Both halves collect into Kqkt1, so the sales half asks for it to be emptied, or its rows
    // would turn up again among the purchase findings. The purchase half is the last and keeps its
    // rows.
    const auto after = texts.table == data::InvoiceTable::Purchase ? CheckMonth::AfterShow::Keep
                                                                   : CheckMonth::AfterShow::Empty;
    return month.showFindings(ResultTable::Kqkt1, "kqkt_trunghd", after);
}

}  // namespace

// Skips leading blanks and reads digits up to the first other character: "0012" gives 12, "  45/7"
// gives 45, while "A12" and an empty or blank text give 0. The value must fit a long long, which
// any eighteen digits do.
long long numberValue(std::string_view number) {
    size_t at = 0;
    while (at < number.size() && number[at] == ' ') ++at;
    long long value = 0;
    // Each digit shifts the value one decimal place: "12" goes from 0 to 1 and then to 1 * 10 + 2
    // = 12.
    for (; at < number.size() && number[at] >= '0' && number[at] <= '9'; ++at)
        value = value * 10 + (number[at] - '0');
    return value;
}

Status checkInvoiceNumbers(CheckMonth& month, Prompter& prompter) {
    for (const InvoiceTexts& texts : invoiceTexts())
        if (Status checked = checkInvoiceTable(month, prompter, texts); !checked) return checked;
    return Status::ok();
}

// Compares the stored bytes, not the numeric value as the invoice pass does, so 0012 and 12 with
// two blanks count as different numbers here. A number found on three headers is one finding with
// three rows.
Status checkRepeatedNumbers(CheckMonth& month, Prompter& prompter) {
    const auto kinds = data::voucherKinds();
    for (size_t k = 0; k < kinds.size(); ++k) {
        const data::VoucherKindInfo& kind = kinds[k];
        const KindTexts& texts = kindTexts()[k];
        auto headers = kindHeaders(month.ct(), kind);
        if (!headers) return headers.status();
        Progress progress = prompter.startProgress(static_cast<long>(headers->size()));
        Findings& found = month.findings(ResultTable::Kqkt);
        long findings = 0, steps = 0;
        for (size_t first = 0; first < headers->size();) {
            size_t end = first + 1;
            // `end` stops one past the last header with this number, so end - first is how many
            // headers share it.
            while (end < headers->size() && (*headers)[end].number == (*headers)[first].number)
                ++end;
            progress.step(++steps, texts.repeatProgress + text::trimmed((*headers)[first].number));
            if (end - first >= 2) {
                ++findings;
                for (size_t i = first; i < end; ++i) {
                    ledger::CheckResultRow row = headerRow((*headers)[i]);
                    row.mact = std::string(kind.lineCode);
                    // The finding's number goes on the first row only, which marks where a new
                    // group begins in the list; mact is written on every row.
                    if (i == first) {
                        row.stt = findings;
                        row.ketqua = texts.repeatFirst;
                    } else {
                        row.ketqua = texts.repeatFollowing;
                    }
                    found.add(row);
                }
            }
            first = end;
        }
        progress.finish();
        if (Status shown = month.showFindings(ResultTable::Kqkt, "kqkt_trung"); !shown)
            return shown;
    }
    return Status::ok();
}

// Looks for jumps between neighbouring headers, so numbers missing before the first header or
// after the last are not reported. Each gap yields two rows, the header before it and the header
// after it. For 0003, 0003, 0007 the rows are the first 0003 and 0007, with sotrong 3 for the
// missing 4, 5 and 6.
Status checkNumberGaps(CheckMonth& month, Prompter& prompter) {
    const auto kinds = data::voucherKinds();
    for (size_t k = 0; k < kinds.size(); ++k) {
        const data::VoucherKindInfo& kind = kinds[k];
        const KindTexts& texts = kindTexts()[k];
        auto headers = kindHeaders(month.ct(), kind);
        if (!headers) return headers.status();
        const std::vector<Header>& all = *headers;
        Progress progress = prompter.startProgress(static_cast<long>(all.size()));
        Findings& found = month.findings(ResultTable::Kqkt);
        long findings = 0;
        size_t before = 0;  // the first header that carries the current number
        for (size_t i = 0; i < all.size(); ++i) {
            // Stays on the first header of a repeated number, so that one is shown as the lower
            // edge of the gap and not the last repeat.
            if (all[i].number != all[before].number) before = i;
            progress.step(static_cast<long>(i) + 1,
                          texts.gapProgress + text::trimmed(all[i].number));
            // The last header has no successor to compare with, but its progress step has already
            // been made.
            if (i + 1 >= all.size()) continue;
            const long long current = numberValue(all[i].number);
            const long long next = numberValue(all[i + 1].number);
            // A difference of 0 is a repeat and 1 is the next number in line. A negative one,
            // possible because the order comes from the index and not from numberValue(), is
            // passed over as well.
            if (next - current < 2) continue;
            ++findings;
            ledger::CheckResultRow first = headerRow(all[before]);
            // The finding's number and the kind's code go on the row before the gap, the text and
            // the count of missing numbers on the row after it.
            first.stt = findings;
            first.mact = std::string(kind.lineCode);
            found.add(first);
            ledger::CheckResultRow after = headerRow(all[i + 1]);
            after.ketqua = texts.gapFinding;
            // The header at `before` has the same number as header i, so this equals next -
            // current - 1: from 3 to 7 it is 7 - 3 - 1 = 3.
            after.sotrong = static_cast<long>(next - numberValue(all[before].number) - 1);
            found.add(after);
        }
        progress.finish();
        // Shown kind by kind, so the numbering of findings starts again at 1 for the next kind.
        if (Status shown = month.showFindings(ResultTable::Kqkt, "kqkt_trong"); !shown)
            return shown;
    }
    return Status::ok();
}

}  // namespace quvel::closing
