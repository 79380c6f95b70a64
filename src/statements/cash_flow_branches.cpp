/*
 * Turns the range's gathered postings and balances into a filled, previewed cash-flow template.
 * Each branch rebuilds the trial balance, loads its inputs into memory and passes a calculation as
 * a callback to one shared routine. That routine reads the template's codes, calls the calculation
 * and writes the amounts back by row position, so the row order ties the two passes together. The
 * indirect branch has to rebuild the income statement and the balance sheet before it uses their
 * figures. A failure ends the branch at that step, is told to the user and is returned.
 */
#include "statements/cash_flow_branches.h"

#include <filesystem>
#include <functional>
#include <vector>

#include "data/customer_tables.h"
#include "data/period.h"
#include "data/range_tables.h"
#include "data/statement_tables.h"
#include "data/statement_template_tables.h"
#include "ledger/field_positions.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"
#include "statements/cash_flow.h"
#include "statements/income_statement.h"
#include "statements/statement_template.h"

namespace quvel::statements {

namespace {

namespace fs = std::filesystem;
using text::Decimal;

// Copies the posting work table into memory and closes it again, so the calculation later runs
// without holding it open. Field positions are looked up once, outside the loop, and an empty
// table gives an empty vector rather than a failure.
Result<std::vector<CashPosting>> readPostings(const StatementRun& run) {
    auto opened = openWorkTable(run, data::rangePostingLineLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& ctcth = **opened;
    ledger::FieldPositions field(ctcth);
    const int tkno = field("tkno"), tkco = field("tkco"), stno = field("stno"),
              stco = field("stco");
    // One check covers the four lookups above; a missing field ends the read before its position
    // is used.
    if (Status missing = field.status(); !missing) return missing;
    std::vector<CashPosting> postings;
    postings.reserve(ctcth.count());
    // Only trailing blanks are cut, so a stored "1111    " becomes "1111" and still matches the
    // prefix 11.
    for (ctcth.goTop(); !ctcth.eof(); ctcth.skip())
        postings.push_back({text::trimRight(std::string(ctcth.raw(tkno))),
                            text::trimRight(std::string(ctcth.raw(tkco))), ctcth.getNumber(stno),
                            ctcth.getNumber(stco)});
    // A failed close counts as a failed read: the rows already collected are dropped and the
    // caller gets the status.
    if (Status closed = ctcth.close(); !closed) return closed;
    return postings;
}

// Reads whatever amounts the income template holds at this moment, so computeIncomeStatement must
// have succeeded first; otherwise the figures could belong to an earlier range.
Result<std::vector<IncomeAmount>> readIncome(const StatementRun& run) {
    auto opened =
        openTemplate(run.dataFolder(), data::incomeStatementLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& kqkd = **opened;
    std::vector<IncomeAmount> rows;
    for (kqkd.goTop(); !kqkd.eof(); kqkd.skip())
        rows.push_back({text::trimRight(kqkd.getString("maso")), kqkd.getNumber("sotien")});
    if (Status closed = kqkd.close(); !closed) return closed;
    return rows;
}

// What a statement computes over its template's codes.
using Compute = std::function<CashFlowResult(const std::vector<std::string>& codes)>;

// The template filled by `compute`, the adjustment told, the layout previewed, the copy made.
Status fillShowAndExport(StatementRun& run, const table::RecordLayout& layout,
                         std::string_view reportName, const Compute& compute) {
    Prompter& prompter = run.prompter();
    const shell::Session& session = run.session();
    const auto failure = [&](std::string_view lead, const Status& status) {
        return shell::tellFailure(run.context, lead, status);
    };
    // The template is opened for writing because the same table supplies the codes, receives the
    // amounts and is then given to the report.
    auto opened = openTemplate(run.dataFolder(), layout, table::OpenMode::ReadWrite);
    if (!opened) return failure("Không mở được mẫu báo cáo lưu chuyển tiền tệ: ", opened.status());
    table::Table& work = **opened;
    // Codes are kept in table order, rows with a blank code included, because that position is the
    // only link between a row and its amount.
    std::vector<std::string> codes;
    for (work.goTop(); !work.eof(); work.skip())
        codes.push_back(text::trimRight(work.getString("maso")));
    // Checked once after the loop for the reads of all rows, and before anything is calculated or
    // written.
    if (Status read = work.fieldStatus(); !read)
        return failure("Không đọc được mẫu báo cáo lưu chuyển tiền tệ: ", read);
    const CashFlowResult result = compute(codes);
    size_t i = 0;
    // This pass must meet the rows in the order of the first one: with codes 01, 02, 03,
    // amounts[1] goes to the row of 02. The size test keeps the index inside the result. A failed
    // write returns before the message and the preview.
    for (work.goTop(); !work.eof() && i < result.amounts.size(); work.skip(), ++i)
        if (Status s = work.replace("sotien", result.amounts[i]); !s)
            return failure("Không ghi được báo cáo lưu chuyển tiền tệ: ", s);
    // Told only once the amounts are written; the answer to the message changes nothing, so it is
    // discarded.
    if (!result.adjustment.isZero())
        (void)prompter.ThongBao(cashAdjustmentMessage(result.adjustment, result.adjustedLine));

    shell::ReportOutput output;
    output.reportName = std::string(reportName);
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = statementParameters(run);
    output.exportFolder = shell::kReportExportFolder;
    output.leads.show = "Không hiện được báo cáo: ";
    output.leads.close = "Không ghi được báo cáo lưu chuyển tiền tệ: ";
    // The table goes to the report still open, with the amounts just written; the leads set above
    // introduce a failed show or a failed close.
    return shell::outputReport(prompter, session, run.reports, work, {}, output);
}

}  // namespace

std::string cashAdjustmentMessage(Decimal adjustment, std::string_view line) {
    return text::vniMessage("Các chỉ tiêu chưa giải thích hết số dư tiền cuối kỳ: chênh lệch " +
                            text::formatNumber(adjustment, 0) +
                            " đã được cộng vào chỉ tiêu mã số " + std::string(line) + ".");
}

Status lctt(StatementRun& run) {
    const auto failure = [&](std::string_view lead, const Status& status) {
        return shell::tellFailure(run.context, lead, status);
    };
    auto trialBalance = refillTrialBalance(run);
    if (!trialBalance)
        return failure("Không lập được bảng cân đối số phát sinh: ", trialBalance.status());
    auto postings = readPostings(run);
    if (!postings) return failure("Không đọc được bút toán: ", postings.status());
    // The callback captures the locals by reference, which holds because it is called before
    // fillShowAndExport returns. Both results were checked above, so they can be dereferenced
    // inside it.
    return fillShowAndExport(run, data::directCashFlowLayout(), "lctt",
                             [&](const std::vector<std::string>& codes) {
                                 return directCashFlow(codes, *postings, *trialBalance);
                             });
}

Status lcttGt(StatementRun& run) {
    const auto failure = [&](std::string_view lead, const Status& status) {
        return shell::tellFailure(run.context, lead, status);
    };
    auto trialBalance = refillTrialBalance(run);
    if (!trialBalance)
        return failure("Không lập được bảng cân đối số phát sinh: ", trialBalance.status());
    // Only success matters here; the figures themselves are fetched from the table by readIncome,
    // so this call has to come first.
    if (auto computed = computeIncomeStatement(run.dataFolder(), IncomeForm::Full, run.prompter());
        !computed)
        return failure("Không lập được báo cáo kết quả kinh doanh: ", computed.status());
    auto income = readIncome(run);
    if (!income) return failure("Không đọc được báo cáo kết quả kinh doanh: ", income.status());
    // The balance sheet adjusts its own copy of the trial balance; the lines below read it as
    // built.
    std::vector<ledger::TrialBalanceRow> adjusted = *trialBalance;
    // Only the copy is passed, and it is not used afterwards. The final calculation receives the
    // untouched rows, from which it takes the opening cash and the leaf balances of 142 and 242.
    auto balanceSheet = computeBalanceSheetOfRange(run, adjusted);
    if (!balanceSheet)
        return failure("Không lập được bảng cân đối kế toán: ", balanceSheet.status());
    auto postings = readPostings(run);
    if (!postings) return failure("Không đọc được bút toán: ", postings.status());
    return fillShowAndExport(
        run, data::indirectCashFlowLayout(), "lctt_gt", [&](const std::vector<std::string>& codes) {
            return indirectCashFlow(codes, *postings, *trialBalance, *income, *balanceSheet);
        });
}

}  // namespace quvel::statements
