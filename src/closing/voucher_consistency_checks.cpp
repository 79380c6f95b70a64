/*
 * Compares the month's tables with each other and collects what disagrees. Three of the four
 * passes go kind by kind: kindHeaders copies a kind's headers out of CT into a sorted list, the
 * pass sets that list against the invoice totals, its own dates or the posting lines, and the rows
 * go to the month's findings, which showFindings previews before the next kind starts. The opening
 * balance pass needs no headers and answers with a message. A failed status ends a pass at once,
 * while a finding does not count as a failure.
 */
#include "closing/voucher_consistency_checks.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/account_code.h"
#include "ledger/check_result_row.h"
#include "ledger/field_positions.h"
#include "ledger/row_write.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::closing {

namespace {

using data::VoucherKind;
using data::VoucherKindInfo;
using ledger::FieldPositions;
using text::Decimal;

// The amount check's kinds: those whose invoices are sales, then those whose invoices are
// purchases.
constexpr std::array<VoucherKind, 6> kAmountKinds = {VoucherKind::PT, VoucherKind::BC,
                                                     VoucherKind::BT, VoucherKind::PC,
                                                     VoucherKind::BN, VoucherKind::MT};

// The kind's word goes in unconverted, between two texts that pass through text::vni.
std::string kindText(std::string_view before, const VoucherKindInfo& kind, std::string_view after) {
    return text::vni(before) + std::string(checkKindWord(kind)) + text::vni(after);
}

// For PT and round "4" the text ends in "thu laàn 4: ", and the passes append the voucher number
// to it at each step.
std::string progressText(const VoucherKindInfo& kind, std::string_view round) {
    return kindText("Chöông trình ñang kieåm tra soá phieáu ", kind,
                    std::string(" laàn ") + std::string(round) + ": ");
}

// One header of a kind as the passes read it.
struct Header {
    std::string number;  // stored bytes
    Date ngay;
    std::string nsd;
    Decimal sotien;
};

// The headers of `kind` whose number is filled, in number order (stored order among equal
// numbers).
Result<std::vector<Header>> kindHeaders(table::Table& ct, const VoucherKindInfo& kind) {
    FieldPositions field(ct);
    const int number = field(kind.numberField), ngay = field("ngay"), nsd = field("nsd"),
              sotien = field("sotien");
    // The positions are looked up together and their status is tested once, before any of them is
    // used to read a row.
    if (Status missing = field.status(); !missing) return missing;
    std::vector<Header> headers;
    for (ct.goTop(); !ct.eof(); ct.skip()) {
        const std::string_view stored = ct.raw(number);
        if (!isFilledNumber(stored)) continue;
        // A date that cannot be read becomes a default Date() and the header stays in the list, so
        // its number still counts as existing for checkKindLines.
        headers.push_back({std::string(stored), Date::fromStored(ct.raw(ngay)).value_or(Date()),
                           text::trimRight(ct.raw(nsd)), ct.getNumber(sotien)});
    }
    // checkKindNumberDates relies on this order: it takes neighbours with equal bytes as one run.
    std::stable_sort(headers.begin(), headers.end(),
                     [](const Header& a, const Header& b) { return a.number < b.number; });
    return headers;
}

// Goods plus VAT of the invoice lines of each number of `kind`, by the stored number.
Result<std::unordered_map<std::string, Decimal>> invoiceTotals(table::Table& invoices,
                                                               const VoucherKindInfo& kind) {
    FieldPositions field(invoices);
    const int number = field(kind.numberField), tienhang = field("tienhang"),
              thuevat = field("thuevat");
    if (Status missing = field.status(); !missing) return missing;
    std::unordered_map<std::string, Decimal> totals;
    for (invoices.goTop(); !invoices.eof(); invoices.skip()) {
        const std::string_view stored = invoices.raw(number);
        if (!isFilledNumber(stored)) continue;
        // A number's first line starts from a zero total. Lines of 100 + 10 and 50 + 5 under one
        // number give 165.
        totals[std::string(stored)] += invoices.getNumber(tienhang) + invoices.getNumber(thuevat);
    }
    return totals;
}

VoucherFindingRow findingOf(long stt, const VoucherKindInfo& kind, const Header& header,
                            std::string ketqua) {
    // The three thanhtien amounts stay 0 here; checkKindAmounts fills them in afterwards.
    VoucherFindingRow row;
    row.stt = stt;
    row.mact = std::string(kind.lineCode);
    row.soct = text::trimRight(header.number);
    row.ngayct = header.ngay;
    row.nsd = header.nsd;
    row.ketqua = std::move(ketqua);
    return row;
}

Status checkKindAmounts(CheckMonth& month, Prompter& prompter, const VoucherKindInfo& kind) {
    auto headers = kindHeaders(month.ct(), kind);
    if (!headers) return headers.status();
    auto totals = invoiceTotals(month.invoices(kind.invoiceTable), kind);
    if (!totals) return totals.status();
    const std::string message = progressText(kind, "4");
    const std::string finding = amountFindingText(kind);
    Findings& found = month.findings(ResultTable::Kqkt2);
    long count = 0, position = 0;
    {
        // The enclosing block destroys the progress object before showFindings is called.
        Progress progress = prompter.startProgress(static_cast<long>(headers->size()));
        for (const Header& header : *headers) {
            progress.step(++position, message + text::trimmed(header.number));
            const auto total = totals->find(header.number);
            // Without invoice lines there is nothing to compare with, so the voucher is passed
            // over rather than measured against 0.
            if (total == totals->end()) continue;
            // Signs are ignored in the test but kept in the row: 110 against -110 passes, while
            // -110 against 100 is reported with thanhtien3 = -210.
            if (header.sotien.abs() == total->second.abs()) continue;
            VoucherFindingRow row = findingOf(++count, kind, header, finding);
            row.thanhtien1 = header.sotien;
            row.thanhtien2 = total->second;
            row.thanhtien3 = header.sotien - total->second;
            found.add(voucherFindingValues(row));
        }
    }
    return month.showFindings(ResultTable::Kqkt2, "kqkt_sotien_hoadon");
}

Status checkKindNumberDates(CheckMonth& month, Prompter& prompter, const VoucherKindInfo& kind) {
    auto headers = kindHeaders(month.ct(), kind);
    if (!headers) return headers.status();
    const std::vector<Header>& h = *headers;
    // later[i]: whether some header with a number above h[i]'s is dated before h[i]. Walking
    // from the highest number down, `earliest` is the earliest date among the numbers above
    // the current run of equal numbers.
    std::vector<bool> later(h.size(), false);
    // Empty until the highest run has been passed, so a header with the kind's highest number is
    // not reported.
    std::optional<Date> earliest;
    // Each turn handles one run [begin, end) of equal numbers. Take 0001 dated the 5th, 0002 the
    // 3rd and 0003 the 4th: 0003 has nothing above it and sets `earliest` to the 4th; 0002 is not
    // later than that and lowers it to the 3rd; 0001 is later than the 3rd and is flagged.
    for (size_t end = h.size(); end > 0;) {
        size_t begin = end;
        while (begin > 0 && h[begin - 1].number == h[end - 1].number) --begin;
        // The whole run is judged before its own dates enter `earliest`, so headers sharing a
        // number are not compared with each other.
        for (size_t i = begin; i < end; ++i) later[i] = earliest && *earliest < h[i].ngay;
        for (size_t i = begin; i < end; ++i)
            if (!earliest || h[i].ngay < *earliest) earliest = h[i].ngay;
        end = begin;
    }
    const std::string message = progressText(kind, "5");
    const std::string finding = numberDateFindingText(kind);
    Findings& found = month.findings(ResultTable::Kqkt2);
    long count = 0;
    {
        Progress progress = prompter.startProgress(static_cast<long>(h.size()));
        // The flags were set from the highest number down; this second walk goes up, so stt
        // follows number order.
        for (size_t i = 0; i < h.size(); ++i) {
            progress.step(static_cast<long>(i) + 1, message + text::trimmed(h[i].number));
            if (later[i]) found.add(voucherFindingValues(findingOf(++count, kind, h[i], finding)));
        }
    }
    return month.showFindings(ResultTable::Kqkt2, "kqkt_soct_ngay");
}

Status checkKindLines(CheckMonth& month, Prompter& prompter, const VoucherKindInfo& kind) {
    auto headers = kindHeaders(month.ct(), kind);
    if (!headers) return headers.status();
    // Stored bytes are the key on both sides, so a line matches a header only when blanks and
    // leading zeros agree too.
    std::unordered_set<std::string> numbers;
    for (const Header& header : *headers) numbers.insert(header.number);

    table::Table& ctct = month.ctct();
    FieldPositions field(ctct);
    const int number = field(kind.numberField), ngayct = field("ngayct"),
              diengiai = field("diengiai"), tkno = field("tkno"), tkco = field("tkco"),
              stno = field("stno"), stco = field("stco");
    if (Status missing = field.status(); !missing) return missing;
    // The kind's lines in number order, by record number.
    std::vector<std::pair<std::string, uint32_t>> lines;
    for (ctct.goTop(); !ctct.eof(); ctct.skip()) {
        const std::string_view stored = ctct.raw(number);
        // Keeping the record number lets the lines be sorted apart from the table and read again
        // only when one is reported.
        if (isFilledNumber(stored)) lines.emplace_back(std::string(stored), ctct.recno());
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    const std::string message = progressText(kind, "6");
    const std::string finding = missingHeaderFindingText(kind);
    Findings& found = month.findings(ResultTable::Kqkt);
    long count = 0, position = 0;
    {
        Progress progress = prompter.startProgress(static_cast<long>(lines.size()));
        for (const auto& [stored, recno] : lines) {
            progress.step(++position, message + text::trimmed(stored));
            if (numbers.contains(stored)) continue;
            // A record that cannot be reached is skipped before ++count, so stt has no gap.
            if (!ctct.go(recno)) continue;
            ledger::CheckResultRow row;
            row.stt = ++count;
            row.mact = std::string(kind.lineCode);
            row.soct = text::trimRight(stored);
            row.ngayct = Date::fromStored(ctct.raw(ngayct)).value_or(Date());
            row.noidung = text::trimRight(ctct.raw(diengiai));
            row.tkno = text::trimRight(ctct.raw(tkno));
            row.tkco = text::trimRight(ctct.raw(tkco));
            row.stno = ctct.getNumber(stno);
            row.stco = ctct.getNumber(stco);
            row.ketqua = finding;
            found.add(row);
        }
    }
    return month.showFindings(ResultTable::Kqkt, "kqkt_chitietco");
}

}  // namespace

table::RowValues voucherFindingValues(const VoucherFindingRow& row) {
    ledger::RowWrite write;
    write.number("stt", Decimal(row.stt))
        .text("mact", row.mact)
        .text("soct", row.soct)
        .date("ngayct", row.ngayct)
        .text("nsd", row.nsd)
        .text("ketqua", row.ketqua)
        .number("thanhtien1", row.thanhtien1)
        .number("thanhtien2", row.thanhtien2)
        .number("thanhtien3", row.thanhtien3);
    return write.values();
}

std::string_view checkKindWord(const VoucherKindInfo& kind) {
    switch (kind.kind) {
        case VoucherKind::PT:
            return "thu";
        case VoucherKind::PC:
            return "chi";
        case VoucherKind::PK:
            return "TH";
        default:
            return kind.code;
    }
}

// The comparison is bytewise: "0012" passes because '0' (0x30) sorts above the blank (0x20), and "
// 7" passes on its last byte. Four blanks are equal and an empty text is less, so both fail.
bool isFilledNumber(std::string_view stored) { return stored > std::string_view("    "); }

std::string amountFindingText(const VoucherKindInfo& kind) {
    return kindText("Phieáu ", kind, " coù toång thaønh tieàn # toång chi tieát hoùa ñôn?");
}

std::string numberDateFindingText(const VoucherKindInfo& kind) {
    return kindText("Phieáu ", kind, " coù soá vaø ngaøy khoâng hôïp lyù!");
}

std::string missingHeaderFindingText(const VoucherKindInfo& kind) {
    return kindText("Phieáu ", kind, " coù chi tieát nhöng toång hôïp khoâng coù ?");
}

const std::string& unbalancedOpeningsMessage() {
    static const std::string text =
        text::vni("Toång soá döï nôï, soá dö coù ñaàu kyø caùc taøi khoaûn khoâng caân baèng!");
    return text;
}

Status checkVoucherAmounts(CheckMonth& month, Prompter& prompter) {
    for (VoucherKind kind : kAmountKinds)
        if (Status checked = checkKindAmounts(month, prompter, data::kindInfo(kind)); !checked)
            return checked;
    return Status::ok();
}

Status checkOpeningBalances(CheckMonth& month, Prompter& prompter) {
    table::Table& tk = month.tk();
    FieldPositions field(tk);
    const int maxl = field("maxl"), sdno = field("sdno"), sdco = field("sdco");
    if (Status missing = field.status(); !missing) return missing;
    Decimal debit, credit;
    for (tk.goTop(); !tk.eof(); tk.skip()) {
        // trimmed() also takes off leading blanks, which would make isLeafKind's prefix test fail.
        if (!data::isLeafKind(text::trimmed(tk.raw(maxl)))) continue;
        // The sums run over the whole chart, not account by account: a debit of 100 on one leaf
        // balances credits of 60 and 40 on two others.
        debit += tk.getNumber(sdno);
        credit += tk.getNumber(sdco);
    }
    // The message is the whole result: the pass returns ok even when the sums differ, so a caller
    // that stops on a failed status goes on.
    if (debit != credit) prompter.ThongBao(unbalancedOpeningsMessage());
    return Status::ok();
}

Status checkNumberDates(CheckMonth& month, Prompter& prompter) {
    for (const VoucherKindInfo& kind : data::voucherKinds())
        if (Status checked = checkKindNumberDates(month, prompter, kind); !checked) return checked;
    return Status::ok();
}

Status checkLinesWithoutHeader(CheckMonth& month, Prompter& prompter) {
    for (const VoucherKindInfo& kind : data::voucherKinds())
        if (Status checked = checkKindLines(month, prompter, kind); !checked) return checked;
    return Status::ok();
}

}  // namespace quvel::closing
