/*
 * Plans the month's closing in two walks over the catalog, working on the account sums in memory.
 * The first walk turns pairs into rule lines and collects the unfit ones; the second moves what is
 * left on the result accounts. Each planned line is posted back to the sums at once, so later
 * pairs depend on earlier ones and the catalog order matters.
 */
#include "closing/closing_plan.h"

#include "platform/text/compare.h"

namespace quvel::closing {

namespace {

using text::Decimal;

Decimal debitBalance(const AccountSums& sums, const std::string& code) {
    // An account without lines counts as zero, and the lookup adds no entry for it.
    const auto found = sums.find(accountKey(code));
    return found == sums.end() ? Decimal() : found->second.debit - found->second.credit;
}

Decimal creditBalance(const AccountSums& sums, const std::string& code) {
    return -debitBalance(sums, code);
}

void post(AccountSums& sums, const PlannedLine& line) {
    sums[accountKey(line.tkno)].debit += line.amount;
    sums[accountKey(line.tkco)].credit += line.amount;
}

}  // namespace

// A code "511" becomes "511" and five blanks, so trimmed and stored forms reach the same entry.
std::string accountKey(std::string_view code) { return text::padRight(text::trimRight(code), 8); }

ClosingPlan planClosing(const std::vector<ClosingPair>& catalog, AccountSums& sums,
                        ClosingSwitches switches) {
    ClosingPlan plan;
    for (const ClosingPair& pair : catalog) {
        const auto rule = closingRule(pair.tkno, pair.tkco);
        if (!rule) {
            if (!isResultTransfer(pair.tkno, pair.tkco)) plan.unfit.push_back(pair);
            continue;
        }
        // The amount clears the account it is read from: if tkco has debit 300 and credit 100, the
        // line credits it with 200 and its balance becomes zero.
        const Decimal amount = rule->amount == ClosingRule::Amount::CounterDebit
                                   ? debitBalance(sums, pair.tkco)
                                   : creditBalance(sums, pair.tkno);
        const bool posted = rule->positiveOnly ? amount > Decimal() : !amount.isZero();
        // A pair of a family switched off is dropped before posting, so it leaves the sums
        // untouched.
        if (!posted || !switches.posts(rule->voucher)) continue;
        PlannedLine line{rule->voucher, pair.tkno, pair.tkco, pair.diengiai, amount};
        // Posting comes before the move below, which may empty the line's texts.
        post(sums, line);
        plan.lines.push_back(std::move(line));
    }
    // Headers depend on the switches alone, so a chosen family gets its headers even when no line
    // was planned.
    if (switches.businessResult)
        for (ClosingVoucher voucher :
             {ClosingVoucher::KC01, ClosingVoucher::KC02, ClosingVoucher::KC03})
            plan.headers.push_back(voucher);
    if (switches.productionCost) plan.headers.push_back(ClosingVoucher::GT01);
    if (!switches.businessResult) return plan;

    for (const ClosingPair& pair : catalog) {
        if (!isResultTransfer(pair.tkno, pair.tkco)) continue;
        const Decimal profit = creditBalance(sums, pair.tkno);
        if (profit.isZero()) continue;
        // A loss swaps the accounts to keep the amount positive: a credit balance of -200 debits
        // tkco and credits tkno with 200. Either way tkno ends at zero, so a second transfer pair
        // from the same account is skipped.
        PlannedLine line =
            profit > Decimal()
                ? PlannedLine{ClosingVoucher::KC03, pair.tkno, pair.tkco, pair.diengiai, profit}
                : PlannedLine{ClosingVoucher::KC03, pair.tkco, pair.tkno, pair.diengiai, -profit};
        post(sums, line);
        plan.transfers.push_back(std::move(line));
    }
    return plan;
}

}  // namespace quvel::closing
