/*
 * Works out the stock held before a line from the catalog's opening figures and that item's own
 * rows. index files each row number under its item code, lineSaved keeps the filing current, and
 * heldBefore reads the filed rows again and leaves the reckoning to the free function of the same
 * name. Only row numbers are kept, so a changed quantity or date is seen at once, but a new row or
 * a changed item must be reported through lineSaved.
 */
#include "stock/month_stock.h"

#include <algorithm>

#include "platform/text/compare.h"
#include "shell/catalog/kept_row.h"
#include "stock/issue_cost.h"

namespace quvel::stock {

namespace {

using Kind = StockMovement::Kind;

// Fields come padded and callers may pass trimmed codes; trimming on the right files both under
// one key.
std::string itemKey(std::string_view masp) { return text::trimRight(masp); }

// Where a line table holds the fields a movement reads, found once for a scan of many rows.
struct MovementFields {
    int masp, ngay, sophieu, stt, soluong, thanhtien;
};

MovementFields movementFields(const table::Table& table) {
    return {table.fieldIndex("masp"), table.fieldIndex("ngay"),    table.fieldIndex("sophieu"),
            table.fieldIndex("stt"),  table.fieldIndex("soluong"), table.fieldIndex("thanhtien")};
}

StockMovement readMovement(const table::Table& table, Kind kind, const MovementFields& f) {
    StockMovement m;
    m.kind = kind;
    m.masp = table.raw(f.masp);
    // A date that cannot be read becomes the default Date, so one bad row does not stop a scan.
    m.ngay = Date::fromStored(table.raw(f.ngay)).value_or(Date());
    m.sophieu = table.raw(f.sophieu);
    m.stt = table.getNumber(f.stt).wholePart();
    m.recno = table.recno();
    m.soluong = table.getNumber(f.soluong);
    m.thanhtien = table.getNumber(f.thanhtien);
    return m;
}

}  // namespace

StockMovement movementAt(const table::Table& table, Kind kind) {
    return readMovement(table, kind, movementFields(table));
}

Result<MonthStock> MonthStock::index(table::Table& catalog, table::Table& receipts,
                                     table::Table& issues) {
    // opening seeks by item code and relies on this order staying set.
    if (Status s = catalog.setOrder("MASP"); !s) return s;
    MonthStock stock(catalog, receipts, issues);
    for (Kind kind : {Kind::Receipt, Kind::Issue}) {
        table::Table& t = stock.lines(kind);
        const MovementFields fields = movementFields(t);
        // A missing field has a negative index. It is caught here once, before any row is read,
        // because heldBefore later uses the indexes unchecked.
        for (auto [index, name] : {std::pair{fields.masp, "masp"},
                                   {fields.ngay, "ngay"},
                                   {fields.sophieu, "sophieu"},
                                   {fields.stt, "stt"},
                                   {fields.soluong, "soluong"},
                                   {fields.thanhtien, "thanhtien"}})
            if (index < 0)
                return Status::error(t.path().string() + ": the table has no field " + name);
        shell::KeptRow kept(t);
        for (uint32_t recno = 1; recno <= t.recordCount(); ++recno)
            if (t.go(recno)) stock.lineSaved(kind, recno, std::string(t.raw(fields.masp)));
    }
    return stock;
}

table::Table& MonthStock::lines(Kind kind) const {
    return kind == Kind::Receipt ? *m_receipts : *m_issues;
}

std::unordered_map<std::string, std::vector<uint32_t>>& MonthStock::rows(Kind kind) {
    return kind == Kind::Receipt ? m_receiptRows : m_issueRows;
}

void MonthStock::lineSaved(Kind kind, uint32_t recno, const std::string& masp) {
    auto& filed = kind == Kind::Receipt ? m_receiptItem : m_issueItem;
    const std::string key = itemKey(masp);
    auto [at, added] = filed.try_emplace(recno, key);
    if (!added) {
        // Filing the same row twice under one item would count its quantity twice.
        if (at->second == key) return;
        // If row 7 was filed under A and is saved with B, 7 leaves A's list and is added at the
        // end of B's. A list is therefore in filing order, not row or date order.
        std::vector<uint32_t>& old = rows(kind)[at->second];
        old.erase(std::remove(old.begin(), old.end(), recno), old.end());
        at->second = key;
    }
    rows(kind)[key].push_back(recno);
}

uint32_t MonthStock::nextRecno(Kind kind) const { return lines(kind).recordCount() + 1; }

StockHeld MonthStock::opening(const std::string& masp) const {
    shell::KeptRow kept(*m_catalog);
    // The result is built before `kept` goes, so the figures are read from the found row and the
    // catalog then returns to its former row.
    if (!m_catalog->seek(masp, table::SeekMode::Exact)) return {};
    return {m_catalog->getNumber("slt"), m_catalog->getNumber("thanhtien")};
}

StockHeld MonthStock::heldBefore(const StockMovement& line) const {
    const std::string key = itemKey(line.masp);
    std::vector<StockMovement> movements;
    for (Kind kind : {Kind::Receipt, Kind::Issue}) {
        const auto& byItem = kind == Kind::Receipt ? m_receiptRows : m_issueRows;
        const auto found = byItem.find(key);
        if (found == byItem.end()) continue;
        table::Table& t = lines(kind);
        const MovementFields fields = movementFields(t);
        shell::KeptRow kept(t);
        // A row that go refuses is passed over. The item is compared again on the row itself, so
        // one whose code has changed since filing is not counted under its old item.
        for (uint32_t recno : found->second)
            if (t.go(recno) && text::trimRight(t.raw(fields.masp)) == key)
                movements.push_back(readMovement(t, kind, fields));
    }
    return stock::heldBefore(opening(line.masp), movements, line);
}

}  // namespace quvel::stock
