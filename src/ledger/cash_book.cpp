/*
 * Builds a cash or bank book in two passes, with one book account as input. cashBookAccount finds
 * the account's index, cashBookLedgerRows turns its posting lines into a block of ledger rows, and
 * cashBookRows folds that block into one row per voucher with a running balance. The second pass
 * sees nothing but the block, so the opening, the labels and any rewritten sort code must already
 * be in it. cashBookOverMonths chains the three calls for each month and appends the results in
 * month order.
 */
#include "ledger/cash_book.h"

#include <algorithm>
#include <tuple>

#include "data/account_code.h"
#include "ledger/balance_range.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

namespace {

// The sort code the bank book writes: cash payments with the credit sales, cash receipts with
// the other vouchers.
std::string bankSortCode(const BookLine& line) {
    if (line.loaict == "PC") return "01";
    if (line.loaict == "PT") return "07";
    return line.sapxep;
}

// The subject's lines in date, sort code, kind and number order (equal keys in stored order).
void sortCashLines(std::vector<SubjectLines::Entry>& entries, const std::vector<BookLine>& lines) {
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const SubjectLines::Entry& a, const SubjectLines::Entry& b) {
                         // Entries hold an index into the posting lines, so the sort moves small
                         // entries and leaves the lines themselves in place.
                         const BookLine& x = lines[a.line];
                         const BookLine& y = lines[b.line];
                         return std::tie(x.ngayct, x.sapxep, x.loaict, x.soct) <
                                std::tie(y.ngayct, y.sapxep, y.loaict, y.soct);
                     });
}

// A change in any of the four fields ends a voucher. cashBookRows compares neighbouring rows with
// it, so rows are merged only when its sort has placed them side by side.
bool sameVoucher(const LedgerRow& a, const LedgerRow& b) {
    return a.sapxep == b.sapxep && a.loaict == b.loaict && a.soct == b.soct && a.ngayct == b.ngayct;
}

}  // namespace

const std::vector<std::string>& CashBookRow::fieldNames() {
    static const std::vector<std::string> names = {
        "sotk",  "tentk",  "loaict", "sophieut", "sophieuc", "sophieubc", "sophieubn",
        "ngay",  "lydo",   "stno",   "stco",     "tondk",    "tonlk",     "dvnt",
        "tygia", "stnont", "stcont", "tondknt",  "tonlknt",  "tieude",    "thang"};
    return names;
}

// The values are matched to fieldNames by position: a field added or moved in one list must be
// added or moved in the other. Local amounts are stored without decimals, foreign amounts and the
// rate with two. Earlier contents of `values` are replaced.
void CashBookRow::storedValues(std::vector<std::string>& values) const {
    values = {sotk,
              tentk,
              loaict,
              sophieut,
              sophieuc,
              sophieubc,
              sophieubn,
              ngay.toStored(),
              lydo,
              stno.toFixed(0),
              stco.toFixed(0),
              tondk.toFixed(0),
              tonlk.toFixed(0),
              dvnt,
              tygia.toFixed(2),
              stnont.toFixed(2),
              stcont.toFixed(2),
              tondknt.toFixed(2),
              tonlknt.toFixed(2),
              tieude,
              thang};
}

std::optional<uint32_t> cashBookAccount(const BookPeriod& period, std::string_view chosen) {
    const std::string wanted = text::trimmed(chosen);
    // The first hit wins, so the result depends on the chart's number order: with 1111 and 1112
    // but no 111 in the chart, choosing 111 gives 1111.
    for (uint32_t i = 0; i < period.accounts.size(); ++i)
        if (data::liesUnder(text::trimmed(period.accounts[i].sotk), wanted)) return i;
    return std::nullopt;
}

std::vector<LedgerRow> cashBookLedgerRows(const BookPeriod& period, uint32_t account,
                                          CashBookKind kind, BookCurrency currency) {
    // `account` is used as an index without a range check; it has to come from cashBookAccount on
    // the same period.
    const BookAccount& subjectAccount = period.accounts[account];
    // With a single subject in the index, the walk and the openings below each give one result,
    // which is why front() is enough.
    const std::vector<BookSubject> subjects = {
        {text::trimmed(subjectAccount.sotk), subjectAccount.parent}};
    const SubjectIndex index(subjects);
    // One walk in stored order; only the account's own lines are then put in the book's order.
    SubjectLines moved = index.walk(period.lines, storedOrder(period.lines)).front();
    sortCashLines(moved.lines, period.lines);
    const BookAmounts opening = index.openings(period.accounts, {account}).front();
    std::vector<LedgerRow> rows;
    // A skipped account gives an empty block, from which cashBookRows then makes no rows.
    if (!showsBlock(opening, moved.movement, currency)) return rows;

    LedgerRow head;
    head.sotk = subjectAccount.sotk;
    head.tentk = subjectAccount.tentk;
    head.thang = period.thang;
    rows.reserve(moved.lines.size() + 1);
    BlockWriter block(rows);
    for (const auto& entry : moved.lines) {
        const BookLine& line = period.lines[entry.line];
        // The reference is used only within this pass of the loop, before another add can grow the
        // vector.
        LedgerRow& row = block.add(lineRow(head, line, entry.sides));
        row.makh = line.makh;
        row.diengiai = describedLine(line.diengiai, line.makh, true);
        // Only the ledger row gets the new code, and only after sortCashLines has ordered the
        // lines by their own codes. The block therefore keeps the original order, and cashBookRows
        // has to sort again by the code as written.
        if (kind == CashBookKind::Bank) row.sapxep = bankSortCode(line);
    }
    block.close(head, opening, oneSidedClosing(opening, moved.movement));
    return rows;
}

std::vector<CashBookRow> cashBookRows(const std::vector<LedgerRow>& block, CashBookKind kind,
                                      std::string_view tieude, Progress& progress) {
    // Positions are sorted instead of rows, so the caller's block stays unchanged and can still be
    // stored in its own order.
    std::vector<uint32_t> order(block.size());
    for (uint32_t i = 0; i < block.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const LedgerRow& x = block[a];
        const LedgerRow& y = block[b];
        // The bank order leaves the kind out: within one date and sort code, vouchers follow their
        // numbers whatever their kind.
        if (kind == CashBookKind::Bank)
            return std::tie(x.ngayct, x.sapxep, x.soct) < std::tie(y.ngayct, y.sapxep, y.soct);
        return std::tie(x.ngayct, x.sapxep, x.loaict, x.soct) <
               std::tie(y.ngayct, y.sapxep, y.loaict, y.soct);
    });

    BookAmounts opening;
    // The opening is recovered by adding up the whole block, so it doesn't matter which row
    // carries it, but an opening repeated on a second row would count twice.
    for (const LedgerRow& row : block) opening += row.opening;
    const Decimal tondk = opening.no - opening.co;
    const Decimal tondknt = opening.nont - opening.cont;
    Decimal balance = tondk;
    Decimal balanceForeign = tondknt;

    static const std::string cashMessage =
        text::vni("Chöông trình ñang laäp soå quyõ tieàn maët: ");
    static const std::string bankMessage =
        text::vni("Chöông trình ñang laäp soå tieàn gôûi ngaân haøng: ");
    const std::string& message = kind == CashBookKind::Cash ? cashMessage : bankMessage;
    progress.setUpper(static_cast<long>(block.size()));

    std::vector<CashBookRow> rows;
    long vouchers = 0;
    // The loop has no increment: `i` jumps to the end of each run. The first row always matches
    // itself, so every pass moves on by at least one row.
    for (size_t i = 0; i < order.size();) {
        const LedgerRow& first = block[order[i]];
        BookAmounts movement;
        size_t end = i;
        for (; end < order.size() && sameVoucher(block[order[end]], first); ++end) {
            const LedgerRow& row = block[order[end]];
            movement += {row.stno, row.stco, row.stnont, row.stcont};
        }
        progress.step(++vouchers, message + first.loaict + " " + first.soct);
        // With an opening of 500, a voucher with debit 200 leaves 700 and a following one with
        // credit 300 leaves 400, while tondk stays 500 on both rows.
        balance += movement.no - movement.co;
        balanceForeign += movement.nont - movement.cont;

        CashBookRow row;
        row.sotk = first.sotk;
        row.tentk = first.tentk;
        row.loaict = first.loaict;
        std::string& in = kind == CashBookKind::Cash ? row.sophieut : row.sophieubc;
        std::string& out = kind == CashBookKind::Cash ? row.sophieuc : row.sophieubn;
        // The summed movement decides, not the single lines: a voucher with both sides puts its
        // number in both fields, and one whose debits cancel out (100 and -100) leaves the
        // incoming field empty.
        if (!movement.no.isZero()) in = first.soct;
        if (!movement.co.isZero()) out = first.soct;
        row.ngay = first.ngayct;
        // Description, currency and rate are taken from the voucher's first row; only the amounts
        // cover the whole run.
        row.lydo = text::trimRight(first.diengiai);
        row.stno = movement.no;
        row.stco = movement.co;
        row.tondk = tondk;
        row.tonlk = balance;
        row.dvnt = first.dvnt;
        row.tygia = first.tygia;
        row.stnont = movement.nont;
        row.stcont = movement.cont;
        row.tondknt = tondknt;
        row.tonlknt = balanceForeign;
        row.tieude = std::string(tieude);
        row.thang = first.thang;
        rows.push_back(std::move(row));
        i = end;
    }
    progress.finish();
    return rows;
}

std::string monthTitle(std::string_view thang, std::string_view nam) {
    return text::vni("Thaùng ") + std::string(thang) + "/" + std::string(nam);
}

BookMonthReader bookMonthReader(const std::filesystem::path& dataFolder) {
    // The folder is captured by value, so the reader stays valid after the caller's path is gone.
    return [dataFolder](data::Period month) { return readBookMonth(dataFolder, month); };
}

Result<CashBookMonths> cashBookOverMonths(const std::vector<data::Period>& months,
                                          const BookMonthReader& read, std::string_view chosen,
                                          BookCurrency currency, Prompter& prompter) {
    static const std::string note = text::vni("Chöông trình ñang laäp soå quõy ñeán thaùng: ");
    const CashBookKind linesKind =
        data::liesUnder(text::trimmed(chosen), "112") ? CashBookKind::Bank : CashBookKind::Cash;
    CashBookMonths out;
    for (const data::Period month : months) {
        const std::string thang = data::monthText(month) + "/" + data::yearText(month);
        prompter.ThongBao1(note + thang, 0, 1000, 205, 160);
        auto period = read(month);
        // A failed read returns the status alone, so the rows gathered for earlier months are
        // dropped.
        if (!period) return period.status();
        // The label must be set before the block is built, because cashBookLedgerRows copies it
        // into its rows and cashBookRows takes it from there.
        period->thang = thang;
        const auto account = cashBookAccount(*period, chosen);
        if (!account) {
            // This is still a successful result: callers must look at missingAccount to learn that
            // the walk ended early.
            out.missingAccount = month;
            return out;
        }
        std::vector<LedgerRow> block = cashBookLedgerRows(*period, *account, linesKind, currency);
        std::vector<CashBookRow> rows;
        {
            // The inner scope ends this month's progress before the next month's note is shown.
            Progress progress = prompter.startProgress();
            // The kind is Cash even when the block was written with bank sort codes, so the
            // numbers go into sophieut and sophieuc and the posting kind takes part in the order.
            rows = cashBookRows(block, CashBookKind::Cash,
                                monthTitle(data::monthText(month), data::yearText(month)),
                                progress);
        }
        // The rows' contents are moved out here, so this has to follow cashBookRows, which reads
        // the block.
        out.ledgerRows.insert(out.ledgerRows.end(), std::make_move_iterator(block.begin()),
                              std::make_move_iterator(block.end()));
        out.rows.insert(out.rows.end(), std::make_move_iterator(rows.begin()),
                        std::make_move_iterator(rows.end()));
    }
    return out;
}

}  // namespace quvel::ledger
