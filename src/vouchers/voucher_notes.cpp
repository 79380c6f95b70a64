/*
 * Builds the wording of the voucher notes and questions by joining fixed pieces with the kind's
 * words. Literals and kind words each pass through text::vni before they are joined, while a date
 * or voucher number from the caller goes in without that conversion. The functions keep no state
 * and only return the text; showing it is left to the caller.
 */
#include "vouchers/voucher_notes.h"

#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::vouchers {

std::string filterModeMessage() { return text::vni("Maøn hình ñang ôû cheá ñoä trích loïc!"); }

std::string dateOutsideMonthNote() {
    return text::vni("Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh");
}

std::string todayMessage(std::string_view shownToday) {
    return text::vni("Hoâm nay laø ngaøy: ") + std::string(shownToday);
}

std::string numberRangeFullMessage() {
    // "Số phiếu 9999 là số cuối cùng, không thể tăng tiếp!"
    return text::vni("Soá phieáu 9999 laø soá cuoái cuøng, khoâng theå taêng tieáp!");
}

std::string noNumberNote(const ListKind& kind) {
    return text::vni("Chöa nhaäp soá ") + text::vni(kind.kindWords) + text::vni("! ");
}

std::string numberTakenNote(const ListKind& kind) {
    return text::vni("Soá ") + text::vni(kind.kindWords) + text::vni(" naøy ñaõ toàn taïi! ");
}

std::string hasLinesNote(const ListKind& kind) {
    return text::vni("Soá ") + text::vni(kind.kindWords) +
           text::vni(" naøy ñaõ coù chi tieát ñònh khoaûn! ");
}

std::string hasInvoicesNote(const ListKind& kind) {
    return text::vni("Soá ") + text::vni(kind.kindWords) +
           text::vni(" naøy ñaõ coù chi tieát hoùa ñôn! ");
}

// The number is trimmed because it is stored blank-padded: "KC1 " reads as "KC1" directly before
// the closing words, which bring their own leading blank.
std::string deleteQuestion(const ListKind& kind, std::string_view number) {
    return text::vni("Baïn coù chaéc chaén muoán xoùa soá ") + text::vni(kind.kindWords) +
           text::vni(": ") + text::trimmed(number) + text::vni(" khoâng?");
}

}  // namespace quvel::vouchers
