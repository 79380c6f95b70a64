/*
 * Works out the stock balance of each item from its opening figures and its moves in and out.
 * readBalanceItems loads the items, and either journalMoves or rangeMoves totals the moves by item
 * code; balanceRows joins the two and writes a row for each item in range that has something to
 * show. The map keys are codes without trailing blanks, and the lookup trims in the same way, so
 * moves keyed otherwise would be missed.
 */
#include "stock/stock_balance.h"

#include "ledger/row_write.h"
#include "platform/text/compare.h"

namespace quvel::stock {

namespace {

using text::Decimal;

constexpr int kItemCodeWidth = 15;
constexpr int kGroupCodeWidth = 2;

// a <= b as the text comparison of two codes padded to one width.
bool notAfter(std::string_view a, std::string_view b, int width) {
    // Padding makes a code typed without its trailing blanks equal to the stored one: "AB" and "AB
    // " compare the same.
    return text::padRight(a, width) <= text::padRight(b, width);
}

// Both bounds are included, so equal bounds select a single code.
bool within(std::string_view code, std::string_view from, std::string_view to, int width) {
    return notAfter(from, code, width) && notAfter(code, to, width);
}

// The average price of a total: value / quantity to cents, 0 for a quantity 0.
Decimal averageOf(Decimal value, Decimal quantity) { return text::unitCostOf(value, quantity); }

}  // namespace

ItemMoves& ItemMoves::operator+=(const ItemMoves& other) {
    sln += other.sln;
    ttn += other.ttn;
    slx += other.slx;
    ttx += other.ttx;
    return *this;
}

// Keeps the table's current order, which balanceRows then follows for its rows and numbering.
std::vector<BalanceItem> readBalanceItems(table::Table& items) {
    std::vector<BalanceItem> read;
    for (items.goTop(); !items.eof(); items.skip())
        read.push_back({items.getString("masp"), items.getString("tensp"),
                        items.getString("dvt"), items.getString("manhom"),
                        items.getNumber("slt"), items.getNumber("dongia"),
                        items.getNumber("thanhtien")});
    return read;
}

std::map<std::string, ItemMoves> journalMoves(table::Table& journal) {
    std::map<std::string, ItemMoves> moves;
    for (journal.goTop(); !journal.eof(); journal.skip()) {
        const std::string mark = journal.getString("maxl");
        // The entry is made before the mark is looked at. An item whose lines carry neither N nor
        // X is left with zero totals, which balanceRows treats like an item without moves.
        ItemMoves& item = moves[text::trimRight(journal.getString("masp"))];
        if (mark == "N") {
            item.sln += journal.getNumber("soluong");
            item.ttn += journal.getNumber("thanhtien");
        } else if (mark == "X") {
            item.slx += journal.getNumber("soluong");
            item.ttx += journal.getNumber("thanhtien");
        }
    }
    return moves;
}

// Takes rows that already hold separate in and out figures and adds them up, so an item may appear
// in several rows.
std::map<std::string, ItemMoves> rangeMoves(table::Table& rows) {
    std::map<std::string, ItemMoves> moves;
    for (rows.goTop(); !rows.eof(); rows.skip())
        moves[text::trimRight(rows.getString("masp"))] +=
            {rows.getNumber("sln"), rows.getNumber("ttn"), rows.getNumber("slx"),
             rows.getNumber("ttx")};
    return moves;
}

std::vector<table::RowValues> balanceRows(const std::vector<BalanceItem>& items,
                                          const std::map<std::string, ItemMoves>& moves,
                                          const BalanceRange& range,
                                          const BalanceOptions& options,
                                          const BalanceStep& step) {
    std::vector<table::RowValues> rows;
    long stt = 0, steps = 0;
    for (const BalanceItem& item : items) {
        // Called before the filters, so the count covers every item looked at and not just those
        // listed; stt numbers the listed ones.
        if (step) step(++steps, item);
        if (!within(item.masp, range.masp1, range.masp2, kItemCodeWidth)) continue;
        if (!within(item.manhom, range.manhom1, range.manhom2, kGroupCodeWidth)) continue;
        const auto found = moves.find(text::trimRight(item.masp));
        const ItemMoves m = found == moves.end() ? ItemMoves{} : found->second;
        // Dropped only when all six figures are zero; the price is not considered. An item with 5
        // in and 5 out from an opening of 0 stays listed, though its closing quantity is 0.
        if (item.slt.isZero() && item.thanhtien.isZero() && m.sln.isZero() && m.ttn.isZero() &&
            m.slx.isZero() && m.ttx.isZero())
            continue;
        // Opening 10 worth 1000, in 5 worth 600 and out 3 worth 330 close at 12 worth 1270. The
        // averages are then 120 in, 110 out and 105.83 at the close.
        const Decimal sltck = item.slt + m.sln - m.slx;
        const Decimal tttck = item.thanhtien + m.ttn - m.ttx;
        ledger::RowWrite row;
        row.number("stt", ++stt).text("masp", item.masp).text("tensp", item.tensp);
        row.text("dvt", item.dvt).number("slt", item.slt).number("ttt", item.thanhtien);
        row.number("dgt", item.dongia).number("sln", m.sln).number("ttn", m.ttn);
        row.number("slx", m.slx).number("ttx", m.ttx).number("sltck", sltck);
        row.number("tttck", tttck).text("tieude", options.tieude);
        // When averages are off, the three price fields are still written, as 0.
        const bool averages = options.averages;
        row.number("dgn", averages ? averageOf(m.ttn, m.sln) : Decimal());
        row.number("dgx", averages ? averageOf(m.ttx, m.slx) : Decimal());
        row.number("dgtck", averages ? averageOf(tttck, sltck) : Decimal());
        if (options.group) row.text("manhom", item.manhom);
        rows.push_back(row.values());
    }
    return rows;
}

}  // namespace quvel::stock
