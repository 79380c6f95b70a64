/*
 * Turns posting lines into general journal rows and turns those rows into stored texts. Both
 * append functions make a list of line positions, sort it and pass it to appendInOrder, which cuts
 * it into vouchers and has voucherJournalRows lay each one out. Sorting must come before cutting,
 * because a voucher is recognised only as a run of neighbouring lines. A default JournalRow serves
 * as the separator: appendInOrder adds it, storedValues writes it without amounts and
 * lastJournalVoucher searches for it.
 */
#include "ledger/journal_rows.h"

#include <algorithm>
#include <cstdio>

#include "data/account_code.h"
#include "platform/table/field_codec.h"
#include "platform/text/compare.h"

namespace quvel::ledger {

namespace {

// These are the four keys of sortJournalOrder; a field compared here but not sorted there could
// split one voucher into several runs.
bool sameVoucher(const JournalLine& a, const JournalLine& b) {
    return a.ngayct == b.ngayct && a.sapxep == b.sapxep && a.loaict == b.loaict &&
           a.soct == b.soct;
}

// The voucher's lines by (`first`, `second`) account, lines with equal accounts in stored order.
std::vector<const JournalLine*> ordered(const std::vector<JournalLine>& voucher,
                                        std::string JournalLine::*first,
                                        std::string JournalLine::*second) {
    // The pointers refer into `voucher`, so the result is valid only while that vector lives
    // unchanged.
    std::vector<const JournalLine*> order;
    for (const auto& line : voucher) order.push_back(&line);
    // Accounts compare as text, so "1111" comes before "112". Stability matters because
    // appendGrouped takes the description of the first line in a group.
    std::stable_sort(order.begin(), order.end(), [&](const JournalLine* a, const JournalLine* b) {
        if (a->*first != b->*first) return a->*first < b->*first;
        return a->*second < b->*second;
    });
    return order;
}

JournalRow withParticulars(const JournalLine& line) {
    JournalRow row;
    row.soct = line.soct;
    row.ngayct = line.ngayct;
    row.loaict = line.loaict;
    return row;
}

// The row comes in by value with or without particulars, and the other side's amount keeps its
// default.
JournalRow debitRow(JournalRow row, const std::string& account, Decimal amount, std::string text) {
    row.taikhoan = account;
    row.stno = amount;
    row.diengiai = std::move(text);
    return row;
}

JournalRow creditRow(JournalRow row, const std::string& account, Decimal amount, std::string text) {
    row.taikhoan = account;
    row.stco = amount;
    row.diengiai = std::move(text);
    return row;
}

// The comparison is exact, leading blanks included: " 111" and "111" count as two accounts and
// change the voucher's class.
bool oneAccount(const std::vector<JournalLine>& voucher, std::string JournalLine::*account) {
    return std::all_of(voucher.begin(), voucher.end(), [&](const JournalLine& line) {
        return line.*account == voucher.front().*account;
    });
}

Decimal sum(const std::vector<JournalLine>& voucher, Decimal JournalLine::*amount) {
    Decimal total;
    for (const auto& line : voucher) total += line.*amount;
    return total;
}

// One row per distinct `account` of `order`, summing `amount` and carrying the description of
// the account's first line; `particulars` puts the voucher's number, date and kind on the first.
void appendGrouped(std::vector<JournalRow>& rows, const std::vector<const JournalLine*>& order,
                   std::string JournalLine::*account, Decimal JournalLine::*amount, bool debit,
                   bool particulars) {
    // Requires `order` sorted by `account`, since only neighbours are merged: 111 with 50, 111
    // with 30 and 112 with 20 become 111 with 80 and 112 with 20. The inner loop takes at least
    // the line at i, so the outer one advances.
    for (size_t i = 0; i < order.size();) {
        size_t end = i;
        Decimal total;
        while (end < order.size() && order[end]->*account == order[i]->*account)
            total += order[end++]->*amount;
        JournalRow row = particulars && i == 0 ? withParticulars(*order[i]) : JournalRow{};
        auto text = text::trimmed(order[i]->diengiai);
        rows.push_back(debit ? debitRow(row, order[i]->*account, total, std::move(text))
                             : creditRow(row, order[i]->*account, total, std::move(text)));
        i = end;
    }
}

std::string dayText(Date date) {
    // A blank date gives empty text, so a range with a blank start reads "->25/03/2024".
    if (date.isBlank()) return {};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.day(), date.month(), date.year());
    return buffer;
}

}  // namespace

const std::vector<std::string>& JournalRow::fieldNames() {
    static const std::vector<std::string> names = {"soct", "ngayct", "loaict", "taikhoan",
                                                   "stno", "stco",   "diengiai"};
    return names;
}

void JournalRow::storedValues(std::vector<std::string>& values) const {
    values.resize(fieldNames().size());
    // The whole row decides, not its amounts: a row with an account and zero amounts still has
    // them written as numbers.
    const bool blank = *this == JournalRow{};
    values[0].assign(soct);
    table::codec::dateText(ngayct, values[1]);
    values[2].assign(loaict);
    values[3].assign(taikhoan);
    if (blank) {
        values[4].clear();
        values[5].clear();
    } else {
        table::codec::numberText(stno, 0, values[4]);
        table::codec::numberText(stco, 0, values[5]);
    }
    values[6].assign(diengiai);
}

const std::vector<std::string>& JournalVoucherLine::fieldNames() {
    static const std::vector<std::string> names = {"loaict", "soct", "ngayct", "diengiai", "makh",
                                                   "tkno",   "tkco", "stno",   "stco"};
    return names;
}

void JournalVoucherLine::storedValues(std::vector<std::string>& values) const {
    // The first nine values of the flat list's row.
    JournalExportRow{line, {}, {}}.storedValues(values);
    // Cutting sixteen values to nine is right only while these nine names open JournalExportRow's
    // list in the same order.
    values.resize(fieldNames().size());
}

const std::vector<std::string>& JournalExportRow::fieldNames() {
    static const std::vector<std::string> names = {
        "loaict", "soct",   "ngayct", "diengiai", "makh", "tkno",  "tkco",  "stno",
        "stco",   "stnont", "stcont", "tygia",    "dvnt", "mahd",  "thang", "tuthang"};
    return names;
}

void JournalExportRow::storedValues(std::vector<std::string>& values) const {
    // The helpers below write through values[i++] without a bounds check, so the vector is sized
    // first, and the sixteen writes must follow the order of fieldNames.
    values.resize(fieldNames().size());
    size_t i = 0;
    const auto put = [&](const std::string& text) { values[i++].assign(text); };
    const auto amount = [&](Decimal value, int decimals) {
        table::codec::numberText(value, decimals, values[i++]);
    };
    put(line.loaict);
    put(line.soct);
    table::codec::dateText(line.ngayct, values[i++]);
    put(line.diengiai);
    put(line.makh);
    put(line.tkno);
    put(line.tkco);
    amount(line.stno, 0);
    amount(line.stco, 0);
    amount(line.stnont, 2);
    amount(line.stcont, 2);
    amount(line.tygia, 2);
    put(line.dvnt);
    put(line.mahd);
    put(thang);
    put(tuthang);
}

std::string journalRangeText(Date first, Date last) {
    return dayText(first) + "->" + dayText(last);
}

// In a chart sorted by number an exact match precedes its sub-accounts. Without one, the first
// sub-account lends its name: "131" takes the name of "1311" when only "1311" and "1312" are
// there.
std::string journalAccountName(const std::vector<JournalAccount>& chart,
                               std::string_view account) {
    const auto wanted = text::trimmed(account);
    for (const auto& entry : chart)
        if (data::liesUnder(text::trimmed(entry.sotk), wanted)) return text::trimRight(entry.tentk);
    return {};
}

// "KH01" gives " (KH01)" and "K" gives nothing. The leading blank lets callers append the mark
// straight to an account name.
std::string customerMark(std::string_view makh) {
    const auto code = text::trimmed(makh);
    return code.size() >= 2 ? " (" + code + ")" : std::string{};
}

std::vector<size_t> journalLineOrder(const std::vector<JournalLine>& lines, Date first,
                                     Date last) {
    std::vector<size_t> order;
    // A blank bound selects no lines; it does not mean an open range.
    if (first.isBlank() || last.isBlank()) return order;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].ngayct.isBlank() && first <= lines[i].ngayct && lines[i].ngayct <= last)
            order.push_back(i);
    sortJournalOrder(lines, order);
    return order;
}

namespace {

// A blank date sorts first, as its empty YYYYMMDD text does.
bool dateBefore(Date a, Date b) {
    // Two blank dates give false, as a sort comparison must for equal values.
    if (a.isBlank() || b.isBlank()) return a.isBlank() && !b.isBlank();
    return a < b;
}

}  // namespace

void sortJournalOrder(const std::vector<JournalLine>& lines, std::vector<size_t>& order) {
    // Only positions move, never the lines. A key counts when those before it are equal, and
    // numbers compare as text, so voucher "10" comes before "9".
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const auto& x = lines[a];
        const auto& y = lines[b];
        if (x.ngayct != y.ngayct) return dateBefore(x.ngayct, y.ngayct);
        if (x.sapxep != y.sapxep) return x.sapxep < y.sapxep;
        if (x.loaict != y.loaict) return x.loaict < y.loaict;
        return x.soct < y.soct;
    });
}

std::vector<JournalRow> voucherJournalRows(const std::vector<JournalLine>& voucher,
                                           const std::vector<JournalAccount>& chart) {
    std::vector<JournalRow> rows;
    if (voucher.empty()) return rows;
    const bool oneDebit = oneAccount(voucher, &JournalLine::tkno);
    const bool oneCredit = oneAccount(voucher, &JournalLine::tkco);
    const auto& head = voucher.front();
    if (oneDebit && oneCredit) {
        // The one class whose description keeps its leading blanks.
        rows.push_back(debitRow(withParticulars(head), head.tkno, sum(voucher, &JournalLine::stno),
                                text::trimRight(head.diengiai)));
        // Starting from an empty row leaves number, date and kind off, so they show on the
        // voucher's first row alone.
        rows.push_back(creditRow({}, head.tkco, sum(voucher, &JournalLine::stco),
                                 journalAccountName(chart, head.tkco) + customerMark(head.makh)));
    } else if (!oneDebit && oneCredit) {
        const auto order = ordered(voucher, &JournalLine::tkno, &JournalLine::tkco);
        appendGrouped(rows, order, &JournalLine::tkno, &JournalLine::stno, true, true);
        // The customer comes from the line with the lowest debit account, which need not be the
        // voucher's first line.
        rows.push_back(creditRow({}, head.tkco, sum(voucher, &JournalLine::stco),
                                 journalAccountName(chart, head.tkco) +
                                     customerMark(order.front()->makh)));
    } else if (oneDebit && !oneCredit) {
        const auto order = ordered(voucher, &JournalLine::tkco, &JournalLine::tkno);
        rows.push_back(debitRow(withParticulars(head), head.tkno, sum(voucher, &JournalLine::stno),
                                journalAccountName(chart, head.tkno) +
                                    customerMark(order.front()->makh)));
        // The debit row above already carries the particulars, so no credit group repeats them.
        appendGrouped(rows, order, &JournalLine::tkco, &JournalLine::stco, false, false);
    } else {
        // With several accounts on both sides, grouping would lose which debit belongs to which
        // credit, so n lines give n debit and credit pairs, each debit row with the particulars.
        for (const auto* line : ordered(voucher, &JournalLine::tkno, &JournalLine::tkco)) {
            rows.push_back(debitRow(withParticulars(*line), line->tkno, line->stno,
                                    text::trimmed(line->diengiai)));
            rows.push_back(creditRow({}, line->tkco, line->stco,
                                     journalAccountName(chart, line->tkco) +
                                         customerMark(line->makh)));
        }
    }
    return rows;
}

namespace {

void appendInOrder(Journal& journal, const std::vector<JournalLine>& lines,
                   const std::vector<size_t>& order, const std::vector<JournalAccount>& chart,
                   BlankRows blankRows,
                   const std::function<void(const JournalLine&)>& onVoucher = {}) {
    std::vector<JournalLine> voucher;
    for (size_t i = 0; i < order.size();) {
        voucher.clear();
        size_t end = i;
        // The first comparison is of a line with itself, so the voucher has at least one line and
        // front() below is valid.
        while (end < order.size() && sameVoucher(lines[order[end]], lines[order[i]]))
            voucher.push_back(lines[order[end++]]);
        if (onVoucher) onVoucher(voucher.front());
        // The test looks at the whole journal, not at this call: appending to a journal that
        // already has rows puts a blank row before the first new voucher.
        if (blankRows == BlankRows::BetweenVouchers && !journal.rows.empty())
            journal.rows.emplace_back();
        auto rows = voucherJournalRows(voucher, chart);
        journal.rows.insert(journal.rows.end(), rows.begin(), rows.end());
        journal.lines.insert(journal.lines.end(), voucher.begin(), voucher.end());
        i = end;
    }
}

}  // namespace

void appendJournal(Journal& journal, const std::vector<JournalLine>& lines, Date first, Date last,
                   const std::vector<JournalAccount>& chart, BlankRows blankRows) {
    appendInOrder(journal, lines, journalLineOrder(lines, first, last), chart, blankRows);
}

void appendWholeJournal(Journal& journal, const std::vector<JournalLine>& lines,
                        const std::vector<JournalAccount>& chart, BlankRows blankRows,
                        const std::function<void(const JournalLine&)>& onVoucher) {
    // Every position goes in without a date test, so lines with a blank date stay, unlike in
    // journalLineOrder.
    std::vector<size_t> order(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) order[i] = i;
    sortJournalOrder(lines, order);
    appendInOrder(journal, lines, order, chart, blankRows, onVoucher);
}

// Needs a journal built with BlankRows::BetweenVouchers; without separators the rows would reach
// back to the journal's start while the lines still cover one voucher.
JournalVoucher lastJournalVoucher(const Journal& journal) {
    JournalVoucher last;
    if (journal.rows.empty() || journal.lines.empty()) return last;
    // `start` walks back to just after the last blank row: with two rows, a blank and two rows it
    // goes from 5 to 3, and rows 3 and 4 are kept.
    size_t start = journal.rows.size();
    while (start > 0 && !(journal.rows[start - 1] == JournalRow{})) --start;
    last.rows.assign(journal.rows.begin() + static_cast<std::ptrdiff_t>(start), journal.rows.end());
    // The lines have no separators, so their run is found by comparing voucher keys backwards from
    // the last line.
    size_t first = journal.lines.size();
    const JournalLine& tail = journal.lines.back();
    while (first > 0 && sameVoucher(journal.lines[first - 1], tail)) --first;
    for (size_t i = first; i < journal.lines.size(); ++i) last.lines.push_back({journal.lines[i]});
    return last;
}

}  // namespace quvel::ledger
