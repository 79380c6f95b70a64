// The voucher register's rows as values: the posting lines of a date range, of the voucher kinds
// switched on, one row per line in date then sort-code order (lines with equal date and sort code
// in stored order), and the register's date rule for the working month.
#pragma once

#include <string>
#include <vector>

#include "ledger/journal_rows.h"

namespace quvel::ledger {

// The kind switches of the register's dialog: "PT", "PC", "BC", "BN", "BT", "MT", and the other
// vouchers, whose lines carry "TH".
struct RegisterKinds {
    bool pt = false, pc = false, bc = false, bn = false, bt = false, mt = false, pk = false;

    // Whether a line of kind code `loaict` is listed; a code outside the seven never is.
    bool takes(std::string_view loaict) const;
};

// One row of BANGKE_CT.
struct RegisterRow {
    std::string loaict, soct;
    Date ngayct;
    std::string tkno, tkco, mahd;
    Decimal stno, stco;
    std::string diengiai;  // trimmed, with " (" code ")" when the line has a customer

    bool operator==(const RegisterRow&) const = default;

    static const std::vector<std::string>& fieldNames();
    void storedValues(std::vector<std::string>& values) const;
};

// The register's date rule: the date's calendar month, moved on by one when the day is greater
// than `closingDay` and the month is not December, must be the working month `thang`; the years
// are not compared, and a blank date fails.
bool registerDateFits(Date date, int thang, int closingDay);

// The rows of the lines dated from `first` to `last` (both included) of the kinds switched on.
std::vector<RegisterRow> registerRows(const std::vector<JournalLine>& lines, Date first, Date last,
                                      const RegisterKinds& kinds);

}  // namespace quvel::ledger
