#include "data/trial_balance_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

// The copied fields keep the widths of the fields they come from: TK's account, kind and name,
// CTCT's stamp, accounts and amounts.
constexpr int kAccountWidth = 8;
constexpr int kKindWidth = 5;
constexpr int kNameWidth = 60;
constexpr int kAmountWidth = 15;
constexpr int kTitleWidth = 40;  // "Töø thaùng 01/2024 -> 12/2024" (29 bytes) with room
constexpr int kCountWidth = 6;

table::RecordLayout makeTrialBalance() {
    table::RecordLayout layout;
    layout.stem = "BANG_CDPS";
    layout.fields = {
        text("sotk", kAccountWidth),
        text("maxl", kKindWidth),
        text("tentk", kNameWidth),
        number("nodk", kAmountWidth),
        number("codk", kAmountWidth),
        number("psno", kAmountWidth),
        number("psco", kAmountWidth),
        number("nock", kAmountWidth),
        number("cock", kAmountWidth),
        text("tieude", kTitleWidth),
    };
    return layout;
}

table::RecordLayout makeCheckResult() {
    table::RecordLayout layout;
    layout.stem = "KQKT";
    layout.fields = {
        number("stt", kCountWidth),  // the finding's number; 0 on a continuation row
        text("mact", 2),             // voucher kind
        text("soct", 4),
        date("ngayct"),
        text("noidung", kCheckTextWidth),
        text("tkno", kAccountWidth),
        text("tkco", kAccountWidth),
        number("stno", kAmountWidth),
        number("stco", kAmountWidth),
        text("ketqua", kCheckFindingWidth),
        text("nsd", kCheckUserWidth),
        number("sotrong", kCountWidth),  // voucher numbers missing in a gap
    };
    return layout;
}

}  // namespace

const table::RecordLayout& trialBalanceLayout() {
    static const table::RecordLayout layout = makeTrialBalance();
    return layout;
}

const table::RecordLayout& checkResultLayout() {
    static const table::RecordLayout layout = makeCheckResult();
    return layout;
}

}  // namespace quvel::data
