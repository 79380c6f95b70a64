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
    size_t i = 0, n = s.size();
    while (i < n && isBlank(s[i])) ++i;
    if (i == n) return __int128(0);
    bool negative = false;
    if (s[i] == '-' || s[i] == '+') negative = s[i++] == '-';
    __int128 whole = 0;
    int wholeDigits = 0, fractionDigits = 0;
    bool anyDigit = false;
    while (i < n && isDigit(s[i])) {
        anyDigit = true;
        if (whole != 0 && ++wholeDigits > kMaxWholeDigits) return std::nullopt;
        whole = whole * 10 + (s[i++] - '0');
    }
    __int128 fraction = 0;
    bool roundUp = false;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && isDigit(s[i])) {
            anyDigit = true;
            if (fractionDigits < text::Decimal::kScale) {
                fraction = fraction * 10 + (s[i] - '0');
            } else if (fractionDigits == text::Decimal::kScale) {
                roundUp = s[i] >= '5';
            }
            ++fractionDigits;
            ++i;
        }
    }
    while (i < n && isBlank(s[i])) ++i;
    if (i != n || !anyDigit) return std::nullopt;
    if (fractionDigits < text::Decimal::kScale)
        fraction *= powerOfTen(text::Decimal::kScale - fractionDigits);
    __int128 units = whole * powerOfTen(text::Decimal::kScale) + fraction + (roundUp ? 1 : 0);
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
