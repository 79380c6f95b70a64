/*
 * Decides what a pair of accounts posts by testing the two codes against account prefixes.
 * closingRule returns at the first test that fits, so the order of the tests is part of the rule.
 * The number of each voucher must begin with the reservedPrefix of its familyOf, because earlier
 * vouchers are found for removal by that prefix alone.
 */
#include "closing/closing_rules.h"

#include <initializer_list>

#include "data/account_code.h"

namespace quvel::closing {

namespace {

using Amount = ClosingRule::Amount;

bool beginsWithAny(std::string_view code, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view prefix : prefixes)
        if (data::liesUnder(code, prefix)) return true;
    return false;
}

// Not limited to positive amounts: debit 50 and credit 80 on the credited account gives -30, which
// is posted.
ClosingRule reduction() { return {ClosingVoucher::KC01, Amount::CounterDebit, false}; }
ClosingRule revenue() { return {ClosingVoucher::KC01, Amount::OwnCredit, true}; }

}  // namespace

std::string_view voucherNumber(ClosingVoucher voucher) {
    switch (voucher) {
        case ClosingVoucher::KC01:
            return "KC01";
        case ClosingVoucher::KC02:
            return "KC02";
        case ClosingVoucher::KC03:
            return "KC03";
        case ClosingVoucher::GT01:
            return "GT01";
    }
    return "";
}

ClosingFamily familyOf(ClosingVoucher voucher) {
    return voucher == ClosingVoucher::GT01 ? ClosingFamily::ProductionCost
                                           : ClosingFamily::BusinessResult;
}

std::string_view reservedPrefix(ClosingFamily family) {
    return family == ClosingFamily::BusinessResult ? "KC" : "GT";
}

std::optional<ClosingRule> closingRule(std::string_view tkno, std::string_view tkco) {
    // 5111/5211 is a reduction and 5111/911 is revenue. 5111/5312 is revenue too, since 5312
    // counts as a reduction only beside 5112.
    if (data::liesUnder(tkno, "5111"))
        return beginsWithAny(tkco, {"521", "5311", "5321"}) ? reduction() : revenue();
    if (beginsWithAny(tkno, {"5113", "5114", "5115", "5116", "5117", "5118", "5119"}))
        return beginsWithAny(tkco, {"521", "5313", "5323"}) ? reduction() : revenue();
    if (data::liesUnder(tkno, "5112"))
        return beginsWithAny(tkco, {"521", "5312", "5322"}) ? reduction() : revenue();
    if (data::liesUnder(tkno, "512"))
        return ClosingRule{ClosingVoucher::KC01, Amount::OwnCredit, false};
    if (beginsWithAny(tkno, {"515", "517", "711"}))
        return ClosingRule{ClosingVoucher::KC01, Amount::OwnCredit, false};
    if (data::liesUnder(tkno, "911") &&
        beginsWithAny(tkco, {"632", "635", "641", "642", "811", "821"}))
        return ClosingRule{ClosingVoucher::KC02, Amount::CounterDebit, false};
    if (data::liesUnder(tkno, "154") && beginsWithAny(tkco, {"621", "622", "627"}))
        return ClosingRule{ClosingVoucher::GT01, Amount::CounterDebit, false};
    // Reached also by a known debit account with a credit account outside its list, such as
    // 154/632.
    return std::nullopt;
}

bool isResultTransfer(std::string_view tkno, std::string_view tkco) {
    return data::liesUnder(tkno, "911") && data::liesUnder(tkco, "421");
}

}  // namespace quvel::closing
