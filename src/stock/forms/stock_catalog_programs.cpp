/*
 * Turns the field lists of the stock group and item forms into running catalogs. Each program or
 * list passes the shared shell code two functions, one that opens the catalog and one that builds
 * its add/edit form, and the shell code calls them when it needs them. The programs let the opener
 * open its own table, while the lookup lists hand it a table that is already open. The forms carry
 * callbacks that refer to the host, so the host must live as long as a form built from it.
 */
#include "stock/forms/stock_catalog_programs.h"

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "stock/forms/goods_catalog_programs.h"
#include "stock/item_catalog.h"
#include "stock/receipt_cost.h"
#include "stock/stock_group_catalog.h"

namespace quvel::stock::forms {

using shell::CatalogPattern;
using shell::CatalogPlace;
using shell::ProgramHost;
using shell::forms::FormDescription;
using shell::forms::FormField;
using shell::forms::LookupAnswer;
using Kind = FormField::Kind;

namespace {

const char* const kQuantity = "999,999,999.99";
const char* const kMoney = "999,999,999,999";

// The value field: quantity x unit cost proposed on entering it while it is 0, and the
// difference told on leaving it; what is typed stays.
FormField valueField() {
    FormField value =
        formField(Kind::Number, "thanhtien", text::vni("Thaønh tieàn:"), 0, kMoney);
    value.onEnter = [](shell::forms::CatalogForm& form) {
        // Only zero counts as not entered: a negative value is kept just as a positive one is.
        if (form.numberIn("thanhtien").sign() != 0) return;
        form.showNumber("thanhtien", proposedValue(form.numberIn("slt"), form.numberIn("dongia")));
    };
    value.onLeave = [](shell::forms::CatalogForm& form) {
        // An empty result means that the three numbers agree, and then nothing is shown.
        if (auto warning = valueMismatch(form.numberIn("slt"), form.numberIn("dongia"),
                                         form.numberIn("thanhtien")))
            form.prompter().ThongBao(*warning);
    };
    return value;
}

}  // namespace

// The label is taken as already stored bytes, so callers convert it first. Settings without a
// parameter here, such as digitsOnly, choices or the callbacks, keep their defaults until the
// caller sets them on the returned field.
FormField formField(Kind kind, std::string variable, std::string label, int width,
                    const char* picture) {
    FormField f;
    f.kind = kind;
    f.variable = std::move(variable);
    f.label = std::move(label);
    f.width = width;
    f.picture = picture;
    return f;
}

FormDescription stockGroupForm() {
    FormDescription description;
    description.keyVariable = "manhom";
    FormField code = formField(Kind::Text, "manhom", text::vni("Maõ nhoùm:"), 2);
    code.digitsOnly = true;
    FormField carries = formField(Kind::Choice, "maxl", text::vni("Coù chuyeån soá löôïng toàn"));
    carries.choices = {"C", "K"};
    description.fields = {code, formField(Kind::Text, "tennhom", text::vni("Teân nhoùm:"), 35),
                          carries};
    return description;
}

// The result refers to `host` through the group field's callbacks, so it must not outlive it.
FormDescription itemForm(const ProgramHost& host) {
    FormDescription description;
    description.keyVariable = "masp";
    FormField code = formField(Kind::Text, "masp", text::vni("Maõ haøng:"), 15);
    code.upper = true;
    // The one label of this form that is stored in TCVN3.
    FormField cost = formField(Kind::Number, "dongia", text::tcvn3("§¬n gi¸:"), 0, kQuantity);
    // Without this the label's bytes would be read in the default code of the other labels and
    // come out garbled.
    cost.labelCode = text::Code::Tcvn3;
    // The value field reads slt and dongia by name, so both must be in this list; they stand
    // before it, so they can be filled in by the time it proposes quantity x unit cost.
    description.fields = {
        code,
        formField(Kind::Text, "tensp", text::vni("Teân haøng:"), 35),
        formField(Kind::Text, "dvt", text::vni("Ñvt:"), 7),
        formField(Kind::Number, "slt", text::vni("Soá löôïng toàn:"), 0, kQuantity),
        cost,
        valueField(),
        itemGroupField(host),
    };
    return description;
}

// The width of 2 matches the code field of stockGroupForm; the two must change together.
FormField itemGroupField(const ProgramHost& host) {
    FormField group = formField(Kind::Lookup, "manhom", text::vni("Nhoùm haøng:"), 2);
    group.lookup = [&host](const std::string& typed) { return lookUpGroup(host, typed); };
    group.echo = [&host](const std::string& code) {
        // With no catalog place, or with a code that has no group, the name beside the field is
        // simply blank.
        auto place = shell::catalogPlace(host.context.session);
        return place ? stockGroupName(*place, code).value_or("") : std::string();
    };
    return group;
}

std::optional<LookupAnswer> lookUpGroup(const ProgramHost& host, std::string_view typed) {
    // The last function captures only a view of `typed`, so the characters behind it must stay
    // alive until lookUpCode returns.
    return shell::forms::lookUpCode(
        host,
        [](const CatalogPlace& place, Prompter& prompter, table::Table* lent) {
            return openStockGroupCatalog(place, prompter, lent);
        },
        stockGroupForm(), "tennhom",
        [typed](table::Table& t) { return positionForGroupField(t, typed); });
}

void NHOM_DanhMuc_Browse(const ProgramHost& host, table::Table& groups) {
    shell::forms::lookupModeBrowse(
        host, groups,
        [](const CatalogPlace& place, Prompter& prompter, table::Table* lent) {
            // Passing `lent` on is what ties the list to the table already open, so that the row
            // chosen is current there for the caller.
            return openStockGroupCatalog(place, prompter, lent);
        },
        [](CatalogPattern&) { return stockGroupForm(); });
}

void NL_DanhMuc_Browse(const ProgramHost& host, table::Table& items, const QString& title) {
    shell::forms::lookupModeBrowse(
        host, items,
        [](const CatalogPlace& place, Prompter& prompter, table::Table* lent) {
            // As in the group list, the lent table must be passed on, or the choice would not
            // reach the caller's table.
            return openItemCatalog(place, prompter, lent);
        },
        [&host](CatalogPattern&) { return itemForm(host); }, title);
}

// No table is lent here, so the opener works on one of its own and reports through the host's
// prompter.
void nhom_danhmuc_inhd(const ProgramHost& host) {
    shell::forms::runCatalogProgram(
        host,
        [&](const CatalogPlace& place) { return openStockGroupCatalog(place, host.context.prompter); },
        [](CatalogPattern&) { return stockGroupForm(); });
}

void NL_danhmuc(const ProgramHost& host) {
    shell::forms::runCatalogProgram(
        host, [&](const CatalogPlace& place) { return openItemCatalog(place, host.context.prompter); },
        [&](CatalogPattern&) { return itemForm(host); });
}

void addStockLookupLists(const ProgramHost& host, shell::LookupLists& lists) {
    // Each list holds a copy of the host: it needs the window and the keys, not the lists.
    lists.items = [host](table::Table& items) { NL_DanhMuc_Browse(host, items); };
    // The forms opened from a list refer to the copy held inside its function, so a list must not
    // be replaced while it is open. Later changes to the caller's host do not reach that copy.
    lists.stockGroups = [host](table::Table& groups) { NHOM_DanhMuc_Browse(host, groups); };
}

void registerStockCatalogs(ProgramHost& host) {
    shell::forms::registerHostPrograms(host, {
                                                 {"nhom_danhmuc_inhd", nhom_danhmuc_inhd},
                                                 {"NL_danhmuc", NL_danhmuc},
                                                 {"hh_danhmuc", hh_danhmuc},
                                             });
}

}  // namespace quvel::stock::forms
