// kiemtra_gv, the month's issue-cost check: walks the working month's issue lines once
// (issue_cost_check.h), writes every finding into KQKT_GV and shows the layout kqkt_gv over it
// in preview, and, when there is a unit-cost or value finding, asks whether the costs are to be
// worked out again; only the first button rewrites the issue lines' unit costs and values.
// A month without issue lines ends with a note. Headless, --answer answers the question.
#pragma once

#include <string>

#include "data/period.h"
#include "platform/base/status.h"
#include "shell/program_host.h"

namespace quvel::stock {

// The texts of a finding (VNI), as KQKT_GV.kqkt holds them.
const std::string& shortageFindingText();
const std::string& unitCostFindingText();
const std::string& valueFindingText();

// "Thaùng 03/2024 chöa coù soá lieäu xuaát" (VNI): the note of a month without issue lines.
std::string monthWithoutIssuesNote(data::Period month);

// The program. Every failure is shown and returned.
Status kiemtraGv(const shell::ProgramHost& host);

// Registers kiemtra_gv, without dialog fields.
// Requires: `host` and everything it refers to outlive the registry's use of it.
void registerIssueCostCheckProgram(shell::ProgramHost& host);

}  // namespace quvel::stock
