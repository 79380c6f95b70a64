// What the programs of the command registry are given by the running program, or by the
// headless runner (quvel-dataset run): the shell's context, the report service, the dialog
// service (shell/dialogs/dialog_service.h), and, in the program only, the main window, its function keys and the catalogs'
// lookup lists. Each subsystem registers its programs from one function over a host:
//
//   - programs whose only dialogue with the user goes through the Prompter and the dialog service
//     (reports, the month roll) are registered from the procedure library, so the headless runner
//     can start them too: shell::registerShellPrograms(host) (main/shell_programs.h), one
//     registerXPrograms(host) per subsystem, each adding its programs with
//     registry.addProgram(name, the dialogs' variable names, run);
//   - programs that open Qt forms (catalog lists, voucher lists) are registered from the forms
//     library, which requires the window and the keys.
//
// No Qt header is included here, so the procedure libraries can hold a host.
#pragma once

#include <map>
#include <string>

#include "shell/lookup_lists.h"
#include "shell/carried_depreciation.h"
#include "shell/shell_context.h"

class QWidget;

namespace quvel::ui {
class KeyLevels;
}

namespace quvel::report {
class ReportService;
}

namespace quvel::shell {

class DialogService;

// The FIELD=VALUE answers of a headless run, by name: values as given (UTF-8).
using FieldAnswers = std::map<std::string, std::string>;

struct ProgramHost {
    ProgramHost(ShellContext& context, report::ReportService& reports, DialogService& dialogs)
        : context(context), reports(reports), dialogs(dialogs) {}

    ShellContext& context;
    report::ReportService& reports;
    DialogService& dialogs;
    QWidget* mainWindow = nullptr;  // what the forms open over; null headless
    ui::KeyLevels* keys = nullptr;  // the main window's key levels; null headless
    LookupLists lists;              // empty headless
    CaptionSink setCaption;         // the main window's caption after a month move; none headless
    // The month's depreciation of the asset files the month roll carries (the fixed assets'
    // rules, given by the program and the headless runner alike).
    CarriedDepreciation carriedDepreciation;
    // The headless runner's answers, for the programs it alone starts (a list key's print,
    // which takes its voucher from them); null in the program.
    const FieldAnswers* answers = nullptr;
};

}  // namespace quvel::shell
