/*
 * Builds the header row that the voucher print and the invoice list print share, and turns it into
 * report parameters. A print calls emptyPrintTables first, then writePrintHeader, and at the end
 * headerParameters, which reads whatever row ND11 stands on. The values come from the list's
 * current voucher, its customer and the amount spelled out in words.
 */
#include "vouchers/print_header.h"

#include "shell/print_words.h"
#include "shell/printed_date.h"
#include "shell/reports/report_run.h"

namespace quvel::vouchers {

Status emptyPrintTables(VoucherList& list) {
    for (table::Table* work : {&list.nd1(), &list.nd111(), &list.nd11()})
        if (Status emptied = shell::emptyWorkTable(*work); !emptied) return emptied;
    return Status::ok();
}

Status writePrintHeader(VoucherList& list, std::string_view loaict) {
    table::Table& ct = list.ct();
    table::Table& nd11 = list.nd11();
    const Date date = ct.getDate("ngay");
    const std::string makh = ct.getString("makh");
    const text::Decimal total = ct.getNumber("sotien");
    const text::Decimal foreign = ct.getNumber("sotiennt");
    const bool known = list.seekCustomer(makh);
    const shell::AmountWords words = shell::amountWords(total);

    if (Status added = nd11.append(); !added) return added;
    auto put = [&nd11](std::string_view field, auto value) { return nd11.replace(field, value); };
    Status status;
    // A blank date leaves ngay, thang and nam as append left them; status starts out ok, so the
    // chain below still runs.
    if (!date.isBlank()) {
        const shell::PrintedDate printed = shell::printedDate(date);
        status = put("ngay", printed.day);
        if (status) status = put("thang", printed.month);
        if (status) status = put("nam", printed.year);
    }
    if (status) status = put("makh", makh);
    if (status) status = put("sophieu", list.currentNumber());
    if (status) status = put("loaict", std::string(loaict));
    if (status && known) status = put("tenkh", list.kh().getString("tenkh"));
    if (status && known) status = put("diachi", list.kh().getString("diachi"));
    if (status) status = put("tongcong", total);
    if (status) status = put("tongcongnt", foreign);
    if (status) status = put("dvnt", ct.getString("dvnt"));
    // The rate is derived from the two totals: 25,000,000 over 1,000 gives 25,000. A zero foreign
    // amount gets rate zero, which avoids the division.
    if (status)
        status = put("tygia", foreign.isZero() ? text::Decimal() : (total / foreign).rounded(2));
    if (status) status = put("tienchu1", words.first);
    if (status) status = put("tienchu2", words.second);
    return status;
}

report::ReportParameters headerParameters(const table::Table& nd11, report::ReportParameters base) {
    return shell::rowParameters(nd11, std::move(base), kHeaderParameterPrefix);
}

}  // namespace quvel::vouchers
