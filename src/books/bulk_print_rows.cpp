/*
 * Turns one voucher in memory into the rows its printed form needs. voucherLines first makes a row
 * per posting line, and then intonghop (cash and bank) or intonghop1 (the other kinds) merges the
 * lines by account pair and adds captions or padding. appendVoucher chooses between the two,
 * stamps the voucher's position and adds the result to the run. Amounts are summed per debit and
 * credit pair, never across pairs.
 */
#include "books/bulk_print_rows.h"

#include <algorithm>

#include "platform/table/field_codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/text/picture.h"
#include "shell/print_words.h"
#include "shell/printed_date.h"

namespace quvel::books {

namespace {

// Equals the number of captions captionLine knows; the filler rows and the caption loop of
// intonghop both depend on it.
constexpr size_t kCaptionRows = 6;
constexpr int kAccountWidth = 8;

// The index order of a pair: the debit then the credit account as stored.
std::string pairKey(const BulkPrintRow& row) {
    // The padding keeps pairs distinct: without it 111 with 1331 and 1111 with 331 would both read
    // "1111331".
    return text::padRight(row.tkno, kAccountWidth) + text::padRight(row.tkco, kAccountWidth);
}

// One side is enough, so a line with only a debit or only a credit account still forms a pair.
bool hasAccount(const BulkPrintRow& row) {
    return !text::trimmed(row.tkno).empty() || !text::trimmed(row.tkco).empty();
}

// The rows that hold an account, ordered by pair; rows of one pair keep their stored order.
std::vector<BulkPrintRow> pairOrder(const std::vector<BulkPrintRow>& lines) {
    std::vector<BulkPrintRow> paired;
    // Also drops the filler rows of voucherLines, which have captions but no accounts.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(paired), hasAccount);
    std::stable_sort(
        paired.begin(), paired.end(),
        [](const BulkPrintRow& a, const BulkPrintRow& b) { return pairKey(a) < pairKey(b); });
    return paired;
}

// Calls `each(first row of the pair, debit sum, credit sum)` for every distinct pair in order.
template <class Each>
void forEachPair(const std::vector<BulkPrintRow>& paired, Each each) {
    // Needs rows already sorted by pairKey, because only neighbours are merged: equal pairs that
    // lay apart would be reported twice. Two neighbouring rows of one pair with debits 100 and 50
    // give a single call with 150. The inner loop takes at least the first row, so the outer one
    // always advances.
    for (size_t first = 0; first < paired.size();) {
        size_t end = first;
        text::Decimal debit, credit;
        while (end < paired.size() && pairKey(paired[end]) == pairKey(paired[first])) {
            debit += paired[end].stno;
            credit += paired[end].stco;
            ++end;
        }
        each(paired[first], debit, credit);
        first = end;
    }
}

// A voucher without a foreign amount gets rate 0 instead of a division by zero. A total of
// 23,450,000 over 1,000 gives 23,450.
text::Decimal rateOf(text::Decimal total, text::Decimal foreign) {
    return foreign.isZero() ? text::Decimal() : (total / foreign).rounded(2);
}

std::string withoutBlanks(std::string_view account) {
    std::string kept;
    // Removes the blanks that fill a stored account, so that joined accounts read "33311, 5111".
    for (char c : account)
        if (c != ' ') kept += c;
    return kept;
}

// The fields every row of a voucher's DL_IN_CT1 takes from its header.
BulkPrintRow headerRow(const BulkVoucher& voucher, const shell::AmountWords& words) {
    // Made once per voucher and copied for each line, so the date, totals and amount in words are
    // worked out a single time.
    BulkPrintRow row;
    row.sophieu = voucher.sophieu;
    const shell::PrintedDate printed = shell::printedDate(voucher.ngay);
    row.ngay = printed.day;
    row.thang = printed.month;
    row.nam = printed.year;
    row.makh = voucher.makh;
    row.tenkh = voucher.tenkh;
    row.diachi = voucher.diachi;
    row.tongcong = voucher.sotien;
    row.tongcongnt = voucher.sotiennt;
    row.tygia = rateOf(voucher.sotien, voucher.sotiennt);
    row.dvnt = voucher.dvnt;
    row.tienchu1 = words.first;
    row.tienchu2 = words.second;
    return row;
}

}  // namespace

const std::vector<std::string>& BulkPrintRow::fieldNames() {
    // The order is a contract with storedValues, which fills its values by position.
    static const std::vector<std::string> names = {
        "sttct",    "sophieu",  "ngay",     "thang",      "nam",   "makh",
        "tenkh",    "diachi",   "tongcong", "tongcongnt", "tygia", "dvnt",
        "tienchu1", "tienchu2", "tkno",     "tkco",       "mahd",  "stno",
        "stco",     "diengiai", "loaict",   "ctkemtheo",  "tkdu",  "sodongdk"};
    return names;
}

void BulkPrintRow::storedValues(std::vector<std::string>& values) const {
    // One value for each name in fieldNames. A field added or moved there needs the same change to
    // the indexes here, or values land in the wrong columns. The strings are assigned in place, so
    // a caller that reuses the vector can reuse their storage.
    values.resize(fieldNames().size());
    table::codec::numberText(text::Decimal(sttct), 0, values[0]);
    values[1].assign(sophieu);
    values[2].assign(ngay);
    values[3].assign(thang);
    values[4].assign(nam);
    values[5].assign(makh);
    values[6].assign(tenkh);
    values[7].assign(diachi);
    table::codec::numberText(tongcong, 0, values[8]);
    table::codec::numberText(tongcongnt, 2, values[9]);
    table::codec::numberText(tygia, 2, values[10]);
    values[11].assign(dvnt);
    values[12].assign(tienchu1);
    values[13].assign(tienchu2);
    values[14].assign(tkno);
    values[15].assign(tkco);
    values[16].assign(mahd);
    table::codec::numberText(stno, 0, values[17]);
    table::codec::numberText(stco, 0, values[18]);
    values[19].assign(diengiai);
    values[20].assign(loaict);
    values[21].assign(ctkemtheo);
    values[22].assign(tkdu);
    table::codec::numberText(text::Decimal(sodongdk), 0, values[23]);
}

std::string captionLine(const BulkPrintKind& kind, const BulkVoucher& voucher, int n, bool onLine) {
    const data::VoucherKind code = kind.info->kind;
    // Only cash receipts and payments use the wider name caption, and only on rows that come from
    // a posting line; filler rows and bank vouchers use the narrower one.
    const bool cash = code == data::VoucherKind::PT || code == data::VoucherKind::PC;
    switch (n) {
        case 1:
            return text::vni(cash && onLine ? "Hoï teân     : " : "Hoï teân    : ") + voucher.tenkh;
        case 2:
            return text::vni("Ñòa chæ    : ") + voucher.diachi;
        case 3:
            return text::vni(kind.reasonLabel) + voucher.lydo;
        case 4:
            // The amount in words comes in two parts: the first ends this caption and the second
            // is the whole of caption 5.
            return text::vni("Soá tieàn    : ") +
                   text::formatPicture(voucher.sotien, "@z 999,999,999,999") +
                   text::vni(" (Vieát baèng chöõ): ") + shell::amountWords(voucher.sotien).first;
        case 5:
            return shell::amountWords(voucher.sotien).second;
        case 6:
            return text::vni("Keøm theo: ") + voucher.ctkemtheo + text::vni(" Chöùng töø goác.");
        // Reached for 0 and for numbers above 6, which happen when a voucher starts without a
        // credit account or has more than six lines with one.
        default:
            return {};
    }
}

std::vector<BulkPrintRow> voucherLines(const BulkPrintKind& kind, const BulkVoucher& voucher) {
    const bool cashBank = kind.family == BulkFamily::CashBank;
    const BulkPrintRow header = headerRow(voucher, shell::amountWords(voucher.sotien));
    std::vector<BulkPrintRow> rows;
    // The caption numbering: a line without a credit account repeats the caption before it.
    int caption = 0;
    // Stored order is kept here, because captions are numbered by line and not by pair.
    for (const BulkLine& line : voucher.lines) {
        BulkPrintRow row = header;
        row.tkno = line.tkno;
        row.tkco = line.tkco;
        row.mahd = line.mahd;
        row.stno = line.stno;
        row.stco = line.stco;
        if (cashBank) {
            // Credit accounts filled, blank, filled give captions 1, 1, 2.
            if (!text::trimmed(line.tkco).empty()) ++caption;
            row.diengiai = captionLine(kind, voucher, caption, true);
        } else {
            row.diengiai = line.diengiai;
            row.loaict = kind.loaict;
            row.ctkemtheo = voucher.ctkemtheo;
        }
        rows.push_back(std::move(row));
    }
    // Fills a short cash or bank voucher up to six rows: two lines with captions 1 and 2 are
    // followed by fillers with captions 3 to 6. A voucher without lines gets six fillers, and one
    // with six or more lines gets none.
    while (cashBank && rows.size() < kCaptionRows) {
        ++caption;
        // A filler starts from an empty row, not from header, so it has the totals, rate and
        // currency but no customer, date or amount in words.
        BulkPrintRow filler;
        filler.tongcong = header.tongcong;
        filler.tongcongnt = header.tongcongnt;
        filler.tygia = header.tygia;
        filler.dvnt = header.dvnt;
        if (caption <= static_cast<int>(kCaptionRows)) {
            filler.sophieu = voucher.sophieu;
            filler.diengiai = captionLine(kind, voucher, caption, false);
        }
        rows.push_back(std::move(filler));
    }
    return rows;
}

std::vector<BulkPrintRow> intonghop(const BulkPrintKind& kind,
                                    const std::vector<BulkPrintRow>& lines) {
    std::vector<BulkPrintRow> rows;
    std::string counters;
    // Pairs arrive sorted by debit and then credit account, so rows and the counter list follow
    // that order, not the order of entry.
    forEachPair(pairOrder(lines), [&](const BulkPrintRow& first, text::Decimal debit,
                                      text::Decimal credit) {
        BulkPrintRow row;
        row.tkno = first.tkno;
        row.tkco = first.tkco;
        row.stno = debit;
        row.stco = credit;
        rows.push_back(std::move(row));
        // The list has one entry per pair: debits 1111 and 1112 against credit 5111 give "5111,
        // 5111" on a receipt.
        const std::string account =
            withoutBlanks(kind.counter == CounterSide::Credit ? first.tkco : first.tkno);
        counters = counters.empty() ? account : counters + ", " + account;
    });
    // Counted before caption rows are added, so it is the number of pairs: with two pairs and six
    // captions, the first two rows hold 2.
    for (BulkPrintRow& row : rows) row.sodongdk = static_cast<long>(rows.size());

    // Row n joins the n-th pair with the n-th caption; the two have no other relation. When there
    // are fewer pairs than captions, rows without accounts are added; pairs after the sixth keep
    // only accounts, sums and pair count.
    for (size_t n = 0; n < kCaptionRows && n < lines.size(); ++n) {
        if (rows.size() <= n) rows.emplace_back();
        const BulkPrintRow& from = lines[n];
        BulkPrintRow& row = rows[n];
        row.diengiai = from.diengiai;
        row.ngay = from.ngay;
        row.thang = from.thang;
        row.nam = from.nam;
        row.makh = from.makh;
        row.sophieu = from.sophieu;
        row.tenkh = from.tenkh;
        row.diachi = from.diachi;
        row.tongcong = from.tongcong;
        row.tongcongnt = from.tongcongnt;
        row.tienchu1 = from.tienchu1;
        row.tienchu2 = from.tienchu2;
        row.dvnt = from.dvnt;
        // Worked out again from the two totals copied just above, with the same rule as in
        // headerRow.
        row.tygia = rateOf(row.tongcong, row.tongcongnt);
        // Repeated on each caption row, so the full list of counter accounts is available
        // whichever of them the layout reads.
        row.tkdu = counters;
    }
    return rows;
}

std::vector<BulkPrintRow> intonghop1(const BulkVoucher& voucher,
                                     const std::vector<BulkPrintRow>& lines, long sdmax) {
    std::vector<BulkPrintRow> rows;
    // The description and header fields come from the first stored line of a pair. Later lines of
    // that pair add to the sums, but their descriptions are not carried over.
    forEachPair(pairOrder(lines),
                [&](const BulkPrintRow& first, text::Decimal debit, text::Decimal credit) {
                    BulkPrintRow row;
                    row.tkno = first.tkno;
                    row.tkco = first.tkco;
                    row.stno = debit;
                    row.stco = credit;
                    row.sophieu = first.sophieu;
                    row.diengiai = first.diengiai;
                    row.ngay = first.ngay;
                    row.thang = first.thang;
                    row.nam = first.nam;
                    row.makh = first.makh;
                    row.tenkh = first.tenkh;
                    row.diachi = first.diachi;
                    row.tongcong = first.tongcong;
                    row.tongcongnt = first.tongcongnt;
                    row.tienchu1 = first.tienchu1;
                    row.tienchu2 = first.tienchu2;
                    row.loaict = first.loaict;
                    row.ctkemtheo = first.ctkemtheo;
                    row.tygia = first.tygia;
                    row.dvnt = first.dvnt;
                    rows.push_back(std::move(row));
                });
    // Set before the padding below, so it counts pairs and leaves the padding rows out.
    for (BulkPrintRow& row : rows) row.sodongdk = static_cast<long>(rows.size());
    // With sdmax 5 and two pairs, three rows follow; with sdmax at or below the number of pairs,
    // none do. They have no accounts or amounts, only what identifies the voucher, its customer
    // and its attachments.
    while (static_cast<long>(rows.size()) < sdmax) {
        BulkPrintRow rest;
        rest.sophieu = voucher.sophieu;
        rest.ctkemtheo = voucher.ctkemtheo;
        rest.makh = voucher.makh;
        rest.tenkh = voucher.tenkh;
        rows.push_back(std::move(rest));
    }
    return rows;
}

void appendVoucher(BulkPrintRun& run, const BulkPrintKind& kind, const BulkVoucher& voucher,
                   long sdmax) {
    // Positions start at 1, and a voucher is counted even if it yields no rows.
    const long position = ++run.vouchers;
    // Overwritten by each call, so after the run these two lists describe the last voucher only.
    run.lastLines = voucherLines(kind, voucher);
    run.lastFinished = kind.family == BulkFamily::CashBank
                           ? intonghop(kind, run.lastLines)
                           : intonghop1(voucher, run.lastLines, sdmax);
    // The position must be set before the rows are copied into the run, or the printed rows would
    // lack it.
    for (auto* rows : {&run.lastLines, &run.lastFinished})
        for (BulkPrintRow& row : *rows) row.sttct = position;
    // Copied rather than moved, since the caller still writes lastFinished to its own work table.
    run.rows.insert(run.rows.end(), run.lastFinished.begin(), run.lastFinished.end());
}

}  // namespace quvel::books
