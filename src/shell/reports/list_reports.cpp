#include "shell/reports/list_reports.h"

#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "data/account_table.h"
#include "data/catalog_tables.h"
#include "data/customer_tables.h"
#include "data/list_report_tables.h"
#include "data/period.h"
#include "platform/report/table_row_source.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/drive_path.h"
#include "shell/reports/range_settings.h"

namespace quvel::shell {

namespace {

struct Range {
    std::string from, to;
    bool btv = false;
};
using RangePicker = std::function<Range(const Range& start)>;

// What one list report differs in.
struct ListReport {
    const table::RecordLayout* catalogLayout;
    std::string tag;
    std::string keyField;
    int keyWidth;
    int startBlanks;  // the range variables' blanks before the catalog is read
    const table::RecordLayout* listLayout;
    std::vector<std::string> copiedFields;
    std::string fromSetting, toSetting;
    std::string progressText;  // VNI
    std::string reportName;
    bool exported;
};

// Rebuilds the menu on every way out of a run.
class MenuDisabled {
public:
    explicit MenuDisabled(MainFrame& frame) : m_frame(frame) { m_frame.RefreshMenu(true); }
    ~MenuDisabled() { m_frame.RefreshMenu(false); }
    MenuDisabled(const MenuDisabled&) = delete;
    MenuDisabled& operator=(const MenuDisabled&) = delete;

private:
    MainFrame& m_frame;
};

std::string vniOrAscii(std::string_view utf8) {
    auto encoded = text::encode(text::Code::Vni, utf8);
    return encoded ? *encoded : std::string(utf8);
}

Status reportFailure(ShellContext& context, std::string_view utf8Lead, const Status& failure) {
    context.prompter.ThongBao(vniOrAscii(std::string(utf8Lead) + failure.message()),
                              context.session.m_tenct, 1);
    return failure;
}

Result<std::unique_ptr<table::Table>> openOrdered(const std::filesystem::path& file,
                                                  const table::RecordLayout& layout,
                                                  std::string_view tag) {
    auto opened = table::Table::open(file, &layout, table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    if (Status ordered = (*opened)->setOrder(tag); !ordered) return ordered;
    return opened;
}

// The first and the last code of the catalog; the start's blanks when it is empty.
Result<Range> catalogEnds(const std::filesystem::path& file, const ListReport& list) {
    Range range{std::string(list.startBlanks, ' '), std::string(list.startBlanks, ' '), false};
    auto catalog = openOrdered(file, *list.catalogLayout, list.tag);
    if (!catalog) return catalog.status();
    (*catalog)->goTop();
    if (!(*catalog)->eof()) range.from = (*catalog)->getString(list.keyField);
    (*catalog)->goBottom();
    if (!(*catalog)->eof()) range.to = (*catalog)->getString(list.keyField);
    return range;
}

Status fillWorkTable(ShellContext& context, table::Table& catalog, table::Table& work,
                     const ListReport& list, const Range& range) {
    if (Status emptied = work.zap(); !emptied) return emptied;
    const std::string from = text::padRight(range.from, list.keyWidth);
    const std::string to = text::padRight(range.to, list.keyWidth);
    const std::string key = list.keyField;
    catalog.setFilter([from, to, key](const table::RecordView& row) {
        const std::string_view code = row.raw(key);
        return code >= from && code <= to;
    });
    catalog.goTop();
    // The bar counts against every stored row, so a partial range never fills it.
    Progress progress = context.prompter.startProgress(static_cast<long>(catalog.recordCount()));
    long number = 0;
    for (; !catalog.eof(); catalog.skip()) {
        ++number;
        progress.step(number, list.progressText + text::trimmed(catalog.getString(key)));
        if (Status added = work.append(); !added) return added;
        if (Status set = work.replace("stt", text::Decimal(number)); !set) return set;
        for (const auto& field : list.copiedFields) {
            const int index = catalog.fieldIndex(field);
            const bool numeric = index >= 0 && catalog.fields()[index].type == table::FieldType::Numeric;
            Status copied = numeric ? work.replace(field, catalog.getNumber(field))
                                    : work.replace(field, catalog.getString(field));
            if (!copied) return copied;
        }
    }
    progress.finish();
    return Status::ok();
}

report::ReportParameters reportParameters(const Session& session) {
    report::ReportParameters parameters;
    parameters.set("tencongty", session.m_tencongty);
    parameters.set("diachi", session.m_diachi);
    parameters.set("masothue", session.m_masothue);
    parameters.set("thang", session._th);
    parameters.set("nam", session._nm);
    parameters.set("kybc", vniOrAscii("Tháng " + session._th + " năm " + session._nm));
    return parameters;
}

Status exportCopy(const Session& session, const std::filesystem::path& workFile) {
    const std::filesystem::path folder = mapDrivePath(session.droot, kExportFolder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Status::error(folder.string() + ": " + error.message());
    const std::string name = workFile.filename().string();
    return table::copyTableFile(workFile, table::resolveTableFile(folder, name));
}

Status runList(ShellContext& context, report::ReportService& reports, const ListReport& list,
               const std::filesystem::path& catalogFile, const RangePicker& pick) {
    MenuDisabled menu(context.frame);
    const Session& session = context.session;
    auto ends = catalogEnds(catalogFile, list);
    if (!ends) return reportFailure(context, "Không mở được danh mục: ", ends.status());
    const Range range = pick(*ends);
    if (!range.btv) return Status::ok();
    if (text::trimmed(range.from).empty() || text::trimmed(range.to).empty()) return Status::ok();

    if (Status saved = writeSettings(session.ddata1, {{list.fromSetting, range.from},
                                                      {list.toSetting, range.to}});
        !saved)
        return reportFailure(context, "Không ghi được khoảng đã chọn: ", saved);

    const auto workFile = table::resolveTableFile(session.ddata1, list.listLayout->stem + ".DBF");
    {
        auto catalog = openOrdered(catalogFile, *list.catalogLayout, list.tag);
        if (!catalog) return reportFailure(context, "Không mở được danh mục: ", catalog.status());
        auto work = table::Table::open(workFile, list.listLayout, table::OpenMode::ReadWrite);
        if (!work) return reportFailure(context, "Không mở được bảng in: ", work.status());
        if (Status filled = fillWorkTable(context, **catalog, **work, list, range); !filled)
            return reportFailure(context, "Không lập được danh mục: ", filled);
        (*catalog)->close();

        (*work)->goTop();
        report::TableRowSource rows(**work);
        report::ShowOptions options;
        options.mode = report::ShowMode::PreviewThenPrint;
        options.parameters = reportParameters(session);
        if (Status printed = reports.show(session.drepo, list.reportName, rows, options); !printed)
            return reportFailure(context, "Không in được báo cáo: ", printed);
        if (Status closed = (*work)->close(); !closed)
            return reportFailure(context, "Không đóng được bảng in: ", closed);
    }
    if (list.exported) {
        if (Status copied = exportCopy(session, workFile); !copied)
            return reportFailure(context, "Không chép được bảng in vào thư mục xuất: ", copied);
    }
    return Status::ok();
}

Result<data::Period> workingMonth(ShellContext& context) {
    auto month = data::parsePeriod(context.session._th, context.session._nm);
    if (!month) reportFailure(context, "Tháng làm việc không hợp lệ: ", month.status());
    return month;
}

}  // namespace

Status dmkh(ShellContext& context, report::ReportService& reports, RangeDialogs& dialogs) {
    auto month = workingMonth(context);
    if (!month) return month.status();
    static const ListReport list{
        &data::customerLayout(), "makh", "makh", 15, 15, &data::customerListLayout(),
        {"makh", "tenkh", "diachi", "mst", "dienthoai"}, "tumakh", "denmakh",
        text::vni("Chöông trình ñang laäp danh muïc khaùch haøng: "), "DMKH", true};
    return runList(context, reports, list, data::periodFile(context.session.ddata1, "KHDM", *month),
                   [&](const Range& start) {
                       const KhoangKh1 chosen = dialogs.khoang_kh1({start.from, start.to, false});
                       return Range{chosen.makh1, chosen.makh2, chosen.btv};
                   });
}

Status dmtk(ShellContext& context, report::ReportService& reports, RangeDialogs& dialogs) {
    auto month = workingMonth(context);
    if (!month) return month.status();
    static const ListReport list{
        &data::accountLayout(), "sotk", "sotk", 8, 8, &data::accountListLayout(),
        {"sotk", "tentk", "maxl"}, "tutk", "dentk",
        text::vni("Chöông trình ñang laäp danh muïc taøi khoaûn: "), "DMTK", true};
    return runList(context, reports, list, data::periodFile(context.session.ddata1, "TK", *month),
                   [&](const Range& start) {
                       const KhoangTk1 chosen = dialogs.khoang_tk1({start.from, start.to, false});
                       return Range{chosen.sotk1, chosen.sotk2, chosen.btv};
                   });
}

Status dmnhom(ShellContext& context, report::ReportService& reports, RangeDialogs& dialogs) {
    // The range variables start as 8 blanks although the group code is 15 wide.
    static const ListReport list{
        &data::goodsGroupLayout(), "manhom", "manhom", 15, 8, &data::goodsGroupListLayout(),
        {"manhom", "tennhom", "ts"}, "tunhom", "dennhom",
        text::vni("Chöông trình ñang laäp danh muïc nhoùm haøng: "), "DMnhom", false};
    return runList(context, reports, list,
                   table::resolveTableFile(context.session.ddata1, "NHOMDM.DBF"),
                   [&](const Range& start) {
                       const KhoangNhom chosen = dialogs.khoang_nhom({start.from, start.to, false});
                       return Range{chosen.manhom1, chosen.manhom2, chosen.btv};
                   });
}

}  // namespace quvel::shell
