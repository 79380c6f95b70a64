/*
 * Describes the dialogs in which the stock books ask for item codes, groups and months, binding
 * each field to a member of a values struct. The `describe` overloads choose the dialog by the
 * type of that struct; the two item dialogs share itemRange and differ in their name and in the
 * catalog behind the item codes. Lookup catalogs are built from the data folder on each call, so a
 * description follows the folder and month of its DialogPlace.
 */
#include "stock/stock_book_dialogs.h"

#include "data/stock_book_tables.h"
#include "data/stock_tables.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"

namespace quvel::stock {

// The month is part of the file's path, so each month looks its codes up in its own catalog.
shell::LookupCatalog monthItemCatalog(const std::filesystem::path& dataFolder,
                                      data::Period month) {
    return {data::periodFile(dataFolder, "NLDM", month), &data::materialCatalogLayout(), "MASP",
            "masp", "tensp", kItemCodeWidth, shell::LookupVariant::Short};
}

// Takes no month: the folder has a single NLTH, which must already hold the chosen range when the
// dialog opens.
shell::LookupCatalog rangeItemCatalog(const std::filesystem::path& dataFolder) {
    return {table::resolveTableFile(dataFolder, "NLTH.DBF"), &data::stockRangeItemsLayout(),
            "MASP", "masp", "tensp", kItemCodeWidth, shell::LookupVariant::Short};
}

shell::LookupCatalog stockGroupCatalog(const std::filesystem::path& dataFolder) {
    return {table::resolveTableFile(dataFolder, "NHOMDM_HH.DBF"), &data::stockGroupLayout(),
            "MANHOM", "manhom", "tennhom", kGroupCodeWidth, shell::LookupVariant::Short};
}

// `code` is taken by reference and `shown` is passed on by address, so both should be members of
// the values struct, not temporaries. The label's encoding has to agree with the Code given to
// shownAs: TCVN3 here, VNI for the group field.
shell::DialogField itemCodeField(const char* name, std::string& code, std::string& shown,
                                const shell::LookupCatalog& items, std::string label,
                                const char* nameBox) {
    shell::DialogField made =
        shownAs(shell::codeField(name, code, items, &shown), std::move(label), text::Code::Tcvn3,
                &shell::LookupLists::items, nameBox);
    // Ranges are compared character by character, where "a01" and "A01" differ; typing in upper
    // case keeps the entry in line with codes stored that way.
    made.upperCase = true;
    return made;
}

// Unlike the item field, this one passes no string for the name, so the values struct receives the
// group code alone.
shell::DialogField groupCodeField(const char* name, std::string& code,
                                  const shell::LookupCatalog& groups, std::string label,
                                  const char* nameBox) {
    shell::DialogField made = shownAs(shell::codeField(name, code, groups), std::move(label),
                                      text::Code::Vni, &shell::LookupLists::stockGroups, nameBox);
    made.digitsOnly = true;
    return made;
}

namespace {

// The four code fields of khoang_nl1 over the item catalog `items`: the item names in Tensp1
// and Tensp2, the group names in txtTen1 and txtTen2.
template <class Values>
shell::DialogDescription itemRange(const char* name, Values& values,
                                   const shell::LookupCatalog& items,
                                   const std::filesystem::path& dataFolder) {
    // One group catalog serves both group fields. The template needs only the members masp1,
    // masp2, tensp1, tensp2, manhom1 and manhom2, which lets two unrelated structs share it.
    const shell::LookupCatalog groups = stockGroupCatalog(dataFolder);
    return shell::dialog(
        name, {itemCodeField("masp1", values.masp1, values.tensp1, items,
                             text::tcvn3("Tõ m· hµng:"), "Tensp1"),
               itemCodeField("masp2", values.masp2, values.tensp2, items,
                             text::tcvn3("§Õn m· hµng:"), "Tensp2"),
               groupCodeField("manhom1", values.manhom1, groups, text::vni("Töø maõ nhoùm:"),
                              "txtTen1"),
               groupCodeField("manhom2", values.manhom2, groups, text::vni("Ñeán maõ nhoùm:"),
                              "txtTen2")});
}

}  // namespace

shell::DialogDescription describe(KhoangNl1& values, const shell::DialogPlace& place) {
    return itemRange("khoang_nl1", values, monthItemCatalog(place.dataFolder, place.month),
                     place.dataFolder);
}

// Uses no month from `place`, since the items come from the merged table.
shell::DialogDescription describe(KhoangNl1Nt& values, const shell::DialogPlace& place) {
    return itemRange("khoang_nl1_nt", values, rangeItemCatalog(place.dataFolder),
                     place.dataFolder);
}

// The place is left unnamed because months are typed without a lookup. Each month is followed by
// its year, start before end.
shell::DialogDescription describe(KhoangTg& values, const shell::DialogPlace&) {
    return shell::dialog("khoang_tg",
                         {shell::monthField("th1", values.th1, text::tcvn3("Tõ th¸ng:")),
                          shell::yearField("nm1", values.nm1, text::tcvn3("N¨m:")),
                          shell::monthField("th2", values.th2, text::tcvn3("§Õn th¸ng:")),
                          shell::yearField("nm2", values.nm2, text::tcvn3("N¨m:"))});
}

}  // namespace quvel::stock
