/*
 * Lists the month's sales invoices for a range of dates, for all customers or for one. Each
 * program asks its dialog, turns the answer into a SalesListFilter and hands it to listInvoices,
 * which the two share. There the dates are saved and tested, the headers are read into memory, and
 * the rows go through a work table to the report. The programs differ in their ListKind, in the
 * customer code and in whether the item's code and name are copied.
 */
#include "stock/sales_invoice_list.h"

#include "data/invoice_report_tables.h"
#include "data/stock_tables.h"
#include "ledger/book_output.h"
#include "ledger/row_write.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_run.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/reports/report_run.h"

namespace quvel::stock {

namespace {

namespace fs = std::filesystem;

constexpr int kDateNoteMode = 301;

const std::string& dateNote() {
    static const std::string note = text::vni("Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh");
    return note;
}

// How the two lists differ.
struct ListKind {
    const char* reportName;
    bool sameYear;  // the month test takes the year too
};

const ListKind kAllCustomers{"doanhthu_sohd", false};
const ListKind kOneCustomer{"doanhthu_01kh", true};

// Returns the rows as values, so the header table can be closed here before the work table is
// opened and the report is run.
Result<std::vector<table::RowValues>> readRows(const fs::path& file, const SalesListFilter& filter,
                                               Prompter& prompter) {
    auto opened = table::Table::open(file, &data::goodsSalesInvoiceLayout());
    if (!opened) return opened.status();
    table::Table& headers = **opened;
    // salesListRows follows the table's current order, so this must be set before it is called; it
    // decides both the sequence of the invoices and their running numbers.
    if (Status ordered = headers.setOrder("sophieu"); !ordered) return ordered;
    static const std::string kLead =
        text::vni("Chöông trình ñang laäp baûng keâ xuaát haøng: tôùi hoùa ñôn soá ");
    static const std::string kDay = text::vni(" ngaøy ");
    Progress progress = prompter.startProgress(long(headers.count()));
    std::vector<table::RowValues> rows =
        salesListRows(headers, filter, [&progress](long step, const table::Table& header) {
            progress.step(step, kLead + text::trimRight(header.getString("sophieu")) + kDay +
                                    text::formatDate(header.getDate("ngay")));
        });
    progress.finish();
    if (Status closed = headers.close(); !closed) return closed;
    return rows;
}

// The list's run once the dialog is answered: the dates kept, the month test, the rows and the
// report.
Status listInvoices(const shell::ProgramHost& host, data::Period month, const ListKind& kind,
                    const SalesListFilter& filter) {
    shell::ShellContext& context = host.context;
    const shell::Session& session = context.session;
    // Saved ahead of the month test, so dates refused below are still kept. If saving fails,
    // nothing is listed.
    if (Status saved = shell::saveKhoangNgay(session.ddata1, {filter.ngay1, filter.ngay2, true});
        !saved)
        return shell::tellFailure(context, "Không ghi được thông số đã chọn: ", saved);
    // A refused date is an answer to the user, not a failure: the note is shown and the status is
    // ok.
    if (!datesInWorkingMonth(filter.ngay1, filter.ngay2, month, kind.sameYear)) {
        context.prompter.ThongBao1(dateNote(), kDateNoteMode);
        return Status::ok();
    }
    // Only doanhthu_01kh sets makh, and its dialog starts with a code of blanks. One left blank
    // ends the run quietly here, after the dates have been saved and tested.
    if (filter.makh && text::trimmed(*filter.makh).empty()) return Status::ok();

    // Read before the work table is opened, so a failure here leaves that table untouched.
    auto rows = readRows(data::periodFile(session.ddata1, "HHXK", month), filter, context.prompter);
    if (!rows) return shell::tellFailure(context, "Không đọc được hóa đơn bán ra: ", rows.status());
    auto work = table::openOrCreate(session.ddata1, data::salesInvoiceListLayout(),
                                    table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, "Không mở được bảng in: ", work.status());
    shell::ReportOutput output;
    output.reportName = kind.reportName;
    output.reportFolder = session.drepo_inhd;
    output.parameters = shell::monthParameters(session);
    output.parameters.set("tungay", text::formatDate(filter.ngay1));
    output.parameters.set("denngay", text::formatDate(filter.ngay2));
    // The text for an empty list; no separate test for empty rows is made here.
    output.noData = ledger::noDataMessage();
    return shell::outputReport(context.prompter, session, host.reports, **work,
                               shell::valueRows(*rows), output);
}

}  // namespace

shell::DialogDescription describe(KhoangNgay1Inhd& values, const shell::DialogPlace& place) {
    // The cast picks the base dialog's describe; without it this function would call itself
    // without end. Only the name is changed afterwards.
    shell::DialogDescription description =
        shell::describe(static_cast<shell::KhoangNgay1tk&>(values), place);
    description.name = "khoang_ngay1_inhd";
    return description;
}

std::vector<table::RowValues> salesListRows(table::Table& headers, const SalesListFilter& filter,
                                            const SalesListStep& step) {
    // Trimmed once here and compared with each header's trimmed code, so codes stored with
    // different padding still match. No value means every customer.
    const std::optional<std::string> makh =
        filter.makh ? std::optional(text::trimRight(*filter.makh)) : std::nullopt;
    std::vector<table::RowValues> rows;
    long stt = 0;
    for (headers.goTop(); !headers.eof(); headers.skip()) {
        const Date ngay = headers.getDate("ngay");
        // Both ends of the range are included. A header with a blank date is never listed, and a
        // range typed backwards gives no rows.
        if (ngay.isBlank() || ngay < filter.ngay1 || filter.ngay2 < ngay) continue;
        if (makh && text::trimRight(headers.getString("makh")) != *makh) continue;
        // stt is raised only when the row is built below, so the step gets stt + 1, the number
        // this row is about to take. Headers filtered out above take no number and are not
        // reported.
        if (step) step(stt + 1, headers);
        ledger::RowWrite row;
        row.number("stt", ++stt).date("ngay", ngay);
        for (const char* name : {"sophieu", "sohd", "soseri", "makh", "tenkh", "diachi", "mst"})
            row.text(name, headers.getString(name));
        const text::Decimal thanhtien = headers.getNumber("thanhtien");
        const text::Decimal thuegtgt = headers.getNumber("thuegtgt");
        row.number("ts", headers.getNumber("ts")).number("thanhtien", thanhtien);
        row.number("thuegtgt", thuegtgt).number("tongcong", thanhtien + thuegtgt);
        // Without the item the two fields are not set in the row at all, rather than set to
        // blanks.
        if (filter.withItem)
            row.text("masp", headers.getString("masp")).text("tensp", headers.getString("tensp"));
        rows.push_back(row.values());
    }
    return rows;
}

// Tests each date by itself and not their order. For the working month 03/2024, 05/03/2023 passes
// when sameYear is false and fails when it is true.
bool datesInWorkingMonth(Date ngay1, Date ngay2, data::Period month, bool sameYear) {
    for (const Date& day : {ngay1, ngay2}) {
        if (day.isBlank() || day.month() != month.month) return false;
        if (sameYear && day.year() != month.year) return false;
    }
    return true;
}

Status doanhthu_sohd(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const Date today = context.clock.today();
    // Both dates start as today. If btv comes back false, the program ends before any setting is
    // written.
    const shell::KhoangNgay chosen = host.dialogs.ask(shell::KhoangNgay{today, today, false});
    if (!chosen.btv) return Status::ok();
    SalesListFilter filter{chosen.ngay1, chosen.ngay2, std::nullopt, true};
    return listInvoices(host, *run.month(), kAllCustomers, filter);
}

Status doanhthu_01kh(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    KhoangNgay1Inhd start;
    start.ngay1 = start.ngay2 = context.clock.today();
    // The code starts as blanks of the full customer code width; the blank test in listInvoices
    // trims them, so an untouched field counts as no customer.
    start.makh1 = std::string(shell::kCustomerCodeWidth, ' ');
    const KhoangNgay1Inhd chosen = host.dialogs.ask(start);
    if (!chosen.btv) return Status::ok();
    SalesListFilter filter{chosen.ngay1, chosen.ngay2, chosen.makh1, false};
    return listInvoices(host, *run.month(), kOneCustomer, filter);
}

void registerSalesInvoiceLists(shell::ProgramHost& host) {
    // The registered programs keep this pointer and not a copy of the host, so they see its state
    // at the time they run.
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram("doanhthu_sohd", shell::dialogFieldNames<shell::KhoangNgay>(),
                                     [h] { return doanhthu_sohd(*h); });
    host.context.registry.addProgram("doanhthu_01kh", shell::dialogFieldNames<KhoangNgay1Inhd>(),
                                     [h] { return doanhthu_01kh(*h); });
}

}  // namespace quvel::stock
