/*
 * Works out what is owed to the state budget for each tax account of a statement template and
 * writes it back into the template's rows. The sources are gathered first: the trial balance, the
 * pair rows and the posting lines. The amounts are then computed in memory, one per template row
 * and in row order, and written by position. The output VAT takes a branch of its own, because it
 * is netted with two other accounts. Showing the statement follows only when the computation
 * succeeded.
 */
#include "statements/budget_obligations.h"

#include "data/account_code.h"
#include "data/period.h"
#include "data/range_tables.h"
#include "data/statement_template_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"
#include "statements/statement_run.h"
#include "statements/statement_template.h"

namespace quvel::statements {

namespace {

using text::Decimal;

constexpr std::string_view kCash = "11";
constexpr std::string_view kRetainedEarnings = "421";
constexpr std::string_view kInputVat = "133";
// Neither 33312 nor 133 begins with 33311, so the balances netted into the output VAT line are not
// already among that line's own leaves.
constexpr std::string_view kImportVat = "33312";

// The opening and closing sums of the trial balance's leaves under an account.
struct Balances {
    Decimal od, oc, cd, cc;
};

// Parent rows are skipped because their sums would repeat those of their leaves. With a parent of
// 50 over two leaves of 30 and 20, the result is 50, not 100. An account with no leaf gives zeros.
Balances leafBalances(const std::vector<ledger::TrialBalanceRow>& rows, std::string_view account) {
    Balances sums;
    for (const ledger::TrialBalanceRow& row : rows) {
        if (!data::isLeafKind(row.maxl) || !data::liesUnder(text::trimmed(row.sotk), account))
            continue;
        sums.od += row.nodk;
        sums.oc += row.codk;
        sums.cd += row.nock;
        sums.cc += row.cock;
    }
    return sums;
}

// One side of the pair rows under `account`: all of it, and the part against `counter`.
struct SideSums {
    Decimal all, against;
    // The difference is right only because the postings in `against` are also part of `all`: 100
    // in all with 40 against the counter account leaves 60.
    Decimal other() const { return all - against; }
};

SideSums pairSide(const std::vector<PairRow>& pairs, std::string_view account,
                  std::string_view counter, PairSide side) {
    return {sumByAccountPrefix(pairs, account, "", side),
            sumByAccountPrefix(pairs, account, counter, side)};
}

// Both pair sums are taken before the branch because both kinds of tax use them: debits are split
// at cash, credits at retained earnings. Columns a branch does not set, such as dahoan for an
// ordinary tax, stay at zero.
BudgetAmounts lineAmounts(std::string_view account,
                          const std::vector<ledger::TrialBalanceRow>& trialBalance,
                          const std::vector<PairRow>& pairs,
                          const std::vector<PostingAmounts>& lines) {
    BudgetAmounts out;
    const Balances own = leafBalances(trialBalance, account);
    const SideSums debits = pairSide(pairs, account, kCash, PairSide::Debit);
    const SideSums credits = pairSide(pairs, account, kRetainedEarnings, PairSide::Credit);
    out.truythu = credits.against;
    // Balances are credit minus debit, so an amount owed is positive. Opening credit 80 and debit
    // 100 give ntcq -20, an overpayment.
    if (!data::liesUnder(account, kOutputVatAccount)) {
        out.ntcq = own.oc - own.od;
        out.sdck = own.cc - own.cd;
        out.psnn = credits.other();
        out.danop = debits.against;
    } else {
        const Balances input = leafBalances(trialBalance, kInputVat);
        const Balances import = leafBalances(trialBalance, kImportVat);
        const Decimal inputDebits = sumByAccountPrefix(pairs, kInputVat, "", PairSide::Debit);
        const SideSums inputCredits = pairSide(pairs, kInputVat, kCash, PairSide::Credit);
        // Payments are summed from the posting lines, not from the pair rows. psnn adds `paid` and
        // danop equals it, so psnn minus danop does not depend on how much is found here.
        Decimal paid;
        for (const PostingAmounts& line : lines)
            if (data::liesUnder(line.tkno, account) && data::liesUnder(line.tkco, kCash))
                paid += line.stno;
        // Input VAT is a debit balance and lowers the debt, import VAT a credit balance that
        // raises it. Own credit 100, input debit 30 and import credit 5 give 100 - 30 + 5 = 75.
        out.ntcq = (own.oc - own.od) - (input.od - input.oc) + (import.oc - import.od);
        out.sdck = (own.cc - own.cd) - (input.cd - input.cc) + (import.cc - import.cd);
        out.psnn = (credits.other() - debits.other()) - (inputDebits - inputCredits.other()) -
                   (debits.against - paid);
        out.danop = paid;
        out.dahoan = inputCredits.against;
    }
    // This sum has to come after the branch, which sets two of its three terms.
    out.tongcong = out.ntcq + out.psnn + out.truythu;
    return out;
}

Result<std::vector<std::string>> readAccounts(table::Table& lines) {
    std::vector<std::string> out;
    // getString hands back a value and no status, so read errors are asked for once after the
    // walk, before the list is used.
    for (lines.goTop(); !lines.eof(); lines.skip(1)) out.push_back(lines.getString("socai"));
    if (!lines.fieldStatus()) return lines.fieldStatus();
    return out;
}

// The amounts carry no account, so row and amount are matched by position alone. The table must be
// walked in the same order as in readAccounts, with no row added or removed in between. A failed
// write stops at once and leaves the earlier columns and rows written.
Status writeAmounts(table::Table& lines, const std::vector<BudgetAmounts>& amounts) {
    size_t i = 0;
    for (lines.goTop(); !lines.eof() && i < amounts.size(); lines.skip(1), ++i) {
        const BudgetAmounts& a = amounts[i];
        const std::pair<const char*, Decimal> columns[] = {
            {"ntcq", a.ntcq},         {"psnn", a.psnn},     {"truythu", a.truythu},
            {"tongcong", a.tongcong}, {"dahoan", a.dahoan}, {"miengiam", a.miengiam},
            {"danop", a.danop},       {"sdck", a.sdck}};
        for (const auto& [field, value] : columns)
            if (Status written = lines.replace(field, value); !written)
                return Status::error(lines.path().string() + ", row " +
                                     std::to_string(lines.recno()) + ": " + written.message());
    }
    return Status::ok();
}

Result<std::vector<PostingAmounts>> readRangeLines(const StatementRun& run) {
    auto opened = openWorkTable(run, data::rangePostingLineLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    auto read = readPostingAmounts(**opened);
    if (!read) return read.status();
    // The amounts are already copied out, so the table can be closed before they are returned; a
    // failing close counts as a failed read.
    if (Status closed = (*opened)->close(); !closed) return closed;
    return read;
}

}  // namespace

std::vector<BudgetAmounts> budgetObligationAmounts(
    const std::vector<std::string>& accounts,
    const std::vector<ledger::TrialBalanceRow>& trialBalance, const std::vector<PairRow>& pairs,
    const std::vector<PostingAmounts>& lines) {
    std::vector<BudgetAmounts> out;
    out.reserve(accounts.size());
    for (const std::string& stored : accounts) {
        // A blank account still gets an entry of zeros. Skipping it would shift the later amounts
        // up one row when writeAmounts matches them by position.
        const std::string account = text::trimmed(stored);
        out.push_back(account.empty() ? BudgetAmounts{}
                                      : lineAmounts(account, trialBalance, pairs, lines));
    }
    return out;
}

Status computeBudgetObligations(const StatementRun& run) {
    auto trialBalance = refillTrialBalance(run);
    if (!trialBalance) return trialBalance.status();
    auto pairs = refillPairRows(run.dataFolder(), kBudgetStatementCode, run.prompter());
    if (!pairs) return pairs.status();
    auto lines = readRangeLines(run);
    if (!lines) return lines.status();
    // The template is opened for writing only after its sources have been read, so a failure up to
    // here leaves its figures unchanged.
    auto opened =
        openTemplate(run.dataFolder(), data::budgetObligationsLayout(), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& statement = **opened;
    auto accounts = readAccounts(statement);
    if (!accounts) return accounts.status();
    if (Status written = writeAmounts(
            statement, budgetObligationAmounts(*accounts, *trialBalance, *pairs, *lines));
        !written)
        return written;
    return statement.close();
}

Status nsnn(StatementRun& run) {
    if (Status computed = computeBudgetObligations(run); !computed)
        return shell::tellFailure(
            run.context, "Không lập được báo cáo nghĩa vụ với ngân sách nhà nước: ", computed);
    return showStatement(run, data::budgetObligationsLayout(), "NVNSNN",
                         report::ShowMode::PreviewOnly);
}

}  // namespace quvel::statements
