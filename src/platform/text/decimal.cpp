/*
 * Fixed-point decimal arithmetic on a signed 128-bit count of millionths. Operations split a value
 * into sign and magnitude, work on unsigned numbers, round halves away from zero and put the sign
 * back. Products that may outgrow 128 bits go through a 256-bit multiply and divide before they
 * are brought back to millionths.
 */
#include "platform/text/decimal.h"

#include <cassert>
#include <cstdint>

namespace quvel::text {
namespace {

using U128 = unsigned __int128;

constexpr long long kUnit = 1'000'000;  // millionths in one

// Negating as an unsigned number also works for the most negative value, which has no positive
// counterpart in __int128.
U128 magnitude(__int128 value) { return value < 0 ? U128(0) - U128(value) : U128(value); }

__int128 withSign(U128 magnitude, bool negative) {
    const auto value = static_cast<__int128>(magnitude);
    return negative ? -value : value;
}

U128 powerOfTen(int exponent) {
    U128 result = 1;
    while (exponent-- > 0) result *= 10;
    return result;
}

// q rounded half away from zero, given the remainder r of a division by d (0 <= r < d).
U128 roundQuotient(U128 q, U128 r, U128 d) { return r >= d - r ? q + 1 : q; }

// A 256-bit unsigned number as two 128-bit halves, for products that outgrow 128 bits.
struct Wide {
    U128 high = 0;
    U128 low = 0;
};

// Long multiplication with 64-bit halves as digits. middle adds three numbers below 2^64, so it
// cannot overflow, and its upper half is the carry into high.
Wide multiply(U128 a, U128 b) {
    const U128 mask = ~std::uint64_t(0);
    const U128 a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
    const U128 low = a0 * b0, mid1 = a1 * b0, mid2 = a0 * b1, high = a1 * b1;
    const U128 middle = (low >> 64) + (mid1 & mask) + (mid2 & mask);
    Wide out;
    out.low = (middle << 64) | (low & mask);
    out.high = high + (mid1 >> 64) + (mid2 >> 64) + (middle >> 64);
    return out;
}

// n / d and n % d, bit by bit; the quotient must fit 128 bits.
U128 divide(Wide n, U128 d, U128& remainder) {
    if (n.high == 0) {
        remainder = n.low % d;
        return n.low / d;
    }
    U128 quotient = 0;
    U128 rest = 0;
    for (int bit = 255; bit >= 0; --bit) {
        // The shift below pushes the top bit of rest out. When that bit was set, the true value
        // exceeds d although rest may look smaller, and the wrapping subtraction still gives the
        // right remainder.
        const bool carry = (rest >> 127) != 0;
        const U128 next = bit >= 128 ? (n.high >> (bit - 128)) & 1 : (n.low >> bit) & 1;
        rest = (rest << 1) | next;
        quotient <<= 1;
        if (carry || rest >= d) {
            rest -= d;
            quotient |= 1;
        }
    }
    remainder = rest;
    return quotient;
}

std::string digits(U128 value) {
    if (value == 0) return "0";
    std::string out;
    while (value > 0) {
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    return out;
}

bool isBlank(char c) { return c == ' '; }

}  // namespace

Decimal::Decimal(long long whole) : m_units(static_cast<__int128>(whole) * kUnit) {}

Decimal Decimal::fromMillionths(__int128 millionths) {
    Decimal value;
    value.m_units = millionths;
    return value;
}

// Blanks around the number are ignored, and a blank text is zero. "5." and ".5" are accepted, a
// lone sign or point is not. More decimals than kScale are refused, not rounded.
std::optional<Decimal> Decimal::parse(std::string_view text) {
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && isBlank(text[i])) ++i;
    while (end > i && isBlank(text[end - 1])) --end;
    if (i == end) return Decimal();
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') negative = text[i++] == '-';
    // 30 whole digits keep every value far inside 128 bits of millionths.
    constexpr int kMaxWholeDigits = 30;
    U128 whole = 0;
    int wholeDigits = 0;
    while (i < end && text[i] >= '0' && text[i] <= '9') {
        if (++wholeDigits > kMaxWholeDigits) return std::nullopt;
        whole = whole * 10 + static_cast<unsigned>(text[i++] - '0');
    }
    U128 fraction = 0;
    int fractionDigits = 0;
    if (i < end && text[i] == '.') {
        ++i;
        while (i < end && text[i] >= '0' && text[i] <= '9') {
            if (++fractionDigits > kScale) return std::nullopt;
            fraction = fraction * 10 + static_cast<unsigned>(text[i++] - '0');
        }
    }
    if (i != end || wholeDigits + fractionDigits == 0) return std::nullopt;
    // The fraction is scaled by its missing digits: "1.5" gives 1 * 1,000,000 + 5 * 100,000 =
    // 1,500,000.
    const U128 units = whole * kUnit + fraction * powerOfTen(kScale - fractionDigits);
    return fromMillionths(withSign(units, negative));
}

// Counts whole steps of the last kept decimal. 2.345 to 2 decimals is 2,345,000 / 10,000 = 234,
// remainder 5,000, which rounds up to 235, or 2.35; -2.345 gives -2.35.
Decimal Decimal::rounded(int decimals) const {
    assert(decimals >= 0 && decimals <= kScale);
    const U128 step = powerOfTen(kScale - decimals);
    const U128 size = magnitude(m_units);
    const U128 steps = roundQuotient(size / step, size % step, step);
    return fromMillionths(withSign(steps * step, m_units < 0));
}

std::string Decimal::toFixed(int decimals) const {
    const Decimal value = rounded(decimals);
    const U128 size = magnitude(value.m_units);
    // The sign is taken after rounding, so -0.004 with 2 decimals prints as "0.00".
    std::string out = value.m_units < 0 ? "-" : "";
    out += digits(size / kUnit);
    if (decimals > 0) {
        std::string fraction = digits(size % kUnit);
        // Restores the leading zeros that digits drops: 50,000 millionths become "050000", so that
        // 0.05 does not print as 0.50.
        fraction.insert(0, kScale - fraction.size(), '0');
        out += '.';
        out += fraction.substr(0, decimals);
    }
    return out;
}

// Cuts towards zero: -1.9 gives -1.
long long Decimal::wholePart() const { return static_cast<long long>(m_units / kUnit); }

Decimal operator*(Decimal a, Decimal b) {
    const bool negative = (a.m_units < 0) != (b.m_units < 0);
    U128 remainder = 0;
    const U128 quotient =
        divide(multiply(magnitude(a.m_units), magnitude(b.m_units)), kUnit, remainder);
    return Decimal::fromMillionths(withSign(roundQuotient(quotient, remainder, kUnit), negative));
}

Decimal operator/(Decimal a, Decimal b) {
    assert(!b.isZero());
    if (b.isZero()) return Decimal();  // no trap in a release build; callers test for zero
    const bool negative = (a.m_units < 0) != (b.m_units < 0);
    const U128 divisor = magnitude(b.m_units);
    U128 remainder = 0;
    // The dividend is scaled up first to keep the decimals: 1 / 3 becomes 10^12 / 3,000,000 =
    // 333,333.
    const U128 quotient = divide(multiply(magnitude(a.m_units), kUnit), divisor, remainder);
    return Decimal::fromMillionths(withSign(roundQuotient(quotient, remainder, divisor), negative));
}

// Rounds the quotient once, straight to cents, since rounding to millionths first could push a
// value just below half a cent over it. 10 / 3 gives 333 cents, returned as 3,330,000 millionths.
// A zero quantity gives zero.
Decimal unitCostOf(Decimal value, Decimal quantity) {
    if (quantity.isZero()) return Decimal();
    const bool negative = (value.millionths() < 0) != (quantity.millionths() < 0);
    const U128 divisor = magnitude(quantity.millionths());
    U128 remainder = 0;
    // Cents of the quotient: value * 100 / quantity, both held in millionths.
    const U128 cents = divide(multiply(magnitude(value.millionths()), 100), divisor, remainder);
    return Decimal::fromMillionths(
        withSign(roundQuotient(cents, remainder, divisor), negative) * (kUnit / 100));
}

}  // namespace quvel::text
