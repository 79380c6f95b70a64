/*
 * Chooses the columns, headers and number pictures of two browse lists from the voucher kind. Each
 * function appends columns in screen order, left to right, and the caller hands the vector to a
 * list screen. The invoice columns also depend on the customer row current at the time of the
 * call, so they must be built again after that row changes.
 */
#include "vouchers/forms/line_list_columns.h"

#include "vouchers/forms/list_columns.h"

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "vouchers/invoice_kind.h"

namespace quvel::vouchers::forms {

namespace {

using data::VoucherKind;
using ui::BrowseColumn;

constexpr const char* kAmount = "999,999,999,999";
constexpr const char* kForeign = "999,999,999.99";

}  // namespace

// The four cash and bank kinds get the debit wording for the amount and an activity column at the
// end; BT, MT and PK get the plain wording and no activity.
std::vector<BrowseColumn> postingListColumns(const VoucherList& list) {
    const VoucherKind kind = list.kind().kind;
    const bool cashOrBank = kind == VoucherKind::PT || kind == VoucherKind::PC ||
                            kind == VoucherKind::BC || kind == VoucherKind::BN;
    std::vector<BrowseColumn> columns{
        plainColumn("Tk nôï", "tkno"), plainColumn("Tk coù", "tkco"),
        amountColumn(cashOrBank ? "Soá tieàn nôï" : "Soá tieàn", "stno", kAmount),
        plainColumn(kind == VoucherKind::MT ? "maõ khaùch haøng" : "Maõ khaùch haøng", "makh"),
        plainColumn("Dieãn giaûi", "diengiai")};
    if (cashOrBank) columns.push_back(plainColumn("Hoaït ñoäng", "mahd"));
    return columns;
}

std::vector<BrowseColumn> invoiceListColumns(VoucherList& list) {
    const VoucherKind kind = list.kind().kind;
    const InvoiceKind* invoices = invoiceKind(kind);
    // A kind without an invoice description yields null here and is treated as not a purchase.
    const bool purchase = invoices && !invoices->salesSide;
    const bool credit = kind == VoucherKind::BT || kind == VoucherKind::MT;
    table::Table& kh = list.kh();
    // The position test comes first, so khnt is read from a real row; with kh on no row the
    // customer counts as domestic.
    const bool foreign = !kh.eof() && !kh.bof() && text::trimRight(kh.getString("khnt")) == "C";
    std::vector<BrowseColumn> columns;
    if (!foreign) columns.push_back(plainColumn("Loaïi HÑ", "loaihd"));
    columns.push_back(plainColumn("Kyù hieäu", "kyhieu"));
    columns.push_back(plainColumn("Soá HÑ", "sohd"));
    BrowseColumn date = plainColumn("Ngaøy", "ngayhd");
    // The date is formatted for display, while isDate keeps the column marked as a date.
    date.value = [](const table::Table& row) { return text::formatDate(row.getDate("ngayhd")); };
    date.isDate = true;
    columns.push_back(date);
    // BT and MT leave the customer column out; the other kinds show it for each invoice.
    if (!credit) columns.push_back(plainColumn("Maõ khaùch haøng", "makh"));
    columns.push_back(plainColumn("Maõ nhoùm haøng", "manhom"));
    columns.push_back(amountColumn("Tieàn haøng", "tienhang", kAmount));
    columns.push_back(plainColumn("TS", "ts"));
    columns.push_back(amountColumn("Thueá VAT", "thuevat", kAmount));
    if (foreign) {
        columns.push_back(amountColumn(kind == VoucherKind::BT ? "Toång NG.teä" : "Toång Ng.teä",
                                 "tongcongnt", kForeign));
        columns.push_back(plainColumn("Ng.teä", "dvnt"));
    }
    columns.push_back(plainColumn(purchase ? "Keâ thueá" : "Khai thueá", "khaithue"));
    if (purchase) columns.push_back(plainColumn("Phaân loaïi", "phanloai"));
    return columns;
}

}  // namespace quvel::vouchers::forms
