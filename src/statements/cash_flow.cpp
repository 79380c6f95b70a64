/*
 * Computes the cash flow statement by the direct and the indirect method from postings, trial
 * balance and, for the indirect one, the income statement and balance sheet. Both fill a table of
 * amounts addressed by line code, with receipts positive and payments negative. Each sets its
 * operating lines and total first, then shares the investing and financing lines, and last forces
 * the result to agree with the closing cash of the trial balance. The order matters, since totals
 * read the lines already set. Nothing is stored here; the amounts go back to the caller in
 * template order.
 */
#include "statements/cash_flow.h"

#include <functional>

#include "data/account_code.h"
#include "platform/text/compare.h"

namespace quvel::statements {

namespace {

using text::Decimal;
using Prefixes = std::initializer_list<std::string_view>;

// Used mostly for exclusions: a longer account is caught by its shorter prefix, so "11" covers 111
// and 112 alike.
bool beginsWithAny(const std::string& account, Prefixes prefixes) {
    for (std::string_view prefix : prefixes)
        if (data::liesUnder(account, prefix)) return true;
    return false;
}

using Test = std::function<bool(const CashPosting&)>;

// The test selects postings by their accounts, and this sum takes their debit amounts; sumCredits
// takes the credit amounts under the same kind of test.
Decimal sumDebits(const std::vector<CashPosting>& postings, const Test& test) {
    Decimal sum;
    for (const CashPosting& line : postings)
        if (test(line)) sum += line.stno;
    return sum;
}

Decimal sumCredits(const std::vector<CashPosting>& postings, const Test& test) {
    Decimal sum;
    for (const CashPosting& line : postings)
        if (test(line)) sum += line.stco;
    return sum;
}

// Dr begins with `debit` and Cr with `credit`.
Test pair(std::string_view debit, std::string_view credit) {
    // The test keeps views of the prefixes, not copies, so their text must outlive it. The callers
    // here pass literals and a constant.
    return [debit, credit](const CashPosting& line) {
        return data::liesUnder(line.tkno, debit) && data::liesUnder(line.tkco, credit);
    };
}
Test debitOf(std::string_view debit) {
    return [debit](const CashPosting& line) { return data::liesUnder(line.tkno, debit); };
}
Test creditOf(std::string_view credit) {
    return [credit](const CashPosting& line) { return data::liesUnder(line.tkco, credit); };
}

constexpr std::string_view kCash = "11";

bool leaf(const ledger::TrialBalanceRow& row) { return data::isLeafKind(row.maxl); }

struct CashBalances {
    Decimal opening, closing;
};

// Leaves only, so a parent does not repeat its children. Cash is debit minus credit: one leaf with
// a debit of 100 and another with a credit of 20 give 80, and the result may be negative.
CashBalances cashBalances(const std::vector<ledger::TrialBalanceRow>& trialBalance) {
    CashBalances cash;
    for (const ledger::TrialBalanceRow& row : trialBalance) {
        if (!leaf(row) || !data::liesUnder(text::trimmed(row.sotk), kCash)) continue;
        cash.opening += row.nodk - row.codk;
        cash.closing += row.nock - row.cock;
    }
    return cash;
}

// Lines 21 to 40, 61 and 60, the same in both statements; returns line 27's sum, which enters
// line 30 whether or not its row exists.
void investingAndFinancing(CashFlowLines& lines, const std::vector<CashPosting>& p,
                           const CashBalances& cash) {
    // Payments are negated here so that the section totals below are plain sums. A line that tests
    // one account only, such as this one, also takes postings without a cash side; the adjustment
    // in closeOnCash settles the difference.
    lines.set("21", -(sumDebits(p, debitOf("21")) + sumDebits(p, debitOf("241"))));
    lines.set("22", Decimal());
    lines.set("23", Decimal());
    lines.set("24", Decimal());
    lines.set("25", -sumDebits(p, pair("22", kCash)));
    lines.set("26", sumDebits(p, pair(kCash, "22")));
    const Decimal interest = sumDebits(p, pair(kCash, "515"));
    lines.set("27", interest);
    lines.set("30", lines.sum({"21", "22", "23", "24", "25", "26"}) + interest);
    lines.set("31", sumCredits(p, creditOf("411")));
    lines.set("32", -sumDebits(p, debitOf("411")));
    lines.set("33", sumCredits(p, creditOf("311")) + sumCredits(p, creditOf("341")));
    lines.set("34", -(sumDebits(p, debitOf("311")) + sumDebits(p, debitOf("341")) +
                      sumDebits(p, debitOf("315"))));
    lines.set("35", -sumDebits(p, debitOf("342")));
    lines.set("36", -sumDebits(p, pair("421", kCash)));
    lines.set("40", lines.sum({"31", "32", "33", "34", "35", "36"}));
    lines.set("50", lines.sum({"20", "30", "40"}));
    lines.set("61", sumDebits(p, pair(kCash, "413")));
    lines.set("60", cash.opening);
}

// The closing-cash adjustment on `catchAll`, the section total summed again by `operating`,
// then 50 and 70.
CashFlowResult closeOnCash(CashFlowLines& lines, const CashBalances& cash,
                           std::string_view catchAll, const std::function<Decimal()>& operating) {
    CashFlowResult result;
    result.openingCash = cash.opening;
    result.closingCash = cash.closing;
    result.adjustedLine = std::string(catchAll);
    result.adjustment = cash.closing - lines.sum({"50", "60", "61"});
    if (!result.adjustment.isZero()) {
        lines.add(catchAll, result.adjustment);
        lines.set("20", operating());
        lines.set("50", lines.sum({"20", "30", "40"}));
    }
    lines.set("70", lines.sum({"50", "60", "61"}));
    result.amounts = lines.amounts();
    return result;
}

}  // namespace

// Codes and amounts share one index, so the amounts come out in the template's row order.
CashFlowLines::CashFlowLines(const std::vector<std::string>& codes)
    : m_codes(codes), m_amounts(codes.size()) {}

// A prefix test, so a stored code with trailing blanks is still found. When two rows match, the
// first one takes the amount. The result is -1 when no row matches.
int CashFlowLines::rowOf(std::string_view code) const {
    for (size_t i = 0; i < m_codes.size(); ++i)
        if (m_codes[i].starts_with(code)) return static_cast<int>(i);
    return -1;
}

// An absent line reads as zero, which lets the totals work on a template that lacks some rows.
Decimal CashFlowLines::get(std::string_view code) const {
    const int row = rowOf(code);
    return row < 0 ? Decimal() : m_amounts[row];
}

// An amount for an absent row is dropped without notice, and later sums will not contain it. A
// figure needed regardless has to be kept in a local variable, as the interest is.
void CashFlowLines::set(std::string_view code, Decimal amount) {
    if (const int row = rowOf(code); row >= 0) m_amounts[row] = amount;
}

Decimal CashFlowLines::sum(std::initializer_list<std::string_view> codes) const {
    Decimal total;
    for (std::string_view code : codes) total += get(code);
    return total;
}

CashFlowResult directCashFlow(const std::vector<std::string>& codes,
                              const std::vector<CashPosting>& p,
                              const std::vector<ledger::TrialBalanceRow>& trialBalance) {
    CashFlowLines lines(codes);
    lines.set("01", sumDebits(p, [](const CashPosting& l) {
                  return data::liesUnder(l.tkno, kCash) && data::liesUnder(l.tkco, "51") &&
                         !data::liesUnder(l.tkco, "515");
              }));
    lines.set("02", -sumDebits(p, pair("331", kCash)));
    lines.set("03", -sumDebits(p, pair("334", kCash)));
    lines.set("04", -sumDebits(p, pair("635", kCash)));
    lines.set("05", -sumDebits(p, pair("3334", kCash)));
    // The remaining cash receipts. Prefixes counted on other lines are excluded, and so is 11,
    // since a transfer between two cash accounts is no receipt. A new line for some counter
    // account needs its prefix added here, or its receipts count twice.
    lines.set("06", sumDebits(p, [](const CashPosting& l) {
                  return data::liesUnder(l.tkno, kCash) &&
                         !beginsWithAny(l.tkco, {"51", "11", "31", "341", "342"});
              }));
    lines.set("07", -sumCredits(p, [](const CashPosting& l) {
                  return data::liesUnder(l.tkco, kCash) &&
                         !beginsWithAny(l.tkno, {"331", "635", "334", "3334", "11", "31", "41",
                                                 "34", "42", "131", "24", "22", "21"});
              }));
    const auto operating = [&lines] {
        return lines.sum({"01", "02", "03", "04", "05", "06", "07"});
    };
    lines.set("20", operating());
    const CashBalances cash = cashBalances(trialBalance);
    investingAndFinancing(lines, p, cash);
    return closeOnCash(lines, cash, "06", operating);
}

CashFlowResult indirectCashFlow(const std::vector<std::string>& codes,
                                const std::vector<CashPosting>& p,
                                const std::vector<ledger::TrialBalanceRow>& trialBalance,
                                const std::vector<IncomeAmount>& income,
                                const std::vector<BalanceSheetLine>& balanceSheet) {
    // All income rows whose code begins with the given one are added, and no matching row gives
    // zero.
    const auto incomeSum = [&income](std::string_view code) {
        Decimal sum;
        for (const IncomeAmount& row : income)
            if (row.maso.starts_with(code)) sum += row.sotien;
        return sum;
    };
    // The change of the balance-sheet lines beginning with `code`: opening minus closing.
    const auto decrease = [&balanceSheet](std::string_view code) {
        Decimal change;
        for (const BalanceSheetLine& line : balanceSheet)
            if (line.maso.starts_with(code)) change += line.sddk - line.sdck;
        return change;
    };

    CashFlowLines lines(codes);
    lines.set("01", incomeSum("50"));
    lines.set("02", sumCredits(p, pair("64", "214")) + sumCredits(p, pair("62", "214")));
    lines.set("03", sumCredits(p, [](const CashPosting& l) {
                  return beginsWithAny(l.tkco, {"129", "139", "159", "229"});
              }));
    lines.set("04", sumDebits(p, pair(kCash, "413")) - sumCredits(p, pair("413", kCash)));
    lines.set("05", -sumCredits(p, pair(kCash, "515")));
    lines.set("06", incomeSum("23"));
    lines.set("08", lines.sum({"01", "02", "03", "04", "05", "06"}));
    lines.set("09", decrease("131") + decrease("132"));
    lines.set("10", decrease("140"));
    // A liability that rose brought cash in: the payables count closing minus opening.
    lines.set("11", -(decrease("300") - decrease("311") - decrease("334")));
    // Only the debit balances of the 142 and 242 leaves count: an opening of 60 and a closing of
    // 45 give 15.
    Decimal prepaid;
    for (const ledger::TrialBalanceRow& row : trialBalance)
        if (leaf(row) && beginsWithAny(text::trimmed(row.sotk), {"142", "242"}))
            prepaid += row.nodk - row.nock;
    lines.set("12", prepaid);
    const Decimal interestPaid = -lines.get("06");
    lines.set("13", interestPaid);
    lines.set("14", -sumDebits(p, pair("3334", kCash)));
    lines.set("15", sumDebits(p, [](const CashPosting& l) {
                  return data::liesUnder(l.tkno, kCash) &&
                         !beginsWithAny(l.tkco, {"51", "11", "31", "34", "131", "331"});
              }));
    lines.set("16", -sumDebits(p, [](const CashPosting& l) {
                  return data::liesUnder(l.tkco, kCash) &&
                         !beginsWithAny(l.tkno,
                                        {"331", "635", "334", "3334", "11", "31", "41", "34", "42",
                                         "131", "64", "62", "15", "14", "24", "22"});
              }));
    const auto operating = [&lines, interestPaid] {
        return lines.sum({"08", "09", "10", "11", "12", "14", "15", "16"}) + interestPaid;
    };
    lines.set("20", operating());
    const CashBalances cash = cashBalances(trialBalance);
    investingAndFinancing(lines, p, cash);
    return closeOnCash(lines, cash, "15", operating);
}

}  // namespace quvel::statements
