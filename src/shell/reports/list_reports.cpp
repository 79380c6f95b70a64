/*
 * Runs the catalog lists through one path, runList, with a ListReport record holding what differs
 * between them. Each entry function supplies the catalog file and a picker that turns the neutral
 * Range into its own dialog struct and back. The catalog is opened twice in a run: first for the
 * codes the dialog starts with, then, filtered and in tag order, to compute the rows as values.
 * The work table is opened only after that, so a catalog that cannot be read leaves it untouched.
 */
#include "shell/reports/list_reports.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/account_table.h"
#include "data/catalog_tables.h"
#include "data/customer_tables.h"
#include "data/list_report_tables.h"
#include "data/period.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/khoang_catalog.h"
#include "shell/reports/report_run.h"

namespace quvel::shell {

namespace {

// The common form of the dialogs' result structs, so that runList needs to know none of them. With
// btv false runList stops before it writes anything.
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
    // Both range ends are padded to this width before they are compared with the stored bytes of
    // keyField, so it has to match the field's width in the catalog.
    int keyWidth;
    int startBlanks;  // the range variables' blanks before the catalog is read
    // Its stem also gives the work table's file name, stem + ".DBF" in the data folder.
    const table::RecordLayout* listLayout;
    // Each name is read from the catalog and written under the same name into the work table;
    // refillWorkTable stops at a name the work table lacks.
    std::vector<std::string> copiedFields;
    std::string fromSetting, toSetting;
    std::string progressText;  // VNI
    std::string reportName;
    bool exported;
};

// The records are static, so the returned reference stays valid after the call and runList and
// catalogListRows can hold it. Each record is built once, on the first call.
const ListReport& listReport(CatalogList list) {
    static const ListReport customers{
        &data::customerLayout(), "makh", "makh", 15, 15, &data::customerListLayout(),
        {"makh", "tenkh", "diachi", "mst", "dienthoai"}, "tumakh", "denmakh",
        text::vni("Chöông trình ñang laäp danh muïc khaùch haøng: "), "DMKH", true};
    static const ListReport accounts{
        &data::accountLayout(), "sotk", "sotk", 8, 8, &data::accountListLayout(),
        {"sotk", "tentk", "maxl"}, "tutk", "dentk",
        text::vni("Chöông trình ñang laäp danh muïc taøi khoaûn: "), "DMTK", true};
    // The range variables start as 8 blanks although the group code is 15 wide.
    static const ListReport groups{
        &data::goodsGroupLayout(), "manhom", "manhom", 15, 8, &data::goodsGroupListLayout(),
        {"manhom", "tennhom", "ts"}, "tunhom", "dennhom",
        text::vni("Chöông trình ñang laäp danh muïc nhoùm haøng: "), "DMnhom", false};
    switch (list) {
        case CatalogList::Customers:
            return customers;
        case CatalogList::Accounts:
            return accounts;
        case CatalogList::GoodsGroups:
            break;
    }
    return groups;
}

// Sets the tag before handing the table out, because both callers rely on key order: catalogEnds
// takes the first and last rows as the ends of the range, and catalogListRows numbers rows as it
// meets them. When the tag cannot be set, the unique_ptr drops the table and the caller gets the
// status.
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
    // An empty catalog is at eof after either move, so the blanks stay. If the user then confirms
    // them unchanged, runList takes them for empty ends and stops quietly.
    if (!(*catalog)->eof()) range.from = (*catalog)->getString(list.keyField);
    (*catalog)->goBottom();
    if (!(*catalog)->eof()) range.to = (*catalog)->getString(list.keyField);
    return range;
}

// Requires: the program's frame (ProgramRun) stands around the call.
Status runList(ShellContext& context, report::ReportService& reports, CatalogList which,
               const std::filesystem::path& catalogFile, const RangePicker& pick) {
    const ListReport& list = listReport(which);
    const Session& session = context.session;
    Prompter& prompter = context.prompter;
    // The dialog starts from the catalog's own ends, not from the range saved in the settings,
    // which this path only writes. The catalog is closed again when catalogEnds returns, so it is
    // not held open while the dialog waits.
    auto ends = catalogEnds(catalogFile, list);
    if (!ends) return tellFailure(context, "Không mở được danh mục: ", ends.status());
    const Range range = pick(*ends);
    if (!range.btv) return Status::ok();
    // Codes may come back padded, so an end made only of blanks counts as empty too.
    if (text::trimmed(range.from).empty() || text::trimmed(range.to).empty()) return Status::ok();

    // The range is saved before the rows are computed, so the user's choice is kept even when a
    // later step fails.
    if (Status saved = writeSettings(session.ddata1, {{list.fromSetting, range.from},
                                                      {list.toSetting, range.to}});
        !saved)
        return tellFailure(context, "Không ghi được khoảng đã chọn: ", saved);

    auto rows = catalogListRows(catalogFile, which, {range.from, range.to}, prompter);
    if (!rows) return tellFailure(context, "Không mở được danh mục: ", rows.status());

    const auto workFile = table::resolveTableFile(session.ddata1, list.listLayout->stem + ".DBF");
    auto work = table::Table::open(workFile, list.listLayout, table::OpenMode::ReadWrite);
    if (!work) return tellFailure(context, "Không mở được bảng in: ", work.status());
    ReportOutput output;
    output.reportName = list.reportName;
    output.parameters = monthParameters(session);
    // Left empty, the folder makes outputReport finish after closing the work table, without a
    // copy.
    if (list.exported) output.exportFolder = kListExportFolder;
    output.leads.refill = "Không lập được danh mục: ";
    // valueRows keeps a reference to the rows, which is sound because `rows` lives in this frame
    // until outputReport returns. No noData text is set, so a range without rows still shows the
    // layout, over an empty table.
    return outputReport(prompter, session, reports, **work, valueRows(*rows), output);
}

// Requires: run.month() holds a failure; the callers test it first.
Status badMonth(const ProgramRun& run) {
    return tellFailure(run.context(), "Tháng làm việc không hợp lệ: ", run.month().status());
}

}  // namespace

Result<std::vector<table::RowValues>> catalogListRows(const std::filesystem::path& catalogFile,
                                                      CatalogList which, const CodeRange& range,
                                                      Prompter& prompter) {
    const ListReport& list = listReport(which);
    auto opened = openOrdered(catalogFile, *list.catalogLayout, list.tag);
    if (!opened) return opened.status();
    table::Table& catalog = **opened;
    // Without the padding, an end shorter than the field would lose its own row: for accounts, the
    // stored "131     " sorts after a bare "131", so a range from 131 to 131 would find nothing.
    // Padded to 8, both sides are equal and the row is kept, while "1311    " still lies beyond
    // the end.
    const std::string from = text::padRight(range.from, list.keyWidth);
    const std::string to = text::padRight(range.to, list.keyWidth);
    const std::string key = list.keyField;
    // The bounds and the field name are captured by value, so the filter does not depend on this
    // function's locals.
    catalog.setFilter([from, to, key](const table::RecordView& row) {
        const std::string_view code = row.raw(key);
        return code >= from && code <= to;
    });
    // Comes after the filter, so the walk starts on the first row inside the range.
    catalog.goTop();
    // The bar counts against every stored row, so a partial range never fills it.
    Progress progress = prompter.startProgress(static_cast<long>(catalog.recordCount()));
    std::vector<table::RowValues> rows;
    for (; !catalog.eof(); catalog.skip()) {
        // Counts the rows collected so far, not the position in the catalog: the first row in the
        // range gets 1 even when many codes lie before it.
        const long number = static_cast<long>(rows.size()) + 1;
        progress.step(number, list.progressText + text::trimmed(catalog.getString(list.keyField)));
        table::RowValues row;
        row.names.push_back("stt");
        row.values.push_back(std::to_string(number));
        for (const auto& field : list.copiedFields) {
            const int index = catalog.fieldIndex(field);
            const table::FieldDef* def = index >= 0 ? &catalog.fields()[index] : nullptr;
            // Numbers are written with the field's own decimals, so 5 in a field with two decimals
            // becomes "5.00". A field the catalog does not know has no definition and takes the
            // text branch.
            const bool numeric = def && def->type == table::FieldType::Numeric;
            row.names.push_back(field);
            row.values.push_back(numeric ? catalog.getNumber(field).toFixed(def->decimals)
                                         : catalog.getString(field));
        }
        rows.push_back(std::move(row));
    }
    progress.finish();
    return rows;
}

// `run` is declared first and lives to the end of the function, which gives runList the frame it
// requires. The month must be tested before it is dereferenced for the file name. The picker may
// capture by reference because runList calls it before returning.
Status dmkh(ShellContext& context, report::ReportService& reports, DialogService& dialogs) {
    ProgramRun run(context);
    if (!run.month()) return badMonth(run);
    return runList(context, reports, CatalogList::Customers,
                   data::periodFile(context.session.ddata1, "KHDM", *run.month()),
                   [&](const Range& start) {
                       // btv goes in false because closing the dialog by its window box gives it
                       // back unchanged; passed in as true, that close would count as OK.
                       const KhoangKh1 chosen = dialogs.ask(KhoangKh1{start.from, start.to, false});
                       return Range{chosen.makh1, chosen.makh2, chosen.btv};
                   });
}

Status dmtk(ShellContext& context, report::ReportService& reports, DialogService& dialogs) {
    ProgramRun run(context);
    if (!run.month()) return badMonth(run);
    return runList(context, reports, CatalogList::Accounts,
                   data::periodFile(context.session.ddata1, "TK", *run.month()),
                   [&](const Range& start) {
                       const KhoangTk1 chosen = dialogs.ask(KhoangTk1{start.from, start.to, false});
                       return Range{chosen.sotk1, chosen.sotk2, chosen.btv};
                   });
}

// No month is dereferenced here, so an invalid working month does not stop this list. Its report
// parameters still take month and year from the session.
Status dmnhom(ShellContext& context, report::ReportService& reports, DialogService& dialogs) {
    ProgramRun run(context);  // the goods groups are not a month's table
    return runList(context, reports, CatalogList::GoodsGroups,
                   table::resolveTableFile(context.session.ddata1, "NHOMDM.DBF"),
                   [&](const Range& start) {
                       const KhoangNhom chosen = dialogs.ask(KhoangNhom{start.from, start.to, false});
                       return Range{chosen.manhom1, chosen.manhom2, chosen.btv};
                   });
}

}  // namespace quvel::shell
