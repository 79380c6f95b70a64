// The income statements, the branches of the statement run for the kinds KQKD (the full form),
// KQKD48 (the short form) and KQKD_MAU2 (the older form). Each rebuilds the pair rows of the
// accounts the catalog marks KQKD into SOCAI_CT, gives every line of its template (KQKD for the
// first two, KQKD_MAU2 for the third) the sum of the line sum rule, corrects the deductions
// (line 02) and the revenue (line 01), computes the subtotal lines by the form's formulas, shows
// the template in preview only and copies it into the export folder under its own name.
//
// Below [xx] is the sum of the amounts of every line whose code begins with xx, "line xx" the
// first line in template order whose code begins with xx. In every form:
//   02 = the credits of the pair rows of 521, 531 and 532 against 511 (the deductions)
//   01 = its own sum + the credits of the pair rows of 512 and of 517 + the deductions
//   10 = [01] - [02]          20 = [10] - [11]
// then, each step on the values the steps before it left:
//   form        30                              40          50          60              70
//   KQKD        [20]+[21]-[22]-[24]-[25]        [31]-[32]   [30]+[40]   [50]-[51]-[52]  -
//   KQKD48      [20]+[21]-[22]-[24]-[25]        [31]-[32]   [30]+[40]   [50]-[51]       -
//   KQKD_MAU2   [20]-[21]-[22]                  [31]-[32]   [41]-[42]   [30]+[40]+[50]  [60]-[61]-[62]
// Our rule for a template that lacks a line: a term without a line counts 0, and a formula whose
// own line is missing writes nothing (the terms and the later formulas stand as they are). A
// template without line 01 or 02 leaves that correction without effect.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "platform/text/decimal.h"
#include "statements/pair_rows.h"

namespace quvel::statements {

struct StatementRun;

enum class IncomeForm { Full, Short, Older };  // KQKD, KQKD48, KQKD_MAU2

// One template line as the computation reads it.
struct IncomeLine {
    std::string maso;
    std::string socai;
    std::string tkdu;
    bool stno = false;
};

// The amounts (sotien) of the template's lines, in their order.
std::vector<text::Decimal> incomeStatementAmounts(const std::vector<IncomeLine>& lines,
                                                  const std::vector<PairRow>& pairs,
                                                  IncomeForm form);

// The template's table (KQKD or KQKD_MAU2), layout (KQKD, KQKD48, KQKD_MAU2) and the file the
// export copy takes its name from.
const table::RecordLayout& incomeTemplateLayout(IncomeForm form);
std::string_view incomeReportName(IncomeForm form);

// The computation without showing: SOCAI_CT refilled with the pair rows of the code KQKD from
// SOTK and CTCTTH of the data folder, and the template's sotien written. The pair rows are
// returned. Also what the indirect cash flow recomputes (the full form).
Result<std::vector<PairRow>> computeIncomeStatement(const std::filesystem::path& dataFolder,
                                                    IncomeForm form, Prompter& prompter);

// The branches: the computation, the layout previewed (only), the export copy. A failure is
// shown and returned.
Status incomeStatement(StatementRun& run, IncomeForm form);
Status kqkd(StatementRun& run);
Status kqkd48(StatementRun& run);
Status kqkdMau2(StatementRun& run);

}  // namespace quvel::statements
