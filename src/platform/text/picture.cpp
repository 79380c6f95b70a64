/*
 * Reads number pictures and uses them to lay out and to check values. readPicture splits a picture
 * into its "@" functions and its mask, and the other two functions start from that result.
 * parsePictured has no fitting rule of its own: it formats the parsed value and looks for the
 * asterisks that formatPicture writes on overflow.
 */
#include "platform/text/picture.h"

#include "platform/text/format.h"

namespace quvel::text {
namespace {

bool isDigitSlot(char c) { return c == '9' || c == '#'; }

}  // namespace

Result<Picture> readPicture(std::string_view picture) {
    Picture out;
    std::string_view mask = picture;
    if (!mask.empty() && mask[0] == '@') {
        const std::size_t end = mask.find(' ');
        // The count end - 1 leaves out the '@': in "@z 99" end is 2, so only 'z' is read.
        for (char function : mask.substr(1, end == std::string_view::npos ? end : end - 1)) {
            if (function != 'Z' && function != 'z')
                return Status::error("picture \"" + std::string(picture) + "\": the function " +
                                     std::string(1, function) + " is not known");
            out.blankWhenZero = true;
        }
        mask = end == std::string_view::npos ? std::string_view() : mask.substr(end + 1);
    }
    bool point = false;
    for (char c : mask) {
        // Once the point is seen only digit slots fit; formatPicture relies on this when it fills
        // the positions after the point without looking at the mask.
        const bool fits = isDigitSlot(c) || (!point && (c == ',' || c == '.'));
        if (!fits)
            return Status::error("picture \"" + std::string(picture) + "\": \"" +
                                 std::string(1, c) + "\" has no place in a number picture");
        if (c == '.') point = true;
        if (point && isDigitSlot(c)) ++out.decimals;
    }
    out.mask = std::string(mask);
    return out;
}

std::string formatPicture(Decimal value, std::string_view picture) {
    const Result<Picture> read = readPicture(picture);
    if (!read) return std::string(picture.size(), '*');
    const Picture& pic = *read;
    // Rounding comes before the zero and sign tests, so 0.004 under "@Z 99.99" is blank and -0.004
    // in "99.99" gets no minus.
    const Decimal shown = value.rounded(pic.decimals);
    if (pic.mask.empty()) return pic.blankWhenZero && shown.isZero() ? "" : formatNumber(value);
    std::string out(pic.mask.size(), ' ');
    if (pic.blankWhenZero && shown.isZero()) return out;
    const std::string overflow(pic.mask.size(), '*');

    const std::string fixed = shown.abs().toFixed(pic.decimals);  // "1234.50"
    const std::size_t fixedPoint = fixed.find('.');
    const std::string whole = fixed.substr(0, fixedPoint);
    const std::size_t maskPoint = pic.mask.find('.');
    const std::size_t wholeEnd = maskPoint == std::string::npos ? pic.mask.size() : maskPoint;

    // Whole digits from the point leftward; a lone zero needs no slot in a mask like ".99".
    std::size_t next = whole.size();  // digits of `whole` still to place, from the right
    if (whole == "0" && pic.mask.find_first_of("9#") >= wholeEnd) next = 0;
    std::size_t firstUsed = wholeEnd;  // the leftmost position holding a digit
    // The loop ends with the last digit placed, so marks further left stay blank: 123 in "999,999"
    // gives "    123". For 1234567 in "999,999,999.99" wholeEnd is 11, the points land at 7 and 3,
    // and firstUsed ends at 2.
    for (std::size_t at = wholeEnd; at-- > 0 && next > 0;) {
        if (isDigitSlot(pic.mask[at])) {
            out[at] = whole[--next];
            firstUsed = at;
        } else if (next > 0) {
            // A group mark between placed digits and more digits to come.
            out[at] = '.';
        }
    }
    if (next > 0) return overflow;
    if (shown.sign() < 0) {
        // The minus needs a position of its own left of the first digit, so -123 overflows "999"
        // though its digits fit.
        if (firstUsed == 0) return overflow;
        out[firstUsed - 1] = '-';
    }
    if (maskPoint != std::string::npos) {
        out[maskPoint] = ',';
        std::size_t digit = fixedPoint + 1;
        for (std::size_t at = maskPoint + 1; at < pic.mask.size(); ++at) out[at] = fixed[digit++];
    }
    return out;
}

Result<Decimal> parsePictured(std::string_view typed, std::string_view picture) {
    const Result<Picture> pic = readPicture(picture);
    if (!pic) return pic.status();
    const Result<Decimal> value = parseNumber(typed);
    if (!value) return value;
    // Compares values, not typed digits, so "1,500" passes a two-decimal picture and "1,505" does
    // not.
    if (value->rounded(pic->decimals) != *value)
        return Status::error("\"" + std::string(typed) + "\" has more than " +
                             std::to_string(pic->decimals) + " decimals");
    if (!pic->mask.empty() && formatPicture(*value, picture).find('*') != std::string::npos)
        return Status::error("\"" + std::string(typed) + "\" does not fit the picture " +
                             std::string(picture));
    return value;
}

}  // namespace quvel::text
