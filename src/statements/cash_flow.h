// The two cash-flow statements as values: the direct one (template LCTT) from the gathered
// posting lines of CTCTTH and the cash rows of BANG_CDPS, the indirect one (template LCTT_GT)
// from the same and from the income statement (KQKD) and the balance sheet (CDKT) of the range.
// Cash is every account that begins with 11.
//
// A line code names the first template row whose code begins with it; the line's amount is
// written there, and every total takes its terms as they stand in their rows, so a code without
// a row gets nothing and counts 0. Two lines enter their total even without a row: 27 (interest
// received) in 30, and, in the indirect statement, 13 (minus line 06) in 20.
//
// Both statements end on the books' closing cash: when it differs from 50 + 60 + 61, the
// difference (the closing-cash adjustment) is added to the catch-all line (06 direct, 15
// indirect), and the section total 20 and line 50 are summed again; then 70 = 50 + 60 + 61.
//
// Direct lines (Dr the debit account begins with, Cr the credit account; "-" stores the minus
// of the sum; stno summed unless stco is said):
//   01  Dr 11, Cr 51 not 515                  02 -Dr 331, Cr 11      03 -Dr 334, Cr 11
//   04 -Dr 635, Cr 11                          05 -Dr 3334, Cr 11
//   06  Dr 11, Cr none of 51 11 31 341 342
//   07 -stco, Cr 11, Dr none of 331 635 334 3334 11 31 41 34 42 131 24 22 21
//   20 = 01..07   21 -Dr 21 or 241   22, 23, 24 = 0   25 -Dr 22, Cr 11   26 Dr 11, Cr 22
//   27  Dr 11, Cr 515   30 = 21..27   31 stco Cr 411   32 -Dr 411   33 stco Cr 311 or 341
//   34 -Dr 311, 341 or 315   35 -Dr 342   36 -Dr 421, Cr 11   40 = 31..36   50 = 20+30+40
//   61  Dr 11, Cr 413   60 the opening cash (leaf nodk - codk)
// Indirect lines 01 to 20 (21 to 70 as the direct ones):
//   01 KQKD [50]   02 stco Cr 214 with Dr 64 or 62   03 stco Cr 129, 139, 159 or 229
//   04 (Dr 11, Cr 413) - stco (Cr 11, Dr 413)   05 -stco Cr 515, Dr 11   06 KQKD [23]
//   08 = 01..06   09 CDKT opening - closing of [131] and [132]   10 the same of [140]
//   11 CDKT closing - opening of [300] - [311] - [334]   12 leaf nodk - nock of 142 and 242   13 -line 06
//   14 -Dr 3334, Cr 11   15 Dr 11, Cr none of 51 11 31 34 131 331
//   16 -Cr 11, Dr none of 331 635 334 3334 11 31 41 34 42 131 64 62 15 14 24 22
//   20 = 08..16
// ([xx] is the sum over the rows of that table whose code begins with xx.)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ledger/trial_balance.h"
#include "platform/text/decimal.h"
#include "statements/balance_sheet.h"

namespace quvel::statements {

// One gathered posting line: accounts as stored, trailing blanks off.
struct CashPosting {
    std::string tkno, tkco;
    text::Decimal stno, stco;
};

// One row of the income statement's table as the indirect statement reads it.
struct IncomeAmount {
    std::string maso;
    text::Decimal sotien;
};

// What a statement gives: one amount per template row, in the template's order; the
// closing-cash adjustment (0 when the lines explained the cash) and the line it went to.
struct CashFlowResult {
    std::vector<text::Decimal> amounts;
    text::Decimal adjustment;
    std::string adjustedLine;  // "06" or "15"
    text::Decimal openingCash, closingCash;
};

// The template's rows by their codes (trailing blanks off), each with its amount.
class CashFlowLines {
  public:
    explicit CashFlowLines(const std::vector<std::string>& codes);

    // The amount of the first row whose code begins with `code`; 0 when none does.
    text::Decimal get(std::string_view code) const;
    // Writes the first such row; nothing when none does.
    void set(std::string_view code, text::Decimal amount);
    void add(std::string_view code, text::Decimal amount) { set(code, get(code) + amount); }
    // The sum of the lines as they stand.
    text::Decimal sum(std::initializer_list<std::string_view> codes) const;

    std::vector<text::Decimal> amounts() const { return m_amounts; }

  private:
    int rowOf(std::string_view code) const;

    std::vector<std::string> m_codes;
    std::vector<text::Decimal> m_amounts;
};

// The direct statement over the rows of LCTT (their codes), the posting lines and BANG_CDPS.
CashFlowResult directCashFlow(const std::vector<std::string>& codes,
                              const std::vector<CashPosting>& postings,
                              const std::vector<ledger::TrialBalanceRow>& trialBalance);

// The indirect statement over the rows of LCTT_GT, the posting lines, BANG_CDPS, the rows of
// KQKD and the lines of CDKT with their figures.
CashFlowResult indirectCashFlow(const std::vector<std::string>& codes,
                                const std::vector<CashPosting>& postings,
                                const std::vector<ledger::TrialBalanceRow>& trialBalance,
                                const std::vector<IncomeAmount>& income,
                                const std::vector<BalanceSheetLine>& balanceSheet);

}  // namespace quvel::statements
