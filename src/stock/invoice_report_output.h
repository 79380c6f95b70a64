// How the invoice module's month summaries (the gross profit, the invoice stock check) end once
// their rows are computed: the work table refilled, and the layout of DREPORT_inhd shown over it
// in preview only, when it holds rows; an empty table is left empty and nothing is shown.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/table.h"
#include "shell/program_host.h"

namespace quvel::stock {

// Every failure is shown and returned; the work table is closed on every way out but a failure.
// Requires: `work` is open for writing.
Status outputPreviewOnly(const shell::ProgramHost& host, table::Table& work,
                         const std::vector<table::RowValues>& rows, std::string_view reportName);

}  // namespace quvel::stock
