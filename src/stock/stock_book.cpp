/*
 * Turns catalog items and journal movements into the rows of the stock book, and those rows into
 * texts for the table. The two readers load tables into plain values; stockBookRows groups the
 * movements by item, sorts each group with `before` and walks the items, carrying a running
 * quantity and value through each group. storedValues then writes a row out in the sequence of
 * fieldNames. Item codes are padded to one width wherever they are compared or used as keys, so
 * stored and typed codes meet.
 */
#include "stock/stock_book.h"

#include <algorithm>
#include <unordered_map>

#include "platform/table/field_codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::stock {

namespace {

using text::Decimal;

// Widths to which codes are padded before comparing; both sides of a comparison must use the same
// one.
constexpr int kItemWidth = 15;
constexpr int kGroupWidth = 2;

// "MMYYYY" -> "YYYYMM", so months sort as the calendar runs.
std::string monthKey(const std::string& thang) {
    // "122023" becomes "202312" and "012024" becomes "202401", so December sorts before January;
    // compared as stored they would sort the other way. The padding keeps substr within bounds
    // when the month is blank or short.
    const std::string padded = text::padRight(thang, 6);
    return padded.substr(2, 4) + padded.substr(0, 2);
}

// Both ends belong to the range, and the comparison is by character, not by prefix: from "B" to
// "B" takes the code "B" but not "B01", which sorts after "B" and its blanks.
bool inRange(const std::string& value, const std::string& from, const std::string& to,
             int width) {
    const std::string v = text::padRight(value, width);
    return text::padRight(from, width) <= v && v <= text::padRight(to, width);
}

// An item's movement in the book's order; the item is the same for both.
struct Ordered {
    std::string month;  // YYYYMM over a range, else blank
    // Points into the movement list held by stockBookRows, which must not grow or shrink while
    // these entries are in use.
    const BookMovement* movement;
    size_t order;
};

// The last key, the place in the journal, differs for any two movements. It settles ties that
// std::sort, which isn't stable, could otherwise leave in either order.
bool before(const Ordered& a, const Ordered& b) {
    if (a.month != b.month) return a.month < b.month;
    if (a.movement->ngay != b.movement->ngay) return a.movement->ngay < b.movement->ngay;
    // "N" before "X".
    if (a.movement->receipt != b.movement->receipt) return a.movement->receipt;
    if (a.movement->sophieu != b.movement->sophieu) return a.movement->sophieu < b.movement->sophieu;
    return a.order < b.order;
}

}  // namespace

const std::string& openingDescription() {
    static const std::string text = text::vni("Toàn ñaàu kyø:");
    return text;
}

// storedValues fills its values by position against this list, so a field added or moved here must
// be changed there at the same place.
const std::vector<std::string>& StockBookRow::fieldNames() {
    static const std::vector<std::string> names = {
        "stt", "masp", "tensp", "dvt", "sophieun", "sophieux", "ngay", "diengiai", "sln",
        "ttn", "slx",  "ttx",   "slt", "ttt",      "dongia",   "tkdu", "thang"};
    return names;
}

// The vector is resized, not rebuilt, so a caller can pass the same one for row after row and
// reuse its strings. Each put or number call takes the next place; quantities and the unit cost
// are written with 2 decimals, amounts with 0.
void StockBookRow::storedValues(std::vector<std::string>& values) const {
    values.resize(fieldNames().size());
    size_t i = 0;
    const auto put = [&](const std::string& text) { values[i++].assign(text); };
    const auto number = [&](Decimal value, int decimals) {
        table::codec::numberText(value, decimals, values[i++]);
    };
    number(stt, 0);
    put(masp);
    put(tensp);
    put(dvt);
    put(sophieun);
    put(sophieux);
    table::codec::dateText(ngay, values[i++]);
    put(diengiai);
    number(sln, 2);
    number(ttn, 0);
    number(slx, 2);
    number(ttx, 0);
    number(slt, 2);
    number(ttt, 0);
    number(dongia, 2);
    put(tkdu);
    put(thang);
}

// Takes the movements by value because the sorted groups hold pointers into that list until the
// last row is built. Movements whose item is not among `items` produce no row.
std::vector<StockBookRow> stockBookRows(const std::vector<BookItem>& items,
                                        std::vector<BookMovement> movements,
                                        const BookRange& range, BookKind kind,
                                        const BookProgress& progress) {
    const bool overMonths = kind == BookKind::OverMonths;
    // Each item's movements, in the book's order.
    std::unordered_map<std::string, std::vector<Ordered>> byItem;
    // The padded code is the key, so one item stored with and without trailing blanks gives one
    // group. The month key stays blank for a single month, which makes `before` go straight to the
    // date.
    for (size_t i = 0; i < movements.size(); ++i)
        byItem[text::padRight(movements[i].masp, kItemWidth)].push_back(
            {overMonths ? monthKey(movements[i].thang) : std::string(), &movements[i], i});
    for (auto& [code, moves] : byItem) std::sort(moves.begin(), moves.end(), before);

    std::vector<StockBookRow> rows;
    rows.reserve(movements.size() + items.size());
    long position = 0;
    for (const BookItem& item : items) {
        // Counts items outside the range too, so the progress shows the place in the whole list
        // and may jump from one call to the next.
        ++position;
        if (!inRange(item.masp, range.masp1, range.masp2, kItemWidth)) continue;
        if (progress) progress(position, item.masp);
        if (!inRange(item.manhom, range.manhom1, range.manhom2, kGroupWidth)) continue;
        const auto found = byItem.find(text::padRight(item.masp, kItemWidth));
        // Skips the item even when it has an opening balance.
        if (found == byItem.end()) continue;
        const std::vector<Ordered>& moves = found->second;

        StockBookRow opening;
        opening.masp = item.masp;
        opening.tensp = item.tensp;
        opening.dvt = item.dvt;
        opening.diengiai = openingDescription();
        opening.slt = item.slt;
        opening.ttt = item.thanhtien;
        opening.dongia = text::unitCostOf(item.thanhtien, item.slt);
        // front is valid here: a group comes into being only when a movement is put into it.
        if (overMonths) opening.thang = moves.front().movement->thang;
        rows.push_back(std::move(opening));

        // Running balance after each movement. From an opening of 10 worth 1000, a receipt of 5
        // for 600 gives 15 and 1600, then an issue of 8 for 850 gives 7 and 750.
        Decimal quantity = item.slt;
        Decimal value = item.thanhtien;
        long stt = 0;
        for (const Ordered& ordered : moves) {
            const BookMovement& m = *ordered.movement;
            StockBookRow row;
            // Numbering starts again at 1 for each item; the opening row keeps 0.
            row.stt = ++stt;
            row.masp = m.masp;
            row.tensp = m.tensp;
            row.dvt = m.dvt;
            row.ngay = m.ngay;
            row.diengiai = m.diengiai;
            if (m.receipt) {
                row.sophieun = m.sophieu;
                row.sln = m.soluong;
                row.ttn = m.thanhtien;
                quantity += m.soluong;
                value += m.thanhtien;
            } else {
                row.sophieux = m.sophieu;
                row.slx = m.soluong;
                row.ttx = m.thanhtien;
                quantity -= m.soluong;
                value -= m.thanhtien;
            }
            row.slt = quantity;
            row.ttt = value;
            // The movement's own unit cost, not that of the balance: the receipt of 5 for 600
            // shows 120.
            row.dongia = text::unitCostOf(m.thanhtien, m.soluong);
            if (kind != BookKind::Card) row.tkdu = m.tkdu;
            if (overMonths) row.thang = m.thang;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

Result<std::vector<BookItem>> readBookItems(table::Table& catalog) {
    if (Status ordered = catalog.setOrder("MASP"); !ordered) return ordered;
    std::vector<BookItem> items;
    for (catalog.goTop(); !catalog.eof(); catalog.skip())
        items.push_back({catalog.getString("masp"), catalog.getString("tensp"),
                         catalog.getString("dvt"), catalog.getString("manhom"),
                         catalog.getNumber("slt"), catalog.getNumber("thanhtien")});
    // The getters in the loop hand back values, not a status, so field errors are checked once
    // here, before the items are returned.
    if (const Status& read = catalog.fieldStatus(); !read) return read;
    return items;
}

// The place of a row in this result becomes the last sort key of the book, so the walk must follow
// the stored order.
Result<std::vector<BookMovement>> readBookMovements(table::Table& journal) {
    if (Status ordered = journal.setOrder(""); !ordered) return ordered;
    std::vector<BookMovement> movements;
    movements.reserve(journal.count());
    // Field places are looked up once, before the walk, instead of by name for each row. A missing
    // one is reported with the table's path before any row is read.
    const int masp = journal.fieldIndex("masp"), tensp = journal.fieldIndex("tensp"),
              dvt = journal.fieldIndex("dvt"), sophieu = journal.fieldIndex("sophieu"),
              diengiai = journal.fieldIndex("diengiai"), tkdu = journal.fieldIndex("tkdu"),
              thang = journal.fieldIndex("thang"), maxl = journal.fieldIndex("maxl"),
              soluong = journal.fieldIndex("soluong"), thanhtien = journal.fieldIndex("thanhtien");
    for (int field : {masp, tensp, dvt, sophieu, diengiai, tkdu, thang, maxl, soluong, thanhtien})
        if (field < 0)
            return Status::error(journal.path().string() +
                                 ": the table lacks a field of the movement journal");
    for (journal.goTop(); !journal.eof(); journal.skip()) {
        BookMovement m;
        m.masp = std::string(journal.raw(masp));
        m.tensp = std::string(journal.raw(tensp));
        m.dvt = std::string(journal.raw(dvt));
        m.sophieu = std::string(journal.raw(sophieu));
        m.diengiai = text::trimRight(journal.raw(diengiai));
        m.tkdu = std::string(journal.raw(tkdu));
        m.thang = std::string(journal.raw(thang));
        m.ngay = journal.getDate("ngay");
        // Whatever isn't exactly "X" counts as a receipt, a blank included.
        m.receipt = journal.raw(maxl) != "X";
        m.soluong = journal.getNumber(soluong);
        m.thanhtien = journal.getNumber(thanhtien);
        movements.push_back(std::move(m));
    }
    if (const Status& read = journal.fieldStatus(); !read) return read;
    return movements;
}

}  // namespace quvel::stock
