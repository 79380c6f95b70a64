/*
 * Turns each values struct into the fields its dialog shows. The describe functions pass the
 * struct's own members to the field builders, and the switch fields are built in one place for
 * both closing dialogs. Codes stay in the values, while switchWord and kindName supply the words
 * shown beside them.
 */
#include "closing/closing_dialogs.h"

#include "closing/number_shift.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::closing {

namespace {

using shell::choiceField;
using shell::textField;

std::vector<shell::DialogField> switchFields(std::string& loaikc1, std::string& loaikc2) {
    const std::vector<std::string> yesNo = {"C", "K"};
    return {choiceField("loaikc1", loaikc1, yesNo, switchWord, "txtKqkd",
                        text::vni("Keát quûa kinh doanh:")),
            choiceField("loaikc2", loaikc2, yesNo, switchWord, "txtGtsx",
                        text::vni("Giaù thaønh saûn xuaát:"))};
}

// An unknown code gives an empty word, so the null pointer from findShiftKind is never followed.
std::string kindName(std::string_view code) {
    const ShiftKind* kind = findShiftKind(code);
    return kind ? kind->name : std::string();
}

}  // namespace

shell::DialogDescription describe(KhoangNgayKc& values, const shell::DialogPlace&) {
    std::vector<shell::DialogField> fields = {
        shell::dateField("ngay1", values.ngay1, text::vni("Ngaøy keát chuyeån:"), text::Code::Vni)};
    // The temporary vector lives until the loop ends, so its fields can be moved out; appending
    // them keeps the date first.
    for (shell::DialogField& field : switchFields(values.loaikc1, values.loaikc2))
        fields.push_back(std::move(field));
    return shell::dialog("khoang_ngay_kc", std::move(fields));
}

shell::DialogDescription describe(KhoangHuyKc& values, const shell::DialogPlace&) {
    return shell::dialog("khoang_huy_kc", switchFields(values.loaikc1, values.loaikc2));
}

shell::DialogDescription describe(KhoangSo2& values, const shell::DialogPlace&) {
    std::vector<std::string> kinds;
    // The choices follow shiftKinds(), so a kind added there is offered here too.
    for (const ShiftKind& kind : shiftKinds()) kinds.emplace_back(kind.code);
    return shell::dialog(
        "khoang_so2",
        {choiceField("loaict1", values.loaict1, kinds, kindName, "txtLoai",
                     text::vni("Söûa chöùng töø:")),
         textField("sophieu1", values.sophieu1, 4, text::vni("Töø soá:")),
         textField("sophieu2", values.sophieu2, 4, text::vni("Ñeán soá:")),
         textField("tang_giam", values.tang_giam, 4, text::vni("Taát caû taêng(+), giaûm(-):"))});
}

std::string switchWord(std::string_view flag) {
    return text::vni(switchedOn(flag) ? "Coù" : "Khoâng");
}

// Blanks around the flag are ignored; "K", an empty text and a lower-case "c" all count as no.
bool switchedOn(std::string_view flag) { return text::trimmed(flag) == "C"; }

}  // namespace quvel::closing
