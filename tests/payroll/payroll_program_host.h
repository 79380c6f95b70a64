// The payroll programs registered in process over a program root, as the menu runs them, with
// the working month of March 2024: a scripted prompter and dialog service, a recording frame and
// report service, for the tests of questions, progress, dialogs and the reports shown.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "payroll/payroll_programs.h"
#include "platform/base/clock.h"
#include "platform/report/recording_report_service.h"
#include "shell/command_registry.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/recording_frame.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_prompter.h"

namespace quvel::testing {

struct PayrollPrograms {
    explicit PayrollPrograms(const std::filesystem::path& root) {
        shell::setFolders(session, root);
        session._th = "03";
        session._nm = "2024";
        session.m_tenct = "Quvel";
        payroll::registerPayrollPrograms(host);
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
