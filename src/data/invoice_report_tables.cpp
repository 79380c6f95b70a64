/*
 * Builds the layouts of the invoice reports' work tables, largely by copying field definitions
 * from the stock layouts, so that a type or width changed there carries over here. Each public
 * function builds its layout on its first call and hands out that same object afterwards. The list
 * at the end can therefore hold plain addresses, which stay valid while the program runs.
 */
#include "data/invoice_report_tables.h"

#include "data/field_builders.h"
#include "data/stock_tables.h"

namespace quvel::data {

namespace {

using namespace fields;

table::FieldDef amount(std::string name) { return stockAmount(std::move(name)); }
table::FieldDef quantity(std::string name) { return stockQuantity(std::move(name)); }

// The field of `layout` named `name`, with its type and width.
// Requires: `layout` has the field.
table::FieldDef copyOf(const table::RecordLayout& layout, const char* name) {
    return *layout.field(name);
}

table::RecordLayout makeSalesList() {
    const table::RecordLayout& headers = goodsSalesInvoiceLayout();
    std::vector<table::FieldDef> fields{number("stt", 6)};
    // The order of the names is the order of the columns after stt; each name must be a field of
    // the sales invoice header layout.
    for (const char* name : {"sophieu", "ngay", "sohd", "soseri", "makh", "tenkh", "diachi", "mst",
                             "ts", "thanhtien", "thuegtgt", "tongcong", "masp", "tensp"})
        fields.push_back(copyOf(headers, name));
    return {"DT_SOHD", std::move(fields), {}};
}

// The item as the month's catalog names it.
std::vector<table::FieldDef> itemFields() {
    const table::RecordLayout& catalog = materialCatalogLayout();
    return {number("stt", 6), copyOf(catalog, "masp"), copyOf(catalog, "tensp"),
            copyOf(catalog, "dvt")};
}

table::RecordLayout makeGrossProfit() {
    // Both item reports start from the same four columns, so a change in itemFields alters LAIGOP
    // and KQKT_INHD together.
    std::vector<table::FieldDef> fields = itemFields();
    // The width of a number counts its point and decimals: tyle's 20 places leave 17 before the
    // point, one of which a minus sign uses.
    fields.insert(fields.end(),
                  {quantity("soluong"), amount("thanhtien"), amount("doanhso"), amount("laigop"),
                   // percent of the sales, room for a loss many times the sales
                   number("tyle", 20, 2)});
    return {"LAIGOP", std::move(fields), {}};
}

table::RecordLayout makeStockCheck() {
    std::vector<table::FieldDef> fields = itemFields();
    fields.insert(fields.end(), {quantity("sltdk"), quantity("sln"), quantity("slx"),
                                 quantity("sltlk"), text("kqkt", 60)});
    return {"KQKT_INHD", std::move(fields), {}};
}

}  // namespace

const table::RecordLayout& salesInvoiceListLayout() {
    static const table::RecordLayout layout = makeSalesList();
    return layout;
}

const table::RecordLayout& grossProfitLayout() {
    static const table::RecordLayout layout = makeGrossProfit();
    return layout;
}

const table::RecordLayout& invoiceStockCheckLayout() {
    static const table::RecordLayout layout = makeStockCheck();
    return layout;
}

const std::vector<const table::RecordLayout*>& invoiceReportLayouts() {
    static const std::vector<const table::RecordLayout*> layouts{
        &salesInvoiceListLayout(), &grossProfitLayout(), &invoiceStockCheckLayout()};
    return layouts;
}

}  // namespace quvel::data
