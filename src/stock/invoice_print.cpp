/*
 * Computes the rows of a printed invoice and sends them to the preview. printedInvoice is the
 * calculation alone: it takes stored rows and returns the header row, the body rows and the
 * overflow count without touching a table. printInvoice puts the steps around it in order: form
 * size, calculation, work tables, overflow message, preview. invoiceLines supplies the lines in
 * the order both expect, since neither sorts them.
 */
#include "stock/invoice_print.h"

#include <algorithm>

#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/table/row_value.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/text/picture.h"
#include "stock/printed_form.h"

namespace quvel::stock {

namespace {

using table::numberValue;
using table::storedValue;
using text::Decimal;

// Copied as stored text under the same names, so the print shows the figures as they were entered.
const std::vector<std::string> kLineFields{"masp",    "tensp",  "dvt",       "ck",
                                           "soluong", "dongia", "thanhtien", "trongluong"};

// The total rows stand under the item column, eleven blanks in.
const std::string kTotalIndent(11, ' ');

// The note while the print's rows are made (mode 400).
constexpr int kPrintingNoteMode = 400;

// Sets just the name and the amount, so a total row carries no stt, quantity or price.
table::RowValues totalRow(const std::string& tensp, Decimal thanhtien) {
    ledger::RowWrite row;
    row.text("tensp", tensp).number("thanhtien", thanhtien);
    return row.values();
}

// The discount row's percentage of the gross, through the mask "@Z 99.9"; 0 when there is no
// gross to take it of (lines of negative amounts).
std::string discountPercent(Decimal discount, Decimal gross) {
    // A positive discount can meet a zero gross: 1000 at 10 % and -1000 at 0 % give 100 over 0.
    const Decimal percent = gross.isZero() ? Decimal() : discount * 100 / gross;
    return text::formatPicture(percent, "@Z 99.9");
}

}  // namespace

PrintedInvoice printedInvoice(InvoiceSide side, const table::RowValues& header,
                              const std::vector<table::RowValues>& lines, int sodong_hd) {
    PrintedInvoice invoice;
    // Form rows still free; it goes below zero when the invoice is longer than the form.
    int left = sodong_hd;
    Decimal gross, discount;
    int counted = 0;
    for (const table::RowValues& line : lines) {
        // A line that does not count repeats the number before it: quantity and price of 2 and
        // 500, 0 and 0, 1 and 300 print as 1, 1, 2.
        if (!(numberValue(line, "soluong") + numberValue(line, "dongia")).isZero()) ++counted;
        const Decimal thanhtien = numberValue(line, "thanhtien");
        // Rounded line by line before adding: two lines of 104 at 10 % give 10 + 10 = 20, where
        // rounding their sum of 20.8 would give 21.
        discount += (thanhtien * numberValue(line, "ck") / 100).rounded(0);
        gross += thanhtien;
        --left;
        ledger::RowWrite row;
        row.number("stt", counted);
        for (const std::string& field : kLineFields) row.text(field, storedValue(line, field));
        invoice.rows.push_back(row.values());
    }
    // A discount of zero or less adds no total rows, yet it still enters tienhang below.
    if (discount > Decimal()) {
        invoice.rows.push_back(totalRow(kTotalIndent + text::vni("Toång coäng"), gross));
        invoice.rows.push_back(totalRow(kTotalIndent + text::vni("Chieát khaáu") + "(" +
                                            discountPercent(discount, gross) + " %)",
                                        discount));
        invoice.rows.push_back(totalRow(kTotalIndent + text::vni("Coøn laïi"), gross - discount));
        left -= 3;
    }
    // left is final only here, after the total rows: a form of 10 with 9 lines and a discount
    // gives 10 - 9 - 3 = -2, so rowsOver is 2. With 6 lines one row remains to fill.
    appendFillerRows(invoice.rows, left);
    invoice.rowsOver = left < 0 ? -left : 0;

    const Decimal tienhang = gross - discount;
    const Decimal thuevat = numberValue(header, "thuegtgt");
    const Decimal tongcong = tienhang + thuevat;
    ledger::RowWrite printed;
    writePrintedDate(printed, header);
    for (const std::string& field : invoiceSide(side).printedHeader)
        printed.text(field, storedValue(header, field));
    // The words are made from the same tongcong that is printed in figures, so the two agree.
    const shell::AmountWords words = formWords(tongcong);
    printed.number("tienhang", tienhang).number("thuevat", thuevat);
    printed.number("tongcong", tongcong).number("tongcongtl", 0);
    printed.text("tienchu1", words.first).text("tienchu2", words.second);
    invoice.header = printed.values();
    return invoice;
}

// The count is padded to two places: 3 becomes " 3" and 12 stays.
std::string rowsOverMessage(int over) {
    std::string count = std::to_string(over);
    if (count.size() < 2) count.insert(0, 2 - count.size(), ' ');
    return text::vni("Phieáu vöôït quùa soá doøng quy ñònh! ") + count + text::vni(" doøng");
}

std::vector<table::RowValues> invoiceLines(table::Table& lines, std::string_view sophieu) {
    std::vector<table::RowValues> found = rowsOfNumber(lines, sophieu);
    // Stable, so lines of one group keep the order in which rowsOfNumber gave them.
    std::stable_sort(found.begin(), found.end(),
                     [](const table::RowValues& a, const table::RowValues& b) {
                         return storedValue(a, "manhom") < storedValue(b, "manhom");
                     });
    return found;
}

Status printInvoice(InvoiceSide side, const table::RowValues& header,
                    const std::vector<table::RowValues>& lines, const shell::Session& session,
                    Prompter& prompter, report::ReportService& reports,
                    const report::ShowOptions& options) {
    const InvoiceSideInfo& info = invoiceSide(side);
    prompter.ThongBao1(text::vni("Chöông trình ñang taïo soá lieäu in hoùa ñôn :") +
                           text::trimRight(storedValue(header, "sohd")),
                       kPrintingNoteMode);
    // Read before the work tables are written, so a failure here leaves them untouched.
    const Result<int> sodong_hd = formRows(session.ddata1, "sodong_hd");
    if (!sodong_hd) return sodong_hd.status();

    const PrintedInvoice printed = printedInvoice(side, header, lines, *sodong_hd);
    const PrintedForm form{data::invoicePrintHeaderLayout(), data::invoicePrintLinesLayout()};
    if (Status s = writePrintedForm(session.ddata1, form, printed.header, printed.rows); !s)
        return s;
    // Shown once the tables are written; the result does not depend on it and the preview follows.
    if (printed.rowsOver > 0) prompter.ThongBao(rowsOverMessage(printed.rowsOver));
    return showPrintedForm(session, form, session.drepo_inhd, info.layout, reports, options);
}

}  // namespace quvel::stock
