// The balance sheet, the branch of the statement run for the kinds CDKT and CDKT48: each line
// of the template CDKT gets its opening (sddk, start of the range's first month) and closing
// (sdck, end of its last month) from BANG_CDPS, built over the gathered months, and from the
// customers' balances of KHTH. Both kinds compute the same figures; the kind chooses the layout
// (cdkt, cdkt48). The table is copied into the export folder as "CTKT.dbf".
//
// How a line gets its figures:
//   1. BANG_CDPS is built over TKTH and CTCTTH (parents and leaves); in it, the first row whose
//      account begins with the settings' receivable account (tk_phaithu) takes the sums of the
//      customers' receivable openings and closings, debit and credit apart, in place of its own
//      (its movements stay); the first that begins with the payable account (tk_phaitra) the
//      customers' payable sums.
//   2. A line with both ends of an account range (tutk, dentk) sums the leaf rows ("Con") of
//      BANG_CDPS whose account lies in the range, each end compared over its own length. Its
//      rule code (ghichu, a prefix test, in the order below) chooses what it takes:
//        PTKH  the customers' debit receivables; the first NMTT line their credit receivables
//        PTNB  the customers' credit payables; the first TTNB line their debit payables
//        PTTT  the range's credit side; the first TTTT line its debit side
//        BHPT  the range's credit side; its debit side is added to the first BHTT line
//        TSNH  the range's debit minus credit, less the first CPTT line's own figures
//        other (blank, BHTT, CPTT, TCTS, TCNV) debit minus credit when the range's first account
//              begins 0, 1 or 2 (its first three characters at most "299"), else credit minus
//              debit. NMTT, TTNB and TTTT lines take only what their partner writes.
//   3. A line with a range of line codes (tumaso, denmaso) sums the lines of that range that
//      have no range of their own, as step 2 left them.
//   4. A line coded TCTS sums the lines 100 and 200, one coded TCNV the lines 300 and 400, as
//      step 3 left them.
//
// Our rule: the figures do not depend on the order of the template's rows. The partners' added
// and subtracted figures (BHTT, TSNH) are taken from every line's own step-2 value, whichever
// stands first; a range of line codes sums detail lines only, so a total placed below its
// subtotals still counts each detail line once; the totals TCTS and TCNV come after all ranges.
// On a template in the usual order (each total above its subtotals, the accounts only on the
// detail lines) this gives the very figures of a top-down walk.
//
// Each BANG_CDPS leaf counts only the lines on its own account, so a posting counts once in a
// range even when the chart lists both an account and a longer one that begins with it.
#pragma once

#include <string>
#include <vector>

#include "ledger/trial_balance.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/text/decimal.h"
#include "statements/statement_run.h"

namespace quvel::statements {

// One line of CDKT as the computation reads it: stored bytes, trailing blanks off; the figures
// the computation writes.
struct BalanceSheetLine {
    std::string maso, ghichu, tumaso, denmaso, tutk, dentk;
    text::Decimal sddk, sdck;
};

// The customers' balances of KHTH summed over all its rows: openings and closings on the
// receivable account (131) and the payable account (331), debit and credit apart.
struct CustomerBalances {
    text::Decimal sdno131, sdco131, sdno131ck, sdco131ck;
    text::Decimal sdno331, sdco331, sdno331ck, sdco331ck;
};

// Step 1's replacement in the rows of BANG_CDPS: the first row whose trimmed account begins
// with the trimmed `receivable` takes the receivable sums as nodk, codk, nock, cock; the first
// that begins with `payable` the payable sums.
void putCustomerBalances(std::vector<ledger::TrialBalanceRow>& rows, std::string_view receivable,
                         std::string_view payable, const CustomerBalances& customers);

// Steps 2 to 4 over the lines (their figures set to 0 first). The progress form's bound is the
// number of lines and it steps once per line of step 2 with "Chöông trình ñang laäp baûng caân
// ñoái keá toaùn: " and the line's code.
void computeBalanceSheet(std::vector<BalanceSheetLine>& lines,
                         const std::vector<ledger::TrialBalanceRow>& trialBalance,
                         const CustomerBalances& customers, Progress& progress);

// The balance sheet of the run's range computed into CDKT, nothing shown and no copy made:
// `trialBalance` (the range's, as refillTrialBalance gives it) has its receivable and payable
// rows replaced by the customers' balances of KHTH (putCustomerBalances), then the template's
// lines are computed and their sddk and sdck written. The lines with their figures.
Result<std::vector<BalanceSheetLine>> computeBalanceSheetOfRange(
    const StatementRun& run, std::vector<ledger::TrialBalanceRow>& trialBalance);

// The branch: BANG_CDPS built and adjusted, CDKT's sddk and sdck written, the layout cdkt (kind
// CDKT) or cdkt48 (CDKT48) previewed and then printed, the export copy "CTKT.dbf" made. A
// failure is shown and returned.
Status balanceSheet(StatementRun& run);

// The layout of a kind: "cdkt48" for CDKT48, else "cdkt".
std::string balanceSheetLayoutName(std::string_view kind);

}  // namespace quvel::statements
