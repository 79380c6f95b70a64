/*
 * Carries a range report from the question about its months to the rows it prints.
 * askAssetMonthRange yields the period, consolidateAssetRange turns it into work tables, and
 * readConsolidatedRange reads those tables back. The steps hand nothing to each other in memory
 * except the period: the rows travel through the data folder and the title through the settings,
 * so rangeTitle needs the range to have been stored first.
 */
#include "fixedassets/range_report_run.h"

#include "data/fixed_asset_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"

namespace quvel::fixedassets {

namespace {

namespace fs = std::filesystem;

const char* const kConsolidate = "Không tổng hợp được sổ tài sản cố định: ";

const std::string& totalsWalkText() {
    static const std::string text = text::vni("Chöông trình ñang tính toång khaáu hao: ");
    return text;
}

// Where the month being read is told: the status note of the run's position.
constexpr int kNoteTimeoutMs = 1000;
constexpr int kNoteX = 205;
constexpr int kNoteY = 160;

}  // namespace

Result<std::optional<ledger::RangePeriod>> askAssetMonthRange(shell::ShellContext& context,
                                                              shell::DialogService& dialogs,
                                                              data::Period workingMonth) {
    const ledger::MonthRangeOptions options{workingMonth, {"KHTS", "GIAM"}};
    auto asked = ledger::askMonthRange(context.session.ddata1, context.prompter, dialogs, options);
    if (!asked) return asked.status();
    // An empty optional inside a successful result ends the run without an error, so a caller
    // tests the Result first and the optional second.
    if (!asked->btv) return std::optional<ledger::RangePeriod>{};
    return std::optional<ledger::RangePeriod>{asked->period};
}

Status consolidateAssetRange(shell::ShellContext& context, const ledger::RangePeriod& range,
                             RangeSums sums) {
    ConsolidationProgress progress;
    progress.month = [&context](const std::string& text) {
        context.prompter.ThongBao1(text, 0, kNoteTimeoutMs, kNoteX, kNoteY);
    };
    progress.walk = [&context](long upper) { return context.prompter.startProgress(upper); };
    // Without TotalsOnly, walkText keeps the default text that ConsolidationProgress gives it.
    if (sums == RangeSums::TotalsOnly) progress.walkText = totalsWalkText();
    const Status built =
        consolidateRegister(context.session.ddata1, range.first, range.last, progress);
    if (!built) return shell::tellFailure(context, kConsolidate, built);
    return built;
}

// Trimmed first, so a bound filled with spaces counts as blank just like an empty one.
bool isBlankBound(const std::string& bound) { return text::trimmed(bound).empty(); }

Result<ConsolidatedRange> readConsolidatedRange(const fs::path& dataFolder) {
    const auto& files = data::consolidatedRegisterLayout();
    const auto& disposals = data::consolidatedDisposalLayout();
    return readRowSources(dataFolder, table::resolveTableFile(dataFolder, files.stem + ".DBF"),
                          files, table::resolveTableFile(dataFolder, disposals.stem + ".DBF"),
                          disposals);
}

// Reads the settings, not the period in memory; a blank setting leaves its side of the arrow
// empty.
Result<std::string> rangeTitle(const fs::path& dataFolder) {
    auto from = shell::readSettingText(dataFolder, "tuthang");
    if (!from) return from.status();
    auto to = shell::readSettingText(dataFolder, "denthang");
    if (!to) return to.status();
    return text::vni("Töø thaùng ") + std::string(text::trimmed(*from)) + "->" +
           std::string(text::trimmed(*to));
}

}  // namespace quvel::fixedassets
