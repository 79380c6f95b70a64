/*
 * Works out the amounts of an income statement template and shows the result. incomeStatement
 * drives a run through computeIncomeStatement, which refills the pair rows, reads the template's
 * lines, has incomeStatementAmounts work out the amounts in memory and writes them back. Lines and
 * amounts are matched by position alone, so both passes over the template must visit its rows in
 * the same order. The forms differ in template layout, report name and subtotal formulas; the rest
 * of the path is shared.
 */
#include "statements/income_statement.h"

#include <optional>

#include "data/statement_tables.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"
#include "statements/coded_amounts.h"
#include "statements/line_sum.h"
#include "statements/statement_run.h"
#include "statements/statement_template.h"

namespace quvel::statements {

namespace {

using text::Decimal;

using LineAmounts = CodedAmounts<IncomeLine>;

void applyFormulas(LineAmounts& a, IncomeForm form) {
    a.set("10", a.sum("01") - a.sum("02"));
    a.set("20", a.sum("10") - a.sum("11"));
    switch (form) {
        case IncomeForm::Full:
            a.set("30", a.sum("20") + a.sum("21") - a.sum("22") - a.sum("24") - a.sum("25"));
            a.set("40", a.sum("31") - a.sum("32"));
            a.set("50", a.sum("30") + a.sum("40"));
            a.set("60", a.sum("50") - a.sum("51") - a.sum("52"));
            break;
        case IncomeForm::Short:
            a.set("30", a.sum("20") + a.sum("21") - a.sum("22") - a.sum("24") - a.sum("25"));
            a.set("40", a.sum("31") - a.sum("32"));
            a.set("50", a.sum("30") + a.sum("40"));
            a.set("60", a.sum("50") - a.sum("51"));
            break;
        case IncomeForm::Older:
            a.set("30", a.sum("20") - a.sum("21") - a.sum("22"));
            a.set("40", a.sum("31") - a.sum("32"));
            a.set("50", a.sum("41") - a.sum("42"));
            a.set("60", a.sum("30") + a.sum("40") + a.sum("50"));
            a.set("70", a.sum("60") - a.sum("61") - a.sum("62"));
            break;
    }
}

Result<std::vector<IncomeLine>> readIncomeLines(table::Table& lines) {
    std::vector<IncomeLine> out;
    for (lines.goTop(); !lines.eof(); lines.skip(1))
        out.push_back({lines.getString("maso"), lines.getString("socai"), lines.getString("tkdu"),
                       lines.getLogical("stno")});
    // The getters hand back plain values, so a field that could not be read is noticed only
    // through this status, checked once after the loop.
    if (!lines.fieldStatus()) return lines.fieldStatus();
    return out;
}

// Walks the rows from the top as readIncomeLines does, so amounts[i] meets the line it was
// computed from. The first failed write ends the pass, and the error names the table and the
// record.
Status writeAmounts(table::Table& lines, const std::vector<Decimal>& amounts) {
    size_t i = 0;
    for (lines.goTop(); !lines.eof() && i < amounts.size(); lines.skip(1), ++i)
        if (Status written = lines.replace("sotien", amounts[i]); !written)
            return Status::error(lines.path().string() + ", row " + std::to_string(lines.recno()) +
                                 ": " + written.message());
    return Status::ok();
}

}  // namespace

std::vector<Decimal> incomeStatementAmounts(const std::vector<IncomeLine>& lines,
                                            const std::vector<PairRow>& pairs, IncomeForm form) {
    std::vector<Decimal> amounts;
    amounts.reserve(lines.size());
    for (const IncomeLine& line : lines)
        amounts.push_back(lineSum(pairs, line.socai, line.tkdu, line.stno));
    LineAmounts a(lines, std::move(amounts));

    const Decimal deductions = sumByAccountPrefix(pairs, "521", "511", PairSide::Credit) +
                               sumByAccountPrefix(pairs, "531", "511", PairSide::Credit) +
                               sumByAccountPrefix(pairs, "532", "511", PairSide::Credit);
    a.set("02", deductions);
    a.add("01", sumByAccountPrefix(pairs, "512", "", PairSide::Credit) +
                    sumByAccountPrefix(pairs, "517", "", PairSide::Credit) + deductions);
    applyFormulas(a, form);
    return a.take();
}

// The full and the short form share one template table, so computing either overwrites the amounts
// the other left there.
const table::RecordLayout& incomeTemplateLayout(IncomeForm form) {
    return form == IncomeForm::Older ? data::incomeStatementOldLayout()
                                     : data::incomeStatementLayout();
}

std::string_view incomeReportName(IncomeForm form) {
    switch (form) {
        case IncomeForm::Full:
            return "KQKD";
        case IncomeForm::Short:
            return "KQKD48";
        case IncomeForm::Older:
            return "KQKD_MAU2";
    }
    return "KQKD";
}

Result<std::vector<PairRow>> computeIncomeStatement(const std::filesystem::path& dataFolder,
                                                    IncomeForm form, Prompter& prompter) {
    auto pairs = refillPairRows(dataFolder, kIncomeStatementCode, prompter);
    if (!pairs) return pairs.status();
    auto opened = openTemplate(dataFolder, incomeTemplateLayout(form), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& lines = **opened;
    auto read = readIncomeLines(lines);
    if (!read) return read.status();
    if (Status written = writeAmounts(lines, incomeStatementAmounts(*read, *pairs, form)); !written)
        return written;
    // The result of the close is checked, so a template that could not be closed properly counts
    // as a failed computation and is not shown.
    if (Status closed = lines.close(); !closed) return closed;
    return pairs;
}

Status incomeStatement(StatementRun& run, IncomeForm form) {
    Prompter& prompter = run.prompter();
    if (auto computed = computeIncomeStatement(run.dataFolder(), form, prompter); !computed)
        return shell::tellFailure(run.context,
                                  "Không lập được báo cáo kết quả kinh doanh: ", computed.status());
    return showStatement(run, incomeTemplateLayout(form), incomeReportName(form),
                         report::ShowMode::PreviewOnly);
}

Status kqkd(StatementRun& run) { return incomeStatement(run, IncomeForm::Full); }
Status kqkd48(StatementRun& run) { return incomeStatement(run, IncomeForm::Short); }
Status kqkdMau2(StatementRun& run) { return incomeStatement(run, IncomeForm::Older); }

}  // namespace quvel::statements
