#include "data/book_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

// The copied fields keep the widths of the fields they come from: TK's account and name, CTCT's
// stamp and amounts, KHDM's customer code.
constexpr int kAccountWidth = 8;
constexpr int kNameWidth = 60;
constexpr int kCustomerWidth = 15;
constexpr int kNumberWidth = 4;
constexpr int kAmountWidth = 15;
constexpr int kForeignDecimals = 2;
constexpr int kMonthLabelWidth = 10;  // "03/2024" of the month-range books
constexpr int kTitleWidth = 20;       // "Thaùng 03/2024"
constexpr int kRangeTitleWidth = 30;  // "Töø thaùng 01/2024->03/2024" of the range summary
constexpr int kRowNumberWidth = 6;

table::FieldDef amount(std::string name) { return number(std::move(name), kAmountWidth); }
table::FieldDef foreign(std::string name) {
    return number(std::move(name), kAmountWidth, kForeignDecimals);
}

table::RecordLayout makeLedgerRows() {
    table::RecordLayout layout;
    layout.stem = "SOCAI_CT";
    layout.fields = {
        text("sotk", kAccountWidth),
        text("tentk", kNameWidth),
        text("makh", kCustomerWidth),
        text("soct", kNumberWidth),
        date("ngayct"),
        text("loaict", 2),
        text("sapxep", 2),
        text("diengiai", kLedgerTextWidth),
        text("tkdu", kAccountWidth),
        amount("stno"),
        amount("stco"),
        foreign("stnont"),
        foreign("stcont"),
        text("dvnt", 3),
        number("tygia", kAmountWidth, 2),
        text("no", kNumberWidth),  // the voucher number on a row with a debit movement
        text("co", kNumberWidth),  // the same for a credit movement
        amount("nodk"),
        amount("codk"),
        foreign("nodknt"),
        foreign("codknt"),
        amount("nock"),
        amount("cock"),
        foreign("nocknt"),
        foreign("cocknt"),
        text("thang", kMonthLabelWidth),
    };
    return layout;
}

table::RecordLayout makeCashBook() {
    table::RecordLayout layout;
    layout.stem = "SOQUY";
    layout.fields = {
        text("sotk", kAccountWidth),
        text("tentk", kNameWidth),
        text("loaict", 2),
        text("sophieut", kNumberWidth),   // cash book: a receipt
        text("sophieuc", kNumberWidth),   // cash book: a payment
        text("sophieubc", kNumberWidth),  // bank book: money in
        text("sophieubn", kNumberWidth),  // bank book: money out
        date("ngay"),
        text("lydo", kLedgerTextWidth),
        amount("stno"),
        amount("stco"),
        amount("tondk"),  // signed: debit minus credit
        amount("tonlk"),
        text("dvnt", 3),
        number("tygia", kAmountWidth, 2),
        foreign("stnont"),
        foreign("stcont"),
        foreign("tondknt"),
        foreign("tonlknt"),
        text("tieude", kTitleWidth),
        text("thang", kMonthLabelWidth),
    };
    return layout;
}

table::RecordLayout makeDebtSummary() {
    table::RecordLayout layout;
    layout.stem = "CONGNO";
    layout.fields = {
        number("stt", kRowNumberWidth),
        text("makh", kCustomerWidth),
        text("tenkh", kNameWidth),
        text("dvnt", 3),
        amount("nodk"),
        amount("codk"),
        amount("psno"),
        amount("psco"),
        amount("nock"),
        amount("cock"),
        foreign("nodknt"),
        foreign("codknt"),
        foreign("psnont"),
        foreign("pscont"),
        foreign("nocknt"),
        foreign("cocknt"),
        text("gc", 3),  // the other account's mark, "331" or "131"
        text("tieude", kRangeTitleWidth),
    };
    return layout;
}

}  // namespace

const table::RecordLayout& ledgerRowsLayout() {
    static const table::RecordLayout layout = makeLedgerRows();
    return layout;
}

const table::RecordLayout& cashBookLayout() {
    static const table::RecordLayout layout = makeCashBook();
    return layout;
}

const table::RecordLayout& debtSummaryLayout() {
    static const table::RecordLayout layout = makeDebtSummary();
    return layout;
}

}  // namespace quvel::data
