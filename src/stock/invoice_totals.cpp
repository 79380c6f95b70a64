/*
 * Works out an invoice's sums from its stored lines and, separately, the number that follows a
 * given one. invoiceTotals reads amounts through numberOf and passes the net amount to vatOf,
 * which also stands alone for a caller that already has that amount.
 */
#include "stock/invoice_totals.h"

#include <string>

#include "platform/table/row_value.h"
#include "platform/text/compare.h"

namespace quvel::stock {

namespace {

using text::Decimal;

// A blank or unreadable number counts as zero, so one bad field does not stop the totals.
Decimal numberOf(const table::RowValues& row, std::string_view field) {
    return Decimal::parse(text::trimmed(table::storedValue(row, field))).value_or(Decimal());
}

}  // namespace

InvoiceTotals invoiceTotals(const std::vector<table::RowValues>& lines, Decimal ts) {
    InvoiceTotals totals;
    // Needs its own pass, as the largest amount must be known before a line can match it. Starting
    // at 1 leaves masp and tensp blank when all amounts are below 1.
    Decimal largest(1);
    for (const table::RowValues& line : lines)
        if (const Decimal amount = numberOf(line, "thanhtien"); amount > largest) largest = amount;
    bool named = false;
    for (const table::RowValues& line : lines) {
        const Decimal amount = numberOf(line, "thanhtien");
        totals.gross += amount;
        // Each line's discount is rounded before it is added: two lines of 150 at 1 % give 4.
        totals.discount += (amount * numberOf(line, "ck") / Decimal(100)).rounded(0);
        // On a tie the first line wins: amounts 300, 500, 500 name the second line.
        if (!named && amount == largest) {
            totals.masp = text::trimRight(table::storedValue(line, "masp"));
            totals.tensp = text::trimRight(table::storedValue(line, "tensp"));
            named = true;
        }
    }
    totals.thanhtien = totals.gross - totals.discount;
    // The tax is taken after the discount: gross 1000, discount 100 and ts 10 give 900, 90 and
    // 990.
    totals.thuegtgt = vatOf(totals.thanhtien, ts);
    totals.tongcong = totals.thanhtien + totals.thuegtgt;
    return totals;
}

Decimal vatOf(Decimal thanhtien, Decimal ts) {
    return (thanhtien * ts / Decimal(100)).rounded(0);
}

std::optional<std::string> nextNumber(std::string_view current, int digits) {
    if (digits <= 0) return std::nullopt;
    // The numeric value of the text: its leading digits after any blanks.
    size_t at = current.find_first_not_of(' ');
    if (at == std::string_view::npos) at = current.size();
    unsigned long long value = 0;
    for (; at < current.size() && current[at] >= '0' && current[at] <= '9'; ++at) {
        if (value > 100'000'000'000'000'000ULL) return std::nullopt;  // far beyond any field
        value = value * 10 + unsigned(current[at] - '0');
    }
    std::string next = std::to_string(value + 1);
    // On four digits "0099" gives "0100", while "9999" would need five and gives nothing.
    if (int(next.size()) > digits) return std::nullopt;
    return std::string(size_t(digits) - next.size(), '0') + next;
}

}  // namespace quvel::stock
