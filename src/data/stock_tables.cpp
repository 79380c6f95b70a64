#include "data/stock_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

table::FieldDef amount(std::string name) { return stockAmount(std::move(name)); }
table::FieldDef quantity(std::string name) { return stockQuantity(std::move(name)); }

// The purchase and the sales invoice header share their fields; the sales side adds the series.
std::vector<table::FieldDef> invoiceHeaderFields(bool withSeries) {
    std::vector<table::FieldDef> fields{
        text("sophieu", 5),  date("ngay"),       text("sohd", 7),
        date("ngayhd"),      text("makh", 15),   text("tenkh", 100),
        text("diachi", 100), text("mst", 16),    text("sotk", 50),
        text("httt", 25),    text("lydo", 35),   text("tkno", 16),
        text("tkco", 16),    text("loaict", 15), number("ts", 2),
        amount("thanhtien"), amount("thuegtgt"), amount("tongcong"),
        text("masp", 15),    text("tensp", 50),  // the name of the invoice's largest line
        text("manv", 12),    text("taikho", 30),
    };
    if (withSeries) fields.insert(fields.begin() + 2, text("soseri", 10));
    return fields;
}

table::RecordLayout makeInvoiceHeaders(std::string stem, bool withSeries) {
    return {std::move(stem), invoiceHeaderFields(withSeries), {tag("sophieu", {"sophieu"})}};
}

// Purchase and sales invoice lines have the same fields.
table::RecordLayout makeInvoiceLines(std::string stem) {
    return {std::move(stem),
            {
                text("sophieu", 5),
                text("manhom", 2),
                text("masp", 15),
                text("tensp", 50),
                text("dvt", 7),
                quantity("soluong"),
                quantity("dongia"),
                amount("thanhtien"),
                number("ck", 4, 1),
                quantity("trongluong"),
            },
            {tag("sophieu", {"sophieu"})}};
}

table::RecordLayout makeCatalog() {
    return {
        "NLDM",
        {
            text("masp", 15), text("tensp", 35), text("manhom", 2), text("dvt", 7), quantity("slt"),
            quantity("dongia"), amount("thanhtien"), quantity("dongiaban"), amount("thanhtienb"),
            number("ts", 2), date("ngay"), number("cannang", 10, 2),  // grams per unit
        },
        {tag("MASP", {"masp"})}};
}

table::RecordLayout makeGroups() {
    return {"NHOMDM_HH",
            {
                text("manhom", 2), text("tennhom", 35),
                text("maxl", 1),  // "C": the group's items carry their quantity into the next month
            },
            {tag("MANHOM", {"manhom"})}};
}

table::RecordLayout makeReceiptLines() {
    return {
        "NLNK",
        {
            text("sophieu", 4),  number("stt", 4),      date("ngay"),        text("no", 8),
            text("co", 8),       text("nguoigiao", 30), text("loaict", 12),  text("soct", 7),
            date("ngayct"),      text("cua", 60),       text("taikho", 30),  text("diadiem", 30),
            text("makh", 15),    text("masp", 15),      text("tensp", 40),   text("dvt", 7),
            quantity("soluong"), quantity("dongia"),    amount("thanhtien"),
        },
        {tag("SOPHIEU", {"sophieu"}), tag("MASP", {"masp"})}};
}

table::RecordLayout makeIssueLines() {
    return {"NLXK",
            {
                text("sophieu", 4), number("stt", 4), date("ngay"), text("no", 8), text("co", 8),
                text("nguoinhan", 30), text("bophan", 60), text("lydoxuat", 50), text("taikho", 30),
                text("diadiem", 30), text("makh", 15), text("masp", 15), text("tensp", 40),
                text("dvt", 7), quantity("soluong"), quantity("dongia"), amount("thanhtien"),
                amount("doanhso"),  // sales amount of a note made from a sales invoice
            },
            {tag("SOPHIEU", {"sophieu"}), tag("MASP", {"masp"})}};
}

table::RecordLayout makeMovements() {
    return {
        "DLNX",
        {
            text("masp", 15), text("tensp", 40), text("dvt", 7), text("sophieu", 4), date("ngay"),
            // The longest description built from a receipt line: 11 + 12 (document kind) +
            // 1 + 7 (document number) + 6 + 10 (date) + 7 + 60 (supplier) characters.
            text("diengiai", 114), quantity("soluong"), quantity("dongia"), amount("thanhtien"),
            text("maxl", 1),  // "N" receipt, "X" issue
            text("tkdu", 8),
            text("thang", 6),  // MMYYYY, filled only when the journal spans several months
        },
        {}};
}

// The printed note's header and lines, shared by the receipt and the issue note.
table::RecordLayout makeNoteHeader() {
    return {"ND11_GV",
            {
                text("ngay", 2), text("thang", 2), text("nam", 4), text("sophieu", 4),
                text("no", 8), text("co", 8),
                // The receipt's header.
                text("nguoigiao", 30), text("loaict", 12), text("soct", 7), date("ngayct"),
                text("cua", 60), text("taikho", 30), text("diadiem", 30),
                // The issue's.
                text("nguoinhan", 30), text("bophan", 60), text("lydoxuat", 50),
                amount("tongcong"), text("tienchu1", 74), text("tienchu2", 150),
            },
            {}};
}

// A note prints at most 99 rows (sdpnx has two digits); the last filler row of a one-line note
// is 2 x 98 blanks and a backslash.
constexpr int kFillerNameWidth = 2 * 98 + 1;

table::RecordLayout makeNoteLines() {
    return {"ND1_GV",
            {
                number("stt", 4), text("masp", 15), text("tensp", kFillerNameWidth),
                text("dvt", 7), quantity("soluong"), quantity("dongia"), amount("thanhtien"),
            },
            {}};
}

// The printed goods invoice's header row, of either side (the purchase print leaves the series
// blank).
table::RecordLayout makeInvoicePrintHeader() {
    return {"ND11_INHD",
            {
                text("ngay", 2),     text("thang", 2),    text("nam", 4),
                text("makh", 15),    text("tenkh", 100),  text("diachi", 100),
                text("mst", 16),     text("sophieu", 5),  text("sohd", 7),
                text("soseri", 10),  text("httt", 25),    text("sotk", 50),
                text("taikho", 30),  number("ts", 2),     amount("tienhang"),
                amount("thuevat"),   amount("tongcong"),  amount("tongcongtl"),
                text("tienchu1", 74), text("tienchu2", 150),
            },
            {}};
}

// An invoice prints at most 99 rows (sodong_hd has two digits) and may have no line at all, so
// the last filler row can be 2 x 99 blanks and a backslash; a line's name has 50 characters.
constexpr int kInvoiceFillerNameWidth = 2 * 99 + 1;

table::RecordLayout makeInvoicePrintLines() {
    return {"ND1_INHD",
            {
                number("stt", 4), text("masp", 15), text("tensp", kInvoiceFillerNameWidth),
                text("dvt", 7), quantity("soluong"), quantity("dongia"), amount("thanhtien"),
                number("ck", 4, 1), quantity("trongluong"),
            },
            {}};
}

}  // namespace

const table::RecordLayout& invoicePrintHeaderLayout() {
    static const table::RecordLayout layout = makeInvoicePrintHeader();
    return layout;
}

const table::RecordLayout& invoicePrintLinesLayout() {
    static const table::RecordLayout layout = makeInvoicePrintLines();
    return layout;
}

const table::RecordLayout& stockNoteHeaderLayout() {
    static const table::RecordLayout layout = makeNoteHeader();
    return layout;
}

const table::RecordLayout& stockNoteLinesLayout() {
    static const table::RecordLayout layout = makeNoteLines();
    return layout;
}

const table::RecordLayout& materialCatalogLayout() {
    static const table::RecordLayout layout = makeCatalog();
    return layout;
}

const table::RecordLayout& stockGroupLayout() {
    static const table::RecordLayout layout = makeGroups();
    return layout;
}

const table::RecordLayout& stockReceiptLineLayout() {
    static const table::RecordLayout layout = makeReceiptLines();
    return layout;
}

const table::RecordLayout& stockIssueLineLayout() {
    static const table::RecordLayout layout = makeIssueLines();
    return layout;
}

const table::RecordLayout& goodsPurchaseInvoiceLayout() {
    static const table::RecordLayout layout = makeInvoiceHeaders("HHNK", false);
    return layout;
}

const table::RecordLayout& goodsPurchaseLineLayout() {
    static const table::RecordLayout layout = makeInvoiceLines("NKCT");
    return layout;
}

const table::RecordLayout& goodsSalesInvoiceLayout() {
    static const table::RecordLayout layout = makeInvoiceHeaders("HHXK", true);
    return layout;
}

const table::RecordLayout& goodsSalesLineLayout() {
    static const table::RecordLayout layout = makeInvoiceLines("XKCT");
    return layout;
}

const table::RecordLayout& stockMovementLayout() {
    static const table::RecordLayout layout = makeMovements();
    return layout;
}

const std::vector<const table::RecordLayout*>& stockLayouts() {
    static const std::vector<const table::RecordLayout*> layouts{
        &materialCatalogLayout(),   &stockGroupLayout(),           &stockReceiptLineLayout(),
        &stockIssueLineLayout(),    &goodsPurchaseInvoiceLayout(), &goodsPurchaseLineLayout(),
        &goodsSalesInvoiceLayout(), &goodsSalesLineLayout(),       &stockMovementLayout(),
        &stockNoteHeaderLayout(),   &stockNoteLinesLayout(),       &invoicePrintHeaderLayout(),
        &invoicePrintLinesLayout(),
    };
    return layouts;
}

}  // namespace quvel::data
