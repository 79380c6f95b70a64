// The month's stock notes made from its goods invoices. Each purchase invoice with lines in the
// chosen goods groups becomes one receipt note numbered by the last four characters of its
// internal number (the numbers of invoices without such lines stay missing). The sales invoices
// with such lines become issue notes: a run of consecutive invoices to one customer (the same
// code and the same name, blanks at the ends aside) is one note, whose reason names the run's
// first invoice and its second, and the notes are numbered on from the first without gaps. The
// lines of a note are numbered from 1. Texts longer than the notes' fields are cut to them; an
// account longer than the notes' 8 characters is refused, naming the invoice, and so are two
// purchase invoices that would give one receipt note and issue notes numbered past 9999. Nothing
// here writes: the builders give the notes' rows or the refusal.
#pragma once

#include <string>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::stock {

// An invoice header as the builders read it: texts as stored, dates as stored ("YYYYMMDD").
struct NoteInvoice {
    std::string sophieu, ngay, sohd, ngayhd, makh, tenkh, lydo, tkno, tkco, loaict;
};

// An invoice line as stored.
struct NoteInvoiceLine {
    std::string sophieu, manhom, masp, tensp, dvt;
    text::Decimal soluong, dongia, thanhtien, ck;
};

// One side's invoices of the month (HHNK with NKCT, or HHXK with XKCT), each table in stored
// order.
struct NoteInvoices {
    std::vector<NoteInvoice> headers;
    std::vector<NoteInvoiceLine> lines;
};

// Reads every header and line not deleted. The tables keep no row current afterwards that the
// caller relies on.
Result<NoteInvoices> readNoteInvoices(table::Table& headers, table::Table& lines);

// The goods groups whose lines are taken, compared as stored text (two characters).
struct GroupRange {
    std::string manhom1, manhom2;
};

// A line of NLNK made from a purchase invoice line.
struct ReceiptNoteLine {
    std::string sophieu;
    long stt = 0;
    std::string ngay, no, co, loaict, soct, ngayct, cua, makh, masp, tensp, dvt;
    text::Decimal soluong, dongia, thanhtien;
};

// A line of NLXK made from a sales invoice line: the sale price and amount as the unit cost and
// value, the discounted amount in doanhso.
struct IssueNoteLine {
    std::string sophieu;
    long stt = 0;
    std::string ngay, no, co, nguoinhan, bophan, lydoxuat, makh, masp, tensp, dvt;
    text::Decimal soluong, dongia, thanhtien, doanhso;
};

// The receipt notes, in the order of the invoices' internal numbers (an invoice's lines in stored
// order). None when no line lies in the groups.
Result<std::vector<ReceiptNoteLine>> receiptNotesOf(const NoteInvoices& invoices,
                                                    const GroupRange& groups);
// The issue notes, gathered and numbered, in the same order.
Result<std::vector<IssueNoteLine>> issueNotesOf(const NoteInvoices& invoices,
                                                const GroupRange& groups);

// The field names and the stored values of the notes' rows, in one order, for a RowAppender.
const std::vector<std::string>& receiptNoteFields();
std::vector<std::string> storedValues(const ReceiptNoteLine& line);
const std::vector<std::string>& issueNoteFields();
std::vector<std::string> storedValues(const IssueNoteLine& line);

}  // namespace quvel::stock
