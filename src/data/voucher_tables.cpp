/*
 * Builds the record layouts of the four voucher tables and hands out one shared copy of each. A
 * builder starts with the voucher number fields and their tags, then appends its own fields in
 * record order; the two invoice builders share a middle block. The public functions build a layout
 * on first use and keep it in a local static, so the references and pointers they return stay
 * valid while the program runs.
 */
#include "data/voucher_tables.h"

#include "data/field_builders.h"
#include "data/voucher_kind.h"

namespace quvel::data {

namespace {

using namespace fields;

// soct takes the same width in the posting and invoice lines, so it holds a voucher number whole.
constexpr int kNumberWidth = 4;  // every voucher number field; the blank-row purge relies on it

// The number fields first, each with a tag of its own name on it.
table::RecordLayout startWithNumbers(std::string stem, const std::vector<std::string>& numbers) {
    // Seven names, as for CT, give 28 characters of number fields and seven tags; the three names
    // of an invoice table give 12 characters and three tags.
    table::RecordLayout layout;
    layout.stem = std::move(stem);
    for (const auto& name : numbers) {
        layout.fields.push_back(text(name, kNumberWidth));
        layout.tags.push_back(tag(name, {name}));
    }
    return layout;
}

// Appends at the end, so the order of the calls is the order of the fields.
void add(table::RecordLayout& layout, std::initializer_list<table::FieldDef> more) {
    layout.fields.insert(layout.fields.end(), more);
}

table::RecordLayout makeHeader() {
    auto layout = startWithNumbers("CT", voucherNumberFields());
    add(layout, {
        date("ngay"),
        text("makh", 15),
        text("lydo", 105),
        text("ctkemtheo", 60),
        number("sotien", 15),
        number("sotiennt", 15, 2),
        text("dvnt", 3),
        number("tienhang", 15),
        number("thuevat", 15),
        number("tongcong", 15),
        text("tong_sohd", 21),
        number("ks", 1),
        text("nsd", 25),
        originMark(),
    });
    return layout;
}

table::RecordLayout makePostingLines() {
    auto layout = startWithNumbers("CTCT", voucherNumberFields());
    // loaict, soct and ngayct also open the shared invoice block with the same sizes; a change to
    // one of them concerns both places.
    add(layout, {
        text("loaict", 2),
        text("soct", kNumberWidth),
        date("ngayct"),
        text("sapxep", 2),
        text("tkno", 8),
        text("tkco", 8),
        number("stno", 15),
        number("stco", 15),
        number("stnont", 15, 2),
        number("stcont", 15, 2),
        number("tygia", 15, 2),
        text("dvnt", 3),
        text("makh", 15),
        text("diengiai", 85),
        text("mahd", 2),
        text("nsd", 25),
        originMark(),
    });
    return layout;
}

// The fields both invoice tables share, after their link fields.
void addInvoiceFields(table::RecordLayout& layout) {
    // ts is two characters wide, just enough for -1 and for rates up to 99.
    add(layout, {
        text("loaict", 2),
        text("soct", kNumberWidth),
        date("ngayct"),
        text("loaihd", 12),
        text("kyhieu", 10),
        text("sohd", 7),
        date("ngayhd"),
        text("makh", 15),
        text("manhom", 15),
        number("ts", 2),  // VAT rate in per cent; -1 for an invoice outside VAT
        number("tienhang", 15),
        number("thuevat", 15),
        number("tongcong", 15),
        number("tongcongnt", 15, 2),
        text("dvnt", 3),
        text("khaithue", 1),
    });
}

table::RecordLayout makeSalesInvoices() {
    auto layout = startWithNumbers("HDDR", invoiceLinkFields(InvoiceTable::Sales));
    addInvoiceFields(layout);
    add(layout, {
        text("ghichu", 4),  // the cancelled-invoice mark
        text("tennhom", 25),
        text("nsd", 25),
        originMark(),
    });
    return layout;
}

table::RecordLayout makePurchaseInvoices() {
    auto layout = startWithNumbers("HDDV", invoiceLinkFields(InvoiceTable::Purchase));
    addInvoiceFields(layout);
    // The origin mark is the last field here, as in the other three layouts.
    add(layout, {
        text("phanloai", 2),  // declaration class "01" to "04"
        text("nsd", 25),
        originMark(),
    });
    return layout;
}

}  // namespace

const table::RecordLayout& voucherHeaderLayout() {
    // C++ runs this initializer once, on the first call, even when several threads arrive
    // together.
    static const table::RecordLayout layout = makeHeader();
    return layout;
}

const table::RecordLayout& postingLineLayout() {
    static const table::RecordLayout layout = makePostingLines();
    return layout;
}

const table::RecordLayout& salesInvoiceLayout() {
    static const table::RecordLayout layout = makeSalesInvoices();
    return layout;
}

const table::RecordLayout& purchaseInvoiceLayout() {
    static const table::RecordLayout layout = makePurchaseInvoices();
    return layout;
}

const std::vector<const table::RecordLayout*>& voucherLayouts() {
    // Calling the four functions builds any layout not yet made before its address is stored; the
    // list does not own them.
    static const std::vector<const table::RecordLayout*> layouts = {
        &voucherHeaderLayout(), &postingLineLayout(), &salesInvoiceLayout(),
        &purchaseInvoiceLayout()};
    return layouts;
}

}  // namespace quvel::data
