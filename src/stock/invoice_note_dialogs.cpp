/*
 * Describes two dialogs by binding each field to a member of the caller's values struct, so what
 * is typed lands there directly. The khoang_nd description also carries a check of its two
 * accounts against the width the notes can hold.
 */
#include "stock/invoice_note_dialogs.h"

#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "stock/stock_book_dialogs.h"

namespace quvel::stock {

const std::string& accountTooLongNote() {
    static const std::string note =
        text::vniMessage("Tài khoản dài quá 8 ký tự, phiếu kho không ghi được!");
    return note;
}

shell::DialogDescription describe(KhoangNd& values, const shell::DialogPlace&) {
    shell::DialogDescription described = shell::dialog(
        "khoang_nd", {shell::textField("no1", values.no1, 16, text::vni("TK ghi nôï:")),
                      shell::textField("co1", values.co1, 16, text::vni("TK ghi coù")),
                      shell::textField("nd1", values.nd1, 35, text::vni("Noäi dung:"))});
    // Holds a reference to values, so the struct must outlive the description. no1 is tested first
    // and is the one named when both are too long. Padding is not counted: 8 characters in a field
    // of 16 pass, 9 are refused.
    described.check = [&values]() -> std::optional<shell::DialogRefusal> {
        for (auto [name, account] : {std::pair{"no1", &values.no1}, std::pair{"co1", &values.co1}})
            if (text::trimmed(*account).size() > size_t(kNoteAccountWidth))
                return shell::DialogRefusal{name, accountTooLongNote()};
        return std::nullopt;
    };
    return described;
}

shell::DialogDescription describe(KhoangNhom1Inhd& values, const shell::DialogPlace& place) {
    const shell::LookupCatalog groups = stockGroupCatalog(place.dataFolder);
    // The items depend on the working month; the groups above come from the data folder alone.
    const shell::LookupCatalog items = monthItemCatalog(place.dataFolder, place.month);
    return shell::dialog(
        "khoang_nhom1_inhd",
        {groupCodeField("manhom1", values.manhom1, groups, text::vni("Töø maõ nhoùm:"), "txtTen1"),
         groupCodeField("manhom2", values.manhom2, groups, text::vni("Ñeán maõ nhoùm:"),
                        "txtTen2"),
         itemCodeField("masp1", values.masp1, values.tensp1, items, text::tcvn3("Tõ m· hµng:"),
                       "Tensp1"),
         itemCodeField("masp2", values.masp2, values.tensp2, items, text::tcvn3("§Õn m· hµng:"),
                       "Tensp2")});
}

}  // namespace quvel::stock
