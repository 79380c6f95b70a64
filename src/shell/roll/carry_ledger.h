// The ledger carry ChuyenSoLieu: the next month's opening balances of the chart of accounts TK
// and of the customers KHDM, computed from the working month's openings and posting lines CTCT.
// An account takes the lines posted exactly to its number; a customer the lines with its code on
// exactly the settings' receivable or payable account. Parents are rebuilt from their leaves
// afterwards.
#pragma once

#include <string>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/text/decimal.h"
#include "shell/roll/carry_months.h"

namespace quvel::shell {

struct OpeningPair {
    text::Decimal debit;
    text::Decimal credit;
    friend bool operator==(const OpeningPair&, const OpeningPair&) = default;
};

// One-sided netting: the balance of the opening pair and the month's movements, on the side it
// falls; a balance of exactly 0 gives 0 on both sides.
OpeningPair netOpening(OpeningPair opening, text::Decimal debits, text::Decimal credits);

// The accounts in fixed roles that the customer pass reads (BienChung.tk_phaithu, tk_phaitra),
// as stored.
struct LedgerAccounts {
    std::string receivable;
    std::string payable;
};

// Accounts pass, then customers pass, each under its own progress form. Every local and foreign
// opening of the target tables is set to 0 first, so a row that exists only in the target month
// ends with no openings; then every source row is carried into the row of the same key
// (appended when missing), names and kinds filled only where the target's are blank; last the
// target chart's parents are rolled up from their leaves.
// Requires: the source TK, KHDM and CTCT and the target TK and KHDM exist.
Status ChuyenSoLieu(const CarryMonths& months, const LedgerAccounts& accounts, Prompter& prompter);

}  // namespace quvel::shell
