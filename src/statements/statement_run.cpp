/*
 * Runs one statement from the user's choice of months to the finished report. bctc leads: HOIBAN
 * gives the period and the kind, matchKind turns the kind into a branch and its templates,
 * TONGHOP1 fills the work tables, and the posting check and the note on unclosed accounts come
 * before the branch starts. The steps hand their figures on through tables in the session's data
 * folder, so a branch started before TONGHOP1 would read whatever those tables held before.
 * openWorkTable, refillTrialBalance and showStatement are there for the branches and need only the
 * StatementRun.
 */
#include "statements/statement_run.h"

#include <unordered_map>

#include "data/account_code.h"
#include "data/customer_tables.h"
#include "data/range_tables.h"
#include "data/statement_tables.h"
#include "data/statement_template_tables.h"
#include "data/trial_balance_tables.h"
#include "ledger/field_positions.h"
#include "ledger/posting_check.h"
#include "ledger/trial_balance_report.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/period_files.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"
#include "shell/working_month.h"
#include "statements/statement_template.h"
#include "statements/unclosed_accounts.h"

namespace quvel::statements {

namespace {

namespace fs = std::filesystem;
using text::Decimal;

bool blank(std::string_view value) { return text::trimmed(value).empty(); }

// The receivable and payable sums of one customer's lines.
struct CustomerSums {
    // Plain sums of the lines, without openings; customerClosing adds those. An entry made by the
    // map starts with all four at 0.
    Decimal receivableDebit, receivableCredit, payableDebit, payableCredit;
};

// One pass over CTCTTH: each customer code's sums on the receivable account R and the payable
// account S, each taken by the beginning of the line's debit or credit account.
Result<std::unordered_map<std::string, CustomerSums>> customerSums(table::Table& lines,
                                                                   std::string_view receivable,
                                                                   std::string_view payable) {
    // The positions are looked up once before the loop, so the pass reads fields by number instead
    // of by name on every line. One status covers all five lookups and is tested before any
    // position is used.
    ledger::FieldPositions field(lines);
    const int makh = field("makh"), tkno = field("tkno"), tkco = field("tkco");
    const int stno = field("stno"), stco = field("stco");
    if (Status missing = field.status(); !missing) return missing;
    std::unordered_map<std::string, CustomerSums> sums;
    for (lines.goTop(); !lines.eof(); lines.skip()) {
        const std::string_view debit = lines.raw(tkno), credit = lines.raw(tkco);
        // The four tests are independent, as one line can touch both accounts. With 131 as
        // receivable and 331 as payable, a line debiting 3311 and crediting 131 adds its stno to
        // payableDebit and its stco to receivableCredit.
        const bool debitR = data::liesUnder(debit, receivable),
                   creditR = data::liesUnder(credit, receivable);
        const bool debitS = data::liesUnder(debit, payable),
                   creditS = data::liesUnder(credit, payable);
        // Lines on neither account are passed over before the map is touched, so a customer
        // without such lines gets no entry.
        if (!debitR && !creditR && !debitS && !creditS) continue;
        // Only trailing blanks are cut, so a leading blank still tells two codes apart.
        // fillCustomerClosings must cut its codes the same way, or its lookups would miss.
        CustomerSums& sum = sums[text::trimRight(lines.raw(makh))];
        if (debitR || debitS) {
            const Decimal amount = lines.getNumber(stno);
            if (debitR) sum.receivableDebit += amount;
            if (debitS) sum.payableDebit += amount;
        }
        if (creditR || creditS) {
            const Decimal amount = lines.getNumber(stco);
            if (creditR) sum.receivableCredit += amount;
            if (creditS) sum.payableCredit += amount;
        }
    }
    return sums;
}

// Keeps a balance on one side only: a net that falls below zero here appears as a positive amount
// on the opposite side.
Decimal notBelowZero(Decimal value) { return value.sign() < 0 ? Decimal() : value; }

// The closings of KHTH's rows, in customer-code order, from their openings and their sums.
Status fillCustomerClosings(const fs::path& dataFolder, Prompter& prompter) {
    // Both account settings are read before any table is opened, so a failure here leaves KHTH as
    // the consolidation wrote it.
    auto receivable = shell::readSettingText(dataFolder, "tk_phaithu");
    if (!receivable) return receivable.status();
    auto payable = shell::readSettingText(dataFolder, "tk_phaitra");
    if (!payable) return payable.status();
    const std::string r = text::trimmed(*receivable), s = text::trimmed(*payable);

    std::unordered_map<std::string, CustomerSums> sums;
    {
        auto lines = table::openOrCreate(dataFolder, data::rangePostingLineLayout(),
                                         table::OpenMode::ReadOnly);
        if (!lines) return lines.status();
        auto found = customerSums(**lines, r, s);
        if (!found) return found.status();
        // The sums are moved out of the block because the lines table is closed and released at
        // its end, before KHTH is opened for writing.
        sums = std::move(*found);
        if (Status closed = (*lines)->close(); !closed) return closed;
    }

    auto customers =
        table::openOrCreate(dataFolder, data::customerRangeLayout(), table::OpenMode::ReadWrite);
    if (!customers) return customers.status();
    table::Table& khth = **customers;
    if (Status ordered = khth.setOrder("makh"); !ordered) return ordered;
    Progress progress = prompter.startProgress();
    progress.setUpper(static_cast<long>(khth.count()));
    const std::string note =
        text::vni("Chöông trình ñang toång hôïp soá dö coâng nôï khaùch haøng: ");
    long position = 0;
    // Stands in for a customer with no line on either account: all sums are 0, so the closings
    // come from the openings alone.
    const CustomerSums none;
    for (khth.goTop(); !khth.eof(); khth.skip()) {
        // The lookup uses the code cut on the right only, as the map's keys are; the fully trimmed
        // form is just for the progress text.
        const std::string code = text::trimRight(khth.getString("makh"));
        progress.step(++position, note + text::trimmed(code));
        const auto it = sums.find(code);
        const CustomerSums& sum = it == sums.end() ? none : it->second;
        // Only the opening fields are read and only the ck fields written, so running this again
        // over the same rows and lines gives the same closings.
        const CustomerClosing closing =
            customerClosing(sum.receivableDebit, sum.receivableCredit, sum.payableDebit,
                            sum.payableCredit, khth.getNumber("sdno131"), khth.getNumber("sdco131"),
                            khth.getNumber("sdno331"), khth.getNumber("sdco331"));
        // The first failed write ends the walk; rows before it already carry their new closings,
        // which is why the caller must treat the failure as an unfinished gathering.
        for (auto [field, value] : {std::pair{"sdno131ck", closing.sdno131ck},
                                    {"sdco131ck", closing.sdco131ck},
                                    {"sdno331ck", closing.sdno331ck},
                                    {"sdco331ck", closing.sdco331ck}})
            if (Status written = khth.replace(field, value); !written) return written;
    }
    // getString and getNumber hand back plain values, so a field that could not be read is
    // reported here, after the walk and before the table is closed.
    if (Status read = khth.fieldStatus(); !read) return read;
    return khth.close();
}

}  // namespace

// The two formulas of an account are each other's negative, so at most one side is above 0. With
// debits 500, credits 700 and a debit opening of 50, the debit side nets to -150 and becomes 0,
// while the credit side is 700 + 0 - 500 - 50 = 150. Receivable and payable are never offset
// against each other.
CustomerClosing customerClosing(Decimal receivableDebit, Decimal receivableCredit,
                                Decimal payableDebit, Decimal payableCredit, Decimal sdno131,
                                Decimal sdco131, Decimal sdno331, Decimal sdco331) {
    CustomerClosing closing;
    closing.sdno131ck = notBelowZero(receivableDebit + sdno131 - receivableCredit - sdco131);
    closing.sdco131ck = notBelowZero(receivableCredit + sdco131 - receivableDebit - sdno131);
    closing.sdno331ck = notBelowZero(payableDebit + sdno331 - payableCredit - sdco331);
    closing.sdco331ck = notBelowZero(payableCredit + sdco331 - payableDebit - sdno331);
    return closing;
}

const fs::path& StatementRun::dataFolder() const { return context.session.ddata1; }

Status showStatement(const StatementRun& run, const table::RecordLayout& layout,
                     std::string_view reportName, report::ShowMode mode,
                     const std::optional<report::ReportParameters>& parameters) {
    // A template goes through openTemplate and not openWorkTable, because a freshly made empty
    // table would give a report without its lines.
    auto opened = openTemplate(run.dataFolder(), layout, table::OpenMode::ReadOnly);
    if (!opened)
        return shell::tellFailure(run.context, "Không mở được bảng báo cáo: ", opened.status());
    shell::ReportOutput output;
    output.reportName = std::string(reportName);
    output.mode = mode;
    // Parameters given by the caller replace the standard set whole; nothing is merged. A branch
    // that wants to add to the standard ones starts from statementParameters.
    output.parameters = parameters ? *parameters : statementParameters(run);
    output.exportFolder = shell::kReportExportFolder;
    // The lead follows the mode, so that the message speaks of showing for a plain preview and of
    // printing for any other mode.
    output.leads.show = mode == report::ShowMode::PreviewOnly ? "Không hiện được báo cáo: "
                                                              : "Không in được báo cáo: ";
    output.leads.close = "Không đọc được bảng báo cáo: ";
    return shell::outputReport(run.prompter(), run.session(), run.reports, **opened, {}, output);
}

report::ReportParameters statementParameters(const StatementRun& run) {
    // The company's particulars come first, and the range's three parameters are then set on top
    // of them.
    report::ReportParameters parameters = shell::companyParameters(run.session());
    const auto monthYear = [](data::Period month) {
        return data::monthText(month) + "/" + data::yearText(month);
    };
    parameters.set("tuthang", monthYear(run.period.first));
    parameters.set("denthang", monthYear(run.period.last));
    parameters.set("kybc", text::vni("Töø thaùng ") + monthYear(run.period.first) +
                               text::vni(" ñeán thaùng ") + monthYear(run.period.last));
    return parameters;
}

namespace {

// The branch of a kind and the templates it reads, matched in one place.
struct KindMatch {
    // A pointer to a member names the branch without needing a StatementBranches object, so
    // templatesOfKind can ask about a kind when no branches are at hand.
    StatementBranch StatementBranches::*branch = nullptr;
    std::vector<const table::RecordLayout*> templates;
};

KindMatch matchKind(std::string_view kind) {
    // Blanks are cut here, but case counts: a kind in small letters matches nothing, and HOIBAN
    // puts it in capitals beforehand.
    const std::string k = text::trimmed(kind);
    using B = StatementBranches;
    // Equality keeps the longer names apart: KQKD48 does not stop at KQKD, nor LCTT_GT at LCTT.
    // The two tests by beginning further down let any ending through, so TKQT01 takes the same
    // branch as TKQT.
    if (k == "CDKT" || k == "CDKT48") return {&B::balanceSheet, {&data::balanceSheetLayout()}};
    if (k == "KQKD") return {&B::kqkd, {&data::incomeStatementLayout()}};
    if (k == "KQKD48") return {&B::kqkd48, {&data::incomeStatementLayout()}};
    if (k == "KQKD_MAU2") return {&B::kqkdMau2, {&data::incomeStatementOldLayout()}};
    if (k == "LCTT") return {&B::lctt, {&data::directCashFlowLayout()}};
    // The indirect cash flow computes the income statement and the balance sheet on its way.
    if (k == "LCTT_GT")
        return {&B::lcttGt,
                {&data::indirectCashFlowLayout(), &data::incomeStatementLayout(),
                 &data::balanceSheetLayout()}};
    if (k.starts_with("TKQT")) return {&B::tkqt, {&data::incomeTaxReturnLayout()}};
    if (k.starts_with("NSNN")) return {&B::nsnn, {&data::budgetObligationsLayout()}};
    // A null branch with an empty template list marks an unknown kind; both branchOf and
    // templatesOfKind rely on this.
    return {};
}

}  // namespace

const StatementBranch* branchOf(const StatementBranches& branches, std::string_view kind) {
    const KindMatch match = matchKind(kind);
    if (!match.branch) return nullptr;
    const StatementBranch& branch = branches.*match.branch;
    // The result points into the caller's `branches`, which must therefore outlive its use. An
    // empty function counts as no branch, so whoever gets a non-null pointer can call it.
    return branch ? &branch : nullptr;
}

std::string noStatementNote(std::string_view kind) {
    const std::string k = text::trimmed(kind);
    if (k == "TMBC")
        return text::vniMessage(
            "Thuyết minh báo cáo tài chính không do chương trình tính: các tháng đã được tổng hợp "
            "và kiểm tra, số liệu thuyết minh là số liệu của mẫu TMBCTC (cập nhật mẫu báo cáo).");
    return text::vniMessage("Không có báo cáo \"" + k +
                            "\": các tháng đã được tổng hợp và kiểm tra, không báo cáo nào được "
                            "lập.");
}

// Answers from the kind alone, whether or not its branch is given. bctc uses that to tell a known
// kind without a branch from an unknown one.
std::vector<const table::RecordLayout*> templatesOfKind(std::string_view kind) {
    return matchKind(kind).templates;
}

bool gathersCustomerClosings(std::string_view kind) {
    const std::string k = text::trimmed(kind);
    // CDKT48 passes by its beginning, while LCTT_GT needs equality, so plain LCTT does not have
    // the closings computed.
    return k.starts_with("CDKT") || k == "LCTT_GT";
}

Result<std::unique_ptr<table::Table>> openWorkTable(const StatementRun& run,
                                                    const table::RecordLayout& layout,
                                                    table::OpenMode mode) {
    return table::openOrCreate(run.dataFolder(), layout, mode);
}

Result<std::vector<ledger::TrialBalanceRow>> refillTrialBalance(const StatementRun& run) {
    // The rows are built in memory, and the chart and the lines are released at the end of the
    // block, before BANG_CDPS is written. A failed build thus returns with BANG_CDPS not yet
    // touched.
    std::vector<ledger::TrialBalanceRow> rows;
    {
        auto chart = openWorkTable(run, data::rangeAccountLayout(), table::OpenMode::ReadOnly);
        if (!chart) return chart.status();
        // The build is given the chart in account order, so this has to come before
        // buildTrialBalance.
        if (Status ordered = (*chart)->setOrder("sotk"); !ordered) return ordered;
        auto lines = openWorkTable(run, data::rangePostingLineLayout(), table::OpenMode::ReadOnly);
        if (!lines) return lines.status();
        Progress progress = run.prompter().startProgress();
        auto built = ledger::buildTrialBalance(**chart, **lines, {true, true, ""}, progress);
        if (!built) return built.status();
        rows = std::move(*built);
    }
    if (Status written = ledger::writeTrialBalance(run.dataFolder(), rows); !written)
        return written;
    return rows;
}

Result<StatementAnswer> HOIBAN(const fs::path& dataFolder, Prompter& prompter,
                               shell::DialogService& dialogs) {
    auto start = khoangThangBctcFromSettings(dataFolder);
    if (!start) return start.status();
    // The flag is cleared before the dialog opens, so a value carried in with the settings cannot
    // pass for the user's OK.
    start->btv = false;
    KhoangThangBctc chosen = dialogs.ask(*start);
    if (!chosen.btv) return StatementAnswer{};
    // Done before the blank test and the save, so the settings keep the kind in capitals and the
    // later matching, which heeds case, finds it.
    chosen.loaibc1 = text::upperAscii(chosen.loaibc1);
    if (blank(chosen.th1) || blank(chosen.nm1) || blank(chosen.th2) || blank(chosen.nm2) ||
        blank(chosen.loaibc1))
        return StatementAnswer{};
    // Year and month are joined and compared as text, which follows the calendar for four-digit
    // years and two-digit months: from 12/2023 to 01/2024 compares "202401" with "202312" and
    // passes. A range of a single month passes too, as equal texts are not smaller.
    if (chosen.nm2 + chosen.th2 < chosen.nm1 + chosen.th1) {
        prompter.ThongBao(ledger::invalidMonthRangeMessage());
        return StatementAnswer{};
    }
    // Saved before the months are tested, so a range refused below for a month without tables is
    // still what the dialog offers next time.
    if (Status saved = saveKhoangThangBctc(dataFolder, chosen); !saved) return saved;
    const ledger::RangeAnswer months = ledger::checkMonthRange(dataFolder, prompter, chosen.th1,
                                                               chosen.nm1, chosen.th2, chosen.nm2);
    // A refused month is an ordinary end of the run, not a failure: the default answer has btv
    // false and the status stays good.
    if (!months.btv) return StatementAnswer{};
    StatementAnswer answer;
    // The period comes from the check's reading of the months, not from the typed text, so the
    // later steps do not parse it again.
    answer.period = months.period;
    answer.btv = true;
    answer.kind = text::trimmed(chosen.loaibc1);
    return answer;
}

Result<std::vector<ledger::ConsolidationFinding>> TONGHOP1(const fs::path& dataFolder,
                                                           const ledger::RangePeriod& period,
                                                           std::string_view kind,
                                                           Prompter& prompter) {
    // TKTH, KHTH and CTCTTH; the lines keep a blank month.
    const ledger::ConsolidationVariant variant{true, true, true, false, false, false};
    // Has to come first: the closings are computed from the KHTH and CTCTTH rows that this
    // rebuilds.
    auto findings = ledger::consolidate(dataFolder, period, variant, prompter);
    if (!findings) return findings.status();
    if (gathersCustomerClosings(kind))
        if (Status filled = fillCustomerClosings(dataFolder, prompter); !filled) return filled;
    return findings;
}

Status bctc(shell::ShellContext& context, report::ReportService& reports,
            shell::DialogService& dialogs, const StatementBranches& branches) {
    shell::ProgramRun run(context);
    const shell::Session& session = context.session;
    Prompter& prompter = context.prompter;
    const auto failure = [&](std::string_view lead, const Status& status) {
        return shell::tellFailure(context, lead, status);
    };

    auto asked = HOIBAN(session.ddata1, prompter, dialogs);
    if (!asked) return failure("Không đọc hay ghi được thông số đã chọn: ", asked.status());
    // Cancelled or refused with its message already shown, so the program ends quietly with a good
    // status.
    if (!asked->btv) return Status::ok();

    // A statement whose template is missing is refused before anything is gathered.
    const StatementBranch* branch = branchOf(branches, asked->kind);
    if (branch)
        for (const table::RecordLayout* layout : templatesOfKind(asked->kind))
            if (Status present = templatePresent(session.ddata1, *layout); !present)
                return failure("Không lập được báo cáo: ", present);

    auto findings = TONGHOP1(session.ddata1, asked->period, asked->kind, prompter);
    if (!findings) return failure("Không tổng hợp được số liệu các tháng: ", findings.status());

    auto checked = ledger::rangePostingCheck(session, prompter, reports, *findings);
    // Only a check that could not be carried out stops the run; what it finds in the postings does
    // not.
    if (!checked) return failure("Không kiểm tra được bút toán: ", checked.status());

    if (!branch) {
        // The note is for kinds that match nothing. A known kind whose branch was not given has
        // templates, so it ends without a message.
        if (templatesOfKind(asked->kind).empty()) prompter.ThongBao(noStatementNote(asked->kind));
        return Status::ok();
    }
    // Reads the gathered tables, so it must follow TONGHOP1, and it is left out when no statement
    // will be made.
    if (Status noted = noteUnclosedAccounts(session.ddata1, prompter); !noted)
        return failure("Không đọc được số liệu đã tổng hợp: ", noted);
    StatementRun statement{context, reports, asked->period, asked->kind};
    // The status goes back without the failure helper, because a branch has already shown its own
    // message and the user would see it twice.
    return (*branch)(statement);
}

}  // namespace quvel::statements
