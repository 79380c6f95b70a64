#include "data/menu_table.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

table::RecordLayout makeMenu() {
    table::RecordLayout layout;
    layout.stem = "Menu";
    layout.fields = {
        number("padnum", 1),
        number("barnum", 2),   // 0 on the pad row itself
        number("barnum0", 2),  // sub-popup rows: 0 on the head bar
        text("bar", 60),       // the prompt
        number("hotkey", 2),   // position of the access letter in the prompt, from 1
        text("procedure", 100),
        logical("visible"),
        logical("skip"),
        logical("subbar"),
        text("sapxep", 3),
    };
    // Numbers are stored right-aligned in fixed widths, so their joined bytes sort in number
    // order (a blank field before 0).
    layout.tags = {tag("Command", {"padnum", "barnum", "barnum0"})};
    return layout;
}

}  // namespace

const table::RecordLayout& menuLayout() {
    static const table::RecordLayout layout = makeMenu();
    return layout;
}

}  // namespace quvel::data
