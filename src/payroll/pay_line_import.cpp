/*
 * Swaps a month's pay lines for the rows of a workbook. capnhat_xls finds the month's LG, asks the
 * user, and passes the rows read by readPayLineWorkbook to replacePayLines, which writes the same
 * rows into two staged tables. Reading comes wholly before writing, so a refused workbook never
 * reaches the staging. Failures travel up as a Status or Result and are shown once, by
 * capnhat_xls; the helpers show nothing themselves.
 */
#include "payroll/pay_line_import.h"

#include "data/import_tables.h"
#include "data/payroll_tables.h"
#include "payroll/payroll_month.h"
#include "platform/sheet/cell_fields.h"
#include "platform/sheet/workbook_reader.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/staged_tables.h"

namespace quvel::payroll {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWorkbook = "bangluong.xls";
constexpr std::string_view kStagingName = ".pay_import";
constexpr int kQuestionMode = 222;
constexpr int kClosingNoteMode = 500;
constexpr int kClosingNoteTimeoutMs = 1000;

// The end of every refusal: nothing was changed.
constexpr const char kUnchanged[] = "bảng lương tháng không thay đổi.";

// Text made of blanks counts as empty like a cell with nothing in it; a cell of another kind
// counts as filled, whatever its value.
bool emptyCell(const sheet::SheetCell& cell) {
    return cell.kind == sheet::SheetCell::Kind::Empty ||
           (cell.kind == sheet::SheetCell::Kind::Text && text::trimmed(cell.text).empty());
}

// The month's LG holds a line with a code.
Result<bool> monthHasLines(const fs::path& payLinesFile) {
    auto opened =
        table::Table::open(payLinesFile, &data::payLineLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& lines = **opened;
    // Stops at the first line with a code. Lines with a blank manv do not count, so a table
    // holding nothing else gives false.
    for (lines.goTop(); !lines.eof(); lines.skip())
        if (!text::trimmed(lines.getString("manv")).empty()) return true;
    return false;
}

Status createTable(const fs::path& file, const table::RecordLayout& layout,
                   const std::vector<table::RowValues>& rows) {
    auto created = table::Table::create(file, layout);
    if (!created) return created.status();
    if (Status written = (*created)->appendRows(rows); !written) return written;
    return (*created)->close();
}

}  // namespace

Result<std::vector<table::RowValues>> readPayLineWorkbook(const fs::path& file) {
    const std::string name = file.filename().string();
    // With an error code given, is_regular_file returns false instead of throwing, so a path that
    // cannot be examined is refused like a missing file.
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return Status::error("Không có tệp " + name + " trong thư mục dữ liệu; " + kUnchanged);
    auto sheet = sheet::readFirstWorksheet(file);
    if (!sheet)
        return Status::error("Không đọc được tệp " + name +
                             ": tệp không phải bảng tính Excel 97-2003 (.xls) hoặc đã hỏng (" +
                             sheet.message() + "); " + kUnchanged);
    const std::vector<table::FieldDef>& fields = data::payImportLayout().fields;
    // Cells go to fields by position, so the place of manv in the layout is also its column in the
    // sheet.
    size_t code = 0;
    while (code < fields.size() && fields[code].name != "manv") ++code;
    std::vector<table::RowValues> rows;
    // The first row is the heading, dropped unread; so is a row without an employee code.
    for (size_t r = 1; r < sheet->rows.size(); ++r) {
        const sheet::SheetRow& cells = sheet->rows[r];
        // The length is tested before the cell is read because a row can hold fewer cells than the
        // layout has fields: with manv at index 1, a row of one cell is skipped here.
        if (code >= cells.size() || emptyCell(cells[code])) continue;
        auto row = sheet::rowFieldValues(cells, fields, name, r);
        if (!row) return Status::error(row.message() + "; " + kUnchanged);
        rows.push_back(std::move(*row));
    }
    // Without this test a sheet with only a heading would go on to replace the month by an empty
    // table.
    if (rows.empty())
        return Status::error(name + ": trang tính đầu không có dòng lương nào; " + kUnchanged);
    return rows;
}

Status replacePayLines(const fs::path& dataFolder, const fs::path& payLinesFile,
                       const std::vector<table::RowValues>& rows) {
    auto staging = shell::StagedTables::begin(dataFolder, kStagingName);
    if (!staging) return staging.status();
    const table::RecordLayout& import = data::payImportLayout();
    // The name is resolved in the data folder first, so that the staged table bears the file name
    // of the one it is to replace.
    const fs::path importFile = table::resolveTableFile(dataFolder, import.stem + ".DBF");
    if (Status made = createTable((*staging)->place(importFile.filename().string()), import, rows);
        !made)
        return made;
    // A failed checkpoint returns before the second table is made, and so before commit.
    if (Status checked = (*staging)->checkpoint(); !checked) return checked;
    if (Status made = createTable((*staging)->place(payLinesFile.filename().string()),
                                  data::payLineLayout(), rows);
        !made)
        return made;
    if (Status checked = (*staging)->checkpoint(); !checked) return checked;
    return (*staging)->commit();
}

Status capnhat_xls(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::Session& session = context.session;
    Prompter& prompter = context.prompter;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const PayrollFiles files = payrollFiles(session.ddata1, *run.month());

    auto hasLines = monthHasLines(files.payLines);
    if (!hasLines) return shell::tellFailure(context, hasLines.status());
    // This note only informs: with or without it the question below follows, and the answer there
    // decides.
    if (*hasLines) prompter.ThongBao(text::vni("Thaùng naøy ñaõ coù soá lieäu!"));
    static const std::string kQuestion =
        text::vni("Baïn coù chaéc chaén muoán caäp nhaät laïi baûng löông thaùng naøy: ") +
        text::vni(" khoâng?");
    // Declining is a normal end, so it returns ok and no failure is shown.
    if (prompter.ThongBao(kQuestion, session.m_tenct, kQuestionMode) != kAnswerYes)
        return Status::ok();

    // The workbook's name without regard to case; named as the program knows it when missing.
    auto rows = readPayLineWorkbook(table::tableExists(session.ddata1, kWorkbook)
                                        ? table::resolveTableFile(session.ddata1, kWorkbook)
                                        : session.ddata1 / kWorkbook);
    if (!rows) return shell::tellFailure(context, rows.status());
    if (Status replaced = replacePayLines(session.ddata1, files.payLines, *rows); !replaced)
        return shell::tellFailure(context, replaced);
    prompter.ThongBao1(text::vni("Chöông trình ñaõ caäp nhaät baûng löông thaùng: ") +
                           data::monthText(*run.month()) + "/" + data::yearText(*run.month()) +
                           text::vni(" Xong!"),
                       kClosingNoteMode, kClosingNoteTimeoutMs);
    return Status::ok();
}

}  // namespace quvel::payroll
