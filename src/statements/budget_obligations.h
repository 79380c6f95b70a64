// The state-budget obligations statement, the branch of the statement run for the kinds that
// begin with NSNN: for each line of the template NVNSNN with a tax account P, the amounts owed
// to the state budget over the range, from the range's trial balance (BANG_CDPS, its leaf rows
// whose account begins with P), the pair rows of the accounts the catalog SOTK marks NSNN
// (SOCAI_CT, the rows whose account begins with P) and, for the output VAT, the posting lines
// (CTCTTH). An amount owed is positive, one overpaid negative; no line sums other lines.
//
// With OD, OC, CD, CC the opening and closing debits and credits of P's leaves; Dn, Dc the
// debits of P's pair rows against other accounts than cash (11) and against cash; Cn, Cb the
// credits against other accounts than retained earnings (421) and against them:
//   every tax but the output VAT (P not beginning with 33311):
//     ntcq = OC - OD   sdck = CC - CD   psnn = Cn   truythu = Cb   danop = Dc
//   the output VAT (P beginning with 33311), which nets the deductible input VAT (133: VOD, VOC,
//   VCD, VCC of its leaves; Vd its pair rows' debits, Vn, Vc their credits against other
//   accounts than cash and against cash) and the import VAT (33312: IOD, IOC, ICD, ICC), with
//   Paid the posting lines that debit P against cash:
//     ntcq = (OC - OD) - (VOD - VOC) + (IOC - IOD)   sdck = (CC - CD) - (VCD - VCC) + (ICC - ICD)
//     psnn = (Cn - Dn) - (Vd - Vn) - (Dc - Paid)     truythu = Cb   danop = Paid   dahoan = Vc
//   tongcong = ntcq + psnn + truythu; dahoan is 0 but on the VAT line, miengiam always 0.
// A pair row counts for a line only when its marked account begins with the line's account, so
// a marked parent 3331 gives nothing to a line 33311; a posting of an account marked under
// another marked one counts once. A line without an account keeps 0 in every column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ledger/trial_balance.h"
#include "platform/base/status.h"
#include "platform/text/decimal.h"
#include "statements/pair_rows.h"

namespace quvel::statements {

struct StatementRun;

// The statement code of the catalog's accounts that the statement reads as pairs.
inline constexpr std::string_view kBudgetStatementCode = "NSNN";
// The output VAT, whose line nets the input and the import VAT.
inline constexpr std::string_view kOutputVatAccount = "33311";

// The computed columns of one line.
struct BudgetAmounts {
    text::Decimal ntcq, psnn, truythu, tongcong, dahoan, miengiam, danop, sdck;
    friend bool operator==(const BudgetAmounts&, const BudgetAmounts&) = default;
};

// The columns of the lines whose tax accounts (socai, as stored or trimmed) are `accounts`, in
// their order, from the trial balance's rows, the pair rows of the code NSNN and the posting
// lines.
std::vector<BudgetAmounts> budgetObligationAmounts(
    const std::vector<std::string>& accounts,
    const std::vector<ledger::TrialBalanceRow>& trialBalance, const std::vector<PairRow>& pairs,
    const std::vector<PostingAmounts>& lines);

// The computation without showing: BANG_CDPS refilled with the range's trial balance, SOCAI_CT
// with the pair rows of the code NSNN, and NVNSNN's computed columns written.
Status computeBudgetObligations(const StatementRun& run);

// The branch: the computation, the layout NVNSNN previewed (only), the export copy of NVNSNN.
// A failure is shown and returned.
Status nsnn(StatementRun& run);

}  // namespace quvel::statements
