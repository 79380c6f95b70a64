// The lists of the working month's sales invoices: doanhthu_sohd lists the invoice headers of
// HHXK dated within a range asked in khoang_ngay, doanhthu_01kh those of one customer, asked with
// the range in khoang_ngay1_inhd. Both write the chosen dates into the settings (tungay,
// denngay) first, refuse a date outside the working month with the date note (doanhthu_sohd
// tests the calendar month only, doanhthu_01kh the month and the year), fill DT_SOHD with one
// row per invoice in sophieu order and print it (layouts doanhthu_sohd and doanhthu_01kh of
// DREPORT_inhd) in preview and then with the printer prompt; nothing listed says so instead.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/period.h"
#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "shell/dialogs/dialog_description.h"
#include "shell/program_host.h"
#include "shell/reports/khoang_kh.h"

namespace quvel::stock {

// khoang_ngay1_inhd: the dates ngay1, ngay2 and the customer code makh1 of the working month's
// customers (a code field: typed in upper case, looked up when left), its name shown beside it.
struct KhoangNgay1Inhd : shell::KhoangNgay1tk {};

shell::DialogDescription describe(KhoangNgay1Inhd& values, const shell::DialogPlace& place);

// Which invoice headers are listed: ngay within [ngay1, ngay2], and, with `makh`, the customer's
// (codes compared without trailing blanks). `withItem` copies the header's masp and tensp.
struct SalesListFilter {
    Date ngay1, ngay2;
    std::optional<std::string> makh;
    bool withItem = true;
};

// Told of each header listed as the walk reaches it, with its running number from 1.
using SalesListStep = std::function<void(long step, const table::Table& header)>;

// DT_SOHD's rows over the headers in the table's current order: stt 1, 2, 3 ..., the header's
// fields as stored, tongcong = thanhtien + thuegtgt.
std::vector<table::RowValues> salesListRows(table::Table& headers, const SalesListFilter& filter,
                                            const SalesListStep& step = {});

// Whether the dialog's dates pass the program's month test: both not blank and in the working
// month's calendar month, and with `sameYear` in its year too.
bool datesInWorkingMonth(Date ngay1, Date ngay2, data::Period month, bool sameYear);

Status doanhthu_sohd(const shell::ProgramHost& host);
Status doanhthu_01kh(const shell::ProgramHost& host);

// Registers doanhthu_sohd (ngay1 ngay2) and doanhthu_01kh (ngay1 ngay2 makh1).
// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerSalesInvoiceLists(shell::ProgramHost& host);

}  // namespace quvel::stock
