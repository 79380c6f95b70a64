/*
 * Keeps per-item movement lists in memory that answer how much was received up to a date and sold
 * up to a sophieu. Purchase lines are joined to header dates in index and folded into sorted days
 * with running sums, so received is a binary search. Sales lines change later, so they stay single
 * entries that sold adds up. Readers and writers must build keys through the same itemKey and
 * storedSophieu, or lookups miss.
 */
#include "stock/invoice_stock.h"

#include <algorithm>
#include <map>

#include "platform/text/compare.h"
#include "shell/catalog/kept_row.h"

namespace quvel::stock {

namespace {

using text::Decimal;

constexpr size_t kSophieuWidth = 5;

std::string itemKey(std::string_view masp) { return text::trimmed(masp); }

}  // namespace

// Trailing blanks go first, then the text is padded: "12" becomes "12" plus three blanks. Longer
// text is kept whole, not cut.
std::string storedSophieu(std::string_view sophieu) {
    std::string stored = text::trimRight(sophieu);
    if (stored.size() < kSophieuWidth) stored.resize(kSophieuWidth, ' ');
    return stored;
}

InvoiceStock InvoiceStock::index(table::Table& purchaseHeaders, table::Table& purchaseLines,
                                 table::Table& salesLines) {
    InvoiceStock stock;
    std::unordered_map<std::string, long> receivedOn;
    {
        const shell::KeptRow kept(purchaseHeaders);
        const int sophieu = purchaseHeaders.fieldIndex("sophieu");
        for (uint32_t recno = 1; recno <= purchaseHeaders.recordCount(); ++recno) {
            if (!purchaseHeaders.go(recno)) continue;
            const Date ngay = purchaseHeaders.getDate("ngay");
            // An undated header is left out here, which is what drops its lines below. If two
            // headers share a sophieu, emplace keeps the first one's date.
            if (!ngay.isBlank())
                receivedOn.emplace(storedSophieu(purchaseHeaders.raw(sophieu)),
                                   ngay.daysSinceEpoch());
        }
    }
    {
        const shell::KeptRow kept(purchaseLines);
        const int sophieu = purchaseLines.fieldIndex("sophieu");
        const int masp = purchaseLines.fieldIndex("masp");
        const int soluong = purchaseLines.fieldIndex("soluong");
        // The inner map is ordered by day because received searches the days and needs them
        // ascending; lines of one day merge into one entry.
        std::unordered_map<std::string, std::map<long, Decimal>> byDay;
        for (uint32_t recno = 1; recno <= purchaseLines.recordCount(); ++recno) {
            if (!purchaseLines.go(recno)) continue;
            const auto day = receivedOn.find(storedSophieu(purchaseLines.raw(sophieu)));
            if (day == receivedOn.end()) continue;
            byDay[itemKey(purchaseLines.raw(masp))][day->second] +=
                purchaseLines.getNumber(soluong);
        }
        for (auto& [item, days] : byDay) {
            Receipts& r = stock.m_receipts[item];
            Decimal sum;
            // For example, 10 on day 100 and 5 on day 103 give days 100, 103 and sums 10, 15.
            for (const auto& [day, quantity] : days) {
                sum += quantity;
                r.days.push_back(day);
                r.runningSum.push_back(sum);
            }
        }
    }
    const shell::KeptRow kept(salesLines);
    const int sophieu = salesLines.fieldIndex("sophieu");
    const int masp = salesLines.fieldIndex("masp");
    const int soluong = salesLines.fieldIndex("soluong");
    for (uint32_t recno = 1; recno <= salesLines.recordCount(); ++recno)
        if (salesLines.go(recno))
            stock.salesLineSaved(recno, salesLines.raw(masp), salesLines.raw(sophieu),
                                 salesLines.getNumber(soluong));
    return stock;
}

Decimal InvoiceStock::received(std::string_view masp, Date ngay) const {
    if (ngay.isBlank()) return {};
    const auto found = m_receipts.find(itemKey(masp));
    if (found == m_receipts.end()) return {};
    const Receipts& r = found->second;
    // Finds the first day after ngay; the sum just before it is the answer. With days 100, 103 and
    // sums 10, 15, day 102 gives 10 and day 99 gives zero.
    const auto end = std::upper_bound(r.days.begin(), r.days.end(), ngay.daysSinceEpoch());
    return end == r.days.begin() ? Decimal() : r.runningSum[size_t(end - r.days.begin()) - 1];
}

Decimal InvoiceStock::sold(std::string_view masp, std::string_view sophieu,
                           uint32_t leftOut) const {
    const auto found = m_sales.find(itemKey(masp));
    if (found == m_sales.end()) return {};
    const std::string upTo = storedSophieu(sophieu);
    Decimal sum;
    // The order is that of text, not of numbers: "9" sorts after "10", so it is not counted up to
    // "10".
    for (const Sale& sale : found->second)
        if (sale.recno != leftOut && sale.sophieu <= upTo) sum += sale.soluong;
    return sum;
}

void InvoiceStock::salesLineSaved(uint32_t recno, std::string_view masp, std::string_view sophieu,
                                  Decimal soluong) {
    // Dropping the old entry first keeps one entry per recno, even when the line moved to another
    // masp.
    salesLineRemoved(recno);
    const std::string item = itemKey(masp);
    m_sales[item].push_back({recno, storedSophieu(sophieu), soluong});
    m_saleItem[recno] = item;
}

void InvoiceStock::salesLineRemoved(uint32_t recno) {
    const auto filed = m_saleItem.find(recno);
    // A recno that was never filed is ignored, which lets salesLineSaved call this for new lines.
    if (filed == m_saleItem.end()) return;
    std::vector<Sale>& sales = m_sales[filed->second];
    std::erase_if(sales, [recno](const Sale& s) { return s.recno == recno; });
    m_saleItem.erase(filed);
}

}  // namespace quvel::stock
