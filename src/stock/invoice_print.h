// The print of one goods invoice (F12 of the purchase and sales lists): the work tables
// ND11_INHD (the header row: the date as day, month and year, the supplier or buyer, the
// numbers, the net amount, the stored VAT, the total and the total in words) and ND1_INHD (the
// lines in the lines' order, the three total rows of a discount, then filler rows striking
// through the rows the paper form leaves empty), and the side's layout of DREPORT_inhd over them,
// in preview only: printing is from the preview.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "platform/table/table.h"
#include "shell/session.h"
#include "stock/invoice_side.h"

namespace quvel::stock {

struct PrintedInvoice {
    table::RowValues header;             // the ND11_INHD row
    std::vector<table::RowValues> rows;  // the ND1_INHD rows, total rows and fillers included
    // The item and total rows beyond the form's rows; 0 when they fit.
    int rowsOver = 0;
};

// The rows of the printed invoice of `header` (its stored header row) made of `lines`, its
// stored lines in the lines' order (group code, then entry order). `sodong_hd` is the number of
// item rows the paper form has. A line counts in the running number stt only when its quantity
// plus unit price is not 0; the discount is each line's thanhtien x ck / 100 rounded to whole
// units; the VAT is the header's stored thuegtgt.
PrintedInvoice printedInvoice(InvoiceSide side, const table::RowValues& header,
                              const std::vector<table::RowValues>& lines, int sodong_hd);

// The message of an invoice with `over` rows more than the form has.
std::string rowsOverMessage(int over);

// The lines of invoice `sophieu` of `lines` (the month's line table) in the lines' order: group
// code, then order of entry. `lines` keeps its current row.
std::vector<table::RowValues> invoiceLines(table::Table& lines, std::string_view sophieu);

// Prints the invoice of `header` and `lines` (as printedInvoice takes them): the note naming its
// invoice number, the rows above written into ND11_INHD and ND1_INHD of the data folder, the
// message when its rows are more than BienChung's sodong_hd (printing goes on), then the
// preview. Nothing of the invoice's own tables changes.
Status printInvoice(InvoiceSide side, const table::RowValues& header,
                    const std::vector<table::RowValues>& lines, const shell::Session& session,
                    Prompter& prompter, report::ReportService& reports,
                    const report::ShowOptions& options = {report::ShowMode::PreviewOnly});

}  // namespace quvel::stock
