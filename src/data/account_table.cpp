/*
 * Describes the columns of TK and its single index tag, built on the first call of accountLayout()
 * and shared by reference from then on, so a change to a width here reaches whatever uses that
 * layout.
 */
#include "data/account_table.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

table::RecordLayout makeAccounts() {
    table::RecordLayout layout;
    layout.stem = "TK";
    layout.fields = {
        text("sotk", 8),
        text("tentk", 60),
        text("maxl", 5),  // parent or leaf account
        number("sdno", 15),
        number("sdco", 15),
        number("sdnont", 15, 2),
        number("sdcont", 15, 2),
        text("dvnt", 3),
        text("tknt", 1),
        originMark(),
    };
    layout.tags = {tag("sotk", {"sotk"})};
    return layout;
}

}  // namespace

const table::RecordLayout& accountLayout() {
    static const table::RecordLayout layout = makeAccounts();
    return layout;
}

}  // namespace quvel::data
