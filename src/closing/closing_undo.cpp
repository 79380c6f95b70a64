/*
 * Removes the generated closing vouchers of the chosen families without posting new ones. The
 * program asks for the switches and passes them to removeClosingEntries, which stages CT and CTCT,
 * clears both and commits them together.
 */
#include "closing/closing_undo.h"

#include "closing/closing_dialogs.h"
#include "closing/closing_tables.h"
#include "closing/closing_texts.h"
#include "shell/program_run.h"

namespace quvel::closing {

namespace {

constexpr int kDoneNoteMode = 400;
constexpr int kDoneNoteMs = 1000;

}  // namespace

Status removeClosingEntries(const std::filesystem::path& dataFolder, data::Period month,
                            ClosingSwitches switches, shell::StagingFaults faults) {
    std::vector<ClosingFamily> families;
    if (switches.businessResult) families.push_back(ClosingFamily::BusinessResult);
    if (switches.productionCost) families.push_back(ClosingFamily::ProductionCost);
    // With no family chosen it returns before staging, so no copies are made.
    if (families.empty()) return Status::ok();
    auto staged = StagedMonth::open(dataFolder, month, {"CT", "CTCT"}, faults);
    if (!staged) return staged.status();
    StagedMonth& tables = **staged;
    // Headers and lines go in the same change; a failure in the second table also discards what
    // was removed from the first.
    for (std::string_view family : {"CT", "CTCT"})
        if (Status removed = removeClosingVouchers(tables.at(family), families, tables); !removed)
            return removed;
    return tables.commit();
}

Status huybo_buttoan_kctd(shell::ShellContext& context, shell::DialogService& dialogs,
                          shell::StagingFaults faults) {
    shell::ProgramRun run(context);
    Prompter& prompter = context.prompter;
    const std::string& title = context.session.m_tenct;
    if (!run.month()) return shell::tellFailure(prompter, run.month().status(), title);
    const KhoangHuyKc values = dialogs.ask(KhoangHuyKc{});
    // Cancel ends silently, whereas confirming with both switches off gets a note below.
    if (!values.btv) return Status::ok();
    const ClosingSwitches switches{switchedOn(values.loaikc1), switchedOn(values.loaikc2)};
    // Tested here as well as in removeClosingEntries, whose ok would not tell the program that
    // nothing was chosen.
    if (!switches.businessResult && !switches.productionCost) {
        prompter.ThongBao1(nothingUndoneNote(), kDoneNoteMode, kDoneNoteMs);
        return Status::ok();
    }
    if (Status removed =
            removeClosingEntries(context.session.ddata1, *run.month(), switches, faults);
        !removed)
        return shell::tellFailure(prompter, removed, title);
    // No count comes back from the removal, so this note says that it succeeded, not how many
    // vouchers it found.
    prompter.ThongBao1(undoDoneNote(), kDoneNoteMode, kDoneNoteMs);
    return Status::ok();
}

}  // namespace quvel::closing
