#include "platform/table/field_codec.h"

#include <algorithm>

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

std::optional<std::string> formatNumber(text::Decimal value, int width, int decimals) {
    const int kept = decimals < text::Decimal::kScale ? decimals : text::Decimal::kScale;
    __int128 units = value.millionths();
    const bool negative = units < 0;
    if (negative) units = -units;
    const __int128 step = powerOfTen(text::Decimal::kScale - kept);
    __int128 q = units / step;
    if ((units % step) * 2 >= step) ++q;

    // Written from the right: the decimals, the point, the whole digits, the sign.
    char buffer[96];
    char* at = buffer + sizeof buffer;
    if (decimals > 0) {
        if (decimals > 64) return std::nullopt;
        for (int k = kept; k < decimals; ++k) *--at = '0';
        for (int k = 0; k < kept; ++k, q /= 10) *--at = char('0' + int(q % 10));
        *--at = '.';
    }
    do {
        *--at = char('0' + int(q % 10));
        q /= 10;
    } while (q != 0);
    const bool zero =
        std::all_of(at, buffer + sizeof buffer, [](char c) { return c == '0' || c == '.'; });
    if (negative && !zero) *--at = '-';
    const size_t length = size_t(buffer + sizeof buffer - at);
    if (width < 0 || length > size_t(width)) return std::nullopt;
    std::string out(size_t(width) - length, ' ');
    out.append(at, length);
    return out;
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
