/*
 * Defines the account and goods-group catalogs and describes the two-code range dialogs of the
 * list reports. Each describe overload is chosen by the type of its values struct and hands that
 * struct's two strings by reference to twoCodes, with a catalog and labels. QtRangeDialogs uses
 * the same catalog functions, so a change to a table or width here reaches both.
 */
#include "shell/reports/khoang_catalog.h"

#include "data/account_table.h"
#include "data/catalog_tables.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/reports/khoang_kh.h"

namespace quvel::shell {

// The width of 8 limits and pads the code in RangeDialogForm: "111" comes back with five blanks.
LookupCatalog accountCatalog(const std::filesystem::path& dataFolder, data::Period month) {
    return {data::periodFile(dataFolder, "TK", month), &data::accountLayout(), "sotk", "sotk",
            "tentk", 8, LookupVariant::Full};
}

// The table has a fixed name in the data folder, so the working month plays no part.
LookupCatalog goodsGroupCatalog(const std::filesystem::path& dataFolder) {
    return {table::resolveTableFile(dataFolder, "NHOMDM.DBF"), &data::goodsGroupLayout(), "manhom",
            "manhom", "tennhom", 15, LookupVariant::Full};
}

namespace {

// The dialogs of two code fields over one catalog, their names shown in txtTen1 and txtTen2.
DialogDescription twoCodes(const char* name, std::string& from, std::string& to,
                           const char* fromName, const char* toName,
                           const LookupCatalog& catalog, LookupList LookupLists::*list,
                           std::string fromLabel, std::string toLabel, text::Code labelCode) {
    // The list is passed as a pointer to a LookupLists member: it says which list to use, and a
    // LookupLists object is needed to get the list itself.
    return dialog(name, {shownAs(codeField(fromName, from, catalog), std::move(fromLabel),
                                 labelCode, list, "txtTen1"),
                         shownAs(codeField(toName, to, catalog), std::move(toLabel), labelCode,
                                 list, "txtTen2")});
}

}  // namespace

DialogDescription describe(KhoangKh1& values, const DialogPlace& place) {
    return twoCodes("khoang_kh1", values.makh1, values.makh2, "makh1", "makh2",
                    workingMonthCustomers(place.dataFolder, place.month), &LookupLists::customers,
                    text::tcvn3("Tõ m· kh¸ch hµng:"), text::tcvn3("§Õn m· kh¸ch hµng:"),
                    text::Code::Tcvn3);
}

// Both labels are VNI bytes, so labelCode must be Vni here, while the customer dialog above uses
// Tcvn3.
DialogDescription describe(KhoangTk1& values, const DialogPlace& place) {
    return twoCodes("khoang_tk1", values.sotk1, values.sotk2, "sotk1", "sotk2",
                    accountCatalog(place.dataFolder, place.month), &LookupLists::accounts,
                    text::vni("Töø taøi khoaûn:"), text::vni("Ñeán taøi khoaûn:"),
                    text::Code::Vni);
}

DialogDescription describe(KhoangNhom& values, const DialogPlace& place) {
    return twoCodes("khoang_nhom", values.manhom1, values.manhom2, "manhom1", "manhom2",
                    goodsGroupCatalog(place.dataFolder), &LookupLists::goodsGroups,
                    text::vni("Töø nhoùm:"), text::vni("Ñeán nhoùm:"), text::Code::Vni);
}

}  // namespace quvel::shell
