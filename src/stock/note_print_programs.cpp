/*
 * Prints one note without a list on screen, taking its number from the host's prepared answers.
 * printNamedNote checks the answer, then the working month, then that the note exists, and hands
 * over to printNote. Each failure goes through tellFailure, so it is both shown and returned to
 * the runner.
 */
#include "stock/note_print_programs.h"

#include "data/period.h"
#include "data/stock_tables.h"
#include "platform/text/compare.h"
#include "shell/program_run.h"
#include "stock/note_print.h"

namespace quvel::stock {

namespace {

constexpr int kNumberWidth = 4;

const table::RecordLayout& layoutOf(NoteSide side) {
    return side == NoteSide::Receipt ? data::stockReceiptLineLayout()
                                     : data::stockIssueLineLayout();
}

std::string programOf(NoteSide side) {
    return side == NoteSide::Receipt ? "NL_nhapkho_in" : "NL_xuatkho_in";
}

}  // namespace

Result<std::string> answeredNumber(const shell::ProgramHost& host, std::string_view program,
                                   std::string_view what, int width) {
    // Without answers the iterator is only a placeholder; the test below checks host.answers first
    // and so never compares it.
    const auto given =
        host.answers ? host.answers->find("sophieu") : shell::FieldAnswers::const_iterator();
    if (!host.answers || given == host.answers->end() || text::trimmed(given->second).empty())
        return Status::error(std::string(program) + ": name the " + std::string(what) +
                             " by its number, for example sophieu=" + std::string(width - 1, '0') +
                             "1");
    // Blanks are added on the right, not zeros on the left: 5 becomes 5 and three blanks, not
    // 0005, so the number has to be given as it is stored.
    return text::padRight(text::trimmed(given->second), width);
}

Status printNamedNote(const shell::ProgramHost& host, NoteSide side) {
    shell::ShellContext& shell = host.context;
    Prompter& prompter = shell.prompter;
    const shell::ProgramRun run(shell, shell::ProgramRun::Menu::Left);
    const std::string program = programOf(side);
    const Result<std::string> given = answeredNumber(host, program, "note", kNumberWidth);
    if (!given) return shell::tellFailure(prompter, given.status());
    if (!run.month()) return shell::tellFailure(prompter, run.month().status());
    const std::string& number = *given;

    const NoteSideInfo& info = noteSide(side);
    auto opened = table::Table::open(
        data::periodFile(shell.session.ddata1, info.family, *run.month()), &layoutOf(side));
    if (!opened) return shell::tellFailure(prompter, opened.status());
    // printNote treats a note without lines as success and prints nothing, so a wrong number has
    // to be caught here to reach the runner as an error.
    if (noteLines(**opened, number).empty())
        return shell::tellFailure(
            prompter,
            Status::error(program + ": the working month has no note " + text::trimmed(number)));
    return shell::tellFailure(
        prompter, printNote(side, **opened, number, shell.session, prompter, host.reports));
}

void registerNotePrintPrograms(shell::ProgramHost& host) {
    // The registered function runs long after this call returns, so it keeps a copy of the pointer
    // and of the side.
    const shell::ProgramHost* h = &host;
    for (NoteSide side : {NoteSide::Receipt, NoteSide::Issue})
        host.context.registry.addProgram(programOf(side), {"sophieu"},
                                         [h, side] { return printNamedNote(*h, side); });
}

}  // namespace quvel::stock
