/*
 * Fills the payroll tables of the stock month, whose NV and LG must already exist in the data
 * folder. A benchmark makes its employees and pay lines first, then hands both lists over to be
 * appended in bulk.
 */
#include "common/pay_month.h"

#include <cstdlib>

#include "common/stock_month.h"
#include "data/payroll_tables.h"

namespace quvel::bench {

// The number may have at most six digits, since the padding is six less their count.
std::string employeeCode(int i) {
    const std::string digits = std::to_string(i);
    return "NV" + std::string(6 - digits.size(), '0') + digits;
}

// The net pay comes from the caller and is not checked against the gross and the tax, so a line
// with a wrong net can be made too.
ledger::RowWrite plainPayLine(const std::string& manv, text::Decimal conlanh) {
    using text::Decimal;
    ledger::RowWrite l;
    l.text("manv", manv).number("lcb", Decimal(5'000'000));
    l.number("ngaychuan", Decimal(26)).number("ngaycong", Decimal(26));
    l.number("luongnc", Decimal(5'000'000)).text("xeploai", "A");
    l.number("tongcong", Decimal(5'000'000)).number("thuetncn", Decimal(250'000));
    l.number("conlanh", conlanh);
    return l;
}

void writePayMonth(const std::filesystem::path& dataFolder,
                   const std::vector<table::RowValues>& employees,
                   const std::vector<table::RowValues>& lines) {
    auto nv = table::Table::open(data::periodFile(dataFolder, "NV", kStockMonth),
                                 &data::employeeLayout(), table::OpenMode::ReadWrite);
    auto lg = table::Table::open(data::periodFile(dataFolder, "LG", kStockMonth),
                                 &data::payLineLayout(), table::OpenMode::ReadWrite);
    // Both tables must open before either gets a row, and LG is written only once NV has taken its
    // rows.
    if (!nv || !lg) std::abort();
    if (!(*nv)->appendRows(employees) || !(*lg)->appendRows(lines)) std::abort();
    if (!(*nv)->close() || !(*lg)->close()) std::abort();
}

}  // namespace quvel::bench
