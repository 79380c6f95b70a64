#include "ledger/ledger_row.h"

#include "platform/text/compare.h"

namespace quvel::ledger {

namespace {

const std::vector<std::string>& ledgerFieldNames() {
    static const std::vector<std::string> names = {
        "sotk",   "tentk", "makh",   "soct",   "ngayct", "loaict", "sapxep", "diengiai", "tkdu",
        "stno",   "stco",  "stnont", "stcont", "dvnt",   "tygia",  "no",     "co",       "nodk",
        "codk",   "nodknt", "codknt", "nock",  "cock",   "nocknt", "cocknt", "thang"};
    return names;
}

std::string local(Decimal value) { return value.toFixed(0); }
std::string foreign(Decimal value) { return value.toFixed(2); }

}  // namespace

table::RowValues toRowValues(const LedgerRow& row) {
    table::RowValues values;
    values.names = ledgerFieldNames();
    values.values = {row.sotk,
                     row.tentk,
                     row.makh,
                     row.soct,
                     row.ngayct.toStored(),
                     row.loaict,
                     row.sapxep,
                     row.diengiai,
                     row.tkdu,
                     local(row.stno),
                     local(row.stco),
                     foreign(row.stnont),
                     foreign(row.stcont),
                     row.dvnt,
                     foreign(row.tygia),
                     row.no,
                     row.co,
                     local(row.opening.no),
                     local(row.opening.co),
                     foreign(row.opening.nont),
                     foreign(row.opening.cont),
                     local(row.closing.no),
                     local(row.closing.co),
                     foreign(row.closing.nont),
                     foreign(row.closing.cont),
                     row.thang};
    return values;
}

std::vector<table::RowValues> toRowValues(const std::vector<LedgerRow>& rows) {
    std::vector<table::RowValues> values;
    values.reserve(rows.size());
    for (const LedgerRow& row : rows) values.push_back(toRowValues(row));
    return values;
}

LedgerRow lineRow(const LedgerRow& head, const BookLine& line, LineSides sides) {
    LedgerRow row = head;
    row.soct = line.soct;
    row.ngayct = line.ngayct;
    row.loaict = line.loaict;
    row.sapxep = line.sapxep;
    row.dvnt = line.dvnt;
    row.tkdu = contraAccount(line, sides);
    const BookAmounts movement = movementOf(line, sides);
    row.stno = movement.no;
    row.stco = movement.co;
    row.stnont = movement.nont;
    row.stcont = movement.cont;
    row.tygia = rowRate(row.stno, row.stco, row.stnont, row.stcont);
    return row;
}

void markNumbers(LedgerRow& row) {
    if (row.stno.sign() > 0) row.no = row.soct;
    if (row.stco.sign() > 0) row.co = row.soct;
}

void appendBlock(std::vector<LedgerRow>& out, std::vector<LedgerRow> rows, const LedgerRow& head,
                 const BookAmounts& opening, const BookAmounts& closing) {
    if (rows.empty()) rows.push_back(head);
    rows.front().opening = opening;
    rows.back().closing = closing;
    for (LedgerRow& row : rows) out.push_back(std::move(row));
}

std::string describedLine(std::string_view diengiai, std::string_view makh, bool always) {
    std::string text = text::trimRight(diengiai);
    const std::string customer = text::trimRight(makh);
    if (!always && text::trimmed(customer).empty()) return text;
    return text + " (" + customer + ")";
}

}  // namespace quvel::ledger
