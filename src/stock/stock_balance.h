// The rows of the receipts-issues-balances report as values: one row per item of the item table
// (the month's catalog, or a range's table of items) in code order, with its opening, its
// receipts and issues and its closing, each as quantity and value. An item is left out when its
// code or its group lies outside the ranges asked (text comparison), and when its quantities and
// values are all 0: an item carrying value alone is listed, so that the closing values add up to
// the stock accounts. stt runs 1, 2, 3 ... over the rows written.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::stock {

// An item as the item table holds it (texts as stored).
struct BalanceItem {
    std::string masp, tensp, dvt, manhom;
    text::Decimal slt, dongia, thanhtien;
};

// An item's receipts and issues over the period: quantity and value of each.
struct ItemMoves {
    text::Decimal sln, ttn, slx, ttx;
    ItemMoves& operator+=(const ItemMoves& other);
};

// The ranges of the item and group dialogs, as typed (blank-padded or not).
struct BalanceRange {
    std::string masp1, masp2, manhom1, manhom2;
};

struct BalanceOptions {
    std::string tieude;     // the period line (VNI)
    bool averages = false;  // dgn, dgx and dgtck worked out (the range report), else 0
    bool group = false;     // manhom filled (the range report), else blank
};

// Every row of the item table, in the table's current order.
std::vector<BalanceItem> readBalanceItems(table::Table& items);

// The moves of each item (code without trailing blanks) over the rows of a movement journal
// (DLNX: maxl "N" a receipt, "X" an issue, soluong, thanhtien) or of NXTH (sln, ttn, slx, ttx).
std::map<std::string, ItemMoves> journalMoves(table::Table& journal);
std::map<std::string, ItemMoves> rangeMoves(table::Table& moves);

// Told of each item of the table as the walk reaches it, with its running number from 1.
using BalanceStep = std::function<void(long step, const BalanceItem& item)>;

// The report's rows in `items`' order (sort them by code first), fields as DLBCNXT names them.
std::vector<table::RowValues> balanceRows(const std::vector<BalanceItem>& items,
                                          const std::map<std::string, ItemMoves>& moves,
                                          const BalanceRange& range,
                                          const BalanceOptions& options,
                                          const BalanceStep& step = {});

}  // namespace quvel::stock
