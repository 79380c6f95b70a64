// quvel-dataset run: one registered program of the command registry run on a data folder without
// a window, through the same procedures as the program. Its range dialogs are answered from the
// FIELD=VALUE answers (named by the dialog's own variables), its questions with --answer or the
// default button, its messages printed to the standard output, its reports written as PDF into
// a folder, and "today" taken from --today. The data folder is locked as the program locks it.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/status.h"
#include "quvel-dataset/answered_dialogs.h"
#include "shell/program_host.h"

namespace quvel::dataset {

struct RunCommand {
    bool help = false;                // print the usage and do nothing else
    std::filesystem::path root;       // the program root holding DDATA1
    std::string program;              // as registered, case folded
    shell::FieldAnswers fields;       // FIELD=VALUE, as given
    std::filesystem::path pdfFolder;  // empty: root/PDF
    std::optional<int> answer;        // for every question; none: the default button
    std::optional<Date> today;        // none: the system's date
};

// `args` from "run" on. Checks the options' form only; the program and its fields are checked
// against the registry when it runs.
Result<RunCommand> parseRunCommand(const std::vector<std::string>& args);

// Every program the headless runner can start: the procedure libraries' one list
// (app/programs/program_list.h), the same the program calls, and the programs only the runner
// starts.
void registerRunnablePrograms(shell::ProgramHost& host, RunnerDialogs& dialogs);

// Runs the command; gives the tool's exit status: kExitOk, kExitFailed (start-up, the lock, or
// the program's own failure) or kExitBadCommand (a program or field name that is not known, a
// value a dialog's variable cannot hold). Requires nothing of the caller: a QGuiApplication is
// made for the run when there is none. `builtInReports` serves a root without report folders.
int runRegisteredProgram(const RunCommand& command, std::ostream& out, std::ostream& err,
                         const std::filesystem::path& builtInReports);

// The report layouts of the source tree this program was built from.
std::filesystem::path builtInReports();

}  // namespace quvel::dataset
