// The cover print inbia: the cover page of a book of accounts, asked for in bia_sosach. The
// ledger cover ("SOCAI") keeps its month and accounts in the settings and shows its two layouts
// BIA_SOCAI and BIA_SOCAI1 one after the other; each of the other eight types shows the one
// cover BIA_SOSACH with its own title. Covers are shown in preview only: the user prints from
// the preview. No work table is filled; the layouts take everything as report parameters.
#pragma once

#include <filesystem>
#include <string>

#include "books/book_cover_dialog.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/report/report_parameters.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_host.h"
#include "shell/session.h"
#include "shell/shell_context.h"

namespace quvel::books {

// HOIBAN: the dialog opened on its defaults, and the answer refused when the run may not go on
// (btv false): Cancel, an empty cover type or an empty year end quietly; a month or year that
// names no month ("Thaùng khoâng hôïp leä! ") is refused with the note. An empty month is a
// cover of the whole year and is let through. A settings table that cannot be read is a failure.
Result<BiaSosach> HOIBAN(const std::filesystem::path& dataFolder, Prompter& prompter,
                         shell::DialogService& dialogs);

// The parameters of every cover layout: the company's particulars, the cover's month and year
// (thang, blank for the whole year; nam), its accounts (tutk, dentk), its period line kybc
// ("Tháng 03 năm 2024", or "Năm 2024" for the whole year) and its title tieude (VNI).
// Requires: `values` passed HOIBAN.
report::ReportParameters coverParameters(const shell::Session& session, const BiaSosach& values,
                                         const std::string& title);

// Runs the cover print. The ledger cover writes tuthang and denthang as the month-range dialogs
// keep them, "MM/YYYY", both the chosen month (for the whole year 01/YYYY and 12/YYYY), and tutk
// and dentk the two accounts, before its layouts are shown; a type outside the nine shows and
// keeps nothing. The chosen type itself is not kept. A failure (settings that cannot be read or
// written, a layout that cannot be shown) is shown and returned; the second ledger layout is
// not shown after the first failed.
Status inbia(shell::ShellContext& context, report::ReportService& reports,
             shell::DialogService& dialogs);

// Puts inbia into the command registry under its dialog's variables, asking it of the host's
// dialog service.
// Requires: `host` outlives the registry's use of the program.
void registerCoverPrograms(shell::ProgramHost& host);

}  // namespace quvel::books
