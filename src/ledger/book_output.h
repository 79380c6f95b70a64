// The steps every book shares once it has computed its rows, over the month or over a range: the
// books' messages, the work tables of the data folder refilled, and the books' form of the one
// output step (the layout shown in preview and then with the printer prompt, the copy into the
// export folder d:\qv2007\vs_quvel\ddata1). Every failure is shown in the message box and
// returned: a copy that cannot be made is not passed over.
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
#include "shell/program_run.h"
#include "shell/reports/report_run.h"
#include "shell/shell_context.h"

namespace quvel::ledger {

// "Khoâng coù soá lieäu thoûa ñieàu kieän!" (VNI): nothing meets the book's conditions.
const std::string& noDataMessage();
// "Taøi khoaûn khoâng toàn taïi!" (VNI): the chosen account is not in the chart.
const std::string& noAccountMessage();

// The work table `layout.stem` of the data folder, open for writing; made when the file is
// missing, and made again when a field of it is narrower than the layout's (a work table from
// before a field was widened: the refill replaces every row anyway).
Result<std::unique_ptr<table::Table>> openBookTable(const std::filesystem::path& dataFolder,
                                                    const table::RecordLayout& layout);

// Empties the work table and writes `rows` into it (refillRows), then closes it: a table a
// book's layout reads beside the one it is shown over.
template <class Row>
Status refillBookTable(shell::ShellContext& context, const table::RecordLayout& layout,
                       const std::vector<Row>& rows) {
    auto work = openBookTable(context.session.ddata1, layout);
    if (!work) return shell::tellFailure(context, "Không mở được bảng in: ", work.status());
    if (Status filled = refillRows(**work, rows); !filled)
        return shell::tellFailure(context, "Không ghi được bảng in: ", filled);
    if (Status closed = (*work)->close(); !closed)
        return shell::tellFailure(context, "Không đóng được bảng in: ", closed);
    return Status::ok();
}

// A book's ending: `layout`'s work table refilled with `rows` and shown, closed and copied
// through the one output step (shell::outputReport).
template <class Row>
Status outputBook(shell::ShellContext& context, report::ReportService& reports,
                  const table::RecordLayout& layout, const std::vector<Row>& rows,
                  const shell::ReportOutput& output) {
    auto work = openBookTable(context.session.ddata1, layout);
    if (!work) return shell::tellFailure(context, "Không mở được bảng in: ", work.status());
    const shell::WorkRows fill{[&rows](table::Table& table) { return refillRows(table, rows); },
                               rows.empty()};
    return shell::outputReport(context.prompter, context.session, reports, **work, fill, output);
}

// The same over the work table as an earlier refill left it (a book that says more than "no
// data" when it has no row).
Status outputBook(shell::ShellContext& context, report::ReportService& reports,
                  const table::RecordLayout& layout, const shell::ReportOutput& output);

// What a book's layout is shown with: `reportName` in preview and then with the printer prompt
// and `parameters`; the copy, when a book makes one, goes into d:\qv2007\vs_quvel\ddata1 under
// `exportName` (empty: the work table's own name).
shell::ReportOutput bookOutput(std::string_view reportName, report::ReportParameters parameters);
shell::ReportOutput bookOutput(std::string_view reportName, report::ReportParameters parameters,
                               std::string_view exportName);

// Copies a second work table of a book into the export folder under `exportName`
// (shell::exportWorkTable), for a book whose run leaves two copies.
Status exportBook(shell::ShellContext& context, const table::RecordLayout& layout,
                  std::string_view exportName);

}  // namespace quvel::ledger
