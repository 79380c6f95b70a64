/*
 * Describes the two number dialogs and translates the chosen kind of note into a NoteSide. The
 * fields are bound to the caller's values struct, so what the user types lands there, and the
 * struct must outlive the description.
 */
#include "stock/note_number_dialogs.h"

#include <optional>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/voucher_number_bound.h"

namespace quvel::stock {

namespace {

// These codes are both the choices offered and the texts renumberedSide compares with, so the two
// uses can't drift apart.
const char* const kReceipts = "phieunhap";
const char* const kIssues = "phieuxuat";

shell::DialogField numberField(const char* name, std::string& value, std::string label,
                               text::Code labelCode) {
    shell::DialogField field =
        shell::textField(name, value, kNoteNumberWidth, std::move(label), labelCode);
    field.digitsOnly = true;
    return field;
}

}  // namespace

std::optional<NoteSide> renumberedSide(std::string_view loaipnx1) {
    const std::string kind = text::trimRight(loaipnx1);
    if (kind == kReceipts) return NoteSide::Receipt;
    if (kind == kIssues) return NoteSide::Issue;
    return std::nullopt;
}

shell::DialogDescription describe(KhoangPnx& values, const shell::DialogPlace&) {
    shell::DialogField kind = shell::choiceField(
        "loaipnx1", values.loaipnx1, {kReceipts, kIssues},
        [](std::string_view code) -> std::optional<std::string> {
            // The word shown comes from the same translation the renumbering uses; a code it
            // doesn't know gets no word.
            const std::optional<NoteSide> side = renumberedSide(code);
            if (!side) return std::nullopt;
            return text::vni(*side == NoteSide::Receipt ? "Phieáu nhaäp" : "Phieáu xuaát");
        },
        "txtLoai", text::vni("Baùo caùo:"));
    kind.wordWhenLeft = true;
    // The shift is a plain text field, not a digits-only one, because it may carry a sign: four
    // positions hold -999 as well as 9999.
    shell::DialogField shift = shell::textField("tang_giam", values.tang_giam, kNoteNumberWidth,
                                                text::vni("Taát caû taêng(+), giaûm(-):"));
    return shell::dialog(
        "khoang_pnx",
        {std::move(kind), numberField("sophieu1", values.sophieu1, text::vni("Töø soá:"), text::Code::Vni),
         numberField("sophieu2", values.sophieu2, text::vni("Ñeán soá:"), text::Code::Vni),
         std::move(shift)});
}

shell::DialogDescription describe(KhoangSo1& values, const shell::DialogPlace&) {
    shell::DialogField to =
        numberField("sophieu2", values.sophieu2, text::tcvn3("§Õn sè phiÕu:"), text::Code::Tcvn3);
    to.leftWarning = [&values]() -> std::optional<std::string> {
        // Both ends are compared as full four-digit numbers: 5 and 12 become 0005 and 0012 and
        // pass, while the raw text 12 would sort before 5. Equal ends pass too.
        if (!(shell::voucherNumberBound(values.sophieu2) < shell::voucherNumberBound(values.sophieu1)))
            return std::nullopt;
        return text::vni("Soá khoâng hôïp leä!");
    };
    return shell::dialog(
        "khoang_so1",
        {numberField("sophieu1", values.sophieu1, text::tcvn3("Tõ sè phiÕu:"), text::Code::Tcvn3),
         std::move(to)});
}

}  // namespace quvel::stock
