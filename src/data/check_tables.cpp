#include "data/check_tables.h"

#include "data/field_builders.h"
#include "data/trial_balance_tables.h"

namespace quvel::data {

namespace {

using namespace fields;

// The copied fields keep the widths of the fields they come from: the invoice lines' number,
// customer and amounts, the voucher number and kind, the header's amount.
constexpr int kCountWidth = 6;
constexpr int kInvoiceNumberWidth = 7;
constexpr int kCustomerWidth = 15;
constexpr int kAmountWidth = 15;

table::RecordLayout makeInvoiceCheckResult() {
    table::RecordLayout layout;
    layout.stem = "KQKT1";
    layout.fields = {
        number("stt", kCountWidth),  // the repeated number's count; 0 on the group's other rows
        text("sohd", kInvoiceNumberWidth),
        date("ngayhd"),
        text("makh", kCustomerWidth),
        number("tienhang", kAmountWidth),
        number("thuevat", kAmountWidth),
        text("loaict", 2),
        text("soct", 4),
        date("ngayct"),
        text("nsd", kCheckUserWidth),
        text("ketqua", kCheckFindingWidth),
    };
    return layout;
}

table::RecordLayout makeVoucherCheckResult() {
    table::RecordLayout layout;
    layout.stem = "KQKT2";
    layout.fields = {
        number("stt", kCountWidth),
        text("mact", 2),
        text("soct", 4),
        date("ngayct"),
        text("nsd", kCheckUserWidth),
        text("ketqua", kCheckFindingWidth),
        number("thanhtien1", kAmountWidth),  // the header's amount, with its sign
        number("thanhtien2", kAmountWidth),  // its invoice lines' goods plus VAT
        number("thanhtien3", kAmountWidth),  // the first less the second
    };
    return layout;
}

}  // namespace

const table::RecordLayout& invoiceCheckResultLayout() {
    static const table::RecordLayout layout = makeInvoiceCheckResult();
    return layout;
}

const table::RecordLayout& voucherCheckResultLayout() {
    static const table::RecordLayout layout = makeVoucherCheckResult();
    return layout;
}

}  // namespace quvel::data
