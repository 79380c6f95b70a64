/*
 * Checks which items the stock balance lists, how it closes them and which columns its two report
 * forms fill. Short builders turn text literals into items and moves, which reach balanceRows with
 * a range of codes and groups, a heading and two switches. Moves are joined to items by code, and
 * an item without an entry in the map has no moves. The rows come back as named values, so the
 * asked columns are flattened into one line per item and compared as plain strings.
 */
#include "stock/stock_balance.h"

#include <gtest/gtest.h>

#include "platform/text/compare.h"

namespace quvel::stock {
namespace {

using text::Decimal;

// The parse result is dereferenced untested, so each literal passed in must be a valid number.
Decimal d(const char* text) { return *Decimal::parse(text); }

std::string field(const table::RowValues& row, std::string_view name) {
    for (size_t i = 0; i < row.names.size(); ++i)
        if (row.names[i] == name) return text::trimRight(row.values[i]);
    return "<none>";
}

// The rows as "stt masp" with the fields asked, joined by "/".
std::vector<std::string> shown(const std::vector<table::RowValues>& rows,
                               const std::vector<const char*>& fields) {
    std::vector<std::string> lines;
    for (const table::RowValues& row : rows) {
        std::string line = field(row, "stt") + " " + field(row, "masp");
        for (const char* f : fields) {
            // Numbers as their fields show them: quantities and prices with two decimals.
            const std::string value = field(row, f);
            const std::string name = f;
            const auto number = Decimal::parse(value);
            // The group and the heading stay text even when they parse: group 01 would otherwise
            // print as 1.
            const bool isNumber = name != "manhom" && name != "tieude" && number;
            const int decimals = name.starts_with("sl") || name.starts_with("dg") ? 2 : 0;
            line += "/" + (isNumber ? number->toFixed(decimals) : value);
        }
        lines.push_back(line);
    }
    return lines;
}

BalanceItem item(const char* masp, const char* manhom, const char* slt, const char* thanhtien,
                 const char* dongia = "0") {
    // The unit price is the last parameter so that it can default to 0, but it stands before the
    // value in BalanceItem.
    return {masp, std::string("Hang ") + masp, "kg", manhom, d(slt), d(dongia), d(thanhtien)};
}

ItemMoves moves(const char* sln, const char* ttn, const char* slx, const char* ttx) {
    return {d(sln), d(ttn), d(slx), d(ttx)};
}

const BalanceRange kAll{"", "ZZZZZZZZZZZZZZZ", "", "99"};

TEST(StockBalance, WhichItemsAreListedAndTheirClosing) {
    const std::vector<BalanceItem> items{
        item("A", "01", "10", "1000", "100"),  // opening and both moves
        item("B", "01", "0", "0"),             // nothing at all: left out
        item("C", "02", "0", "500"),           // value alone (a group that carries no quantity)
        item("D", "02", "0", "0"),             // one receipt
        item("E", "03", "0", "0"),             // a move of value alone
        item("F", "", "2", "200"),             // no group
    };
    // A closes at 10 + 5 - 8 = 7 units and 1000 + 600 - 880 = 720. E has only an issue of value 70
    // and closes at -70.
    const std::map<std::string, ItemMoves> byItem{
        {"A", moves("5", "600", "8", "880")},
        {"D", moves("3", "330", "0", "0")},
        {"E", moves("0", "0", "0", "70")},
    };
    struct Case {
        const char* what;
        BalanceRange range;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"every group",
         kAll,
         {"1 A/10.00/1000/5.00/600/8.00/880/7.00/720", "2 C/0.00/500/0.00/0/0.00/0/0.00/500",
          "3 D/0.00/0/3.00/330/0.00/0/3.00/330", "4 E/0.00/0/0.00/0/0.00/70/0.00/-70",
          "5 F/2.00/200/0.00/0/0.00/0/2.00/200"}},
        {"a group range: stt without gaps, the blank group left out",
         {"", "ZZZZZZZZZZZZZZZ", "02", "03"},
         {"1 C/0.00/500/0.00/0/0.00/0/0.00/500", "2 D/0.00/0/3.00/330/0.00/0/3.00/330",
          "3 E/0.00/0/0.00/0/0.00/70/0.00/-70"}},
        {"an item range as typed", {"C", "D", "", "99"},
         {"1 C/0.00/500/0.00/0/0.00/0/0.00/500", "2 D/0.00/0/3.00/330/0.00/0/3.00/330"}},
        {"a from-item above the to-item selects nothing", {"D", "C", "", "99"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rows = balanceRows(items, byItem, c.range, {"T", false, false});
        EXPECT_EQ(shown(rows, {"slt", "ttt", "sln", "ttn", "slx", "ttx", "sltck", "tttck"}),
                  c.rows);
    }
}

TEST(StockBalance, TheMonthsReportLeavesAveragesAndGroupsOutTheRangesFillsThem) {
    const std::vector<BalanceItem> items{item("A", "01", "0", "0", "0"),
                                         item("B", "02", "4", "400", "100"),
                                         item("C", "02", "3", "1000", "333.33")};
    const std::map<std::string, ItemMoves> byItem{
        {"A", moves("10", "1005", "4", "402")},  // dgn 100.50, dgx 100.50, closing 6 / 603
        {"B", moves("0", "0", "4", "400")},      // closing quantity 0: dgtck 0
    };
    // With both switches off the averages stay 0 and the row has no manhom column at all, while
    // the opening price dgt still comes through from the item.
    const auto month = balanceRows(items, byItem, kAll, {"Thang 03/2027", false, false});
    EXPECT_EQ(shown(month, {"dgt", "dgn", "dgx", "dgtck", "manhom", "tieude"}),
              (std::vector<std::string>{"1 A/0.00/0.00/0.00/0.00/<none>/Thang 03/2027",
                                        "2 B/100.00/0.00/0.00/0.00/<none>/Thang 03/2027",
                                        "3 C/333.33/0.00/0.00/0.00/<none>/Thang 03/2027"}));
    // C has no moves, so its closing average is that of its opening, 1000 / 3 = 333.33.
    const auto range = balanceRows(items, byItem, kAll, {"Tu thang 01/2027->03/2027", true, true});
    EXPECT_EQ(shown(range, {"dgn", "dgx", "dgtck", "manhom"}),
              (std::vector<std::string>{"1 A/100.50/100.50/100.50/01", "2 B/0.00/100.00/0.00/02",
                                        "3 C/0.00/0.00/333.33/02"}));
}

}  // namespace
}  // namespace quvel::stock
