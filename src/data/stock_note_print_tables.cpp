/*
 * Builds the record layouts of the bulk print's two work tables. Both begin with one shared block
 * of row fields, and each then appends its own header fields. A layout is built on the first call
 * of its accessor and lives until the program ends, so callers may keep the references and
 * pointers they get.
 */
#include "data/stock_note_print_tables.h"

#include "data/field_builders.h"
#include "data/stock_tables.h"

namespace quvel::data {

namespace {

using namespace fields;

// The fields of every row; the header fields follow, as wide as the note lines'.
std::vector<table::FieldDef> rowFields() {
    // A field added, removed or moved here changes both tables and shifts the position of their
    // header fields.
    return {
        number("stt", 4),   text("sophieu", 4), date("ngay"),
        text("masp", 15),   text("tensp", kPrintedNoteNameWidth), text("dvt", 7),
        stockQuantity("soluong"), stockQuantity("dongia"), stockAmount("thanhtien"),
        text("tienchu1", 74), text("tienchu2", 150),
    };
}

table::RecordLayout makeReceipts() {
    std::vector<table::FieldDef> fields = rowFields();
    // The local vector hides the namespace of the same name, yet text and date still resolve
    // through the using directive above.
    fields.insert(fields.end(), {text("nguoigiao", 30), text("cua", 60), text("taikho", 30),
                                 text("no", 8), text("co", 8), text("loaict", 12),
                                 text("soct", 7), date("ngayct"), text("diadiem", 30)});
    return {"DLPNK", std::move(fields), {}};
}

table::RecordLayout makeIssues() {
    std::vector<table::FieldDef> fields = rowFields();
    // These seven follow the eleven shared fields, so nguoinhan is the twelfth and an issue record
    // has 18.
    fields.insert(fields.end(), {text("nguoinhan", 30), text("bophan", 60), text("taikho", 30),
                                 text("no", 8), text("co", 8), text("diadiem", 30),
                                 text("lydoxuat", 50)});
    return {"DLPXK", std::move(fields), {}};
}

}  // namespace

const table::RecordLayout& bulkReceiptNotesLayout() {
    static const table::RecordLayout layout = makeReceipts();
    return layout;
}

const table::RecordLayout& bulkIssueNotesLayout() {
    static const table::RecordLayout layout = makeIssues();
    return layout;
}

const std::vector<const table::RecordLayout*>& stockNotePrintLayouts() {
    static const std::vector<const table::RecordLayout*> layouts{&bulkReceiptNotesLayout(),
                                                                 &bulkIssueNotesLayout()};
    return layouts;
}

}  // namespace quvel::data
