// One row of the ledger work table SOCAI_CT as a value, and the rows written into the table. The
// books compute their rows as values (and are tested on them); writing them is the last step.
// Texts are stored bytes; numbers exact.
#pragma once

#include <string>
#include <vector>

#include "ledger/balance_range.h"
#include "ledger/balance_rule.h"
#include "platform/base/date.h"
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
};

// The row's fields by SOCAI_CT's names, numbers as their digits.
table::RowValues toRowValues(const LedgerRow& row);
std::vector<table::RowValues> toRowValues(const std::vector<LedgerRow>& rows);

// `head` (the block's account, name and customer) with the fields of `line` on the subject it
// moves on `sides`: the stamp soct, ngayct, loaict, sapxep, the line's currency, the contra
// account, the movement on the subject and the row's own rate. Descriptions and the number marks
// no and co are the books' own.
LedgerRow lineRow(const LedgerRow& head, const BookLine& line, LineSides sides);
// The number marks of a row: the voucher number in `no` when its debit movement is more than 0,
// in `co` when its credit movement is; a line on both sides of a parent fills both.
void markNumbers(LedgerRow& row);

// Appends one block: `rows` (one per line, each made by lineRow) or, when there is none, `head`
// alone; the opening goes into the first row and the closing into the last.
void appendBlock(std::vector<LedgerRow>& out, std::vector<LedgerRow> rows, const LedgerRow& head,
                 const BookAmounts& opening, const BookAmounts& closing);

// A line's description as the ledgers print it: without trailing blanks, then a blank and the
// customer code in parentheses; `always` adds the parentheses for a line without customer too
// (the cash and bank books), otherwise only a line with a customer gets them.
std::string describedLine(std::string_view diengiai, std::string_view makh, bool always);

}  // namespace quvel::ledger
