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
// The rate is the setting ts_tndn of BienChung. The table is previewed with the layout TKQT,
// which shows the rate it used, then printed with the printer prompt, and copied into the export
// folder under its own name.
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

// The income tax rate in force, in per cent of the taxable income: what a data folder whose
// settings table has no ts_tndn (made before the rate became a setting), or holds it blank, takes.
inline constexpr long long kIncomeTaxRateInForcePercent = 20;

// The income tax rate of the data folder in per cent: ts_tndn of BienChung, or the rate in force
// when the table lacks the field or holds it blank.
Result<text::Decimal> incomeTaxRate(const std::filesystem::path& dataFolder);

// The tax on a taxable income: `ratePercent` per cent of the larger of 0 and `income`, rounded
// to whole units with halves away from zero.
text::Decimal incomeTaxDue(text::Decimal income, text::Decimal ratePercent);

// One line of QTTNDN as the computation reads it.
struct TaxSettlementLine {
    std::string maso;
    std::string socai;
    std::string tkdu;
    bool stno = false;
};

// The amounts (sotien) of the template's lines, in their order, the tax at `ratePercent`.
std::vector<text::Decimal> taxSettlementAmounts(const std::vector<TaxSettlementLine>& lines,
                                                const std::vector<PairRow>& pairs,
                                                text::Decimal ratePercent);

// The computation without showing: SOCAI_CT refilled with the pair rows of the code KQKD from
// SOTK and CTCTTH of the data folder, and QTTNDN's sotien written with the tax at
// `ratePercent`. The pair rows are returned.
Result<std::vector<PairRow>> computeTaxSettlement(const std::filesystem::path& dataFolder,
                                                  text::Decimal ratePercent, Prompter& prompter);

// The text the layout shows the rate with (parameter thuesuat, VNI): "Thuế suất thuế thu nhập
// doanh nghiệp: 20%".
std::string incomeTaxRateText(text::Decimal ratePercent);

// The branch: the data folder's rate, the computation, the layout TKQT previewed and then
// printed with the rate, the export copy of QTTNDN. A failure is shown and returned.
Status tkqt(StatementRun& run);

}  // namespace quvel::statements
