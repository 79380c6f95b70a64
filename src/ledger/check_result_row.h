// One row of the check result table KQKT as a value: a finding of the data check or of the
// range posting check, with the voucher, the posting line's description, accounts and amounts
// it concerns and the finding's text. The checks compute their rows as values (and are tested
// on them); writing them is the last step.
#pragma once

#include <string>

#include "platform/base/date.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::ledger {

struct CheckResultRow {
    long stt = 0;  // the finding's number; 0 on a continuation row
    std::string mact, soct;
    Date ngayct;
    std::string noidung;  // stored bytes, trailing blanks off
    std::string tkno, tkco;
    text::Decimal stno, stco;
    std::string ketqua;  // VNI
    std::string nsd;
    long sotrong = 0;

    friend bool operator==(const CheckResultRow&, const CheckResultRow&) = default;
};

// The row as the work table takes it.
table::RowValues checkResultValues(const CheckResultRow& row);

}  // namespace quvel::ledger
