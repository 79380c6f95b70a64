/*
 * Builds the three catalog list layouts through one helper, which puts the running number ahead of
 * the columns its caller passes. The widths are written out here, not read from the catalogs'
 * layouts, so a catalog field that is widened must be widened here too.
 */
#include "data/list_report_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

// Six places number the rows up to 999999.
constexpr int kRunningNumberWidth = 6;

// The copied fields keep the widths of the catalogs they come from.
table::RecordLayout makeList(std::string stem, std::initializer_list<table::FieldDef> copied) {
    table::RecordLayout layout;
    layout.stem = std::move(stem);
    layout.fields.push_back(number("stt", kRunningNumberWidth));
    layout.fields.insert(layout.fields.end(), copied);
    return layout;
}

}  // namespace

const table::RecordLayout& customerListLayout() {
    static const table::RecordLayout layout =
        makeList("DMKH", {text("makh", 15), text("tenkh", 60), text("diachi", 60),
                          text("mst", 16), text("dienthoai", 30)});
    return layout;
}

const table::RecordLayout& accountListLayout() {
    static const table::RecordLayout layout =
        makeList("DMTK", {text("sotk", 8), text("tentk", 60), text("maxl", 5)});
    return layout;
}

const table::RecordLayout& goodsGroupListLayout() {
    static const table::RecordLayout layout =
        makeList("DMNHOM", {text("manhom", 15), text("tennhom", 25), number("ts", 2)});
    return layout;
}

}  // namespace quvel::data
