/*
 * Scans a text from the front and stops at the first sign that it is not Vietnamese. A character
 * is tested alone first and then, if it lies in 0xC0-0xFF, against the one before it. Both are
 * folded to small letters for the pair test, so capitals obey the same rules. A false result means
 * only that no such sign was found; an empty text gives false.
 */
#include "platform/text/vietnamese_spelling.h"

namespace quvel::text {

namespace {

char32_t toSmall(char32_t c) {
    // 0xD7 is the multiplication sign, not a capital. Capitals past 0xDE, such as Ơ, come back
    // unchanged.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    return c;
}

// The Vietnamese letters that Windows-1252 has besides ASCII, small.
bool isVietnameseLatin1(char32_t small) {
    switch (small) {
        case U'à': case U'á': case U'â': case U'ã': case U'è': case U'é': case U'ê': case U'ì':
        case U'í': case U'ò': case U'ó': case U'ô': case U'õ': case U'ù': case U'ú': case U'ý':
            return true;
        default:
            return false;
    }
}

bool isVietnameseLetter(char32_t c) {
    if (c < 0x80) return true;
    if (c >= 0xC0 && c <= 0xFF) return isVietnameseLatin1(toSmall(c));
    switch (c) {
        case 0x102: case 0x103:  // Ă ă
        case 0x110: case 0x111:  // Đ đ
        case 0x128: case 0x129:  // Ĩ ĩ
        case 0x168: case 0x169:  // Ũ ũ
        case 0x1A0: case 0x1A1:  // Ơ ơ
        case 0x1AF: case 0x1B0:  // Ư ư
            return true;
        default:
            return c >= 0x1EA0 && c <= 0x1EF9;
    }
}

bool isLatinLetter(char32_t c) {
    return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x1E00 && c <= 0x1EFF);
}

bool isCombiningMark(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// A marked vowel of Windows-1252 that Vietnamese may put after `first` (small).
bool mayFollow(char32_t first, char32_t markedSmall) {
    switch (first) {
        case U'a': case U'e': case U'â': case U'ê': case U'ô':
            return false;
        case U'o':
            return markedSmall == U'à' || markedSmall == U'á' || markedSmall == U'ã' ||
                   markedSmall == U'è' || markedSmall == U'é';
        default:
            return true;
    }
}

}  // namespace

bool holdsNonVietnamese(std::u32string_view chars) {
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (isCombiningMark(c) || (isLatinLetter(c) && !isVietnameseLetter(c))) return true;
        // The first character has no neighbour to test. "toán" passes, as á may follow o, while
        // "toâ" is caught at the o and â.
        if (i > 0 && c >= 0xC0 && c <= 0xFF && !mayFollow(toSmall(chars[i - 1]), toSmall(c)))
            return true;
    }
    return false;
}

}  // namespace quvel::text
