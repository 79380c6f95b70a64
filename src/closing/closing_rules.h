// The rule table of the month-end closing: what a catalog pair (closing_entry_table.h) posts,
// found from the leading characters of its two accounts, the first rule that fits deciding.
//
//   debit begins with          credit begins with             amount          posted when  voucher
//   5111                       5211 5212 5213 5311 5321       D(cr) - C(cr)   not zero     KC01
//   5111                       anything else                  C(dr) - D(dr)   above zero   KC01
//   5113 .. 5119               521x 5313 5323                 D(cr) - C(cr)   not zero     KC01
//   5113 .. 5119               anything else                  C(dr) - D(dr)   above zero   KC01
//   5112                       521x 5312 5322                 D(cr) - C(cr)   not zero     KC01
//   5112                       anything else                  C(dr) - D(dr)   above zero   KC01
//   512                        anything                       C(dr) - D(dr)   not zero     KC01
//   515 517 711                anything                       C(dr) - D(dr)   not zero     KC01
//   911                        632 635 641 642 811 821        D(cr) - C(cr)   not zero     KC02
//   154                        621 622 627                    D(cr) - C(cr)   not zero     GT01
//
// D(x) and C(x) are the month's debit and credit totals on the account x compared whole. The
// chart of accounts splits the revenue reductions by their nature (5211 trade discounts, 5212
// returns, 5213 price reductions), each of which may reduce any revenue account: a pair of a
// revenue leaf 511x with any account of 521 is a reduction of that revenue. The older pairings
// of a revenue account with 531x and 532x keep their place. A pair of the result account with
// retained earnings (911 with 421) posts nothing here: the result transfer takes it after every
// other line (closing_plan.h). Any other pair fits no rule and posts nothing.
#pragma once

#include <optional>
#include <string_view>

namespace quvel::closing {

enum class ClosingVoucher { KC01, KC02, KC03, GT01 };

// The two families of closing entries, each with its own switch and its own reserved numbers.
enum class ClosingFamily { BusinessResult, ProductionCost };

std::string_view voucherNumber(ClosingVoucher voucher);  // "KC01" ...
ClosingFamily familyOf(ClosingVoucher voucher);
// The leading characters of every number the family reserves: "KC" or "GT".
std::string_view reservedPrefix(ClosingFamily family);

struct ClosingRule {
    enum class Amount {
        CounterDebit,  // D(tkco) - C(tkco): the credited account's debit balance
        OwnCredit,     // C(tkno) - D(tkno): the debited account's credit balance
    };
    ClosingVoucher voucher = ClosingVoucher::KC01;
    Amount amount = Amount::CounterDebit;
    bool positiveOnly = false;  // posted when above zero; otherwise when not zero
};

// The rule of a catalog pair (codes as stored or trimmed); nothing when none fits.
std::optional<ClosingRule> closingRule(std::string_view tkno, std::string_view tkco);

// Whether the pair is the result transfer of the result account into retained earnings.
bool isResultTransfer(std::string_view tkno, std::string_view tkco);

}  // namespace quvel::closing
