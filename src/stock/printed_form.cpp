/*
 * Prepares a paper form and prints it by way of two work tables on disk, one for the header and
 * one for the body. Small helpers collect the lines of one number, split the date, add the filler
 * rows and read the form's row count. writePrintedForm has to run before showPrintedForm, which
 * takes no rows and shows whatever the tables then hold. It looks for them in the session's
 * ddata1, so they must have been written to that folder.
 */
#include "stock/printed_form.h"

#include <string>

#include "platform/report/table_row_source.h"
#include "platform/table/row_value.h"
#include "shell/catalog/kept_row.h"
#include "shell/printed_date.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::stock {

namespace {

// Empties the work table `layout.stem` of the data folder and writes `rows` into it.
Status refill(const std::filesystem::path& dataFolder, const table::RecordLayout& layout,
              const std::vector<table::RowValues>& rows) {
    auto opened = table::openOrCreate(dataFolder, layout, table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    if (Status s = shell::refillWorkTable(**opened, rows); !s) return s;
    // The status of the close is passed on, so a table that was filled but could not be closed
    // counts as a failed refill.
    return (*opened)->close();
}

Result<std::unique_ptr<table::Table>> openWorkTable(const std::filesystem::path& dataFolder,
                                                    const table::RecordLayout& layout) {
    return table::Table::open(table::resolveTableFile(dataFolder, layout.stem + ".DBF"), &layout);
}

}  // namespace

std::vector<table::RowValues> rowsOfNumber(table::Table& lines, std::string_view sophieu) {
    const int field = lines.fieldIndex("sophieu");
    std::vector<table::RowValues> found;
    // Taken before the walk below moves the current row; without it the caller would be left on
    // another record.
    const shell::KeptRow kept(lines);
    // Walks by record number, so the rows come in the file's own order whatever order is set. The
    // raw field is compared, so a number trimmed of its stored blanks does not match.
    for (uint32_t recno = 1; recno <= lines.recordCount(); ++recno)
        if (lines.go(recno) && lines.raw(field) == sophieu) found.push_back(lines.row());
    return found;
}

void writePrintedDate(ledger::RowWrite& header, const table::RowValues& row) {
    // A date that cannot be read falls back to a default Date instead of stopping the print.
    const shell::PrintedDate date =
        shell::printedDate(Date::fromStored(table::storedValue(row, "ngay")).value_or(Date()));
    header.text("ngay", date.day).text("thang", date.month).text("nam", date.year);
}

void appendFillerRows(std::vector<table::RowValues>& rows, int count) {
    for (int position = 1; position <= count; ++position) {
        ledger::RowWrite row;
        // With a count of 3 the rows are "----", then 4 blanks and a backslash, then 6 blanks and
        // a backslash.
        row.text("tensp",
                 position == 1 ? std::string("----") : std::string(2 * position, ' ') + "\\");
        rows.push_back(row.values());
    }
}

shell::AmountWords formWords(text::Decimal total) {
    return shell::amountWords(total, shell::kStockFormCut);
}

Result<int> formRows(const std::filesystem::path& dataFolder, std::string_view setting) {
    auto stored = shell::readSettingText(dataFolder, setting);
    if (!stored) return stored.status();
    // Only a failed read is an error: text that is not a number gives 0, and a fraction is
    // dropped.
    return int(text::Decimal::parse(*stored).value_or(text::Decimal()).wholePart());
}

Status writePrintedForm(const std::filesystem::path& dataFolder, const PrintedForm& form,
                        const table::RowValues& header, const std::vector<table::RowValues>& rows) {
    if (Status s = refill(dataFolder, form.headerLayout, {header}); !s) return s;
    return refill(dataFolder, form.bodyLayout, rows);
}

Status showPrintedForm(const shell::Session& session, const PrintedForm& form,
                       const std::filesystem::path& reportFolder, std::string_view layout,
                       report::ReportService& reports, const report::ShowOptions& options) {
    auto body = openWorkTable(session.ddata1, form.bodyLayout);
    if (!body) return body.status();
    auto head = openWorkTable(session.ddata1, form.headerLayout);
    if (!head) return head.status();
    (*head)->goTop();
    // A copy, because the caller's options are const; its parameters are then replaced as a whole
    // by the company's and the header row's.
    report::ShowOptions shown = options;
    shown.parameters = shell::rowParameters(**head, shell::companyParameters(session), "nd11_");
    // Reads from the open body table, so that table must stay open until show returns.
    report::TableRowSource rows(**body);
    return reports.show(reportFolder, layout, rows, shown);
}

}  // namespace quvel::stock
