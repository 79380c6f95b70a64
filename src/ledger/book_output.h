// The steps every book shares once it has computed its rows, over the month or over a range: the
// books' messages, the work table of the data folder refilled, the layout shown over it in
// preview and then with the printer prompt, and the copy into the export folder
// d:\qv2007\vs_quvel\ddata1. Every failure is shown in the message box and returned: a copy
// that cannot be made is not passed over.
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

namespace quvel::ledger {

// "Khoâng coù soá lieäu thoûa ñieàu kieän!" (VNI): nothing meets the book's conditions.
const std::string& noDataMessage();
// "Taøi khoaûn khoâng toàn taïi!" (VNI): the chosen account is not in the chart.
const std::string& noAccountMessage();

// The message box of a failure: `lead` (UTF-8) followed by the failure's message.
Status bookFailure(shell::ShellContext& context, std::string_view lead, const Status& failure);

// The work table `layout.stem` of the data folder, open for writing; made when the file is
// missing, and made again when a field of it is narrower than the layout's (a work table from
// before a field was widened: the refill replaces every row anyway).
Result<std::unique_ptr<table::Table>> openBookTable(const std::filesystem::path& dataFolder,
                                                    const table::RecordLayout& layout);

// Empties the work table and writes `rows` into it (refillRows), then closes it.
template <class Row>
Status refillBookTable(shell::ShellContext& context, const table::RecordLayout& layout,
                       const std::vector<Row>& rows) {
    auto work = openBookTable(context.session.ddata1, layout);
    if (!work) return bookFailure(context, "Không mở được bảng in: ", work.status());
    if (Status filled = refillRows(**work, rows); !filled)
        return bookFailure(context, "Không ghi được bảng in: ", filled);
    if (Status closed = (*work)->close(); !closed)
        return bookFailure(context, "Không đóng được bảng in: ", closed);
    return Status::ok();
}

// Shows `reportName` of the report folder over the work table in preview and then with the
// printer prompt, also when the table has no row.
Status showBook(shell::ShellContext& context, report::ReportService& reports,
                const table::RecordLayout& layout, std::string_view reportName,
                report::ReportParameters parameters);

// Copies the work table into the export folder under `exportName`, or under its own name (the
// folder made when missing; an earlier copy replaced).
Status exportBook(shell::ShellContext& context, const table::RecordLayout& layout,
                  std::string_view exportName);
Status exportBook(shell::ShellContext& context, const table::RecordLayout& layout);

}  // namespace quvel::ledger
