// The corporate income tax settlement return, the branch of the statement run for the kinds
// that begin with TKQT: the pair rows of the accounts the catalog SOTK marks KQKD rebuilt into
// SOCAI_CT (as the income statement builds them), every line of the template QTTNDN given the
// sum of the line sum rule, then the return's own lines:
//   A1  = its own sum + the credits of the pair rows of 521, 531 and 532 against 511 (the
//         deductions moved into revenue) + every credit of the pair rows of 512
//   A3  = A4 + A5 + A6 + A7            A9  = A10 + A11 + A12
//   A15 = A1 - A3 + A8 - A9 - A13      A18 = A16 - A17
//   A19 = B31 = B32 = A15 + A18 (the signed income: a loss stays negative)
//   C1  = C7 = the tax rate of the taxable income A15 + A18, and 0 on a loss
// The table is previewed with the layout TKQT, then printed with the printer prompt, and copied
// into the export folder under its own name.
//
// A code used as a line is the first line in template order whose trimmed code begins with it
// (so A1 stands before A10 to A19); a code used as a term adds every line whose code begins with
// it, except A1, A3 and A9, which are the values worked out above. A line the template lacks
// gets nothing and counts 0 as a term. Every other line keeps its line sum.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/text/decimal.h"
#include "statements/pair_rows.h"

namespace quvel::statements {

struct StatementRun;

// The income tax rate, in per cent of the taxable income.
inline constexpr long long kIncomeTaxRatePercent = 28;

// The tax on a taxable income: the rate of the larger of 0 and `income`, rounded to whole
// units with halves away from zero.
text::Decimal incomeTaxDue(text::Decimal income);

// One line of QTTNDN as the computation reads it.
struct TaxSettlementLine {
    std::string maso;
    std::string socai;
    std::string tkdu;
    bool stno = false;
};

// The amounts (sotien) of the template's lines, in their order.
std::vector<text::Decimal> taxSettlementAmounts(const std::vector<TaxSettlementLine>& lines,
                                                const std::vector<PairRow>& pairs);

// The computation without showing: SOCAI_CT refilled with the pair rows of the code KQKD from
// SOTK and CTCTTH of the data folder, and QTTNDN's sotien written. The pair rows are returned.
Result<std::vector<PairRow>> computeTaxSettlement(const std::filesystem::path& dataFolder,
                                                  Prompter& prompter);

// The branch: the computation, the layout TKQT previewed and then printed, the export copy of
// QTTNDN. A failure is shown and returned.
Status tkqt(StatementRun& run);

}  // namespace quvel::statements
