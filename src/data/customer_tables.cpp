/*
 * Builds the layouts of the monthly customers, the customers over a range of months, and the
 * notes. The first two start from the same field list, so a change in customerFields reaches both,
 * while the notes layout stands apart. Each accessor builds its layout on first use and returns
 * the same static object from then on.
 */
#include "data/customer_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

// The names keep 131 and 331, the standard receivable and payable accounts, whatever accounts
// the settings name.
std::vector<table::FieldDef> customerFields() {
    return {
        text("makh", 15),
        text("tenkh", 60),
        text("diachi", 60),
        text("mst", 16),
        text("dienthoai", 30),
        number("sdno131", 15),
        number("sdco131", 15),
        number("sdno331", 15),
        number("sdco331", 15),
        number("sdno131nt", 15, 2),
        number("sdco131nt", 15, 2),
        number("sdno331nt", 15, 2),
        number("sdco331nt", 15, 2),
        text("dvnt", 3),
        text("khnt", 1),
        originMark(),
    };
}

table::RecordLayout makeCustomers() {
    table::RecordLayout layout;
    layout.stem = "KHDM";
    layout.fields = customerFields();
    layout.tags = {tag("makh", {"makh"})};
    return layout;
}

table::RecordLayout makeCustomerRange() {
    table::RecordLayout layout;
    layout.stem = "KHTH";
    layout.fields = customerFields();
    // The closing balances go after the shared fields, which therefore keep the same positions in
    // both tables: 16 fields in KHDM, and the same 16 followed by these four, 20 in all, in KHTH.
    // They are in whole units only, with no counterparts to the two-decimal nt fields.
    layout.fields.insert(layout.fields.end(), {
        number("sdno131ck", 15),
        number("sdco131ck", 15),
        number("sdno331ck", 15),
        number("sdco331ck", 15),
    });
    layout.tags = {tag("makh", {"makh"})};
    return layout;
}

table::RecordLayout makeNotes() {
    table::RecordLayout layout;
    layout.stem = "GHICHU";
    layout.fields = {
        text("makh", 15),   // customer note; blank on an asset note
        text("mahoso", 4),  // asset-file note; blank on a customer note
        memo("ghichu"),
        picture("hinhanh"),
    };
    // One tag for each kind of note. Since a note leaves the other kind's code blank, all customer
    // notes share one blank key under Mahoso, and all asset-file notes share one under Makh; a
    // search with a blank code would match the wrong kind.
    layout.tags = {tag("Makh", {"makh"}), tag("Mahoso", {"mahoso"})};
    return layout;
}

}  // namespace

const table::RecordLayout& customerLayout() {
    static const table::RecordLayout layout = makeCustomers();
    return layout;
}

const table::RecordLayout& customerRangeLayout() {
    static const table::RecordLayout layout = makeCustomerRange();
    return layout;
}

const table::RecordLayout& notesLayout() {
    static const table::RecordLayout layout = makeNotes();
    return layout;
}

}  // namespace quvel::data
