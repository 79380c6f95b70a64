// What the buttons of the two launch screens start: each control's name, its caption (TCVN3 as
// the program's texts are written) and the program or form its command text names. The forms
// lay the controls out; the names and captions are fixed here, and so is each command text:
// "DO " + the code folder + the program, or "DO Form " + the form folder + the form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/session.h"

namespace quvel::shell {

struct LaunchTarget {
    std::string_view control;  // "Command4"
    std::string_view caption;  // shown form of the TCVN3 caption
    std::string_view name;     // program or form name
    bool form = false;         // true: a form of the form folder
};

// The launch screen Main, by group.
const std::vector<LaunchTarget>& mainVoucherTargets();  // Command4 ... Command13
const std::vector<LaunchTarget>& mainCatalogTargets();  // Command1, 3, 5, 16
const std::vector<LaunchTarget>& mainCheckTargets();    // Command10, 2, 14, 17
const std::vector<LaunchTarget>& mainReportTargets();   // cmdReport0 ... cmdReport12
// The second launch screen's own buttons.
const std::vector<LaunchTarget>& secondScreenTargets();  // Command4 ... Command8
// Buttons both screens have: the month moves, the company settings, the password change.
const std::vector<LaunchTarget>& sharedTargets();
// Main's help button.
const LaunchTarget& helpTarget();

// Every function a launch screen can start, each once.
std::vector<LaunchTarget> allLaunchTargets();

// The command text the target's control runs.
std::string launchCommand(const Session& session, const LaunchTarget& target);

}  // namespace quvel::shell
