/*
 * Turns posting lines into ledger rows and rows into the texts a table stores. lineRow starts from
 * a block's head and lays one line over it, the books then add description and number marks, and
 * BlockWriter::close puts the balances on the ends of the block. storedValues spells the finished
 * row in the order of fieldNames, and the two must change together.
 */
#include "ledger/ledger_row.h"

#include "platform/table/field_codec.h"
#include "platform/text/compare.h"

namespace quvel::ledger {

const std::vector<std::string>& LedgerRow::fieldNames() {
    // The position in this list is the only link between a name and its value in storedValues; a
    // name added or moved here needs the same change there.
    static const std::vector<std::string> names = {
        "sotk", "tentk",  "makh",   "soct",   "ngayct", "loaict", "sapxep", "diengiai", "tkdu",
        "stno", "stco",   "stnont", "stcont", "dvnt",   "tygia",  "no",     "co",       "nodk",
        "codk", "nodknt", "codknt", "nock",   "cock",   "nocknt", "cocknt", "thang"};
    return names;
}

void LedgerRow::storedValues(std::vector<std::string>& values) const {
    // After the first row the size no longer changes, so the strings and their storage stay in
    // place for the next row.
    values.resize(fieldNames().size());
    size_t i = 0;
    // A refill writes a hundred thousand rows: the numbers and the date are spelt into the
    // strings already there.
    const auto put = [&](const std::string& text) { values[i++].assign(text); };
    // Local amounts are written with 0 decimals, foreign amounts and the rate with 2. Each call
    // moves `i` on by one field.
    const auto local = [&](Decimal value) { table::codec::numberText(value, 0, values[i++]); };
    const auto foreign = [&](Decimal value) { table::codec::numberText(value, 2, values[i++]); };
    put(sotk);
    put(tentk);
    put(makh);
    put(soct);
    table::codec::dateText(ngayct, values[i++]);
    put(loaict);
    put(sapxep);
    put(diengiai);
    put(tkdu);
    local(stno);
    local(stco);
    foreign(stnont);
    foreign(stcont);
    put(dvnt);
    foreign(tygia);
    put(no);
    put(co);
    local(opening.no);
    local(opening.co);
    foreign(opening.nont);
    foreign(opening.cont);
    local(closing.no);
    local(closing.co);
    foreign(closing.nont);
    foreign(closing.cont);
    put(thang);
}

LedgerRow lineRow(const LedgerRow& head, const BookLine& line, LineSides sides) {
    // What is not set below, such as diengiai, no and co, stays as the head has it.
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
    // Worked out from the four amounts just set, so it has to come after them.
    row.tygia = rowRate(row.stno, row.stco, row.stnont, row.stcont);
    return row;
}

void markNumbers(LedgerRow& row) {
    if (row.stno.sign() > 0) row.no = row.soct;
    if (row.stco.sign() > 0) row.co = row.soct;
}

void BlockWriter::close(const LedgerRow& head, const BookAmounts& opening,
                        const BookAmounts& closing) {
    // m_first is the size of `out` when the writer was made. If it was 5 and is still 5, no row
    // was added, and the head becomes row 5. Without this the two lines below would reach outside
    // the block. A block of one row takes both opening and closing.
    if (m_out.size() == m_first) m_out.push_back(head);
    m_out[m_first].opening = opening;
    m_out.back().closing = closing;
}

std::string describedLine(std::string_view diengiai, std::string_view makh, bool always) {
    std::string text = text::trimRight(diengiai);
    const std::string customer = text::trimRight(makh);
    // "Thu  " with customer "KH01" gives "Thu (KH01)". With a blank customer the result is "Thu",
    // or "Thu ()" when `always` is set.
    if (!always && text::trimmed(customer).empty()) return text;
    return text + " (" + customer + ")";
}

}  // namespace quvel::ledger
