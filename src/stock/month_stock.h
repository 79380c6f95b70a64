// The month's stock tables as a note program holds them open: the item catalog (NLDM, ordered by
// MASP), the receipt lines (NLNK) and the issue lines (NLXK), with each item's lines by physical
// row, so that the stock held before one line reads only that item's lines. The program tells
// it of every line it saves; a deleted line drops out by itself.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/table.h"
#include "stock/stock_movement.h"

namespace quvel::stock {

class MonthStock {
  public:
    // Reads every line of `receipts` and `issues` once. The tables stay open in the caller's
    // hands and must outlive this; each keeps its current row across every call here.
    // The catalog is put in the order of its tag MASP.
    static Result<MonthStock> index(table::Table& catalog, table::Table& receipts,
                                    table::Table& issues);

    // The item's opening quantity and value (slt, thanhtien); nothing for an item the catalog
    // does not hold.
    StockHeld opening(const std::string& masp) const;

    // The stock of `line`'s item held just before it (issue_cost.h: heldBefore).
    StockHeld heldBefore(const StockMovement& line) const;

    // The line at `recno` of its kind's table now holds `masp` (a line appended, or its item
    // changed).
    void lineSaved(StockMovement::Kind kind, uint32_t recno, const std::string& masp);

    // The row a new line of this kind would take: past the last row of its table.
    uint32_t nextRecno(StockMovement::Kind kind) const;

  private:
    MonthStock(table::Table& catalog, table::Table& receipts, table::Table& issues)
        : m_catalog(&catalog), m_receipts(&receipts), m_issues(&issues) {}
    table::Table& lines(StockMovement::Kind kind) const;
    std::unordered_map<std::string, std::vector<uint32_t>>& rows(StockMovement::Kind kind);

    table::Table* m_catalog;
    table::Table* m_receipts;
    table::Table* m_issues;
    // The physical rows of each item's lines (the item code trimmed on the right).
    std::unordered_map<std::string, std::vector<uint32_t>> m_receiptRows;
    std::unordered_map<std::string, std::vector<uint32_t>> m_issueRows;
    // Where each row was last filed, to move it when its item changes.
    std::unordered_map<uint32_t, std::string> m_receiptItem;
    std::unordered_map<uint32_t, std::string> m_issueItem;
};

// A line of `table` (receipt or issue) at its current row, as the stock sees it.
StockMovement movementAt(const table::Table& table, StockMovement::Kind kind);

}  // namespace quvel::stock
