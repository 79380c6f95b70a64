#include "closing/closing_entry_table.h"

namespace quvel::closing {

namespace {

table::FieldDef text(const char* name, int width) {
    return {name, table::FieldType::Character, width, 0};
}

table::RecordLayout makeLayout() {
    table::RecordLayout layout;
    layout.stem = "BUTTOANKC";
    layout.fields = {text("tkno", kClosingAccountWidth), text("tkco", kClosingAccountWidth),
                     text("diengiai", 60), text("loaikc", 4)};
    table::TagDef debit;
    debit.name = "tkno";
    debit.fields = {"tkno"};
    layout.tags = {debit};
    return layout;
}

}  // namespace

const table::RecordLayout& closingEntryLayout() {
    static const table::RecordLayout layout = makeLayout();
    return layout;
}

const table::TagDef& closingPairOrder() {
    static const table::TagDef order = [] {
        table::TagDef tag;
        tag.name = "tam";
        tag.fields = {"tkno", "tkco"};
        return tag;
    }();
    return order;
}

}  // namespace quvel::closing
