/*
 * Builds the three layouts from a single field list, so that they differ in nothing but their
 * stem. Each accessor passes its stem to makeLayout on its first call, keeps the result in a
 * function-local static and returns a reference to that same object on every later call, so
 * callers can hold the reference.
 */
#include "data/bulk_print_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

table::RecordLayout makeLayout(std::string stem) {
    table::RecordLayout layout;
    layout.stem = std::move(stem);
    // A field added, widened or moved here changes all three tables at once, which keeps a row of
    // one fitting the others.
    layout.fields = {
        number("sttct", 5),
        text("sophieu", 4),
        text("ngay", 2),
        text("thang", 2),
        text("nam", 4),
        text("makh", 15),
        text("tenkh", 60),
        text("diachi", 60),
        number("tongcong", 15),
        number("tongcongnt", 15, 2),
        number("tygia", 15, 2),
        text("dvnt", 3),
        text("tienchu1", kBulkPrintWordsWidth),
        text("tienchu2", kBulkPrintWordsRestWidth),
        text("tkno", 8),
        text("tkco", 8),
        text("mahd", 2),
        number("stno", 15),
        number("stco", 15),
        text("diengiai", kBulkPrintTextWidth),
        text("loaict", 2),
        text("ctkemtheo", 60),
        text("tkdu", kBulkPrintAccountListWidth),
        number("sodongdk", 5),
    };
    return layout;
}

}  // namespace

const table::RecordLayout& bulkPrintRowsLayout() {
    static const table::RecordLayout layout = makeLayout("DL_IN_CT");
    return layout;
}

const table::RecordLayout& bulkPrintLinesLayout() {
    static const table::RecordLayout layout = makeLayout("DL_IN_CT1");
    return layout;
}

const table::RecordLayout& bulkPrintVoucherLayout() {
    static const table::RecordLayout layout = makeLayout("DL_IN_CT2");
    return layout;
}

}  // namespace quvel::data
