/*
 * Builds the column lists of the voucher register's and the journal's work tables. Tables that
 * carry the same rows at different stages share a builder: makeJournalRows serves SO_NKC and
 * SO_NKC1, and lineFields gives SO_NKC2 and SO_NKC_XLS their common columns. A width changed in a
 * shared builder or constant thus changes on both sides of a copy. Each public function keeps its
 * layout in a static object built on first use.
 */
#include "data/journal_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

// The copied fields keep the widths of CTCT's fields they come from.
constexpr int kAccountWidth = 8;
constexpr int kNumberWidth = 4;
constexpr int kAmountWidth = 15;
// Within the 15 places of an amount, two decimals and the point leave 12 places for the whole
// part.
constexpr int kForeignDecimals = 2;
constexpr int kCustomerWidth = 15;
constexpr int kLineTextWidth = 85;
constexpr int kMonthLabelWidth = 7;   // "03/2024"
// Two dates of 10 characters and the arrow of 2 make 22.
constexpr int kRangeTextWidth = 22;  // "26/02/2024->25/03/2024"
constexpr int kJournalMonthWidth = 10;  // SO_NKC's thang: "03/2024"

table::FieldDef amount(std::string name) { return number(std::move(name), kAmountWidth); }
table::FieldDef foreign(std::string name) {
    return number(std::move(name), kAmountWidth, kForeignDecimals);
}

table::RecordLayout makeRegister() {
    table::RecordLayout layout;
    layout.stem = "BANGKE_CT";
    // The description column is wider than a posting line's 85 characters: 85 + 2 + 15 + 1 gives
    // 103, so a full description still has room for the customer code after it.
    layout.fields = {
        text("loaict", 2),
        text("soct", kNumberWidth),
        date("ngayct"),
        text("tkno", kAccountWidth),
        text("tkco", kAccountWidth),
        text("mahd", 2),
        amount("stno"),
        amount("stco"),
        text("diengiai", kRegisterTextWidth),
    };
    return layout;
}

// SO_NKC also names the month each row came from (the journal over a range of months fills it;
// the month's journal leaves it blank); SO_NKC1 does not.
table::RecordLayout makeJournalRows(std::string stem, bool withMonth) {
    table::RecordLayout layout;
    layout.stem = std::move(stem);
    layout.fields = {
        text("soct", kNumberWidth),
        date("ngayct"),
        text("loaict", 2),
        text("taikhoan", kAccountWidth),
        amount("stno"),
        amount("stco"),
        text("diengiai", kJournalTextWidth),
    };
    // The month goes last, so the first seven columns have the same order and widths in SO_NKC and
    // SO_NKC1.
    if (withMonth) layout.fields.push_back(text("thang", kJournalMonthWidth));
    return layout;
}

// The line fields SO_NKC2 and SO_NKC_XLS share.
std::vector<table::FieldDef> lineFields() {
    return {
        text("loaict", 2),
        text("soct", kNumberWidth),
        date("ngayct"),
        text("diengiai", kLineTextWidth),
        text("makh", kCustomerWidth),
        text("tkno", kAccountWidth),
        text("tkco", kAccountWidth),
        amount("stno"),
        amount("stco"),
    };
}

table::RecordLayout makeJournalLines() {
    table::RecordLayout layout;
    layout.stem = "SO_NKC2";
    layout.fields = lineFields();
    return layout;
}

table::RecordLayout makeJournalExport() {
    table::RecordLayout layout;
    layout.stem = "SO_NKC_XLS";
    layout.fields = lineFields();
    // The export's own columns follow the nine shared ones, which leaves the common part in the
    // same order as in SO_NKC2.
    layout.fields.insert(layout.fields.end(), {
        foreign("stnont"),
        foreign("stcont"),
        number("tygia", kAmountWidth, 2),
        text("dvnt", 3),
        text("mahd", 2),
        text("thang", kMonthLabelWidth),
        text("tuthang", kRangeTextWidth),
    });
    return layout;
}

}  // namespace

const table::RecordLayout& voucherRegisterLayout() {
    static const table::RecordLayout layout = makeRegister();
    return layout;
}

const table::RecordLayout& journalRowsLayout() {
    static const table::RecordLayout layout = makeJournalRows("SO_NKC", true);
    return layout;
}

const table::RecordLayout& voucherJournalLayout() {
    static const table::RecordLayout layout = makeJournalRows("SO_NKC1", false);
    return layout;
}

const table::RecordLayout& journalLinesLayout() {
    static const table::RecordLayout layout = makeJournalLines();
    return layout;
}

const table::RecordLayout& journalExportLayout() {
    static const table::RecordLayout layout = makeJournalExport();
    return layout;
}

}  // namespace quvel::data
