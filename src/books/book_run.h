// The steps every book program of the working month shares once it has computed its rows: the
// books' messages, a work table of the data folder opened for its refill (made when the data
// folder lacks it), and the show of a layout over it in preview and then with the printer prompt,
// with the company's particulars, the working month and the book's own parameters.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/ledger_row.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/report/report_parameters.h"
#include "platform/report/report_service.h"
#include "platform/table/record_layout.h"
#include "platform/table/table.h"
#include "shell/shell_context.h"

namespace quvel::books {

// "Khoâng coù soá lieäu thoûa ñieàu kieän!" (VNI): nothing meets the book's conditions.
const std::string& noDataMessage();
// "Taøi khoaûn khoâng toàn taïi!" (VNI): the chosen account is not in the chart.
const std::string& noAccountMessage();

// The work table `layout.stem` of the data folder, open for writing.
Result<std::unique_ptr<table::Table>> openWorkTable(const std::filesystem::path& dataFolder,
                                                    const table::RecordLayout& layout);

// The message box of a failure: `lead` (UTF-8) followed by the failure's message.
Status bookFailure(shell::ShellContext& context, std::string_view lead, const Status& failure);

// Empties the work table and writes `rows` into it (ledger::refillRows), then closes it. A
// failure is shown (with what could not be done) and returned.
template <class Row>
Status refillBookTable(shell::ShellContext& context, const table::RecordLayout& layout,
                       const std::vector<Row>& rows) {
    auto work = openWorkTable(context.session.ddata1, layout);
    if (!work) return bookFailure(context, "Không mở được bảng in: ", work.status());
    if (Status filled = ledger::refillRows(**work, rows); !filled)
        return bookFailure(context, "Không ghi được bảng in: ", filled);
    if (Status closed = (*work)->close(); !closed)
        return bookFailure(context, "Không đóng được bảng in: ", closed);
    return Status::ok();
}

// The parameters of every book's layout: the company's particulars and the working month
// (tencongty, diachi, masothue, thang, nam, kybc); each book adds its own.
report::ReportParameters bookParameters(const shell::ShellContext& context);

// Shows the report `reportName` of the report folder over the work table in preview and then
// with the printer prompt. A failure is shown and returned.
Status showBook(shell::ShellContext& context, report::ReportService& reports,
                const table::RecordLayout& layout, std::string_view reportName,
                report::ReportParameters parameters);

// Copies the work table into the export folder d:\qv2007\vs_quvel\ddata1 under `exportName`
// (made when missing; an earlier copy is replaced). Our rule, as the list reports: a copy that
// cannot be made is shown and returned, not passed over.
Status exportBook(shell::ShellContext& context, const table::RecordLayout& layout,
                  std::string_view exportName);

}  // namespace quvel::books
