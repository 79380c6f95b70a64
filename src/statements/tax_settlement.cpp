/*
 * Works out the income tax return and shows it. tkqt reads the rate, has computeTaxSettlement
 * rebuild the pair rows and write the amounts into the template table, then shows that table with
 * the same rate as text. The arithmetic sits in taxSettlementAmounts, which touches no table, so
 * amounts travel by position: the order in which readLines collects the rows is the order in which
 * writeAmounts fills them.
 */
#include "statements/tax_settlement.h"

#include <optional>

#include "data/period.h"
#include "data/settings_table.h"
#include "data/statement_template_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"
#include "statements/coded_amounts.h"
#include "statements/line_sum.h"
#include "statements/statement_run.h"
#include "statements/statement_template.h"

namespace quvel::statements {

namespace {

using text::Decimal;

using ReturnLines = CodedAmounts<TaxSettlementLine>;

// Keeps one entry for each row visited, blank codes included, because the amounts go back by
// position. Skipping a row here would shift every later amount. The field status is checked once
// after the loop, before the lines are handed out.
Result<std::vector<TaxSettlementLine>> readLines(table::Table& lines) {
    std::vector<TaxSettlementLine> out;
    for (lines.goTop(); !lines.eof(); lines.skip(1))
        out.push_back({lines.getString("maso"), lines.getString("socai"), lines.getString("tkdu"),
                       lines.getLogical("stno")});
    if (!lines.fieldStatus()) return lines.fieldStatus();
    return out;
}

// Walks the table from the top as readLines does, so amounts[i] belongs to the i-th row visited. A
// refused write stops the walk and names the row.
Status writeAmounts(table::Table& lines, const std::vector<Decimal>& amounts) {
    size_t i = 0;
    for (lines.goTop(); !lines.eof() && i < amounts.size(); lines.skip(1), ++i)
        if (Status written = lines.replace("sotien", amounts[i]); !written)
            return Status::error(lines.path().string() + ", row " + std::to_string(lines.recno()) +
                                 ": " + written.message());
    return Status::ok();
}

}  // namespace

Result<Decimal> incomeTaxRate(const std::filesystem::path& dataFolder) {
    const table::RecordLayout& layout = data::settingsLayout();
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, layout.stem + ".DBF"),
                                     &layout, table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& settings = **opened;
    settings.goTop();
    if (settings.eof())
        return Status::error(settings.path().string() + ": the settings table has no row");
    // The raw text is tested before the number is read, so a blank field takes the default rate
    // while a written 0 stays a rate of 0.
    const int field = settings.fieldIndex("ts_tndn");
    if (field < 0 || text::trimmed(settings.raw(field)).empty())
        return Decimal(kIncomeTaxRateInForcePercent);
    return settings.getNumber(field);
}

// At 20 per cent an income of 1,234,567 gives 246,913.4, rounded to 246,913. Zero or a loss
// returns before the multiplication, so the tax is never negative.
Decimal incomeTaxDue(Decimal income, Decimal ratePercent) {
    if (income.sign() <= 0) return Decimal();
    return (income * ratePercent / Decimal(100)).rounded(0);
}

std::string incomeTaxRateText(Decimal ratePercent) {
    return text::vni("Thueá suaát thueá thu nhaäp doanh nghieäp: ") + text::formatNumber(ratePercent) + "%";
}

std::vector<Decimal> taxSettlementAmounts(const std::vector<TaxSettlementLine>& lines,
                                          const std::vector<PairRow>& pairs, Decimal ratePercent) {
    std::vector<Decimal> amounts;
    amounts.reserve(lines.size());
    // Every line starts from its own line sum, and the steps below overwrite only the computed
    // lines.
    for (const TaxSettlementLine& line : lines)
        amounts.push_back(lineSum(pairs, line.socai, line.tkdu, line.stno));
    ReturnLines a(lines, std::move(amounts));

    // A1 is read with value, not sum: as a prefix, A1 would also take in A10 to A19.
    const Decimal a1 = a.value("A1") + sumByAccountPrefix(pairs, "521", "511", PairSide::Credit) +
                       sumByAccountPrefix(pairs, "531", "511", PairSide::Credit) +
                       sumByAccountPrefix(pairs, "532", "511", PairSide::Credit) +
                       sumByAccountPrefix(pairs, "512", "", PairSide::Credit);
    a.set("A1", a1);
    const Decimal a3 = a.sum("A4") + a.sum("A5") + a.sum("A6") + a.sum("A7");
    a.set("A3", a3);
    const Decimal a9 = a.sum("A10") + a.sum("A11") + a.sum("A12");
    a.set("A9", a9);
    // a1, a3 and a9 come from the locals, since a prefix sum of A1 would reach other lines. With
    // A1 1000, A3 600, A8 50, A9 100 and A13 20, A15 is 330; an A18 of -30 then makes the income
    // 300 and, at 20 per cent, the tax 60.
    const Decimal a15 = a1 - a3 + a.sum("A8") - a9 - a.sum("A13");
    a.set("A15", a15);
    const Decimal a18 = a.sum("A16") - a.sum("A17");
    a.set("A18", a18);
    const Decimal income = a15 + a18;
    a.set("A19", income);
    a.set("B32", income);
    a.set("B31", income);
    const Decimal tax = incomeTaxDue(income, ratePercent);
    a.set("C1", tax);
    a.set("C7", tax);
    return a.take();
}

Result<std::vector<PairRow>> computeTaxSettlement(const std::filesystem::path& dataFolder,
                                                  Decimal ratePercent, Prompter& prompter) {
    // The pair rows come first because every line sum is taken from them.
    auto pairs = refillPairRows(dataFolder, kIncomeStatementCode, prompter);
    if (!pairs) return pairs.status();
    auto opened =
        openTemplate(dataFolder, data::incomeTaxReturnLayout(), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& lines = **opened;
    auto read = readLines(lines);
    if (!read) return read.status();
    if (Status written = writeAmounts(lines, taxSettlementAmounts(*read, *pairs, ratePercent));
        !written)
        return written;
    // Closing is checked as well, so the pair rows are returned only once the table has closed
    // without error.
    if (Status closed = lines.close(); !closed) return closed;
    return pairs;
}

Status tkqt(StatementRun& run) {
    Prompter& prompter = run.prompter();
    constexpr std::string_view failed = "Không lập được tờ khai quyết toán thuế TNDN: ";
    // The rate is read once and used for both the tax and the printed text, so the two cannot
    // differ.
    auto rate = incomeTaxRate(run.dataFolder());
    if (!rate) return shell::tellFailure(run.context, failed, rate.status());
    if (auto computed = computeTaxSettlement(run.dataFolder(), *rate, prompter); !computed)
        return shell::tellFailure(run.context, failed, computed.status());
    report::ReportParameters parameters = statementParameters(run);
    parameters.set("thuesuat", incomeTaxRateText(*rate));
    return showStatement(run, data::incomeTaxReturnLayout(), "TKQT",
                         report::ShowMode::PreviewThenPrint, parameters);
}

}  // namespace quvel::statements
