// The closing entries of a month computed as values, before anything is written: the catalog
// pairs walked in pair order, each posting its rule's amount (closing_rules.h) as a line of one
// of the four generated vouchers, then the result transfer. The account totals the amounts come
// from are updated with every line planned, as the lines a run appends count in the sums it
// takes afterwards: a revenue account's reductions, which sort before its pair with the result
// account, are in its balance when that pair is reached, and the result transfer sees every
// line of KC01 and KC02.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "closing/closing_rules.h"
#include "platform/text/decimal.h"

namespace quvel::closing {

struct AccountTotals {
    text::Decimal debit;   // total stno of the lines whose tkno is the account
    text::Decimal credit;  // total stco of the lines whose tkco is the account
};

// By the account code as a line stores it: eight characters, trailing blanks included, so
// codes compare whole and a sub-account's lines never count for its parent.
using AccountSums = std::unordered_map<std::string, AccountTotals>;

// `code` as the sums key it: blank-padded to eight characters.
std::string accountKey(std::string_view code);

// One row of the closing-entry catalog, its texts as stored.
struct ClosingPair {
    std::string tkno, tkco, diengiai;
};

struct ClosingSwitches {
    bool businessResult = true;   // KC01, KC02, KC03
    bool productionCost = false;  // GT01
    bool posts(ClosingVoucher voucher) const {
        return familyOf(voucher) == ClosingFamily::BusinessResult ? businessResult : productionCost;
    }
};

// A line to append: debit tkno, credit tkco, stno = stco = amount (negative amounts kept).
struct PlannedLine {
    ClosingVoucher voucher = ClosingVoucher::KC01;
    std::string tkno, tkco, diengiai;
    text::Decimal amount;
};

struct ClosingPlan {
    std::vector<PlannedLine> lines;       // the rules' lines, in catalog order
    std::vector<ClosingVoucher> headers;  // the headers of the chosen families
    std::vector<PlannedLine> transfers;   // the result transfer's lines (KC03), after the headers
    std::vector<ClosingPair> unfit;       // pairs that fit no rule and are no result transfer
};

// Requires: `catalog` in ascending order of tkno, then tkco. `sums` holds the month's totals
// without the chosen families' earlier vouchers, and leaves with the planned lines in them.
ClosingPlan planClosing(const std::vector<ClosingPair>& catalog, AccountSums& sums,
                        ClosingSwitches switches);

}  // namespace quvel::closing
