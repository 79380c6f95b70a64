/*
 * Takes computed rows through one output step: refill, note or layout, close, copy. outputReport
 * fixes that order and turns a failed step into a message; the refill and show helpers only return
 * their status, while exportWorkTable shows its own failure. The parameter builders stack,
 * monthParameters on companyParameters and rowParameters on whatever base it is given.
 */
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
    // Tested once, before the loop, so that without a current row each field still gets its
    // parameter, with an empty value, and no field is read.
    const bool current = !row.eof() && !row.bof();
    for (const table::FieldDef& field : row.fields()) {
        std::string value;
        if (current)
            value = field.type == table::FieldType::Numeric
                        ? row.getNumber(field.name).toFixed(field.decimals)
                        : text::trimRight(row.getString(field.name));
        // With the prefix "nd11_", a field makh becomes the parameter "nd11_makh"; the prefix
        // keeps it apart from a parameter of the same name in `base`.
        base.set(std::string(prefix) + field.name, std::move(value));
    }
    return base;
}

Status emptyWorkTable(table::Table& work) {
    // A filter left on the table would also apply to the rows written next and could hide them
    // from the report.
    work.setFilter({});
    return work.zap();
}

Status refillWorkTable(table::Table& work, const std::vector<table::RowValues>& rows) {
    if (Status emptied = emptyWorkTable(work); !emptied) return emptied;
    // The rows go in in one write of the table store; a row that cannot be written stops the
    // refill there, and the rows before it are written.
    table::RowAppender appender(work);
    appender.reserve(rows.size());
    // Points at the names of the last row checked. `rows` is const and outlives the loop, so the
    // pointer stays valid. When 500 rows share one list of names, the table's fields are looked up
    // for the first row only.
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
            // The rows accepted before the bad one are still written. If that write fails too, its
            // status is returned in place of the row's error.
            if (Status written = appender.finish(); !written) return written;
            return added;
        }
    }
    return appender.finish();
}

Status showWorkTable(report::ReportService& reports, const std::filesystem::path& reportFolder,
                     std::string_view reportName, table::Table& work,
                     const report::ShowOptions& options) {
    // Refilling moves the table's position, so the report has to be put back on the first row.
    work.goTop();
    report::TableRowSource rows(work);
    return reports.show(reportFolder, reportName, rows, options);
}

WorkRows valueRows(const std::vector<table::RowValues>& rows) {
    // The lambda refers to `rows`, but `empty` is settled now: rows added to the vector afterwards
    // would be written and yet still count as none.
    return {[&rows](table::Table& work) { return refillWorkTable(work, rows); }, rows.empty()};
}

Status outputReport(Prompter& prompter, const Session& session, report::ReportService& reports,
                    table::Table& work, const WorkRows& rows, const ReportOutput& output) {
    const auto failure = [&](std::string_view lead, const Status& status) {
        return tellFailure(prompter, lead, status, session.m_tenct);
    };
    if (rows.refill)
        if (Status filled = rows.refill(work); !filled) return failure(output.leads.refill, filled);
    // Without a refill `empty` says nothing about the table, so the note is tied to a refill being
    // there.
    const bool said = rows.refill && rows.empty && output.noData;
    if (said) prompter.ThongBao(*output.noData);
    // With noData set and no rows, only the note appears unless showAfterNoData is true; with
    // noData unset, the layout is shown over the empty table.
    if (output.show && (!said || output.showAfterNoData)) {
        report::ShowOptions options;
        options.mode = output.mode;
        options.parameters = output.parameters;
        const std::filesystem::path& folder =
            output.reportFolder.empty() ? session.drepo : output.reportFolder;
        if (Status shown = showWorkTable(reports, folder, output.reportName, work, options);
            !shown)
            return failure(output.leads.show, shown);
    }
    // The copy is made from the file, so the table is closed (its writes done) first.
    const std::filesystem::path file = work.path();
    if (Status closed = work.close(); !closed) return failure(output.leads.close, closed);
    if (output.exportFolder.empty()) return Status::ok();
    // Not passed through `failure`, since exportWorkTable already shows its own message and the
    // user would see two.
    return exportWorkTable(prompter, session, file, output.exportFolder, output.exportName);
}

Status exportWorkTable(Prompter& prompter, const Session& session,
                       const std::filesystem::path& workFile, std::string_view exportFolder,
                       std::string_view exportName) {
    const std::filesystem::path folder = mapDrivePath(session.droot, exportFolder);
    Status copied;
    std::error_code error;
    // The error code is tested rather than the return value, because create_directories also
    // returns false when the folder already exists.
    std::filesystem::create_directories(folder, error);
    if (error)
        copied = Status::error(folder.string() + ": " + error.message());
    else
        copied = table::copyTableFile(
            workFile,
            table::resolveTableFile(folder, exportName.empty() ? workFile.filename().string()
                                                               : std::string(exportName)));
    // Reached after a good copy as well, so this relies on tellFailure handing an OK status back
    // without a message.
    return tellFailure(prompter, "Không chép được bảng in vào thư mục xuất: ", copied,
                       session.m_tenct);
}

}  // namespace quvel::shell
