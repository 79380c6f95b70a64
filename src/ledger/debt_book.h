// The receivable and payable books, customer by customer over a range of customer codes: the
// detail book writes each customer's block into SOCAI_CT (its opening on the account from KHDM,
// one row per posting line between the account and the customer, its one-sided closing), and the
// summary writes one CONGNO row per customer with its opening, movements and closing, marked
// when the customer also stands on the other account. Lines match the settings account exactly
// (not as a beginning): the month roll carries the customers' balances the same way, so a book's
// closing is the next month's opening.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ledger/balance_month.h"
#include "ledger/ledger_row.h"
#include "platform/base/prompter.h"
#include "platform/table/table.h"

namespace quvel::ledger {

// loaicn1 of the dialog: "PHAITHU" books the receivable account with the openings sdno131,
// sdco131 (and their foreign twins); "PHAITRA" the payable account with sdno331, sdco331.
enum class DebtKind { Receivable, Payable };

struct DebtChoice {
    DebtKind kind = DebtKind::Receivable;
    std::string account;       // tk_phaithu for receivables, tk_phaitra for payables
    std::string otherAccount;  // the other one
    std::string makh1, makh2;  // both ends included
    BookCurrency currency = BookCurrency::Local;
};

// A line on the book's account whose customer lies in the range but is not in the catalog. Our
// rule: such lines are named in a note after the book, not left out without a word.
struct MissingCustomerLine {
    std::string makh;
    std::string loaict, soct;
    Date ngayct;
};

struct DebtDetail {
    std::vector<LedgerRow> rows;  // SOCAI_CT
    std::vector<MissingCustomerLine> missing;
};

// Lines in customer, date and sort code order (equal keys in stored order). The progress counts
// against every stored row of the catalog and steps once per customer of the range, with the
// account's number.
DebtDetail debtDetailRows(const BookPeriod& period, const DebtChoice& choice, Progress& progress);

// One CONGNO row. The local report fills the local figures and leaves the foreign ones 0; the
// foreign report the other way round.
struct DebtSummaryRow {
    long stt = 0;
    std::string makh, tenkh, dvnt;
    BookAmounts opening;   // nodk, codk (nodknt, codknt)
    BookAmounts movement;  // psno, psco (psnont, pscont)
    BookAmounts closing;   // nock, cock (nocknt, cocknt)
    std::string gc;        // "331" in the receivable summary, "131" in the payable one, or blank
    std::string tieude;

    // CONGNO's field names, and the row's values in their order (see LedgerRow).
    static const std::vector<std::string>& fieldNames();
    void storedValues(std::vector<std::string>& values) const;
};

struct DebtSummary {
    std::vector<DebtSummaryRow> rows;  // CONGNO
    std::vector<MissingCustomerLine> missing;
};

// The local report (choice.currency Local) lists a customer with a local opening or movement on
// the account that is not 0; the foreign report (Foreign or Both) tests the foreign figures
// instead. The mark tests the customer's openings and movements on the other account in the
// report's currency the same way, each figure for 0 (our rule, as the skip rule). The progress is
// the detail book's with the summary's text.
DebtSummary debtSummaryRows(const BookPeriod& period, const DebtChoice& choice,
                            std::string_view tieude, Progress& progress);

// The note after a book that left lines out (VNI): the account, then each missing customer code
// with the vouchers of its lines.
std::string missingCustomersNote(const std::vector<MissingCustomerLine>& missing,
                                 std::string_view account);

}  // namespace quvel::ledger
