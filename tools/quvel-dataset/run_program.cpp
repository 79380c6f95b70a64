/*
 * Turns the words after `run` into a RunCommand and carries it out. The parser fills the command
 * without looking at any data; the run then starts a session, sets the prompter, clock, frame,
 * reports and dialogs around it, and registers the programs before it looks one up. The program's
 * name and fields are checked before the folder lock is taken, and unfinished writes are settled
 * under that lock before the program starts. Answers flow from `command.fields` through the
 * dialogs and the host, and failures come back as a Status turned into an exit code.
 */
#include "quvel-dataset/run_program.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <memory>

#include "app/programs/program_list.h"
#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "platform/text/format.h"
#include "quvel-dataset/answered_dialogs.h"
#include "quvel-dataset/answering_prompter.h"
#include "quvel-dataset/pdf_report_service.h"
#include "quvel-dataset/run_tool.h"
#include "shell/command_registry.h"
#include "shell/start/khoi_tao.h"
#include "shell/unfinished_writes.h"

namespace quvel::dataset {

namespace {

constexpr std::string_view kDefaultPdfFolder = "PDF";

// The main frame of a run without a window: no menu to disable, no keys to rest.
class HeadlessFrame : public shell::MainFrame {
  public:
    void RefreshMenu(bool) override {}
    void refreshCaption() override {}
    std::unique_ptr<shell::KeySuspension> suspendKeys() override { return nullptr; }
};

// The application object the PDF export needs for its fonts, made for the run when the caller
// has none, on the offscreen platform unless another is asked for.
class GuiForPdf {
  public:
    GuiForPdf() {
        // Qt allows one application object per process, so a caller's own is used and
        // `m_application` stays null. The environment has to be set before the QGuiApplication is
        // made, because its constructor picks the platform plugin.
        if (QCoreApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Without a session (a script, CI) Qt would warn on every run that it picks its own
        // runtime folder; take the same private folder and say so.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            const std::string runtime = "/tmp/runtime-" + std::to_string(::getuid());
            if (::mkdir(runtime.c_str(), 0700) == 0 || errno == EEXIST)
                qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
        }
        m_application = std::make_unique<QGuiApplication>(s_argc, s_argv);
    }

  private:
    // QGuiApplication keeps references to argc and argv for as long as it lives, so these are
    // static rather than locals of the constructor. The name is a writable array because Qt takes
    // `char**`.
    static inline int s_argc = 1;
    static inline char s_name[] = "quvel-dataset";
    static inline char* s_argv[] = {s_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Stores one option's value in the command. An option given twice keeps the later value: `--answer
// 1 --answer 0` leaves 0.
Status takeOption(RunCommand& command, const std::string& name, const std::string& value) {
    if (name == "--root") {
        // An empty root would make the paths below it relative to the current folder.
        if (value.empty()) return Status::error("--root: the folder name is empty");
        command.root = value;
    } else if (name == "--pdf") {
        // An empty path means "not given" to the run, so an empty value is refused here instead of
        // quietly becoming the default folder.
        if (value.empty()) return Status::error("--pdf: the folder name is empty");
        command.pdfFolder = value;
    } else if (name == "--answer") {
        // The exact comparison comes before std::stoi, which therefore cannot throw; "01" and "+1"
        // are refused as well.
        if (value != "1" && value != "0" && value != "-1")
            return Status::error("--answer " + value +
                                 ": 1 (Dong y), 0 (Khong) or -1 (Bo qua) is needed");
        command.answer = std::stoi(value);
    } else if (name == "--today") {
        auto date = text::parseDate(value);
        // A blank date can parse, so it is refused apart; `today`, once set, always holds a real
        // day.
        if (!date || date->isBlank())
            return Status::error("--today " + value +
                                 ": expected DD/MM/YYYY, for example 05/04/2024");
        command.today = *date;
    } else {
        return Status::error("unknown option \"" + name + "\"");
    }
    return Status::ok();
}

// Whether every field given is one the program takes; the message lists those it takes.
Status checkFields(const RunCommand& command, const shell::CommandRegistry::Runnable& runnable) {
    // Names are compared exactly as typed, and the first unknown one ends the check. Fields the
    // program takes but the command leaves out are not reported here.
    for (const auto& [name, value] : command.fields) {
        if (std::find(runnable.fields.begin(), runnable.fields.end(), name) !=
            runnable.fields.end())
            continue;
        if (runnable.fields.empty())
            return Status::error(command.program + " takes no fields; \"" + name +
                                 "\" is not known");
        return Status::error(command.program + ": unknown field \"" + name +
                             "\"; the known fields are " + joined(runnable.fields));
    }
    return Status::ok();
}

}  // namespace

// Goes through the words once, options standing anywhere among the others. `run --root=D X A=1`
// gives root "D", program "X" and the field A with "1".
Result<RunCommand> parseRunCommand(const std::vector<std::string>& args) {
    RunCommand command;
    bool rootGiven = false;
    for (size_t i = 1; i < args.size(); ++i) {
        std::string token = args[i];
        // Help returns at once, so root and program may still be empty; callers must test `help`
        // before they use them. A mistake in an earlier word is still reported first.
        if (token == "--help" || token == "-h") {
            command.help = true;
            return command;
        }
        if (token.starts_with("--")) {
            std::string value;
            // Splits at the first '=' only, so `--root=a=b` names the folder "a=b". The value is
            // copied out before the token is cut down to the option's name.
            if (const size_t equals = token.find('='); equals != std::string::npos) {
                value = token.substr(equals + 1);
                token.resize(equals);
            } else {
                // The next word is the value whatever it looks like: this lets `--answer -1` work,
                // and also makes `--root --help` name a folder "--help".
                if (i + 1 >= args.size()) return Status::error(token + ": a value is missing");
                value = args[++i];
            }
            if (token == "--root") rootGiven = true;
            if (Status taken = takeOption(command, token, value); !taken) return taken;
            continue;
        }
        if (command.program.empty()) {
            if (token.find('=') != std::string::npos)
                return Status::error("run: the program's name comes before its fields (\"" + token +
                                     "\")");
            command.program = token;
            continue;
        }
        // A '=' in front leaves no name and is refused, while `A=` is accepted and gives the field
        // A an empty value.
        const size_t equals = token.find('=');
        if (equals == std::string::npos || equals == 0)
            return Status::error("run: \"" + token + "\" is no FIELD=VALUE");
        const std::string name = token.substr(0, equals);
        // emplace keeps the first value and reports false for a name already there, which is how a
        // repeated field is found.
        if (!command.fields.emplace(name, token.substr(equals + 1)).second)
            return Status::error("run: the field " + name + " is given twice");
    }
    if (!rootGiven) return Status::error("run: --root is missing");
    if (command.program.empty()) return Status::error("run: the program's name is missing");
    return command;
}

void registerRunnablePrograms(shell::ProgramHost& host, RunnerDialogs& dialogs) {
    programs::registerProcedurePrograms(host, {dialogs.templates, dialogs.postingList});
    programs::registerHeadlessOnlyPrograms(host);
}

int runRegisteredProgram(const RunCommand& command, std::ostream& out, std::ostream& err,
                         const std::filesystem::path& builtInReports) {
    // Declared first so that it is destroyed last, after the report service that needs its fonts.
    const GuiForPdf gui;
    shell::StartupOutcome started = shell::KhoiTao(command.root / "DCODE" / "quvel", {});
    if (!started.session) {
        err << "quvel-dataset: " << started.reason << "\n";
        return kExitFailed;
    }
    shell::Session& session = *started.session;

    const SystemClock systemClock;
    // Both clocks exist for the whole run, so the reference chosen below stays valid. Without
    // `--today` the blank Date only fills the fixed clock, which is then not used.
    const FixedClock fixedClock(command.today.value_or(Date()));
    // The cast gives both branches the common type Clock; the two clock classes have none of their
    // own that the conditional could settle on.
    const Clock& clock = command.today ? static_cast<const Clock&>(fixedClock) : systemClock;
    AnsweringPrompter prompter(out, command.answer);
    HeadlessFrame frame;
    shell::CommandRegistry registry;
    shell::ShellContext context{session, prompter, frame, registry, clock};
    // A folder given with `--pdf` is used as it stands, so a relative one starts at the current
    // folder and not at the root.
    const std::filesystem::path pdfFolder =
        command.pdfFolder.empty() ? command.root / kDefaultPdfFolder : command.pdfFolder;
    PdfReportService reports(pdfFolder, builtInReports);
    RunnerDialogs dialogs(command.fields, session);
    shell::ProgramHost host(context, reports, dialogs.shell);
    host.answers = &command.fields;
    registerRunnablePrograms(host, dialogs);
    // Has a meaning only after the registration above. A refusal here is not caused by the words
    // typed, hence kExitFailed and not kExitBadCommand.
    if (Status once = registry.refusals(); !once) {
        err << "quvel-dataset: " << once.message() << "\n";
        return kExitFailed;
    }

    const shell::CommandRegistry::Runnable* runnable = registry.runnable(command.program);
    if (!runnable) {
        err << "quvel-dataset: run: no program \"" << command.program
            << "\" can run headless; the programs are " << joined(registry.runnableNames()) << "\n";
        return kExitBadCommand;
    }
    if (Status known = checkFields(command, *runnable); !known) {
        err << "quvel-dataset: run " << known.message() << "\n";
        return kExitBadCommand;
    }

    // The lock is a local that lives until the function returns, so it covers both the settling of
    // unfinished writes and the program's run.
    auto lock = table::FolderLock::acquire(session.ddata1);
    if (!lock) {
        err << "quvel-dataset: " << lock.message() << "\n";
        return kExitFailed;
    }
    if (Status settled = shell::settleUnfinishedWrites(session.ddata1); !settled) {
        err << "quvel-dataset: " << settled.message() << "\n";
        return kExitFailed;
    }
    const Status outcome = runnable->run();
    // The files are listed before the outcome is looked at, so reports finished before a failure
    // are still named.
    for (const auto& file : reports.written())
        out << "quvel-dataset: wrote " << file.string() << "\n";
    // A refused dialog value is tested before the program's own outcome: it gives kExitBadCommand
    // even if `run()` returned ok or failed for another reason.
    const Status& refused = dialogs.shell.failure();
    if (!refused) {
        err << "quvel-dataset: run " << command.program << ": " << refused.message()
            << "\n";
        return kExitBadCommand;
    }
    if (!outcome) {
        err << "quvel-dataset: run " << command.program << ": " << outcome.message() << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

std::filesystem::path builtInReports() { return QUVEL_DATASET_REPORTS; }

}  // namespace quvel::dataset
