/*
 * Runs the cover print as ask, check, keep, show. HOIBAN fills the dialog from the settings and
 * returns the answer with btv telling whether to go on; inbia then picks the layouts by the cover
 * code and passes them everything through coverParameters. Only the ledger branch writes settings,
 * and it does so before showing anything.
 */
#include "books/book_cover.h"

#include "books/book_run.h"
#include "ledger/range_period.h"
#include "platform/report/memory_row_source.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"
#include "shell/working_month.h"

namespace quvel::books {

namespace {

namespace fs = std::filesystem;

// Matched as a prefix, so a longer code that begins with it also takes the ledger branch.
constexpr std::string_view kLedgerCode = "SOCAI";

// Dialog fields holding nothing but spaces count as empty.
bool blank(std::string_view text) { return text::trimmed(text).empty(); }

// The covers print nothing but parameters: their layouts are shown over no rows.
Status showCover(shell::ShellContext& context, report::ReportService& reports,
                 std::string_view layout, const report::ReportParameters& parameters) {
    // A row source is still needed to call show, so an empty one stands in.
    report::MemoryRowSource rows({});
    report::ShowOptions options;
    options.mode = report::ShowMode::PreviewOnly;
    options.parameters = parameters;
    return tellFailure(context, "Không in được báo cáo: ",
                       reports.show(context.session.drepo, layout, rows, options));
}

// The ledger cover's choice kept in the settings: the month range as the month-range dialogs
// keep theirs, and the accounts.
Status keepLedgerCover(const fs::path& dataFolder, const BiaSosach& values) {
    const std::string year = text::trimmed(values.nm1);
    // With nm1 "2024", th1 "03" gives 03/2024 for both ends, while a blank th1 gives 01/2024 to
    // 12/2024.
    const bool wholeYear = blank(values.th1);
    const std::string from = (wholeYear ? std::string("01") : values.th1) + "/" + year;
    const std::string to = (wholeYear ? std::string("12") : values.th1) + "/" + year;
    return shell::writeSettings(
        dataFolder,
        {{"tuthang", from}, {"denthang", to}, {"tutk", values.sotk1}, {"dentk", values.sotk2}});
}

}  // namespace

// A refusal is still a successful Result, so callers must test the status first and btv after it.
Result<BiaSosach> HOIBAN(const fs::path& dataFolder, Prompter& prompter,
                         shell::DialogService& dialogs) {
    auto start = biaSosachFromSettings(dataFolder);
    if (!start) return start.status();
    // Cleared before asking, so a dialog that returns without setting it counts as cancelled.
    start->btv = false;
    BiaSosach chosen = dialogs.ask(*start);
    if (!chosen.btv) return chosen;
    if (blank(chosen.loaibc1) || blank(chosen.nm1)) {
        chosen.btv = false;
        return chosen;
    }
    // Checked before anything is kept: a month (or, for the whole year, the year alone) must
    // name a month the tables could bear.
    const std::string month = blank(chosen.th1) ? std::string("01") : chosen.th1;
    // The "01" put in for a blank month serves this test only: chosen.th1 stays blank, which is
    // how the later steps recognise the whole year.
    if (!shell::periodFromTexts(month, chosen.nm1)) {
        prompter.ThongBao(ledger::invalidMonthRangeMessage());
        chosen.btv = false;
    }
    return chosen;
}

// Pure assembly: it checks nothing itself and writes no settings.
report::ReportParameters coverParameters(const shell::Session& session, const BiaSosach& values,
                                         const std::string& title) {
    report::ReportParameters parameters = shell::companyParameters(session);
    const std::string month = text::trimmed(values.th1);
    const std::string year = text::trimmed(values.nm1);
    parameters.set("thang", month);
    parameters.set("nam", year);
    // Accounts lose only their trailing spaces; leading ones are kept, unlike the month and year,
    // which are trimmed at both ends.
    parameters.set("tutk", text::trimRight(values.sotk1));
    parameters.set("dentk", text::trimRight(values.sotk2));
    // Tests the trimmed month, so a th1 of spaces also gives the year-only line.
    parameters.set("kybc", month.empty()
                               ? text::vni("Naêm ") + year
                               : text::vni("Thaùng ") + month + text::vni(" naêm ") + year);
    parameters.set("tieude", title);
    return parameters;
}

Status inbia(shell::ShellContext& context, report::ReportService& reports,
             shell::DialogService& dialogs) {
    // Declared first so that it lives until whichever return ends the run.
    shell::ProgramRun run(context);
    const shell::Session& session = context.session;
    auto asked = HOIBAN(session.ddata1, context.prompter, dialogs);
    if (!asked) return tellFailure(context, "Không đọc được thông số đã chọn: ", asked.status());
    if (!asked->btv) return Status::ok();

    // Trailing spaces are dropped before the code is compared and looked up.
    const std::string code = text::trimRight(asked->loaibc1);
    if (code.starts_with(kLedgerCode)) {
        if (Status kept = keepLedgerCover(session.ddata1, *asked); !kept)
            return tellFailure(context, "Không ghi được thông số đã chọn: ", kept);
        // The title is that of the first entry of coverTypes(), so the ledger cover must stay
        // first in that list. Both layouts share this one set of parameters.
        const report::ReportParameters parameters =
            coverParameters(session, *asked, coverTypes().front().title);
        if (Status shown = showCover(context, reports, "BIA_SOCAI", parameters); !shown)
            return shown;
        return showCover(context, reports, "BIA_SOCAI1", parameters);
    }
    // The other types keep nothing; a code outside the nine ends quietly.
    const CoverType* type = findCoverType(code);
    if (!type) return Status::ok();
    return showCover(context, reports, "BIA_SOSACH", coverParameters(session, *asked, type->title));
}

void registerCoverPrograms(shell::ProgramHost& host) {
    // The command runs after this function has returned, so the lambda copies a pointer to the
    // host and reads its services at each start, not at registration.
    shell::ProgramHost* h = &host;
    host.context.registry.addProgram("inbia", shell::dialogFieldNames<BiaSosach>(),
                                     [h] { return inbia(h->context, h->reports, h->dialogs); });
}

}  // namespace quvel::books
