// The one exact number type for money, quantities, rates and unit costs: a signed count of
// millionths in 128 bits. Nothing converts from binary floating point; rounding is always a
// named call and goes half away from zero on the decimal value (2.675 -> 2.68, -0.5 -> -1).
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quvel::text {

class Decimal {
public:
    static constexpr int kScale = 6;  // decimals held exactly

    Decimal() = default;
    Decimal(long long whole);  // NOLINT: whole numbers convert implicitly
    static Decimal fromMillionths(__int128 millionths);

    // Plain decimal text as tables store it: optional blanks, sign, digits, optional '.' and up
    // to kScale decimals ("  -1234.50"). Blank text is zero. Anything else gives nothing.
    static std::optional<Decimal> parse(std::string_view text);

    // "-1234.50": exactly `decimals` decimals after rounding half away from zero, '.' as point.
    std::string toFixed(int decimals) const;
    Decimal rounded(int decimals) const;  // half away from zero; Requires: 0 <= decimals <= kScale

    __int128 millionths() const { return m_units; }
    long long wholePart() const;  // truncated toward zero
    bool isZero() const { return m_units == 0; }
    int sign() const { return m_units < 0 ? -1 : (m_units > 0 ? 1 : 0); }
    Decimal abs() const { return fromMillionths(m_units < 0 ? -m_units : m_units); }

    Decimal operator-() const { return fromMillionths(-m_units); }
    Decimal& operator+=(Decimal other) { m_units += other.m_units; return *this; }
    Decimal& operator-=(Decimal other) { m_units -= other.m_units; return *this; }
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    // Products and quotients keep kScale decimals, rounded half away from zero.
    friend Decimal operator*(Decimal a, Decimal b);
    // Requires: !b.isZero().
    friend Decimal operator/(Decimal a, Decimal b);

    friend auto operator<=>(Decimal a, Decimal b) = default;
    friend bool operator==(Decimal a, Decimal b) = default;

private:
    __int128 m_units = 0;
};

// A unit cost: value / quantity to two decimals, rounded half away from zero once from the exact
// quotient (the quotient operator would round to six decimals first); 0 when the quantity is 0.
Decimal unitCostOf(Decimal value, Decimal quantity);

}  // namespace quvel::text
