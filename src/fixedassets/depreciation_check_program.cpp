/*
 * Runs the month's depreciation check from start to finish. The month's register is read into
 * memory once, and both the check and the later recompute work on that same vector; findings and
 * stores refer to it by index, so it must stay unchanged and in order until the end. Files that
 * differ become rows of a work table shown through a report. Only a yes to the question that
 * follows leads to the recompute and to a write into the register.
 */
#include "fixedassets/depreciation_check_program.h"

#include "data/fixed_asset_tables.h"
#include "fixedassets/depreciation_check.h"
#include "ledger/row_write.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"
#include "shell/staged_rewrite.h"

namespace quvel::fixedassets {

namespace {

constexpr int kQuestionMode = 202;  // question icon, "Dong y" and "Khong"
constexpr int kClosingNoteMode = 300;
constexpr int kClosingNoteTimeoutMs = 1000;
constexpr std::string_view kStagingFolder = ".depreciation_check";

// Turns findings into report rows. Each finding is resolved through its index, so `files` must be
// the vector the check ran over. chenhlech is stored minus worked out: a stored 1,200,000 against
// 1,000,000 gives 200,000, and a file stored too low gives a negative figure.
std::vector<table::RowValues> findingRows(const std::vector<CheckedFile>& files,
                                          const std::vector<DepreciationFinding>& findings) {
    std::vector<table::RowValues> rows;
    rows.reserve(findings.size());
    long stt = 0;
    for (const DepreciationFinding& finding : findings) {
        const CheckedFile& f = files[finding.file];
        const DepreciationInputs& in = f.inputs;
        ledger::RowWrite row;
        // stt is raised before it is written, so the list is numbered from 1 in the order of the
        // findings.
        row.number("stt", ++stt).text("mahoso", in.mahoso).text("matscd", f.matscd);
        row.text("tentscd", f.tentscd).text("dvt", f.dvt).number("soluong", f.soluong);
        row.number("thanhtien", in.thanhtien).number("sothangkh", in.sothangkh);
        row.number("tgdakh", in.tgdakh).number("dctgkh", in.dctgkh);
        row.number("hmlkktcq", in.hmlkktcq).number("khkn", f.khkn);
        row.number("khdung", finding.khdung).number("chenhlech", f.khkn - finding.khdung);
        rows.push_back(row.values());
    }
    return rows;
}

// A pass's progress with the file number after its text, and the rules' messages shown as they
// arise, each waiting to be dismissed.
CheckStep stepOf(Progress& progress, Prompter& prompter, const std::string& title,
                 const std::string& lead) {
    // The returned step refers to `progress` and `prompter` but holds its own copies of the two
    // texts. It must therefore not be kept beyond the life of the progress window it was made for.
    return [&progress, &prompter, title, lead](long step, const CheckedFile& file,
                                               const MonthlyDepreciation& rules) {
        progress.step(step, lead + text::trimmed(file.inputs.mahoso));
        for (const std::string& message : rules.messages) prompter.ThongBao(message, title);
    };
}

// The recompute's stores, all or nothing.
Status store(table::Table& assetRegister, const std::vector<CheckedFile>& files,
             const std::vector<DepreciationStore>& stores) {
    // A failure inside the lambda is returned from it at once, which ends the pass over the stores
    // and hands the failure to the staged rewrite.
    return shell::rewriteStaged(
        assetRegister, data::assetRegisterLayout(), kStagingFolder, [&](table::Table& copy) {
            for (const DepreciationStore& s : stores) {
                // Rows are found by the record number noted when the register was read, not by
                // mahoso, so blank file numbers still lead to their own row.
                if (Status found = shell::goToStagedRow(copy, files[s.file].recno); !found)
                    return found;
                ledger::RowWrite row;
                // An absent value is left out of the row write altogether; it is not written as
                // zero.
                if (s.khkn) row.number("khkn", *s.khkn);
                if (s.hmlk_dn) row.number("hmlk_dn", *s.hmlk_dn);
                if (Status written = row.writeTo(copy); !written) return written;
            }
            return Status::ok();
        });
}

}  // namespace

std::string depreciationCheckQuestion(data::Period month) {
    return text::vni("Thaùng ") + data::monthText(month) + "/" + data::yearText(month) +
           text::vni(" coù hoà sô tính khaáu hao khoâng hôïp lyù!. Baïn coù muoán ñeå chöông "
                     "trình töï tính laïi khoâng?");
}

Status kiemtraTs(const shell::ProgramHost& host) {
    shell::ShellContext& shell = host.context;
    const shell::Session& session = shell.session;
    Prompter& prompter = shell.prompter;
    const shell::ProgramRun run(shell);
    if (!run.month()) return shell::tellFailure(shell, run.month().status());
    const data::Period period = *run.month();

    auto assetRegister =
        table::Table::open(data::periodFile(session.ddata1, "KHTS", period),
                           &data::assetRegisterLayout(), table::OpenMode::ReadWrite);
    if (!assetRegister) return shell::tellFailure(shell, assetRegister.status());
    auto work = table::openOrCreate(session.ddata1, data::depreciationCheckLayout(),
                                    table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(shell, work.status());
    // Emptied before the check, so rows left by an earlier run cannot mix with this month's list,
    // and a month without findings leaves the table empty.
    if (Status emptied = shell::emptyWorkTable(**work); !emptied)
        return shell::tellFailure(shell, emptied);
    auto files = readRegister(**assetRegister);
    if (!files) return shell::tellFailure(shell, files.status());

    static const std::string kCheckLead =
        text::vni("Chöông trình ñang kieåm laïi soá lieäu khaáu hao hoà sô: ");
    std::vector<DepreciationFinding> findings;
    {
        // The inner block ends the progress window's life before the closing note or the report
        // comes up.
        Progress progress = prompter.startProgress(long(files->size()));
        findings = checkDepreciation(*files, DepreciationPass::CheckFirst,
                                     stepOf(progress, prompter, session.m_tenct, kCheckLead));
        progress.finish();
    }

    static const std::string kClosingNote = text::vni("Chöông trình ñaõ kieåm laïi soá lieäu xong! ");
    if (findings.empty()) {
        if (Status closed = (*work)->close(); !closed) return shell::tellFailure(shell, closed);
        prompter.ThongBao1(kClosingNote, kClosingNoteMode, kClosingNoteTimeoutMs);
        return Status::ok();
    }
    shell::ReportOutput output;
    output.reportName = "kqktts";
    output.reportFolder = session.drepo_tscd;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = shell::monthParameters(session);
    if (Status shown = shell::outputReport(prompter, session, host.reports, **work,
                                           shell::valueRows(findingRows(*files, findings)),
                                           output);
        !shown)
        return shown;

    // Any answer but yes ends the program successfully with the register as it was; the list has
    // been shown by then.
    if (prompter.ThongBao(depreciationCheckQuestion(period), session.m_tenct, kQuestionMode) !=
        kAnswerYes)
        return Status::ok();

    static const std::string kRecomputeLead =
        text::vni("Chöông trình ñang kieåm söûa laïi soá lieäu khaáu hao hoà sô: ");
    std::vector<DepreciationStore> stores;
    {
        Progress progress = prompter.startProgress(long(files->size()));
        // Works over all files read, not just those listed. More files can be stored than were
        // shown: one whose start-of-year value alone differs is no finding, yet it gets a store
        // here.
        stores = recomputeDepreciation(*files,
                                       stepOf(progress, prompter, session.m_tenct, kRecomputeLead));
        progress.finish();
    }
    if (Status stored = store(**assetRegister, *files, stores); !stored)
        return shell::tellFailure(shell, stored);
    prompter.ThongBao1(kClosingNote, kClosingNoteMode, kClosingNoteTimeoutMs);
    return Status::ok();
}

}  // namespace quvel::fixedassets
