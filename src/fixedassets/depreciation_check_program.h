// kiemtra_ts, the month's depreciation check: works out every asset file's amount from its
// stored fields, lists each file whose stored amount differs in KQKTTS and shows the layout
// kqktts over it in preview, then asks whether the amounts are to be stored. Nothing is written
// into the register unless the user agrees; then every amount and start-of-year value the rules
// give is stored in one all-or-nothing write. Headless, --answer answers the question.
#pragma once

#include <string>

#include "data/period.h"
#include "platform/base/status.h"
#include "shell/program_host.h"

namespace quvel::fixedassets {

// The question after the list (VNI), for the month.
std::string depreciationCheckQuestion(data::Period month);

// The program. Every failure is shown and returned.
Status kiemtraTs(const shell::ProgramHost& host);

}  // namespace quvel::fixedassets
