// A program host for the tests of registered programs and forms: a recording report service and
// the scripted dialog service, whose dialogs are given back as they were opened (as closing them
// by the window box does) unless a test scripts them, over the test's context and, for forms,
// its key levels.
#pragma once

#include "platform/report/recording_report_service.h"
#include "shell/program_host.h"
#include "support/scripted_dialog_service.h"

namespace quvel::testing {

struct TestProgramHost {
    explicit TestProgramHost(shell::ShellContext& context, ui::KeyLevels* keys = nullptr)
        : dialogs(context.session), host(context, reports, dialogs) {
        host.keys = keys;
    }

    report::RecordingReportService reports;
    ScriptedDialogService dialogs;
    shell::ProgramHost host;
};

}  // namespace quvel::testing
