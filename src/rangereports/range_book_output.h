// The steps the ledgers and debt books over a range of months or dates share once they have
// computed their rows: the books' message, the work table of the data folder refilled (made when
// the data folder lacks it), the layout shown over it in preview and then with the printer
// prompt with the company's particulars and the range's title, and the export copy.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/ledger_row.h"
#include "platform/base/status.h"
#include "platform/report/report_parameters.h"
#include "platform/report/report_service.h"
#include "platform/table/record_layout.h"
#include "platform/table/table.h"
#include "shell/shell_context.h"

namespace quvel::rangereports {

// "Khoâng coù soá lieäu thoûa ñieàu kieän!" (VNI): nothing meets the book's conditions.
const std::string& rangeNoDataMessage();

// The message box of a failure: `lead` (UTF-8) followed by the failure's message.
Status rangeBookFailure(shell::ShellContext& context, std::string_view lead, const Status& failure);

// The work table `layout.stem` of the data folder, open for writing; made again when the file is
// missing or has a field narrower than the layout's.
Result<std::unique_ptr<table::Table>> openRangeWorkTable(const std::filesystem::path& dataFolder,
                                                         const table::RecordLayout& layout);

// Empties the work table and writes `rows` into it (ledger::refillRows), then closes it. A
// failure is shown and returned.
template <class Row>
Status refillRangeBook(shell::ShellContext& context, const table::RecordLayout& layout,
                       const std::vector<Row>& rows) {
    auto work = openRangeWorkTable(context.session.ddata1, layout);
    if (!work) return rangeBookFailure(context, "Không mở được bảng in: ", work.status());
    if (Status filled = ledger::refillRows(**work, rows); !filled)
        return rangeBookFailure(context, "Không ghi được bảng in: ", filled);
    if (Status closed = (*work)->close(); !closed)
        return rangeBookFailure(context, "Không đóng được bảng in: ", closed);
    return Status::ok();
}

// The company's particulars with kybc, the range's title "Töø thaùng MM/YYYY -> MM/YYYY" from
// the months the settings keep (tuthang, denthang, trimmed; VNI).
Result<report::ReportParameters> monthRangeParameters(const shell::ShellContext& context);

// Shows `reportName` over the work table in preview and then with the printer prompt. A failure
// is shown and returned.
Status showRangeBook(shell::ShellContext& context, report::ReportService& reports,
                     const table::RecordLayout& layout, std::string_view reportName,
                     report::ReportParameters parameters);

// Copies the work table into the export folder d:\qv2007\vs_quvel\ddata1 under its own name
// (made when missing; an older copy replaced). A failure is shown and returned.
Status exportRangeBook(shell::ShellContext& context, const table::RecordLayout& layout);

}  // namespace quvel::rangereports
