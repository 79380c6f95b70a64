// One row of the ledger work table SOCAI_CT as a value, and the rows written into the table. The
// books compute their rows as values (and are tested on them); writing them is the last step.
// Texts are stored bytes; numbers exact.
#pragma once

#include <string>
#include <vector>

#include "ledger/balance_range.h"
#include "ledger/balance_rule.h"
#include "platform/base/date.h"
#include "platform/table/row_appender.h"
#include "platform/table/table.h"

namespace quvel::ledger {

struct LedgerRow {
    std::string sotk, tentk, makh;
    std::string soct;
    Date ngayct;
    std::string loaict, sapxep;
    std::string diengiai;
    std::string tkdu;
    Decimal stno, stco, stnont, stcont;
    std::string dvnt;
    Decimal tygia;
    std::string no, co;
    BookAmounts opening;  // nodk, codk, nodknt, codknt: on a block's first row only
    BookAmounts closing;  // nock, cock, nocknt, cocknt: on a block's last row only
    std::string thang;

    // SOCAI_CT's field names, and the row's values in their order (numbers as their digits),
    // written into `values` (its strings reused).
    static const std::vector<std::string>& fieldNames();
    void storedValues(std::vector<std::string>& values) const;
};

// Empties the work table and writes `rows` into it in their order, in one write of the table
// store (table::RowAppender): a book's hundred thousand rows cost about what their bytes cost.
// `Row` gives fieldNames() and storedValues() as LedgerRow does. A field the table lacks stops
// the refill before it empties the table, with a message naming the table file and the field; a
// value that its field cannot take stops it with the table emptied and none of the rows
// written, the message naming the file, the row and the field.
// Requires: `work` is open for writing.
template <class Row>
Status refillRows(table::Table& work, const std::vector<Row>& rows) {
    const std::vector<std::string>& names = Row::fieldNames();
    for (const std::string& name : names)
        if (work.fieldIndex(name) < 0)
            return Status::error(work.path().string() + ": the table has no field " + name);
    work.setFilter({});
    if (Status emptied = work.zap(); !emptied) return emptied;
    table::RowAppender appender(work, names);
    appender.reserve(rows.size());
    std::vector<std::string> values;
    for (const Row& row : rows) {
        row.storedValues(values);
        if (Status added = appender.add(values); !added) return added;
    }
    return appender.finish();
}

// `head` (the block's account, name and customer) with the fields of `line` on the subject it
// moves on `sides`: the stamp soct, ngayct, loaict, sapxep, the line's currency, the contra
// account, the movement on the subject and the row's own rate. Descriptions and the number marks
// no and co are the books' own.
LedgerRow lineRow(const LedgerRow& head, const BookLine& line, LineSides sides);
// The number marks of a row: the voucher number in `no` when its debit movement is more than 0,
// in `co` when its credit movement is; a line on both sides of a parent fills both.
void markNumbers(LedgerRow& row);

// Writes one block at the end of `out`: its rows (one per line or pair) go straight in; close()
// puts the opening into the block's first row and the closing into its last, writing `head`
// alone first when the block got no row.
class BlockWriter {
  public:
    explicit BlockWriter(std::vector<LedgerRow>& out) : m_out(out), m_first(out.size()) {}
    LedgerRow& add(LedgerRow row) {
        m_out.push_back(std::move(row));
        return m_out.back();
    }
    void close(const LedgerRow& head, const BookAmounts& opening, const BookAmounts& closing);

  private:
    std::vector<LedgerRow>& m_out;
    size_t m_first;
};

// A line's description as the ledgers print it: without trailing blanks, then a blank and the
// customer code in parentheses; `always` adds the parentheses for a line without customer too
// (the cash and bank books), otherwise only a line with a customer gets them.
std::string describedLine(std::string_view diengiai, std::string_view makh, bool always);

}  // namespace quvel::ledger
