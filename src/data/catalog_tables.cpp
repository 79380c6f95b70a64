/*
 * Builds five catalog layouts and one separate sort order. A private make function fills in the
 * stem, the fields and, where the table has one, the tag; the matching accessor runs it once, on
 * first use, and hands out the same static object afterwards. Nothing is shared between the
 * layouts, so a change to one leaves the others as they are.
 */
#include "data/catalog_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

table::RecordLayout makeGoodsGroups() {
    table::RecordLayout layout;
    layout.stem = "NHOMDM";
    layout.fields = {
        text("manhom", 15),
        text("tennhom", 25),
        number("ts", 2),  // VAT rate in per cent
        originMark(),
    };
    layout.tags = {tag("manhom", {"manhom"})};
    return layout;
}

table::RecordLayout makeActivities() {
    table::RecordLayout layout;
    layout.stem = "HOATDONG";
    layout.fields = {
        text("mahd", 2),
        text("tenhd", 60),
        originMark(),
    };
    layout.tags = {tag("mahd", {"mahd"})};
    return layout;
}

// Sets no tag: the order by account pair comes from accountPairOrder(), which names two of these
// fields, so renaming tkno or tkco here means renaming them there too.
table::RecordLayout makeStandardEntries() {
    table::RecordLayout layout;
    layout.stem = "BUTTOAN_DM";
    layout.fields = {
        text("tkno", 8),
        text("tkco", 8),
        text("diengiai", 45),
        originMark(),
    };
    return layout;
}

table::RecordLayout makeHelpTopics() {
    table::RecordLayout layout;
    layout.stem = "GIUPDO";
    layout.fields = {
        text("muc", 10),
        text("tieude", 80),
        memo("noidung"),
    };
    layout.tags = {tag("muc", {"muc"})};
    return layout;
}

table::RecordLayout makeClosingEntries() {
    table::RecordLayout layout;
    layout.stem = "BUTTOANKC";
    layout.fields = {
        text("tkno", 8),
        text("tkco", 8),
        text("diengiai", 60),
        text("loaikc", 4),  // the note: "KQKD" business result, "GTSX" production cost
    };
    // The key is the debit account alone, so rows that pair one tkno with several tkco have equal
    // keys, and finding a single pair takes a comparison of tkco as well.
    layout.tags = {tag("tkno", {"tkno"})};
    return layout;
}

}  // namespace

const table::RecordLayout& goodsGroupLayout() {
    static const table::RecordLayout layout = makeGoodsGroups();
    return layout;
}

const table::RecordLayout& activityLayout() {
    static const table::RecordLayout layout = makeActivities();
    return layout;
}

const table::RecordLayout& standardEntryLayout() {
    static const table::RecordLayout layout = makeStandardEntries();
    return layout;
}

const table::RecordLayout& helpTopicLayout() {
    static const table::RecordLayout layout = makeHelpTopics();
    return layout;
}

const table::RecordLayout& closingEntryLayout() {
    static const table::RecordLayout layout = makeClosingEntries();
    return layout;
}

const table::TagDef& accountPairOrder() {
    // tkno comes first, so the rows of one debit account stand together, sorted by tkco among
    // themselves. With both fields 8 wide in BUTTOAN_DM, the joined key is 16 wide.
    static const table::TagDef order = tag("tkno_tkco", {"tkno", "tkco"});
    return order;
}

}  // namespace quvel::data
