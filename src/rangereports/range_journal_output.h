// The steps the general journal and the cash book over a range of months share once their rows
// are computed: their messages, a work table of the data folder refilled (made when the data
// folder lacks it), the layout shown in preview and then with the printer prompt with the
// company's particulars and the range's title, and the copy into the export folder
// d:\qv2007\vs_quvel\ddata1. Every failure is shown in the message box and returned.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/ledger_row.h"
#include "ledger/range_period.h"
#include "platform/report/report_parameters.h"
#include "platform/report/report_service.h"
#include "platform/table/record_layout.h"
#include "platform/table/table.h"
#include "shell/shell_context.h"

namespace quvel::rangereports {

// "Khoâng coù soá lieäu thoûa ñieàu kieän!" (VNI): nothing meets the report's conditions.
const std::string& noJournalDataMessage();
// "Taøi khoaûn khoâng toàn taïi!" (VNI): the chosen account is not in a month's chart.
const std::string& noBookAccountMessage();

// The message box of a failure: `lead` (UTF-8) followed by the failure's message.
Status journalRunFailure(shell::ShellContext& context, std::string_view lead,
                         const Status& failure);

// The work table `layout.stem` of the data folder, open for writing.
Result<std::unique_ptr<table::Table>> openJournalWorkTable(const std::filesystem::path& dataFolder,
                                                           const table::RecordLayout& layout);

// Empties the work table and writes `rows` into it in their order, then closes it.
template <class Row>
Status refillJournalTable(shell::ShellContext& context, const table::RecordLayout& layout,
                          const std::vector<Row>& rows) {
    auto work = openJournalWorkTable(context.session.ddata1, layout);
    if (!work) return journalRunFailure(context, "Không mở được bảng in: ", work.status());
    if (Status filled = ledger::refillRows(**work, rows); !filled)
        return journalRunFailure(context, "Không ghi được bảng in: ", filled);
    if (Status closed = (*work)->close(); !closed)
        return journalRunFailure(context, "Không đóng được bảng in: ", closed);
    return Status::ok();
}

// "Töø thaùng MM/YYYY -> MM/YYYY" (VNI), the range's first and last month.
std::string journalRangeTitle(const ledger::RangePeriod& period);
// The company's particulars and kybc, the range's title.
report::ReportParameters journalRangeParameters(const shell::Session& session,
                                                const ledger::RangePeriod& period);

// Shows `reportName` over the work table in preview and then with the printer prompt, also when
// the table has no row.
Status showJournalBook(shell::ShellContext& context, report::ReportService& reports,
                       const table::RecordLayout& layout, std::string_view reportName,
                       report::ReportParameters parameters);

// Copies the work table into the export folder under `exportName`, replacing an older copy (the
// folder made when missing).
Status exportJournalBook(shell::ShellContext& context, const table::RecordLayout& layout,
                         std::string_view exportName);

}  // namespace quvel::rangereports
