#include "rangereports/range_book_output.h"

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::rangereports {

namespace {

namespace fs = std::filesystem;

fs::path workFile(const fs::path& dataFolder, const table::RecordLayout& layout) {
    return table::resolveTableFile(dataFolder, layout.stem + ".DBF");
}

}  // namespace

const std::string& rangeNoDataMessage() {
    static const std::string message = text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!");
    return message;
}

Status rangeBookFailure(shell::ShellContext& context, std::string_view lead,
                        const Status& failure) {
    return shell::reportFailure(context.prompter, context.session, lead, failure);
}

Result<std::unique_ptr<table::Table>> openRangeWorkTable(const fs::path& dataFolder,
                                                         const table::RecordLayout& layout) {
    const fs::path file = workFile(dataFolder, layout);
    bool remake = !fs::exists(file);
    if (!remake) {
        // A work table made before a field of its layout was widened (the summary's title) is
        // made again: the refill replaces every row of it anyway.
        auto existing = table::Table::open(file, nullptr, table::OpenMode::ReadOnly);
        if (!existing) return existing.status();
        for (const table::FieldDef& field : layout.fields) {
            const int index = (*existing)->fieldIndex(field.name);
            if (index >= 0 && (*existing)->fields()[static_cast<size_t>(index)].width < field.width)
                remake = true;
        }
        if (Status closed = (*existing)->close(); !closed) return closed;
        std::error_code error;
        if (remake && !fs::remove(file, error))
            return Status::error(file.string() + ": " + error.message());
    }
    if (remake) {
        auto created = table::Table::create(file, layout);
        if (!created) return created.status();
        if (Status closed = (*created)->close(); !closed) return closed;
    }
    return table::Table::open(file, &layout, table::OpenMode::ReadWrite);
}

Result<report::ReportParameters> monthRangeParameters(const shell::ShellContext& context) {
    const fs::path& dataFolder = context.session.ddata1;
    auto from = shell::readSettingText(dataFolder, "tuthang");
    if (!from) return from.status();
    auto to = shell::readSettingText(dataFolder, "denthang");
    if (!to) return to.status();
    report::ReportParameters parameters = shell::companyParameters(context.session);
    parameters.set("kybc",
                   text::vni("Töø thaùng ") + text::trimmed(*from) + " -> " + text::trimmed(*to));
    return parameters;
}

Status showRangeBook(shell::ShellContext& context, report::ReportService& reports,
                     const table::RecordLayout& layout, std::string_view reportName,
                     report::ReportParameters parameters) {
    auto work = table::Table::open(workFile(context.session.ddata1, layout), &layout,
                                   table::OpenMode::ReadOnly);
    if (!work) return rangeBookFailure(context, "Không mở được bảng in: ", work.status());
    report::ShowOptions options;
    options.mode = report::ShowMode::PreviewThenPrint;
    options.parameters = std::move(parameters);
    if (Status shown =
            shell::showWorkTable(reports, context.session.drepo, reportName, **work, options);
        !shown)
        return rangeBookFailure(context, "Không in được báo cáo: ", shown);
    return Status::ok();
}

Status exportRangeBook(shell::ShellContext& context, const table::RecordLayout& layout) {
    return shell::exportWorkTable(context.prompter, context.session,
                                  workFile(context.session.ddata1, layout),
                                  shell::kReportExportFolder);
}

}  // namespace quvel::rangereports
