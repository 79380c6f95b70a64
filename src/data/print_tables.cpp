#include "data/print_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

constexpr int kRowNumberWidth = 5;
// The longest body text is the reason row of a cash voucher: a 12-character label and a
// 105-character reason.
constexpr int kBodyTextWidth = 120;
// The amount in words is cut after a blank at positions 38 to 44; the rest of the words of a
// twelve-digit amount (about a hundred characters) goes into the second piece.
constexpr int kWordsFirstWidth = 50;
constexpr int kWordsRestWidth = 150;
// The joined contra-account list ("3331, 511, ..."): the widest text field the format allows.
constexpr int kAccountListWidth = 254;

std::vector<table::FieldDef> pairFields() {
    return {
        number("stt", kRowNumberWidth),  // 0 on a row that carries only a fixed text
        text("tkno", 8),
        text("tkco", 8),
        number("stno", 15),
        number("stco", 15),
        text("diengiai", kBodyTextWidth),
    };
}

table::RecordLayout makeBody() {
    table::RecordLayout layout;
    layout.stem = "ND1";
    layout.fields = pairFields();
    layout.fields.insert(layout.fields.end(), {
        // The rows of an invoice list.
        text("sohd", 7),
        date("ngayhd"),
        text("makh", 15),
        text("tenhang", 25),
        number("tienhang", 15),
        number("thuevat", 15),
        number("ts", 2),
        text("loaihd", 12),
    });
    return layout;
}

table::RecordLayout makeHeader() {
    table::RecordLayout layout;
    layout.stem = "ND11";
    layout.fields = {
        text("ngay", 2),
        text("thang", 2),
        text("nam", 4),
        text("makh", 15),
        text("sophieu", 4),
        text("loaict", 2),
        text("tenkh", 60),
        text("diachi", 60),
        number("tongcong", 15),
        number("tongcongnt", 15, 2),
        text("dvnt", 3),
        number("tygia", 15, 2),
        text("tienchu1", kWordsFirstWidth),
        text("tienchu2", kWordsRestWidth),
        text("tkco", kAccountListWidth),
        text("tkno", kAccountListWidth),
        number("sodongdk", kRowNumberWidth),
        text("ctkemtheo", 60),
    };
    return layout;
}

table::RecordLayout makeGrouped() {
    table::RecordLayout layout;
    layout.stem = "ND111";
    layout.fields = pairFields();
    return layout;
}

}  // namespace

const table::RecordLayout& printBodyLayout() {
    static const table::RecordLayout layout = makeBody();
    return layout;
}

const table::RecordLayout& printHeaderLayout() {
    static const table::RecordLayout layout = makeHeader();
    return layout;
}

const table::RecordLayout& printGroupedLayout() {
    static const table::RecordLayout layout = makeGrouped();
    return layout;
}

}  // namespace quvel::data
