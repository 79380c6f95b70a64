// The fixed-asset programs registered in process over a data root, as the menu runs them: the
// working month 03/2024 with closing day 25, the dialogs scripted, the messages and the reports
// recorded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "fixedassets/fixed_asset_programs.h"
#include "platform/base/clock.h"
#include "platform/report/recording_report_service.h"
#include "shell/command_registry.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/recording_frame.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_prompter.h"

namespace quvel::testing {

struct InProcessPrograms {
    explicit InProcessPrograms(const std::filesystem::path& root) {
        shell::setFolders(session, root);
        session._th = "03";
        session._nm = "2024";
        session.m_ngaykhoaso = 25;
        session.m_tenct = "Quvel";
        fixedassets::registerFixedAssetPrograms(host);
    }
    // Runs the registered program; a name not registered fails the test.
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
