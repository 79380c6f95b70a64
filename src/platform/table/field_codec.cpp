#include "platform/table/field_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/table/dbf_format.h"

namespace quvel::table::codec {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\0'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int kMaxWholeDigits = 26;  // keeps millionths well inside 128 bits

__int128 powerOfTen(int n) {
    __int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

std::optional<__int128> parseMillionths(std::string_view s) {
    static_assert(text::Decimal::kScale == 6);
    // Scans read a number from every row: up to 18 significant digits are gathered in 64 bits,
    // only longer numbers in 128.
    const char* p = s.data();
    const char* const end = p + s.size();
    while (p < end && isBlank(*p)) ++p;
    if (p == end) return __int128(0);
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    uint64_t narrow = 0;
    __int128 whole = 0;
    int significant = 0;
    bool wide = false, anyDigit = false;
    while (p < end && isDigit(*p)) {
        anyDigit = true;
        const int digit = *p++ - '0';
        if (significant == 0 && digit == 0) continue;  // a leading zero
        if (++significant > kMaxWholeDigits + 1) return std::nullopt;
        if (!wide) {
            if (significant <= 18) {
                narrow = narrow * 10 + uint64_t(digit);
                continue;
            }
            wide = true;
            whole = narrow;
        }
        whole = whole * 10 + digit;
    }
    if (!wide) whole = narrow;
    uint32_t fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    if (p < end && *p == '.') {
        ++p;
        for (; p < end && isDigit(*p); ++p, ++fractionDigits) {
            anyDigit = true;
            if (fractionDigits < text::Decimal::kScale)
                fraction = fraction * 10 + uint32_t(*p - '0');
            else if (fractionDigits == text::Decimal::kScale)
                roundUp = *p >= '5';
        }
    }
    while (p < end && isBlank(*p)) ++p;
    if (p != end || !anyDigit) return std::nullopt;
    static constexpr uint32_t kScaleUp[] = {1000000, 100000, 10000, 1000, 100, 10, 1};
    if (fractionDigits < text::Decimal::kScale) fraction *= kScaleUp[fractionDigits];
    const __int128 units = whole * 1000000 + fraction + (roundUp ? 1 : 0);
    return negative ? -units : units;
}

text::Decimal parseNumber(std::string_view stored) {
    auto units = parseMillionths(stored);
    return text::Decimal::fromMillionths(units ? *units : 0);
}

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

// The high bit of each byte of `x` that is zero.
uint64_t zeroBytes(uint64_t x) { return ~(((x & ~kHighs) + ~kHighs) | x) & kHighs; }
// The high bit of each byte that is a digit.
uint64_t digitBytes(uint64_t x) {
    const uint64_t t = x ^ (0x30 * kOnes);
    return ~((t | kHighs) - 0x0A * kOnes) & ~t & kHighs;
}

// The common spellings of a stored number, checked eight bytes at a time: blanks, then digits to
// the end, or blanks alone. True when `s` is spelt so; false leaves the answer to the
// byte-by-byte check.
bool isBlanksThenDigits(std::string_view s) {
    static_assert(std::endian::native == std::endian::little);
    bool inDigits = false;
    for (size_t at = 0; at < s.size(); at += 8) {
        const size_t n = std::min<size_t>(8, s.size() - at);
        uint64_t x = 0;
        if (n == 8)
            std::memcpy(&x, s.data() + at, 8);
        else  // the tail, byte by byte: a call to copy a few bytes would cost more
            for (size_t k = 0; k < n; ++k) x |= uint64_t(uint8_t(s[at + k])) << (8 * k);
        const uint64_t valid = n == 8 ? kHighs : kHighs & ((uint64_t(1) << (8 * n)) - 1);
        const uint64_t digits = digitBytes(x) & valid;
        if (!inDigits) {
            const uint64_t blanks = (zeroBytes(x ^ (0x20 * kOnes)) | zeroBytes(x)) & valid;
            const uint64_t other = valid & ~blanks;
            if (other == 0) continue;
            // From the first byte that is not a blank on, every byte must be a digit.
            const uint64_t rest = valid & (~uint64_t(0) << (std::countr_zero(other) & ~7));
            if ((rest & ~digits) != 0) return false;
            inDigits = true;
        } else if ((valid & ~digits) != 0) {
            return false;
        }
    }
    return true;  // blanks and digits, or blanks alone (zero)
}

}  // namespace

bool isNumberText(std::string_view s) {
    if (isBlanksThenDigits(s)) return true;
    const char* p = s.data();
    const char* const end = p + s.size();
    while (p < end && isBlank(*p)) ++p;
    if (p == end) return true;
    if (*p == '-' || *p == '+') ++p;
    const char* digits = p;
    while (p < end && isDigit(*p)) ++p;
    bool anyDigit = p != digits;
    if (p < end && *p == '.') {
        digits = ++p;
        while (p < end && isDigit(*p)) ++p;
        anyDigit = anyDigit || p != digits;
    }
    while (p < end && isBlank(*p)) ++p;
    return p == end && anyDigit;
}

bool isNumberTextBefore(const char* end, size_t width) {
#if defined(__SSE2__)
    if (width == 0 || width > 32) return isNumberText({end - width, width});
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 32));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
    // Bit i: byte i of the field, from its first.
    const unsigned shift = unsigned(32 - width);
    auto bits = [shift](__m128i lowHits, __m128i highHits) {
        const uint32_t all = uint32_t(_mm_movemask_epi8(lowHits)) |
                             uint32_t(_mm_movemask_epi8(highHits)) << 16;
        return all >> shift;
    };
    auto equal = [&](char c) {
        const __m128i v = _mm_set1_epi8(c);
        return bits(_mm_cmpeq_epi8(low, v), _mm_cmpeq_epi8(high, v));
    };
    auto digit = [](__m128i x) {
        return _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(x, _mm_set1_epi8('0')), x),
                             _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8('9')), x));
    };
    const uint32_t field = width == 32 ? ~uint32_t(0) : (uint32_t(1) << width) - 1;
    const uint32_t blanks = equal(' ');
    if (blanks == field) return true;
    // The usual spellings, right-aligned: blanks, an optional minus, digits with at most one
    // point among them. Anything else (a plus, blanks after the number, a NUL) is left to the
    // byte-by-byte check, which gives the answer.
    const uint32_t lead = uint32_t(std::countr_one(blanks));
    uint32_t rest = field & ~((uint32_t(1) << lead) - 1);
    const uint32_t minus = equal('-');
    if (minus & (uint32_t(1) << lead)) rest &= rest - 1;  // the sign, the lowest bit of rest
    const uint32_t digits = bits(digit(low), digit(high)) & rest;
    const uint32_t point = equal('.') & rest;
    if (digits != 0 && (point & (point - 1)) == 0 && (digits | point) == rest) return true;
#endif
    return isNumberText({end - width, width});
}

bool isDateText(std::string_view s) {
    if (s.size() == format::kDateWidth) {
        // Eight bytes at once: eight blanks, or eight digits of a real date.
        uint64_t x;
        std::memcpy(&x, s.data(), 8);
        if (x == 0x20 * kOnes) return true;
        if (digitBytes(x) != kHighs) return false;
        auto digitAt = [&s](size_t i) { return s[i] - '0'; };
        const int year = digitAt(0) * 1000 + digitAt(1) * 100 + digitAt(2) * 10 + digitAt(3);
        return Date::isValid(year, digitAt(4) * 10 + digitAt(5), digitAt(6) * 10 + digitAt(7));
    }
    return s.find_first_not_of(' ') == std::string_view::npos;
}

namespace {

// The digits of `q` (`kept` of them decimals, then zeros up to `decimals`) written leftwards
// from `at`; returns the first byte written. 64-bit arithmetic for the numbers that fit it.
template <class Unsigned>
char* writeDigits(Unsigned q, int kept, int decimals, char* at) {
    if (decimals > 0) {
        for (int k = kept; k < decimals; ++k) *--at = '0';
        for (int k = 0; k < kept; ++k, q /= 10) *--at = char('0' + int(q % 10));
        *--at = '.';
    }
    do {
        *--at = char('0' + int(q % 10));
        q /= 10;
    } while (q != 0);
    return at;
}

}  // namespace

namespace {

// `value` rounded half away from zero to `decimals` (at most 64), written leftwards ending at
// `last` (room for 128 bytes before it): returns its first byte.
char* writeNumber(text::Decimal value, int decimals, char* last) {
    const int kept = decimals < text::Decimal::kScale ? decimals : text::Decimal::kScale;
    __int128 units = value.millionths();
    const bool negative = units < 0;
    if (negative) units = -units;
    __int128 q;
    const uint64_t step = uint64_t(powerOfTen(text::Decimal::kScale - kept));
    if (units <= __int128(UINT64_MAX)) {
        const uint64_t narrow = uint64_t(units);
        q = narrow / step + ((narrow % step) * 2 >= step ? 1 : 0);
    } else {
        q = units / step;
        if ((units % step) * 2 >= step) ++q;
    }
    // From the right: the decimals, the point, the whole digits, the sign.
    char* at = q <= __int128(UINT64_MAX) ? writeDigits(uint64_t(q), kept, decimals, last)
                                        : writeDigits(q, kept, decimals, last);
    if (negative && q != 0) *--at = '-';
    return at;
}

constexpr size_t kNumberRoom = 128;

}  // namespace

std::optional<std::string> formatNumber(text::Decimal value, int width, int decimals) {
    if (decimals > 64) return std::nullopt;
    char buffer[kNumberRoom];
    char* const last = buffer + sizeof buffer;
    const char* at = writeNumber(value, decimals, last);
    const size_t length = size_t(last - at);
    if (width < 0 || length > size_t(width)) return std::nullopt;
    std::string out(size_t(width) - length, ' ');
    out.append(at, length);
    return out;
}

void numberText(text::Decimal value, int decimals, std::string& out) {
    char buffer[kNumberRoom];
    char* const last = buffer + sizeof buffer;
    const char* at = writeNumber(value, decimals, last);
    out.assign(at, size_t(last - at));
}

void dateText(Date date, std::string& out) {
    if (date.isBlank()) {
        out.assign(size_t(format::kDateWidth), ' ');
        return;
    }
    char digits[8];
    int year = date.year();
    for (int k = 3; k >= 0; --k, year /= 10) digits[k] = char('0' + year % 10);
    digits[4] = char('0' + date.month() / 10);
    digits[5] = char('0' + date.month() % 10);
    digits[6] = char('0' + date.day() / 10);
    digits[7] = char('0' + date.day() % 10);
    out.assign(digits, sizeof digits);
}

bool formatPlainNumber(std::string_view text, int width, int decimals, char* out) {
    if (decimals < 0 || decimals > text::Decimal::kScale || width < 1) return false;
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    const char* whole = p;
    while (p < end && isDigit(*p)) ++p;
    const char* const wholeEnd = p;
    if (whole == wholeEnd) return false;
    const char* fraction = p;
    if (p < end && *p == '.') {
        fraction = ++p;
        while (p < end && isDigit(*p)) ++p;
    }
    const char* const fractionEnd = p;
    if (p != end) return false;
    const size_t fractionDigits = size_t(fractionEnd - fraction);
    if (fractionDigits > size_t(decimals)) return false;  // it rounds: the general way
    while (whole + 1 < wholeEnd && *whole == '0') ++whole;
    const size_t wholeDigits = size_t(wholeEnd - whole);
    bool zero = wholeDigits == 1 && *whole == '0';
    for (const char* f = fraction; zero && f < fractionEnd; ++f) zero = *f == '0';
    const bool sign = negative && !zero;
    const size_t length =
        size_t(sign) + wholeDigits + (decimals > 0 ? 1 + size_t(decimals) : size_t(0));
    if (length > size_t(width)) return false;
    std::memset(out, ' ', size_t(width) - length);
    char* at = out + (size_t(width) - length);
    if (sign) *at++ = '-';
    std::memcpy(at, whole, wholeDigits);
    at += wholeDigits;
    if (decimals > 0) {
        *at++ = '.';
        std::memcpy(at, fraction, fractionDigits);
        std::memset(at + fractionDigits, '0', size_t(decimals) - fractionDigits);
    }
    return true;
}

bool parseLogical(std::string_view stored) {
    if (stored.empty()) return false;
    char c = stored[0];
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

char logicalByte(bool value) { return value ? 'T' : 'F'; }

std::optional<uint32_t> parseMemoPointer(std::string_view stored) {
    if (stored.size() == format::kBinaryMemoPointerWidth)
        return format::readLe32(reinterpret_cast<const unsigned char*>(stored.data()));
    size_t i = 0, n = stored.size();
    while (i < n && isBlank(stored[i])) ++i;
    uint64_t block = 0;
    size_t first = i;
    while (i < n && isDigit(stored[i])) {
        block = block * 10 + uint64_t(stored[i++] - '0');
        if (block > UINT32_MAX) return std::nullopt;
    }
    while (i < n && isBlank(stored[i])) ++i;
    if (i != n) return std::nullopt;
    if (i == first) return 0u;  // blank
    return uint32_t(block);
}

std::string formatMemoPointer(uint32_t block) {
    std::string out(format::kMemoPointerWidth, ' ');
    for (size_t k = out.size(); block != 0 && k > 0; block /= 10) out[--k] = char('0' + block % 10);
    return out;
}

}  // namespace quvel::table::codec
