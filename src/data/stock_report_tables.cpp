/*
 * Builds the record layouts of three stock report work tables around one shared block of item
 * fields: code, name and unit. The check and the balances put a row number before that block,
 * while the range movements start with it directly. Each accessor builds its layout once, on first
 * use, and the list at the end points to those same objects.
 */
#include "data/stock_report_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

table::FieldDef amount(std::string name) { return stockAmount(std::move(name)); }
table::FieldDef quantity(std::string name) { return stockQuantity(std::move(name)); }

// The item as the month's catalog and the note lines name it (the lines' tensp is the wider).
std::vector<table::FieldDef> itemFields() {
    return {text("masp", 15), text("tensp", 40), text("dvt", 7)};
}

table::RecordLayout makeCheck() {
    std::vector<table::FieldDef> fields{number("stt", 6)};
    // The vector itemFields returns lives until the loop ends, so its elements can be moved out;
    // masp, tensp and dvt land in positions 2 to 4, after stt.
    for (table::FieldDef& f : itemFields()) fields.push_back(std::move(f));
    fields.insert(fields.end(), {
                                    quantity("sltdk"), quantity("sln"), quantity("slx"),
                                    quantity("sltlk"), text("kqkt", 60), text("sophieu", 4),
                                    date("ngay"),
                                });
    return {"KQKT_GV", std::move(fields), {}};
}

table::RecordLayout makeBalances() {
    std::vector<table::FieldDef> fields{number("stt", 6)};
    for (table::FieldDef& f : itemFields()) fields.push_back(std::move(f));
    // The unit prices dgt, dgn, dgx and dgtck use the quantity format, as dongia does in the other
    // stock tables, not the amount format. The sample title below takes 27 bytes of the 40 in
    // tieude.
    fields.insert(fields.end(), {
                                    quantity("slt"), amount("ttt"), quantity("dgt"),
                                    quantity("sln"), amount("ttn"), quantity("slx"),
                                    amount("ttx"), quantity("sltck"), amount("tttck"),
                                    quantity("dgn"), quantity("dgx"), quantity("dgtck"),
                                    // "Töø thaùng 11/2026->02/2027"
                                    text("tieude", 40), text("manhom", 2),
                                });
    return {"DLBCNXT", std::move(fields), {}};
}

table::RecordLayout makeRangeMoves() {
    // No field holds the month or a row number, so an item's rows from different months of a range
    // cannot be told apart by their fields.
    std::vector<table::FieldDef> fields = itemFields();
    fields.insert(fields.end(), {quantity("sln"), amount("ttn"), quantity("slx"), amount("ttx")});
    return {"NXTH", std::move(fields), {}};
}

}  // namespace

const table::RecordLayout& issueCostCheckLayout() {
    static const table::RecordLayout layout = makeCheck();
    return layout;
}

const table::RecordLayout& stockBalanceLayout() {
    static const table::RecordLayout layout = makeBalances();
    return layout;
}

const table::RecordLayout& stockRangeMovesLayout() {
    static const table::RecordLayout layout = makeRangeMoves();
    return layout;
}

const std::vector<const table::RecordLayout*>& stockReportLayouts() {
    static const std::vector<const table::RecordLayout*> layouts{
        &issueCostCheckLayout(), &stockBalanceLayout(), &stockRangeMovesLayout()};
    return layouts;
}

}  // namespace quvel::data
