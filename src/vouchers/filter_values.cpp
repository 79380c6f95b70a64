/*
 * Checks whether a range's to-value lies below its from-value, with text padded to the field width
 * and dates compared by year, month and day.
 */
#include "vouchers/filter_values.h"

#include <algorithm>
#include <tuple>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/voucher_number_bound.h"

namespace quvel::vouchers {

namespace {

constexpr int kNumberWidth = 4;

// Padding makes a shorter code sort before its extensions: to "111" is lower than from "1111",
// since a blank sorts before "1".
bool textLower(const std::string& to, const std::string& from, int width) {
    return text::padRight(to, width) < text::padRight(from, width);
}

bool dateLower(const Date& to, const Date& from) {
    // A blank date ranks below any filled one, and two blanks are equal, so an untouched pair
    // gives no warning.
    if (to.isBlank()) return !from.isBlank();
    if (from.isBlank()) return false;
    return std::tuple(to.year(), to.month(), to.day()) <
           std::tuple(from.year(), from.month(), from.day());
}

}  // namespace

std::optional<std::string> rangeWarning(RangeField field, const FilterValues& v) {
    switch (field) {
        case RangeField::Number:
            // Emptiness is judged on the typed text, so an empty to-number after a filled
            // from-number warns whatever bounds come out.
            if (textLower(shell::voucherNumberBound(v.sophieu2),
                          shell::voucherNumberBound(v.sophieu1), kNumberWidth) ||
                (text::trimmed(v.sophieu2).empty() && !text::trimmed(v.sophieu1).empty()))
                return text::vni("Soá khoâng hôïp leä!");
            break;
        case RangeField::Date:
            if (dateLower(v.ngay2, v.ngay1)) return text::vni("Ngaøy khoâng hôïp leä!");
            break;
        case RangeField::Account:
            if (textLower(v.sotk2, v.sotk1, 8))
                return text::vni("Soá taøi khoaûn khoâng hôïp leä!");
            break;
        case RangeField::Amount:
            if (v.sotien2 < v.sotien1) return text::vni("Soá tieàn khoâng hôïp leä!");
            break;
        case RangeField::Invoice:
            if (textLower(v.sohd2, v.sohd1, 7)) return text::vni("Soá hoùa ñôn khoâng hôïp leä!");
            break;
    }
    return std::nullopt;
}

}  // namespace quvel::vouchers
