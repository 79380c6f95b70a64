/*
 * Turns UTF-8 bytes into code points and back. Decoding is strict and all or nothing: the first
 * malformed sequence ends it with an error giving the byte offset, and no partial text comes back.
 * Encoding goes one code point at a time through appendUtf8, which picks the byte count from the
 * value alone and reports no errors. The helper that names a character in messages uses the same
 * path.
 */
#include "platform/text/utf8.h"

#include <cstdio>

namespace quvel::text {

Result<std::u32string> decodeUtf8(std::string_view utf8) {
    std::u32string out;
    // No code point takes less than one byte, so the byte count is always enough room.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t codePoint = 0;
        // The least value that needs this many bytes: 0xC0 0x80 decodes to 0, below 0x80, and is
        // refused.
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, codePoint = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, codePoint = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, codePoint = lead & 0x07, smallest = 0x10000;
        }
        // A stray continuation byte or a lead from 0xF8 up leaves the length at 0. The bounds test
        // comes before the loop, which would otherwise read past the end of a cut-off sequence.
        bool valid = length > 0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Six bits join per byte: 0xE1 0xBA 0xA5 goes 0x1, 0x7A, 0x1EA5, which is "ấ".
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not UTF-8 either.
        if (!valid || codePoint < smallest || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return Status::error("the text is not valid UTF-8 at byte " + std::to_string(i));
        out.push_back(codePoint);
        i += length;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size() * 2);
    for (char32_t codePoint : codePoints) appendUtf8(out, codePoint);
    return out;
}

std::string describeCodePoint(char32_t codePoint) {
    // Room for "U+", eight hex digits and the terminator, the longest a 32-bit value gives.
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(codePoint));
    // A control character or a lone mark would print badly between quotes.
    const bool printable = codePoint >= 0x20 && codePoint != 0x7F &&
                           !(codePoint >= 0x80 && codePoint < 0xA0) &&
                           !(codePoint >= 0x300 && codePoint < 0x370);
    if (!printable) return number;
    std::string out = "'";
    appendUtf8(out, codePoint);
    return out + "' (" + number + ")";
}

}  // namespace quvel::text
