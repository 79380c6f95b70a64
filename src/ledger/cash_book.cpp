#include "ledger/cash_book.h"

#include <algorithm>
#include <tuple>

#include "ledger/balance_range.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

namespace {

std::string local(Decimal value) { return value.toFixed(0); }
std::string foreign(Decimal value) { return value.toFixed(2); }

const std::vector<std::string>& cashBookFieldNames() {
    static const std::vector<std::string> names = {
        "sotk",  "tentk",  "loaict", "sophieut", "sophieuc", "sophieubc", "sophieubn",
        "ngay",  "lydo",   "stno",   "stco",     "tondk",    "tonlk",     "dvnt",
        "tygia", "stnont", "stcont", "tondknt",  "tonlknt",  "tieude",    "thang"};
    return names;
}

// The sort code the bank book writes: cash payments with the credit sales, cash receipts with
// the other vouchers.
std::string bankSortCode(const BookLine& line) {
    if (line.loaict == "PC") return "01";
    if (line.loaict == "PT") return "07";
    return line.sapxep;
}

std::vector<uint32_t> cashLineOrder(const std::vector<BookLine>& lines) {
    std::vector<uint32_t> order = storedOrder(lines);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const BookLine& x = lines[a];
        const BookLine& y = lines[b];
        return std::tie(x.ngayct, x.sapxep, x.loaict, x.soct) <
               std::tie(y.ngayct, y.sapxep, y.loaict, y.soct);
    });
    return order;
}

bool sameVoucher(const LedgerRow& a, const LedgerRow& b) {
    return a.sapxep == b.sapxep && a.loaict == b.loaict && a.soct == b.soct &&
           a.ngayct == b.ngayct;
}

}  // namespace

table::RowValues toRowValues(const CashBookRow& row) {
    table::RowValues values;
    values.names = cashBookFieldNames();
    values.values = {row.sotk,          row.tentk,         row.loaict,        row.sophieut,
                     row.sophieuc,      row.sophieubc,     row.sophieubn,     row.ngay.toStored(),
                     row.lydo,          local(row.stno),   local(row.stco),   local(row.tondk),
                     local(row.tonlk),  row.dvnt,          foreign(row.tygia), foreign(row.stnont),
                     foreign(row.stcont), foreign(row.tondknt), foreign(row.tonlknt), row.tieude,
                     row.thang};
    return values;
}

std::vector<table::RowValues> toRowValues(const std::vector<CashBookRow>& rows) {
    std::vector<table::RowValues> values;
    values.reserve(rows.size());
    for (const CashBookRow& row : rows) values.push_back(toRowValues(row));
    return values;
}

std::optional<uint32_t> cashBookAccount(const BookPeriod& period, std::string_view chosen) {
    const std::string wanted = text::trimmed(chosen);
    for (uint32_t i = 0; i < period.accounts.size(); ++i)
        if (text::trimmed(period.accounts[i].sotk).starts_with(wanted)) return i;
    return std::nullopt;
}

std::vector<LedgerRow> cashBookLedgerRows(const BookPeriod& period, uint32_t account,
                                          CashBookKind kind, BookCurrency currency) {
    const BookAccount& subjectAccount = period.accounts[account];
    const std::vector<BookSubject> subjects = {
        {text::trimmed(subjectAccount.sotk), subjectAccount.parent}};
    const SubjectIndex index(subjects);
    const SubjectLines moved = index.walk(period.lines, cashLineOrder(period.lines)).front();
    const BookAmounts opening = index.openings(period.accounts, {account}).front();
    std::vector<LedgerRow> rows;
    if (!showsBlock(opening, moved.movement, currency)) return rows;

    LedgerRow head;
    head.sotk = subjectAccount.sotk;
    head.tentk = subjectAccount.tentk;
    head.thang = period.thang;
    std::vector<LedgerRow> block;
    block.reserve(moved.lines.size());
    for (const auto& entry : moved.lines) {
        const BookLine& line = period.lines[entry.line];
        LedgerRow row = lineRow(head, line, entry.sides);
        row.makh = line.makh;
        row.diengiai = describedLine(line.diengiai, line.makh, true);
        if (kind == CashBookKind::Bank) row.sapxep = bankSortCode(line);
        block.push_back(std::move(row));
    }
    appendBlock(rows, std::move(block), head, opening, oneSidedClosing(opening, moved.movement));
    return rows;
}

std::vector<CashBookRow> cashBookRows(const std::vector<LedgerRow>& block, CashBookKind kind,
                                      std::string_view tieude, Progress& progress) {
    std::vector<uint32_t> order(block.size());
    for (uint32_t i = 0; i < block.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const LedgerRow& x = block[a];
        const LedgerRow& y = block[b];
        if (kind == CashBookKind::Bank)
            return std::tie(x.ngayct, x.sapxep, x.soct) < std::tie(y.ngayct, y.sapxep, y.soct);
        return std::tie(x.ngayct, x.sapxep, x.loaict, x.soct) <
               std::tie(y.ngayct, y.sapxep, y.loaict, y.soct);
    });

    BookAmounts opening;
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
    for (size_t i = 0; i < order.size();) {
        const LedgerRow& first = block[order[i]];
        BookAmounts movement;
        size_t end = i;
        for (; end < order.size() && sameVoucher(block[order[end]], first); ++end) {
            const LedgerRow& row = block[order[end]];
            movement += {row.stno, row.stco, row.stnont, row.stcont};
        }
        progress.step(++vouchers, message + first.loaict + " " + first.soct);
        balance += movement.no - movement.co;
        balanceForeign += movement.nont - movement.cont;

        CashBookRow row;
        row.sotk = first.sotk;
        row.tentk = first.tentk;
        row.loaict = first.loaict;
        std::string& in = kind == CashBookKind::Cash ? row.sophieut : row.sophieubc;
        std::string& out = kind == CashBookKind::Cash ? row.sophieuc : row.sophieubn;
        if (!movement.no.isZero()) in = first.soct;
        if (!movement.co.isZero()) out = first.soct;
        row.ngay = first.ngayct;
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

}  // namespace quvel::ledger
