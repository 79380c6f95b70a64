#include "vouchers/forms/line_list_columns.h"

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

BrowseColumn plain(std::string_view header, std::string field) {
    BrowseColumn column;
    column.header = text::vni(header);
    column.field = std::move(field);
    return column;
}

BrowseColumn amount(std::string_view header, std::string field, const char* picture) {
    BrowseColumn column = plain(header, field);
    column.value = [field, picture](const table::Table& row) {
        return text::formatPicture(row.getNumber(field), picture);
    };
    column.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return column;
}

}  // namespace

std::vector<BrowseColumn> postingListColumns(const VoucherList& list) {
    const VoucherKind kind = list.kind().kind;
    const bool cashOrBank = kind == VoucherKind::PT || kind == VoucherKind::PC ||
                            kind == VoucherKind::BC || kind == VoucherKind::BN;
    std::vector<BrowseColumn> columns{
        plain("Tk nôï", "tkno"), plain("Tk coù", "tkco"),
        amount(cashOrBank ? "Soá tieàn nôï" : "Soá tieàn", "stno", kAmount),
        plain(kind == VoucherKind::MT ? "maõ khaùch haøng" : "Maõ khaùch haøng", "makh"),
        plain("Dieãn giaûi", "diengiai")};
    if (cashOrBank) columns.push_back(plain("Hoaït ñoäng", "mahd"));
    return columns;
}

std::vector<BrowseColumn> invoiceListColumns(VoucherList& list) {
    const VoucherKind kind = list.kind().kind;
    const InvoiceKind* invoices = invoiceKind(kind);
    const bool purchase = invoices && !invoices->salesSide;
    const bool credit = kind == VoucherKind::BT || kind == VoucherKind::MT;
    table::Table& kh = list.kh();
    const bool foreign = !kh.eof() && !kh.bof() && text::trimRight(kh.getString("khnt")) == "C";
    std::vector<BrowseColumn> columns;
    if (!foreign) columns.push_back(plain("Loaïi HÑ", "loaihd"));
    columns.push_back(plain("Kyù hieäu", "kyhieu"));
    columns.push_back(plain("Soá HÑ", "sohd"));
    BrowseColumn date = plain("Ngaøy", "ngayhd");
    date.value = [](const table::Table& row) { return text::formatDate(row.getDate("ngayhd")); };
    date.isDate = true;
    columns.push_back(date);
    if (!credit) columns.push_back(plain("Maõ khaùch haøng", "makh"));
    columns.push_back(plain("Maõ nhoùm haøng", "manhom"));
    columns.push_back(amount("Tieàn haøng", "tienhang", kAmount));
    columns.push_back(plain("TS", "ts"));
    columns.push_back(amount("Thueá VAT", "thuevat", kAmount));
    if (foreign) {
        columns.push_back(amount(kind == VoucherKind::BT ? "Toång NG.teä" : "Toång Ng.teä",
                                 "tongcongnt", kForeign));
        columns.push_back(plain("Ng.teä", "dvnt"));
    }
    columns.push_back(plain(purchase ? "Keâ thueá" : "Khai thueá", "khaithue"));
    if (purchase) columns.push_back(plain("Phaân loaïi", "phanloai"));
    return columns;
}

}  // namespace quvel::vouchers::forms
