#include "shell/reports/report_run.h"

#include <string>
#include <system_error>

#include "platform/report/table_row_source.h"
#include "platform/table/row_appender.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "shell/drive_path.h"
#include "shell/program_run.h"

namespace quvel::shell {

namespace {

// Messages are VNI; a text the code cannot hold (a file name, say) is shown as it is.
std::string vniOrAscii(std::string_view utf8) {
    auto encoded = text::encode(text::Code::Vni, utf8);
    return encoded ? *encoded : std::string(utf8);
}

}  // namespace

report::ReportParameters companyParameters(const Session& session) {
    report::ReportParameters parameters;
    parameters.set("tencongty", session.m_tencongty);
    parameters.set("diachi", session.m_diachi);
    parameters.set("masothue", session.m_masothue);
    return parameters;
}

report::ReportParameters monthParameters(const Session& session) {
    report::ReportParameters parameters = companyParameters(session);
    parameters.set("thang", session._th);
    parameters.set("nam", session._nm);
    parameters.set("kybc", vniOrAscii("Tháng " + session._th + " năm " + session._nm));
    return parameters;
}

report::ReportParameters rowParameters(const table::Table& row, report::ReportParameters base,
                                       std::string_view prefix) {
    const bool current = !row.eof() && !row.bof();
    for (const table::FieldDef& field : row.fields()) {
        std::string value;
        if (current)
            value = field.type == table::FieldType::Numeric
                        ? row.getNumber(field.name).toFixed(field.decimals)
                        : text::trimRight(row.getString(field.name));
        base.set(std::string(prefix) + field.name, std::move(value));
    }
    return base;
}

Status emptyWorkTable(table::Table& work) {
    work.setFilter({});
    return work.zap();
}

Status refillWorkTable(table::Table& work, const std::vector<table::RowValues>& rows) {
    if (Status emptied = emptyWorkTable(work); !emptied) return emptied;
    // The rows go in in one write of the table store; a row that cannot be written stops the
    // refill there, and the rows before it are written.
    table::RowAppender appender(work);
    appender.reserve(rows.size());
    const std::vector<std::string>* checked = nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        Status added;
        // The table store passes over names it does not hold; a report's row must not. The
        // names are checked again only where they differ from the row before.
        if (!checked || rows[i].names != *checked) {
            for (const std::string& name : rows[i].names)
                if (added && work.fieldIndex(name) < 0)
                    added = Status::error(work.path().string() + ", row " + std::to_string(i + 1) +
                                          ": the table has no field " + name);
            checked = &rows[i].names;
        }
        if (added) added = appender.add(rows[i]);
        if (!added) {
            if (Status written = appender.finish(); !written) return written;
            return added;
        }
    }
    return appender.finish();
}

Status showWorkTable(report::ReportService& reports, const std::filesystem::path& reportFolder,
                     std::string_view reportName, table::Table& work,
                     const report::ShowOptions& options) {
    work.goTop();
    report::TableRowSource rows(work);
    return reports.show(reportFolder, reportName, rows, options);
}

Status reportFailure(Prompter& prompter, const Session& session, std::string_view lead,
                     const Status& failure) {
    if (failure) return failure;
    (void)tellFailure(prompter, Status::error(std::string(lead) + failure.message()),
                      session.m_tenct);
    return failure;
}

Status showRows(Prompter& prompter, const Session& session, report::ReportService& reports,
                table::Table& work, const std::vector<table::RowValues>& rows,
                std::string_view reportName, const std::string& noData,
                report::ReportParameters parameters) {
    if (Status filled = refillWorkTable(work, rows); !filled)
        return reportFailure(prompter, session, "Không ghi được bảng in: ", filled);
    if (rows.empty()) {
        prompter.ThongBao(noData);
    } else {
        report::ShowOptions options;
        options.mode = report::ShowMode::PreviewThenPrint;
        options.parameters = std::move(parameters);
        if (Status shown = showWorkTable(reports, session.drepo, reportName, work, options); !shown)
            return reportFailure(prompter, session, "Không in được báo cáo: ", shown);
    }
    return reportFailure(prompter, session, "Không đóng được bảng in: ", work.close());
}

Status exportWorkTable(Prompter& prompter, const Session& session,
                       const std::filesystem::path& workFile, std::string_view exportFolder) {
    const std::filesystem::path folder = mapDrivePath(session.droot, exportFolder);
    Status copied;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        copied = Status::error(folder.string() + ": " + error.message());
    else
        copied = table::copyTableFile(
            workFile, table::resolveTableFile(folder, workFile.filename().string()));
    return reportFailure(prompter, session, "Không chép được bảng in vào thư mục xuất: ", copied);
}

}  // namespace quvel::shell
