#include "ledger/vat_list_report.h"

#include "data/vat_list_tables.h"
#include "ledger/book_output.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/drive_path.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::ledger {

namespace {

namespace fs = std::filesystem;

Status exportCopy(Prompter& prompter, const shell::Session& session, std::string_view exportName) {
    const fs::path target = vatListExportFile(session, exportName);
    Status copied;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error)
        copied = Status::error(target.parent_path().string() + ": " + error.message());
    else
        copied = table::copyTableFile(vatListFile(session.ddata1), target);
    return shell::reportFailure(prompter, session,
                                "Không chép được bảng in vào thư mục xuất: ", copied);
}

}  // namespace

fs::path vatListFile(const fs::path& dataFolder) {
    return table::resolveTableFile(dataFolder, data::vatListLayout().stem + ".DBF");
}

fs::path vatListExportFile(const shell::Session& session, std::string_view exportName) {
    const fs::path folder = shell::mapDrivePath(session.droot, shell::kReportExportFolder);
    return table::resolveTableFile(folder, std::string(exportName) + ".DBF");
}

Result<MonthVatSource> readMonthVatSource(const fs::path& dataFolder, data::Period month,
                                          std::string_view family) {
    MonthVatSource read;
    auto source = readVatListSource(data::periodFile(dataFolder, family, month),
                                    data::periodFile(dataFolder, "KHDM", month),
                                    table::resolveTableFile(dataFolder, "NHOMDM.DBF"));
    if (!source) return source.status();
    read.source = std::move(*source);
    auto thang = shell::readSettingText(dataFolder, "thang");
    if (!thang) return thang.status();
    auto nam = shell::readSettingText(dataFolder, "nam");
    if (!nam) return nam.status();
    read.title = vatMonthTitle(*thang, *nam);
    return read;
}

Status showVatList(shell::ShellContext& context, report::ReportService& reports,
                   const std::vector<VatListRow>& rows, std::string_view layoutName,
                   std::string_view exportName, report::ReportParameters parameters) {
    const shell::Session& session = context.session;
    {
        auto work =
            table::openOrCreate(session.ddata1, data::vatListLayout(), table::OpenMode::ReadWrite);
        if (!work)
            return shell::reportFailure(context.prompter, session,
                                        "Không mở được bảng in: ", work.status());
        std::vector<table::RowValues> values;
        values.reserve(rows.size());
        for (const VatListRow& row : rows) values.push_back(vatListValues(row));
        if (Status shown = shell::showRows(context.prompter, session, reports, **work, values,
                                           layoutName, noDataMessage(), std::move(parameters));
            !shown)
            return shown;
    }
    return exportCopy(context.prompter, session, exportName);
}

}  // namespace quvel::ledger
