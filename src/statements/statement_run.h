// The statement run bctc: one financial statement or tax return over a range of months. HOIBAN
// asks the range and the kind (khoang_thang_bctc) and tests every month for its tables;
// TONGHOP1 gathers the months into TKTH, KHTH and CTCTTH (the range consolidation without the
// month stamp, the openings of an account or customer first found after the first month at 0),
// and, for the kinds that read the customers' balances (those beginning with CDKT, and
// LCTT_GT), computes each customer's closing receivable and payable into KHTH in one pass over
// CTCTTH; the range posting check lists its findings (the run goes on); a note names the
// accounts of classes 5 to 9 that still hold balances at the end of the range (the closing
// entries not posted); then the branch of the kind computes and shows its statement.
//
// A statement's computation is a branch: a function over the StatementRun, written in its own
// file (balance_sheet.h for CDKT and CDKT48; the income statements in theirs), which
// statement_programs.cpp puts into the StatementBranches of the registered run. A branch finds
// the gathered tables in the data folder (openWorkTable), builds BANG_CDPS when it reads it
// (refillTrialBalance), fills its template, shows it and makes its export copy through the one
// output step (shell::outputReport); a failure it cannot go past it shows (shell::tellFailure)
// and returns.
//
// The kinds are tested against the branches in the order CDKT or CDKT48, KQKD, KQKD48,
// KQKD_MAU2, LCTT, LCTT_GT (each by equality of the trimmed kind), TKQT, NSNN (each by its
// beginning); the one that matches runs. TMBC, any other value, and a kind whose branch is not
// given, run none: the run ends after the check, TMBC and any other value with the message
// noStatementNote gives.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/consolidation.h"
#include "ledger/range_period.h"
#include "ledger/trial_balance.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "platform/table/record_layout.h"
#include "platform/table/table.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"
#include "statements/khoang_thang_bctc.h"

namespace quvel::statements {

// What a branch receives: the program's context (session, prompter, frame), the report
// service, the range the user chose (every month of it has its tables and is gathered) and the
// kind, trimmed, as it matched the branch.
struct StatementRun {
    shell::ShellContext& context;
    report::ReportService& reports;
    ledger::RangePeriod period;
    std::string kind;

    const shell::Session& session() const { return context.session; }
    Prompter& prompter() const { return context.prompter; }
    const std::filesystem::path& dataFolder() const;
};

using StatementBranch = std::function<Status(StatementRun&)>;

// The computations of the kinds; an empty one makes its kind run no statement.
struct StatementBranches {
    StatementBranch balanceSheet;  // CDKT and CDKT48
    StatementBranch kqkd;
    StatementBranch kqkd48;
    StatementBranch kqkdMau2;  // KQKD_MAU2
    StatementBranch lctt;
    StatementBranch lcttGt;  // LCTT_GT
    StatementBranch tkqt;    // kinds beginning with TKQT
    StatementBranch nsnn;    // kinds beginning with NSNN
};

// The branch the kind (blanks aside) takes; null when it matches none, or the branch it
// matches is empty.
const StatementBranch* branchOf(const StatementBranches& branches, std::string_view kind);

// Why a kind that matches no branch made no statement once its months were gathered and checked:
// the notes (TMBC) are the reloaded TMBCTC's figures, which no statement computes; any other kind
// is no statement of the program.
std::string noStatementNote(std::string_view kind);

// The statement templates the branch of the kind reads (CDKT for CDKT and CDKT48, KQKD for KQKD
// and KQKD48, KQKD_MAU2, LCTT; LCTT_GT with KQKD and CDKT, which it computes on its way; QTTNDN
// and NVNSNN); none for a kind that matches no branch. The run refuses a kind with a branch
// whose template is missing before it gathers anything (statement_template.h).
std::vector<const table::RecordLayout*> templatesOfKind(std::string_view kind);

// True for the kinds whose gathering computes the customers' closings into KHTH: those that
// begin with CDKT (blanks aside), and LCTT_GT.
bool gathersCustomerClosings(std::string_view kind);

// A work table of the data folder by its layout (TKTH, KHTH, CTCTTH, BANG_CDPS), made from the
// layout when the folder lacks it. Templates are opened with openTemplate, never made.
Result<std::unique_ptr<table::Table>> openWorkTable(const StatementRun& run,
                                                    const table::RecordLayout& layout,
                                                    table::OpenMode mode);

// BANG_CDPS emptied and refilled by the trial-balance build over TKTH (in account order) and
// CTCTTH, parents and leaves listed, no title; the rows as written.
Result<std::vector<ledger::TrialBalanceRow>> refillTrialBalance(const StatementRun& run);

// The parameters every statement's layout gets: the company's particulars, tuthang and denthang
// ("MM/YYYY") and kybc, "Töø thaùng MM/YYYY ñeán thaùng MM/YYYY" (VNI).
report::ReportParameters statementParameters(const StatementRun& run);

// The last step of most statements: the filled template `layout` shown with `reportName` in
// `mode` and the statement's parameters (or `parameters`, when given), then copied into the
// export folder under its own name. A failure is shown and returned.
Status showStatement(const StatementRun& run, const table::RecordLayout& layout,
                     std::string_view reportName, report::ShowMode mode,
                     const std::optional<report::ReportParameters>& parameters = std::nullopt);

// What HOIBAN gave: btv false when the run ends here (Cancel, a blank value, an inverted range,
// a month without its tables), with every message already shown.
struct StatementAnswer {
    bool btv = false;
    ledger::RangePeriod period;
    std::string kind;  // loaibc1, trimmed
};

// HOIBAN: the dialog opens on the kept range and kind; after OK a blank value ends it with
// nothing saved, an inverted range shows "Thaùng khoâng hôïp leä! " and ends with nothing
// saved; otherwise the range and the kind are kept in the settings, then each month of the range
// must have its tables (ledger::checkMonthRange: the first that lacks them is named, "Thaùng MM
// naêm YYYY khoâng coù soá lieäu" and the missing table; a month or year that names no month is
// named as typed).
Result<StatementAnswer> HOIBAN(const std::filesystem::path& dataFolder, Prompter& prompter,
                               shell::DialogService& dialogs);

// Each customer's closing balances on the receivable and the payable account, as the gathering
// writes them into KHTH.
struct CustomerClosing {
    text::Decimal sdno131ck, sdco131ck, sdno331ck, sdco331ck;
    friend bool operator==(const CustomerClosing&, const CustomerClosing&) = default;
};

// One customer's closings from the sums of its lines on the receivable account (debits,
// credits) and the payable account, and its openings: each side the net of the side's sums and
// openings when it is at least 0, else 0.
CustomerClosing customerClosing(text::Decimal receivableDebit, text::Decimal receivableCredit,
                                text::Decimal payableDebit, text::Decimal payableCredit,
                                text::Decimal sdno131, text::Decimal sdco131, text::Decimal sdno331,
                                text::Decimal sdco331);

// TONGHOP1: TKTH, KHTH and CTCTTH of the data folder rebuilt from the months of `period`
// (passing note per month; CTCTTH's thang blank), and for a kind that gathersCustomerClosings,
// the four closing fields of every KHTH row computed from its openings and the CTCTTH lines
// of its code (all 15 characters) on the settings' tk_phaithu and tk_phaitra (each taken by the
// beginning of the line's account), under the progress form "Chöông trình ñang toång hôïp soá
// dö coâng nôï khaùch haøng: " and the customer's code. The gathering's findings are returned for
// the range posting check.
// Requires: every month of the period has its tables.
Result<std::vector<ledger::ConsolidationFinding>> TONGHOP1(const std::filesystem::path& dataFolder,
                                                           const ledger::RangePeriod& period,
                                                           std::string_view kind,
                                                           Prompter& prompter);

// The run: HOIBAN, the templates of the kind's branch present, TONGHOP1, the range posting
// check over CTCTTH and TKTH, the note on accounts of classes 5 to 9 that still hold balances
// (unclosed_accounts.h) when a branch runs, then the branch of the kind. A missing template is refused, named,
// before anything is gathered. A failure (a table that cannot be read or written, a report that
// cannot be shown) is shown and returned; a branch shows its own.
Status bctc(shell::ShellContext& context, report::ReportService& reports,
            shell::DialogService& dialogs, const StatementBranches& branches);

}  // namespace quvel::statements
