// The rows of the stock detail book and the stock card (DLTHEKHO) computed as values: item by
// item in code order, over the items whose code lies in the item range and whose group lies in
// the group range (both compared as stored text, blank-padded), an opening row with the item's
// opening balance, then one row per movement in the book's order with the running quantity and
// value after it. An item without movements writes no row. Over a range of months every row
// carries its month: a movement row the month of its notes, the opening row that of the item's
// first movement.
//
// The book's order of an item's movements: by month (over a range), then date, receipts before
// issues on one date, then note number, then the order of the journal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::stock {

// An item as the book starts it: a row of NLDM or NLTH. Texts as stored.
struct BookItem {
    std::string masp, tensp, dvt, manhom;
    text::Decimal slt, thanhtien;
};

// A row of the movement journal DLNX. Texts as stored.
struct BookMovement {
    std::string masp, tensp, dvt, sophieu, diengiai, tkdu;
    std::string thang;  // MMYYYY over a range of months, blank otherwise
    Date ngay;
    bool receipt = true;  // maxl "N"; "X" is an issue
    text::Decimal soluong, thanhtien;
};

struct BookRange {
    std::string masp1, masp2;      // item codes, text 15
    std::string manhom1, manhom2;  // group codes, text 2
};

enum class BookKind {
    Detail,     // sochitiet: the contra account on movement rows
    Card,       // thekho: no contra account
    OverMonths  // sochitiet_nt: the contra account, and the month on every row
};

struct StockBookRow {
    long stt = 0;
    std::string masp, tensp, dvt, sophieun, sophieux;
    Date ngay;
    std::string diengiai;
    text::Decimal sln, ttn, slx, ttx, slt, ttt, dongia;
    std::string tkdu, thang;

    // DLTHEKHO's field names, and the row's values in their order (numbers as their digits).
    static const std::vector<std::string>& fieldNames();
    void storedValues(std::vector<std::string>& values) const;
};

// "Toàn ñaàu kyø:" (VNI), the opening row's description.
const std::string& openingDescription();

// Each item of the item range, as it is reached: its place among `items` (from 1) and its code.
using BookProgress = std::function<void(long position, const std::string& masp)>;

// Requires: `items` in code order (as the catalog's tag MASP walks it).
std::vector<StockBookRow> stockBookRows(const std::vector<BookItem>& items,
                                        std::vector<BookMovement> movements,
                                        const BookRange& range, BookKind kind,
                                        const BookProgress& progress = {});

// The rows of NLDM or NLTH in the order of their tag MASP, and the rows of DLNX in stored order.
Result<std::vector<BookItem>> readBookItems(table::Table& catalog);
Result<std::vector<BookMovement>> readBookMovements(table::Table& journal);

}  // namespace quvel::stock
