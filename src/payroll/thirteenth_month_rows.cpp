/*
 * Applies the 13th-month step to the employees' histories. For each employee, serviceHistory
 * condenses the month rows into the totals thirteenthMonthPay needs; when pay results,
 * applyThirteenthMonth stores it in the last history row and also adds a separate amount row,
 * whose values() gives the fields to write. The histories are therefore both input and output.
 */
#include "payroll/thirteenth_month_rows.h"

#include <algorithm>

#include "ledger/row_write.h"
#include "platform/text/compare.h"

namespace quvel::payroll {

namespace {

using text::Decimal;

// Finds the position of `field` among the summed field names and returns the sum at that position,
// so sums must keep the order of kSummedPayFields.
Decimal& summed(RangePayRow& row, const char* field) {
    const auto& names = data::kSummedPayFields;
    const auto at = std::find_if(names.begin(), names.end(),
                                 [&](const char* name) { return std::string_view(name) == field; });
    return row.sums.at(size_t(at - names.begin()));
}

}  // namespace

table::RowValues ThirteenthMonthRow::values() const {
    ledger::RowWrite row;
    row.number("stt", stt)
        .text("thang", thang)
        .text("manv", manv)
        .text("honv", honv)
        .text("tennv", tennv)
        .text("machucvu", machucvu)
        .text("mabophan", mabophan)
        .number("heso", pay.heso)
        .number("luong13", pay.luong13)
        .number("dot1", pay.dot1)
        .number("dot2", pay.dot2)
        .number("thuongle", pay.thuongle)
        .number("luong13tb", pay.luong13tb)
        .number("sothang_lk", sothang_lk)
        .number("sothang_lv", sothang_lv);
    return row.values();
}

ServiceHistory serviceHistory(const std::vector<RangePayRow>& rows, data::Period lastMonth) {
    ServiceHistory history;
    for (const RangePayRow& row : rows) {
        history.dayPaySum += row.sum("luongnc");
        history.paidMonths += row.sothang_lv;
    }
    // Without rows paidInLastMonth stays false, which makes thirteenthMonthPay return nothing.
    // Otherwise the last row decides, so the rows must be in month order.
    if (!rows.empty()) {
        history.service = rows.back().sothang_lk;
        history.paidInLastMonth = rows.back().thang == monthSlashYear(lastMonth);
    }
    return history;
}

std::vector<ThirteenthMonthRow> applyThirteenthMonth(std::vector<EmployeeHistory>& histories,
                                                     data::Period lastMonth,
                                                     const EmployeeStep& step) {
    std::vector<ThirteenthMonthRow> amounts;
    long position = 0;
    for (EmployeeHistory& history : histories) {
        // Reported before the pay test, so the position also advances for employees who get no
        // amount.
        if (step) step(++position, text::trimmed(history.employee->manv));
        const std::optional<ThirteenthMonthPay> pay =
            thirteenthMonthPay(serviceHistory(history.rows, lastMonth));
        if (!pay) continue;
        // back() needs a row, and there is one: pay results only if paidInLastMonth was set, which
        // takes a non-empty history.
        RangePayRow& last = history.rows.back();
        last.hasThirteenthMonth = true;
        last.luong13tb = pay->luong13tb;
        last.thuongle = pay->thuongle;
        last.heso = pay->heso;
        summed(last, "luong13") = pay->luong13;
        last.dot1 = pay->dot1;
        last.dot2 = pay->dot2;
        // stt counts the employees with pay, so those skipped above leave no gap.
        amounts.push_back({long(amounts.size() + 1), last.thang, last.manv, last.honv, last.tennv,
                           last.machucvu, last.mabophan, *pay, last.sothang_lk, last.sothang_lv});
    }
    return amounts;
}

}  // namespace quvel::payroll
