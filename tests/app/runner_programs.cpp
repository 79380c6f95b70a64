/*
 * Builds a throwaway shell around a blank session, has the dataset runner register its programs
 * there, and hands the filled registry to a callback. The two public functions differ only in
 * which list of names that callback takes.
 */
#include "app/runner_programs.h"

#include "platform/base/clock.h"
#include "platform/report/recording_report_service.h"
#include "quvel-dataset/answered_dialogs.h"
#include "quvel-dataset/run_program.h"
#include "shell/command_registry.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"

namespace quvel::testing {

namespace {

// What `read` gives of the registry as the runner fills it.
template <typename Read>
std::vector<std::string> runnerRegistry(Read read) {
    shell::Session session;
    ScriptedPrompter prompter;
    RecordingFrame frame;
    shell::CommandRegistry registry;
    const FixedClock clock(Date(2024, 3, 31));
    shell::ShellContext context{session, prompter, frame, registry, clock};
    const shell::FieldAnswers fields;
    dataset::RunnerDialogs dialogs(fields, session);
    report::RecordingReportService reports;
    shell::ProgramHost host(context, reports, dialogs.shell);
    dataset::registerRunnablePrograms(host, dialogs);
    // The registry and what it was built over are locals that end with this call, so the callback
    // has to give back its own strings, not references into them.
    return read(registry);
}

}  // namespace

std::vector<std::string> runnerPrograms() {
    return runnerRegistry([](const shell::CommandRegistry& r) { return r.runnableNames(); });
}

std::vector<std::string> runnerRefusedPrograms() {
    return runnerRegistry([](const shell::CommandRegistry& r) { return r.refusedPrograms(); });
}

}  // namespace quvel::testing
