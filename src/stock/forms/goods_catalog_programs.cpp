/*
 * Describes the add and edit form of the goods catalog and starts the catalog in two ways.
 * hh_danhmuc runs it as a program of its own, while goodsItemLookup works over a table the caller
 * has already opened; both take their form from goodsItemForm. The form's rules are closures that
 * reach the fields by variable name, so a name changed in the field list must be changed in the
 * rules too.
 */
#include "stock/forms/goods_catalog_programs.h"

#include "platform/text/literal.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "stock/forms/stock_catalog_programs.h"
#include "stock/goods_catalog.h"
#include "stock/receipt_cost.h"

namespace quvel::stock::forms {

using shell::CatalogPattern;
using shell::CatalogPlace;
using shell::ProgramHost;
using shell::forms::CatalogForm;
using shell::forms::FormDescription;
using shell::forms::FormField;
using Kind = FormField::Kind;

namespace {

const char* const kQuantity = "999,999,999.99";

// Labels pass through text::vni here, so callers give the plain literal.
FormField entry(Kind kind, std::string variable, const char* label, int width,
                const char* picture = "") {
    return formField(kind, std::move(variable), text::vni(label), width, picture);
}

// The sale value: always quantity x sale price on entering it, the difference told on leaving it.
FormField saleValueField() {
    FormField value = entry(Kind::Number, "thanhtienb", "Thaønh tieàn:", 0, "999,999,999,999");
    // Replaces whatever the field held each time the focus comes in: with slt 10 and dongiaban
    // 2,500 it shows 25,000.
    value.onEnter = [](CatalogForm& form) {
        form.showNumber("thanhtienb",
                        proposedValue(form.numberIn("slt"), form.numberIn("dongiaban")));
    };
    value.onLeave = [](CatalogForm& form) {
        if (auto warning = saleValueMismatch(form.numberIn("slt"), form.numberIn("dongiaban"),
                                             form.numberIn("thanhtienb")))
            form.prompter().ThongBao(*warning);
    };
    return value;
}

}  // namespace

FormDescription goodsItemForm(const ProgramHost& host) {
    FormDescription description;
    description.keyVariable = "masp";
    FormField code = entry(Kind::Text, "masp", "Maõ haøng:", 15);
    code.upper = true;
    FormField updated = entry(Kind::Date, "ngay", "Ngaøy caäp nhaät:", 0);
    // The closure holds the host by reference, so the host must outlive this description and a
    // form built from it. A date that cannot be read is left alone; only a blank one is replaced.
    updated.onEnter = [&host](CatalogForm& form) {
        if (auto date = form.dateIn("ngay"); date && date->isBlank())
            form.showDate("ngay", host.context.clock.today());
    };
    description.fields = {
        code,
        entry(Kind::Text, "tensp", "Teân haøng:", 35),
        entry(Kind::Text, "dvt", "Ñvt:", 7),
        entry(Kind::Number, "slt", "Soá löôïng toàn:", 0, kQuantity),
        entry(Kind::Number, "dongiaban", "Ñôn giaù baùn:", 0, kQuantity),
        saleValueField(),
        itemGroupField(host),
        updated,
        entry(Kind::Number, "ts", "Thueá suaát (%):", 0, "99"),
    };
    return description;
}

void hh_danhmuc(const ProgramHost& host) {
    shell::forms::runCatalogProgram(
        host, [&](const CatalogPlace& place) { return openGoodsCatalog(place, host.context.prompter); },
        [&](CatalogPattern&) { return goodsItemForm(host); });
}

void goodsItemLookup(const ProgramHost& host, table::Table& items) {
    shell::forms::lookupModeBrowse(
        host, items,
        [](const CatalogPlace& place, Prompter& prompter, table::Table* lent) {
            // The lent table is passed on here, whereas hh_danhmuc leaves that argument at its
            // default.
            return openGoodsCatalog(place, prompter, lent);
        },
        [&host](CatalogPattern&) { return goodsItemForm(host); });
}

}  // namespace quvel::stock::forms
