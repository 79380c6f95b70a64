/*
 * Builds the field lists of the two switch dialogs and tests whether a switch was left blank. Each
 * describe overload passes the members of its values struct by reference to yesNo, and ts5 to
 * layout, so both dialogs set up their switches and their layout choice in the same way. The
 * hasBlankSwitch overloads read the same structs.
 */
#include "ledger/vat_list_dialogs.h"

#include "ledger/book_dialog_variables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

namespace {

// A switch that holds only blanks counts as blank, just like an empty one.
bool blank(const std::string& value) { return text::trimmed(value).empty(); }

}  // namespace

bool hasBlankSwitch(const KhoangDaura& values) {
    return blank(values.ts1) || blank(values.ts2) || blank(values.ts3) || blank(values.ts4);
}

// The loop goes over pointers, so no text is copied, and it stops at the first blank. Neither bc8
// nor ts5 is in the list, so a blank in them does not give true.
bool hasBlankSwitch(const KhoangDauvao& values) {
    for (const std::string* value : {&values.bc1, &values.bc2, &values.bc3, &values.bc4,
                                     &values.bc5, &values.bc6, &values.bc7})
        if (blank(*value)) return true;
    return false;
}

// Blanks around the name do not matter, but any other text, even an empty one, gives the second
// word.
std::string layoutWord(std::string_view layout) {
    return text::trimmed(layout) == kPlainVatLayout ? text::vni("Bình thöôøng")
                                                    : text::vni("Thoâng tö 60");
}

namespace {

// One switch row: the variable, its label as the dialog writes it (VNI), its word box.
shell::DialogField yesNo(const char* name, std::string& value, const char* label,
                         const char* wordBox) {
    shell::DialogField field =
        shell::choiceField(name, value, {"C", "K"}, switchWord, wordBox, text::vni(label));
    // The flags are set after choiceField has built the drop-down with its two choices, C and K.
    field.typed = true;
    field.wordWhenLeft = true;
    return field;
}

shell::DialogField layout(std::string& value) {
    shell::DialogField field = shell::choiceField(
        "ts5", value, {std::string(kPlainVatLayout), std::string(kGroupedVatLayout)}, layoutWord,
        "txtTs5", text::vni("Maãu baùo caùo:"));
    // The longer layout name, BINHTHUONG, has 10 characters, so the width of 12 holds either name.
    field.width = kVatLayoutWidth;
    field.typed = true;
    field.wordWhenLeft = true;
    return field;
}

}  // namespace

shell::DialogDescription describe(KhoangDaura& values, const shell::DialogPlace&) {
    return shell::dialog(
        "khoang_daura",
        {yesNo("ts1", values.ts1, "Baùo caùo TS %:", "txtTs1"),
         yesNo("ts2", values.ts2, "Baùo caùo TS 5%", "txtTs2"),
         yesNo("ts3", values.ts3, "Baùo caùo TS 10%", "txtTs3"),
         yesNo("ts4", values.ts4, "Baùo caùo caùc hoùa ñôn khoâng ñuû ñieàu kieän khai thueá:",
               "txtTs4"),
         layout(values.ts5)});
}

shell::DialogDescription describe(KhoangDauvao& values, const shell::DialogPlace&) {
    // The field names differ from the sales dialog's except for ts5, which both structs have and
    // the shared helper names itself.
    return shell::dialog(
        "khoang_dauvao",
        {yesNo("bc1", values.bc1, "Hoùa ñôn GTKT:", "txtBc1"),
         yesNo("bc2", values.bc2, "Hoùa ñôn GTTT:", "txtBc2"),
         yesNo("bc3", values.bc3, "Tôø khai HQ NK:", "txtBc3"),
         yesNo("bc4", values.bc4, "Bieân lai noäp thueá:", "txtBc4"),
         yesNo("bc5", values.bc5, "Giaáy noäp tieàn:", "txtBc5"),
         yesNo("bc6", values.bc6, "Chöùng töø khaùc:", "txtBc6"),
         yesNo("bc7", values.bc7, "Baùo caùo caùc hoùa ñôn khoâng ñuû ñieàu kieän khai thueá:",
               "txtBc7"),
         yesNo("bc8", values.bc8, "Chæ baùo caùo caùc chöùng töø khoâng ñuû kieän khai thueá:",
               "txtBc8"),
         layout(values.ts5)});
}

}  // namespace quvel::ledger
