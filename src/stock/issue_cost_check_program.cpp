/*
 * Checks the month's issue costs, previews what is wrong and, if the user agrees, rewrites the
 * costs. kiemtraGv loads the catalog, receipts and issues into one CheckedMonth, and the check,
 * the report rows and the rewrite all work from it. The rewrite computes its values afresh rather
 * than from the findings, and finds its rows by the recno kept in that month, so the issue table's
 * rows must keep their numbers from the reading to the end.
 */
#include "stock/issue_cost_check_program.h"

#include <filesystem>

#include "data/period.h"
#include "data/stock_report_tables.h"
#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"
#include "shell/staged_rewrite.h"
#include "stock/issue_cost_check.h"

namespace quvel::stock {

namespace {

constexpr int kEmptyNoteMode = 100;  // stop icon, not modal
constexpr int kEmptyNoteTimeoutMs = 1000;
constexpr int kQuestionMode = 202;  // question icon, "Dong y" and "Khong"

const std::string& textOf(IssueFinding::Kind kind) {
    switch (kind) {
        case IssueFinding::Kind::Shortage: return shortageFindingText();
        case IssueFinding::Kind::UnitCost: return unitCostFindingText();
        // Value leaves the switch for the return below, so the function ends in a return on every
        // path.
        case IssueFinding::Kind::Value: break;
    }
    return valueFindingText();
}

// Gives one row per finding, not per line: an issue line with a shortage and a wrong unit cost
// takes two rows with consecutive stt. The check must come from this same month, since its
// findings are indexes into month.issues.
std::vector<table::RowValues> findingRows(const CheckedMonth& month, const IssueCostCheck& check) {
    std::vector<table::RowValues> rows;
    rows.reserve(check.findings.size());
    long stt = 0;
    for (const IssueFinding& f : check.findings) {
        const StockMovement& line = month.issues[f.issue].movement;
        const CheckedItem& item = month.item(line.masp);
        ledger::RowWrite row;
        row.number("stt", ++stt).text("masp", line.masp).text("tensp", item.tensp);
        row.text("dvt", item.dvt).text("kqkt", textOf(f.kind));
        row.text("sophieu", line.sophieu).date("ngay", line.ngay);
        // Only a shortage has these quantities worked out; for the other kinds they are still
        // defaults and are not set on the row.
        if (f.kind == IssueFinding::Kind::Shortage)
            row.number("sltdk", f.sltdk).number("sln", f.sln).number("slx", f.slx).number("sltlk", f.sltlk);
        rows.push_back(row.values());
    }
    return rows;
}

using Tables = std::unique_ptr<table::Table>;

Result<Tables> openMonthTable(const shell::Session& session, data::Period month,
                              std::string_view family, const table::RecordLayout& layout,
                              table::OpenMode mode = table::OpenMode::ReadOnly) {
    return table::Table::open(data::periodFile(session.ddata1, family, month), &layout, mode);
}

// The progress of a pass: the item's name after the pass's text.
IssueStep progressOf(Progress& progress, const CheckedMonth& month, const std::string& lead) {
    // Holds progress and month by reference and only lead by copy, so the step must not be used
    // after the pass it was made for.
    return [&progress, &month, lead](long step, const IssueLine& line) {
        progress.step(step, lead + text::trimmed(month.item(line.movement.masp).tensp));
    };
}

constexpr std::string_view kStagingFolder = ".issue_costs";

// The month's issue lines rewritten all or nothing: the rewrite goes into a staged copy of the
// table, which replaces it only once every row is written, so a run cut short leaves the month as
// it was.
Status rewrite(table::Table& issues, const CheckedMonth& month, Prompter& prompter) {
    static const std::string kLead = text::vni("Chöông trình ñang tính laïi giaù xuaát kho : ");
    Progress progress = prompter.startProgress(long(month.issues.size()));
    // All new values are computed from memory before the staged copy is touched.
    const std::vector<IssueRewrite> rewrites =
        rewriteIssueCosts(month, progressOf(progress, month, kLead));

    const Status rewritten = shell::rewriteStaged(
        issues, data::stockIssueLineLayout(), kStagingFolder, [&](table::Table& copy) {
            for (const IssueRewrite& r : rewrites) {
                // r.issue is a place in month.issues, not a row number: deleted rows are not read,
                // so the first issue may sit at recno 3.
                if (Status found = shell::goToStagedRow(copy, month.issues[r.issue].movement.recno);
                    !found)
                    return found;
                ledger::RowWrite row;
                // Both fields are written even when only one was off; a unit cost that is kept is
                // written back with its stored value.
                row.number("dongia", r.dongia).number("thanhtien", r.thanhtien);
                if (Status written = row.writeTo(copy); !written) return written;
            }
            return Status::ok();
        });
    if (!rewritten) return rewritten;
    progress.finish();
    return Status::ok();
}

}  // namespace

const std::string& shortageFindingText() {
    // Built once on first use and kept for the whole run, so textOf can pass the reference on.
    static const std::string text = text::vni("Soá löôïng toàn khoâng ñuû ñeå xuaát!");
    return text;
}

const std::string& unitCostFindingText() {
    static const std::string text = text::vni("Ñôn giaù xuaát kho khoâng hôïp lyù !");
    return text;
}

const std::string& valueFindingText() {
    static const std::string text = text::vni("Thaønh tieàn xuaát kho khoâng hôïp lyù !");
    return text;
}

std::string monthWithoutIssuesNote(data::Period month) {
    return text::vni("Thaùng ") + data::monthText(month) + "/" + data::yearText(month) +
           text::vni(" chöa coù soá lieäu xuaát");
}

Status kiemtraGv(const shell::ProgramHost& host) {
    shell::ShellContext& shell = host.context;
    const shell::Session& session = shell.session;
    Prompter& prompter = shell.prompter;
    const shell::ProgramRun run(shell);
    if (!run.month()) return shell::tellFailure(shell, run.month().status());
    const data::Period period = *run.month();

    auto catalog = openMonthTable(session, period, "NLDM", data::materialCatalogLayout());
    if (!catalog) return shell::tellFailure(shell, catalog.status());
    auto receipts = openMonthTable(session, period, "NLNK", data::stockReceiptLineLayout());
    if (!receipts) return shell::tellFailure(shell, receipts.status());
    // Opened for writing from the start because the rewrite at the end works on this same table.
    auto issues = openMonthTable(session, period, "NLXK", data::stockIssueLineLayout(),
                                 table::OpenMode::ReadWrite);
    if (!issues) return shell::tellFailure(shell, issues.status());
    auto work = table::openOrCreate(session.ddata1, data::issueCostCheckLayout(),
                                    table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(shell, work.status());
    // Emptied before the check, so a run that ends early with no issues or no findings leaves no
    // rows of an earlier run.
    if (Status emptied = shell::emptyWorkTable(**work); !emptied)
        return shell::tellFailure(shell, emptied);

    auto month = readCheckedMonth(**catalog, **receipts, **issues);
    if (!month) return shell::tellFailure(shell, month.status());
    const std::string monthYear = data::monthText(period) + "/" + data::yearText(period);
    if (month->issues.empty()) {
        prompter.ThongBao1(monthWithoutIssuesNote(period), kEmptyNoteMode, kEmptyNoteTimeoutMs);
        // There is nothing to preview on this path, so the result of the run is whether the work
        // table closed.
        return shell::tellFailure(shell, (*work)->close());
    }

    static const std::string kCheckLead =
        text::vni("Chöông trình ñang kieåm laïi soá lieäu nhaäp-xuaát-toàn : ");
    Progress progress = prompter.startProgress(long(month->issues.size()));
    const IssueCostCheck check = checkIssueCosts(*month, progressOf(progress, *month, kCheckLead));
    progress.finish();

    const std::vector<table::RowValues> rows = findingRows(*month, check);
    if (rows.empty()) return shell::tellFailure(shell, (*work)->close());
    shell::ReportOutput output;
    output.reportName = "kqkt_gv";
    output.reportFolder = session.drepo_giavon;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = shell::monthParameters(session);
    if (Status shown = shell::outputReport(prompter, session, host.reports, **work,
                                           shell::valueRows(rows), output);
        !shown)
        return shown;
    // The rewrite changes unit costs and values, never quantities, so it could not cure a
    // shortage; with shortages alone the question is not asked.
    if (!check.hasCostFinding()) return Status::ok();

    const std::string question =
        text::vni("Thaùng ") + monthYear +
        text::vni(" coù ñôn giaù xuaát, thaønh tieàn xuaát khoâng hôïp lyù!. Baïn coù muoán ñeå "
                  "chöông trình töï tính laïi khoâng?");
    // Any answer but yes ends the run normally with the issue lines untouched.
    if (prompter.ThongBao(question, session.m_tenct, kQuestionMode) != kAnswerYes)
        return Status::ok();
    // May change lines the preview did not list, as each new value carries into the stock held.
    // Take 10 held worth 1000, with 5 issued at 120, then 2 at 80. The check faults only the first
    // line, because 400 is left for 5, or 80 each. The rewrite puts the first at 100, which leaves
    // 500 for 5, so the second becomes 100 as well.
    return shell::tellFailure(shell, rewrite(**issues, *month, prompter));
}

void registerIssueCostCheckProgram(shell::ProgramHost& host) {
    // The callback keeps a copy of this pointer and follows it at each run of the program.
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram("kiemtra_gv", {}, [h] { return kiemtraGv(*h); });
}

}  // namespace quvel::stock
