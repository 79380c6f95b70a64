// What the tests of the two trial-balance programs share: a program context over a data folder
// (a scripted prompter, a recording main frame, a fixed clock), a recording report service, the
// scripted dialog service, and readers for the rows the programs leave in their tables and the
// pages their layouts compose.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ledger/khoang_cap.h"
#include "platform/base/clock.h"
#include "platform/report/composed_report.h"
#include "platform/report/recording_report_service.h"
#include "shell/command_registry.h"
#include "shell/shell_context.h"
#include "support/recording_frame.h"
#include "support/scripted_dialog.h"
#include "support/scripted_prompter.h"
#include "shell/reports/khoang_thang.h"
#include "support/scripted_dialog_service.h"

namespace quvel::testing {

// OK on khoang_cap with these switches.
DialogAnswer<ledger::KhoangCap> levels(std::string cap1, std::string cap2);
// OK on khoang_thang with this range.
DialogAnswer<shell::KhoangThang> monthRange(std::string th1, std::string nm1, std::string th2,
                                            std::string nm2);

struct ProgramSet {
    explicit ProgramSet(shell::Session started);

    std::filesystem::path exportFolder() const;
    std::string setting(std::string_view field) const;  // trailing blanks off

    shell::Session session;
    ScriptedPrompter prompter;
    RecordingFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2024, 4, 2)};
    shell::ShellContext context{session, prompter, frame, registry, clock};
    report::RecordingReportService reports;
    ScriptedDialogService dialogs{session};
};

// "sotk nodk codk psno psco nock cock" per row of a BANG_CDPS file (or the last shown report's
// rows, by the same fields).
std::vector<std::string> trialBalanceLines(const std::filesystem::path& file);
std::vector<std::string> trialBalanceLines(const report::ShownReport& shown);

// The fields of every row of a table file, stored bytes without trailing blanks.
std::vector<std::vector<std::string>> openTableRows(const std::filesystem::path& file,
                                                    const std::vector<std::string>& fields);

// The pages of the report last shown, composed over its work table as it stands.
report::ComposedReport composeShown(const ProgramSet& set, const std::filesystem::path& workFile);

// The whole text of every page, one item a line.
std::string allText(const report::ComposedReport& report);
// The PDF of the pages read back with pdftotext (UTF-8).
std::string pdfText(const report::ComposedReport& report, const std::filesystem::path& folder);
// Compares `actual` with the file kept beside the test, line by line.
void expectText(const std::filesystem::path& expected, const std::string& actual);

// The VNI bytes of a Unicode text.
std::string vniBytes(std::string_view utf8);

}  // namespace quvel::testing
