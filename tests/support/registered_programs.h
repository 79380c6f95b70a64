// A subsystem's programs registered in process over a program root, as the menu runs them: the
// session on that root with the working month of March 2024 and the program's title, a scripted
// prompter and dialog service, a recording frame and report service. For the tests of what the
// headless runner cannot drive: the dialogs' starting values, Cancel, answers of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/base/clock.h"
#include "platform/report/recording_report_service.h"
#include "shell/command_registry.h"
#include "shell/program_host.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/recording_frame.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_prompter.h"

namespace quvel::testing {

struct RegisteredPrograms {
    RegisteredPrograms(const std::filesystem::path& root,
                       const std::function<void(shell::ProgramHost&)>& registerPrograms) {
        shell::setFolders(session, root);
        session._th = "03";
        session._nm = "2024";
        session.m_tenct = "Quvel";
        registerPrograms(host);
    }
    Status run(const char* program) {
        const shell::CommandRegistry::Runnable* runnable = registry.runnable(program);
        EXPECT_NE(runnable, nullptr) << program;
        return runnable ? runnable->run() : Status::error("not registered");
    }

    shell::Session session;
    ScriptedPrompter prompter;
    RecordingFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2024, 3, 31)};
    shell::ShellContext context{session, prompter, frame, registry, clock};
    report::RecordingReportService reports;
    ScriptedDialogService dialogs{session};
    shell::ProgramHost host{context, reports, dialogs};
};

}  // namespace quvel::testing
