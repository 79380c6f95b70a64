#include "rangereports/range_journal_output.h"

#include <system_error>

#include "ledger/journal_month.h"
#include "platform/text/literal.h"
#include "shell/drive_path.h"
#include "shell/reports/report_run.h"

namespace quvel::rangereports {

namespace {

namespace fs = std::filesystem;

fs::path workFile(const fs::path& dataFolder, const table::RecordLayout& layout) {
    return table::resolveTableFile(dataFolder, layout.stem + ".DBF");
}

}  // namespace

const std::string& noJournalDataMessage() {
    static const std::string message = text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!");
    return message;
}

const std::string& noBookAccountMessage() {
    static const std::string message = text::vni("Taøi khoaûn khoâng toàn taïi!");
    return message;
}

Status journalRunFailure(shell::ShellContext& context, std::string_view lead,
                         const Status& failure) {
    return shell::reportFailure(context.prompter, context.session, lead, failure);
}

Result<std::unique_ptr<table::Table>> openJournalWorkTable(const fs::path& dataFolder,
                                                           const table::RecordLayout& layout) {
    return table::openOrCreate(dataFolder, layout, table::OpenMode::ReadWrite);
}

std::string journalRangeTitle(const ledger::RangePeriod& period) {
    return text::vni("Töø thaùng ") + ledger::journalMonthLabel(period.first) + " -> " +
           ledger::journalMonthLabel(period.last);
}

report::ReportParameters journalRangeParameters(const shell::Session& session,
                                                const ledger::RangePeriod& period) {
    report::ReportParameters parameters = shell::companyParameters(session);
    parameters.set("kybc", journalRangeTitle(period));
    return parameters;
}

Status showJournalBook(shell::ShellContext& context, report::ReportService& reports,
                       const table::RecordLayout& layout, std::string_view reportName,
                       report::ReportParameters parameters) {
    auto work = table::Table::open(workFile(context.session.ddata1, layout), &layout,
                                   table::OpenMode::ReadOnly);
    if (!work) return journalRunFailure(context, "Không mở được bảng in: ", work.status());
    report::ShowOptions options;
    options.mode = report::ShowMode::PreviewThenPrint;
    options.parameters = std::move(parameters);
    if (Status shown =
            shell::showWorkTable(reports, context.session.drepo, reportName, **work, options);
        !shown)
        return journalRunFailure(context, "Không in được báo cáo: ", shown);
    return Status::ok();
}

Status exportJournalBook(shell::ShellContext& context, const table::RecordLayout& layout,
                         std::string_view exportName) {
    const fs::path folder = shell::mapDrivePath(context.session.droot, shell::kReportExportFolder);
    std::error_code error;
    fs::create_directories(folder, error);
    Status copied = error ? Status::error(folder.string() + ": " + error.message())
                          : table::copyTableFile(workFile(context.session.ddata1, layout),
                                                 table::resolveTableFile(folder, exportName));
    return journalRunFailure(context, "Không chép được bảng in vào thư mục xuất: ", copied);
}

}  // namespace quvel::rangereports
