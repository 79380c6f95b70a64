/*
 * Decides whether a range of four-digit numbers can be shifted and in what order, and builds the
 * texts shown around the shift. decideShift picks and sorts the range, tests the limits, then
 * looks for a number in the way; the first test that fails sets the outcome. No table is written
 * here: the renumbering is left to the caller.
 */
#include "shell/number_shift.h"

#include <algorithm>
#include <charconv>

#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::shell {

namespace {

constexpr size_t kWidth = 4;
constexpr int kLastNumber = 9999;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the leading digits, as the number's value is read; 0 when it begins with none.
int leadingValue(std::string_view number) {
    const std::string trimmed = text::trimmed(number);
    int value = 0;
    // The bound on value ends the loop once it passes 9999, so a long run of digits cannot
    // overflow: "12345678" stops at 12345, still above kLastNumber.
    for (size_t i = 0; i < trimmed.size() && isDigit(trimmed[i]) && value <= kLastNumber; ++i)
        value = value * 10 + (trimmed[i] - '0');
    return value;
}

std::string fourDigits(int value) {
    std::string digits = std::to_string(value);
    // Only pads, never cuts: 12 becomes "0012", while 10004 keeps its five digits.
    if (digits.size() < kWidth) digits.insert(0, kWidth - digits.size(), '0');
    return digits;
}

// The shift right-aligned in four positions, its sign kept.
std::string shownShift(int shift) {
    std::string digits = std::to_string(shift);
    if (digits.size() < kWidth) digits.insert(0, kWidth - digits.size(), ' ');
    return digits;
}

std::string joined(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

}  // namespace

std::optional<int> shiftAmount(std::string_view typed) {
    const std::string trimmed = text::trimmed(typed);
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over here.
    if (first != last && *first == '+') ++first;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Trailing characters ("5a"), an empty text and a value too big for int all give nothing.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

bool isFourDigits(std::string_view number) {
    return number.size() == kWidth && std::all_of(number.begin(), number.end(), isDigit);
}

std::string shiftedNumber(std::string_view number, int shift) {
    return fourDigits(leadingValue(number) + shift);
}

ShiftDecision decideShift(const std::vector<NumberedHeader>& rows, const std::string& from,
                          const std::string& to, int shift, int lowest) {
    ShiftDecision decision;
    // Comparing as text agrees with comparing values only while both sides have four digits, so
    // the bounds must have that width too.
    for (const NumberedHeader& row : rows)
        if (isFourDigits(row.number) && from <= row.number && row.number <= to)
            decision.order.push_back(row);
    if (decision.order.empty()) {
        decision.outcome = ShiftDecision::Outcome::EmptyRange;
        return decision;
    }
    auto byNumber = [](const NumberedHeader& a, const NumberedHeader& b) {
        return a.number < b.number || (a.number == b.number && a.recno < b.recno);
    };
    std::sort(decision.order.begin(), decision.order.end(), byNumber);
    // With 0003, 0004 and 0005 moved by 1, 0005 goes to 0006 first, which leaves 0005 free for
    // 0004.
    if (shift > 0) std::reverse(decision.order.begin(), decision.order.end());

    for (const NumberedHeader& row : decision.order) {
        const int moved = leadingValue(row.number) + shift;
        // One row outside the limits refuses the whole shift. The order stays filled all the same,
        // so go by the outcome, not by whether order is empty.
        if (moved < lowest || moved > kLastNumber) {
            decision.outcome = ShiftDecision::Outcome::OutOfRange;
            decision.number = row.number;
            return decision;
        }
    }

    // The nearest number beyond the typed bound in the shift's direction.
    std::optional<std::string> neighbour;
    for (const NumberedHeader& row : rows) {
        if (shift > 0 && row.number > to && (!neighbour || row.number < *neighbour))
            neighbour = row.number;
        if (shift < 0 && row.number < from && (!neighbour || row.number > *neighbour))
            neighbour = row.number;
    }
    // The typed bound is moved, not the last row found in the range: with `to` 0010 and a shift of
    // 5 it becomes 0015, so a neighbour 0012 or 0015 collides and 0016 does not.
    const std::string boundMoved = shiftedNumber(shift > 0 ? to : from, shift);
    if (neighbour && (shift > 0 ? *neighbour <= boundMoved : *neighbour >= boundMoved)) {
        decision.outcome = ShiftDecision::Outcome::Collides;
        decision.number = boundMoved;
    }
    return decision;
}

std::string shiftEmptyRangeMessage(std::string_view word) {
    return joined(text::vni("Khoâng coù phieáu "), word) + text::vni(" thoûa ñieàu kieän! ");
}

std::string shiftCollisionMessage(std::string_view word, std::string_view bound) {
    return joined(text::vni("Phieáu "), word) + text::vni(" soá :") + std::string(bound) +
           text::vni(" ñaõ vöôït giôùi haïn phieáu ñaõ toàn taïi! ");
}

std::string shiftOutOfRangeMessage(std::string_view word, std::string_view number, int lowest) {
    const std::string limits = " ra ngoài giới hạn số phiếu " + fourDigits(lowest) + " - " +
                               fourDigits(kLastNumber) + "!";
    // The limits are written in UTF-8 while the other pieces are VNI bytes, so they are converted
    // before joining; if that fails they are added unconverted.
    auto own = text::encode(text::Code::Vni, limits);
    return joined(text::vni("Phieáu "), word) + text::vni(" soá :") + std::string(number) +
           (own ? *own : limits);
}

std::string shiftQuestion(std::string_view word, int shift, std::string_view from,
                          std::string_view to) {
    // A shift down shows the minus sign as well as the word, since shownShift keeps it: -5 appears
    // as "  -5".
    return joined(text::vni("Baïn coù chaéc chaén chaéc chaén muoán chænh soá phieáu "), word) +
           " " + (shift > 0 ? text::vni("taêng ") : text::vni("giaûm ")) + shownShift(shift) +
           text::vni(" cho caùc phieáu töø soá ") + std::string(from) + "->" + std::string(to) +
           text::vni(" khoâng?");
}

std::string shiftProgressText(std::string_view word, std::string_view number) {
    return joined(text::vni("Chöông trình ñang chænh soá phieáu "), word) + ": " +
           std::string(number);
}

std::string shiftDoneNote(std::string_view word, std::string_view from, std::string_view to) {
    return joined(text::vni("Ñaõ thöïc hieän xong vieäc chænh soá phieáu "), word) +
           text::vni(" töø : ") + std::string(from) + "->" + std::string(to);
}

}  // namespace quvel::shell
