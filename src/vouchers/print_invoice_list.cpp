/*
 * Prints the invoice lines of the current voucher through the work tables. fillInvoiceList empties
 * them, writes the header row and copies each invoice line into ND1 with the name of its goods
 * group; BC51_bangke then gives the report ND1 as rows and ND11 as parameters. The loop takes
 * every row the invoice table shows, so that table must already be filtered to the current
 * voucher.
 */
#include "vouchers/print_invoice_list.h"

#include "platform/report/table_row_source.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "vouchers/print_header.h"
#include "vouchers/print_kind.h"

namespace quvel::vouchers {

namespace {
// Group codes are padded to this width before the exact seek in nhom.
constexpr int kGroupCodeWidth = 15;
}  // namespace

Status fillInvoiceList(VoucherList& list, Prompter& prompter) {
    table::Table* invoices = list.ctcthd();
    if (!list.hasCurrent() || !invoices) return Status::ok();
    prompter.ThongBao1(text::vni(kInvoiceListNote) + list.currentNumber(), 400, 0);
    if (Status emptied = emptyPrintTables(list); !emptied) return emptied;
    if (Status header = writePrintHeader(list, printKind(list.kind().kind).listLoaict); !header)
        return header;

    table::Table& nd1 = list.nd1();
    table::Table& nhom = list.nhom();
    long count = 0;
    for (invoices->goTop(); !invoices->eof(); invoices->skip(1)) {
        const std::string group = invoices->getString("manhom");
        // A blank code is not looked up, and an unknown one gives an empty tenhang; the line
        // prints either way.
        const bool known = !text::trimmed(group).empty() &&
                           nhom.seek(text::padRight(group, kGroupCodeWidth), table::SeekMode::Exact);
        Status status = nd1.append();
        if (status) status = nd1.replace("stt", text::Decimal(++count));
        if (status) status = nd1.replace("sohd", invoices->getString("sohd"));
        if (status) status = nd1.replace("ngayhd", invoices->getDate("ngayhd"));
        if (status) status = nd1.replace("makh", invoices->getString("makh"));
        if (status) status = nd1.replace("tenhang", known ? nhom.getString("tennhom") : "");
        if (status) status = nd1.replace("tienhang", invoices->getNumber("tienhang"));
        if (status) status = nd1.replace("thuevat", invoices->getNumber("thuevat"));
        if (status) status = nd1.replace("ts", invoices->getNumber("ts"));
        if (status) status = nd1.replace("loaihd", invoices->getString("loaihd"));
        // The pair columns of a voucher body read as zero rather than blank.
        for (const char* amount : {"stno", "stco"})
            if (status) status = nd1.replace(amount, text::Decimal());
        if (!status) return status;
    }
    // ND1 goes back to its first row for the report, and the invoices return from the end of the
    // walk.
    invoices->goTop();
    nd1.goTop();
    return Status::ok();
}

Status BC51_bangke(VoucherList& list, Prompter& prompter, const PrintTarget& target) {
    // fillInvoiceList also returns ok when it fills nothing, so the test is repeated here;
    // otherwise the report would open on whatever an earlier print left.
    if (!list.hasCurrent() || !list.ctcthd()) return Status::ok();
    if (Status filled = fillInvoiceList(list, prompter); !filled) return filled;
    list.nd11().goTop();
    report::TableRowSource rows(list.nd1());
    report::ShowOptions options;
    options.mode = report::ShowMode::PreviewOnly;
    options.parameters = headerParameters(list.nd11(), target.parameters);
    return target.reports.show(target.reportFolder, "bangke_hd", rows, options);
}

}  // namespace quvel::vouchers
