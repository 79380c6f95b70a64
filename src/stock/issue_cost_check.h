// The issue-cost check's walk over the working month: every receipt and issue line once, in the
// month's one order (stock_movement.h), with the stock held of each item kept as a running sum.
// Each issue line is judged against the stock held just before it: a shortage when it takes more
// than is held; a unit cost more than 0.5 away from the held value / quantity (to cents); a value
// that is not the whole value left (when the line empties the stock) or its quantity x its unit
// cost (to whole units). The rewrite walks the same order and carries each rewritten value into
// the stock held, so every line is costed on the costs rewritten before it: after a rewrite the
// check finds no cost finding, whatever order the lines were stored in.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"
#include "stock/stock_movement.h"

namespace quvel::stock {

// An item of the month's catalog as the check names it.
struct CheckedItem {
    std::string tensp, dvt;  // as stored
    StockHeld opening;       // slt, thanhtien
};

// An issue line with its stored unit cost.
struct IssueLine {
    StockMovement movement;
    text::Decimal dongia;
};

// The month as the check reads it, each table once.
struct CheckedMonth {
    std::unordered_map<std::string, CheckedItem> items;  // by code, trailing blanks dropped
    std::vector<StockMovement> receipts;
    std::vector<IssueLine> issues;

    // The catalog's item of a line's code; an empty item when the catalog lacks it.
    const CheckedItem& item(const std::string& masp) const;
};

// Reads the catalog (NLDM), the receipt lines (NLNK) and the issue lines (NLXK), every row not
// deleted. The tables keep no row current afterwards that the caller relies on.
Result<CheckedMonth> readCheckedMonth(table::Table& catalog, table::Table& receipts,
                                      table::Table& issues);

struct IssueFinding {
    enum class Kind { Shortage, UnitCost, Value };
    Kind kind = Kind::Shortage;
    size_t issue = 0;  // the line in CheckedMonth::issues
    // A shortage's quantities: the opening, the receipts up to the line, the issues counted in
    // the stock held with the line's own, and the (negative) balance after the line.
    text::Decimal sltdk, sln, slx, sltlk;
};

struct IssueCostCheck {
    // In the order of the walk; a line's shortage, then its unit cost, then its value.
    std::vector<IssueFinding> findings;
    bool hasCostFinding() const;
};

// Told of every issue line the walk reaches, with its running number from 1.
using IssueStep = std::function<void(long step, const IssueLine& line)>;

// The check: nothing is changed.
IssueCostCheck checkIssueCosts(const CheckedMonth& month, const IssueStep& step = {});

// A line whose unit cost or value the rewrite changes, with both as they are to be stored.
struct IssueRewrite {
    size_t issue = 0;
    text::Decimal dongia, thanhtien;
};

// The rewrite: a unit cost more than 0.5 away from the stock held's becomes it, and the value
// follows the unit cost now stored (the whole value left for a line that empties the stock).
// A line whose held quantity is 0 keeps its unit cost.
std::vector<IssueRewrite> rewriteIssueCosts(const CheckedMonth& month, const IssueStep& step = {});

}  // namespace quvel::stock
