/*
 * Prepares and describes the dialog that picks a debt kind and a customer range. chitietCnStart
 * proposes the whole catalog of the month, describe binds the values to fields with a lookup over
 * that same catalog, and saveChitietCn stores the confirmed range. customerRangeDialog takes the
 * catalog and the foreign-currency test as arguments, so a dialog over another customer table can
 * share the layout.
 */
#include "ledger/chitiet_cn.h"

#include "data/customer_tables.h"
#include "ledger/book_dialog_variables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"

namespace quvel::ledger {

Result<ChitietCn> chitietCnStart(const std::filesystem::path& dataFolder, data::Period month) {
    ChitietCn values;
    // Both codes start as full-width blanks, which is what remains when the catalog has no rows.
    values.makh1 = values.makh2 = std::string(kCustomerCodeWidth, ' ');
    auto catalog = table::Table::open(data::periodFile(dataFolder, "KHDM", month),
                                      &data::customerLayout(), table::OpenMode::ReadOnly);
    if (!catalog) return catalog.status();
    // The order has to be set before moving to the top and bottom; without it they would be the
    // first and last rows as stored, not the lowest and highest codes.
    if (Status ordered = (*catalog)->setOrder("makh"); !ordered) return ordered;
    (*catalog)->goTop();
    if (!(*catalog)->eof()) values.makh1 = (*catalog)->getString("makh");
    (*catalog)->goBottom();
    if (!(*catalog)->eof()) values.makh2 = (*catalog)->getString("makh");
    return values;
}

Status saveChitietCn(const std::filesystem::path& dataFolder, const ChitietCn& values) {
    return shell::writeSettings(dataFolder, {{"tumakh", values.makh1}, {"denmakh", values.makh2}});
}

shell::LookupCatalog bookCustomerCatalog(const std::filesystem::path& dataFolder,
                                         data::Period month) {
    return {data::periodFile(dataFolder, "KHDM", month),
            &data::customerLayout(),
            "makh",
            "makh",
            "tenkh",
            kCustomerCodeWidth,
            shell::LookupVariant::Full};
}

bool isForeignCustomer(const std::filesystem::path& dataFolder, data::Period month,
                       std::string_view makh) {
    // A blank code is answered without opening the table.
    if (text::trimmed(makh).empty()) return false;
    auto catalog = table::Table::open(data::periodFile(dataFolder, "KHDM", month),
                                      &data::customerLayout(), table::OpenMode::ReadOnly);
    // A catalog that can't be opened or ordered counts as "not foreign": the caller gets no error.
    if (!catalog || !(*catalog)->setOrder("makh")) return false;
    // The code is padded to the key's full width for the exact search, so "KH01" is sought with 11
    // blanks after it.
    if (!(*catalog)->seek(text::padRight(makh, kCustomerCodeWidth), table::SeekMode::Exact))
        return false;
    return text::trimmed((*catalog)->getString("khnt")) == "C";
}

std::string debtKindWord(std::string_view loaicn1) {
    const std::string kind = text::trimmed(loaicn1);
    if (kind == kReceivables) return text::vni("Phaûi thu khaùch haøng");
    if (kind == kPayables) return text::vni("Phaûi traû nhaø cung caáp");
    return {};
}

shell::DialogDescription customerRangeDialog(const char* name, ChitietCn& values,
                                             const shell::LookupCatalog& customers,
                                             ForeignCode foreign) {
    const auto customer = [&customers](const char* field, std::string& value, const char* label,
                                       const char* nameBox) {
        // The customer labels are TCVN3 bytes while the kind's label and words are VNI, so each
        // text is passed with its own encoding; a label moved between them must be converted.
        return shell::shownAs(shell::codeField(field, value, customers), text::tcvn3(label),
                              text::Code::Tcvn3, &shell::LookupLists::customers, nameBox);
    };
    shell::DialogDescription description = shell::dialog(
        name,
        {shell::choiceField(
             "loaicn1", values.loaicn1, {std::string(kReceivables), std::string(kPayables)},
             [](std::string_view kind) { return std::optional<std::string>(debtKindWord(kind)); },
             "txtLoai", text::vni("Coâng nôï:"), text::Code::Vni),
         customer("makh1", values.makh1, "Tõ m· kh¸ch hµng:", "Tensp1"),
         customer("makh2", values.makh2, "§Õn m· kh¸ch hµng:", "Tensp2")});
    // The switches are tied to the from-customer; the to-customer has no influence on them.
    addCurrencySwitches(description.fields, values.bcnt1, values.bcnt2, values.makh1,
                        std::move(foreign));
    return description;
}

shell::DialogDescription describe(ChitietCn& values, const shell::DialogPlace& place) {
    // The test captures `place` by value because the dialog calls it after this function has
    // returned.
    return customerRangeDialog("chitiet_cn", values,
                               bookCustomerCatalog(place.dataFolder, place.month),
                               [place](std::string_view code) {
                                   return isForeignCustomer(place.dataFolder, place.month, code);
                               });
}

}  // namespace quvel::ledger
