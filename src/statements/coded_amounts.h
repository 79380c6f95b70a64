// The amounts of a template's lines reached by their line codes, as the statements' formulas
// read them: line xx is the first line whose code (blanks aside) begins with xx; [xx] sums every
// line whose code begins with xx. A code the template lacks reads 0 and takes no write.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/compare.h"
#include "platform/text/decimal.h"

namespace quvel::statements {

// `Line` has the line code in `maso`.
template <class Line>
class CodedAmounts {
  public:
    CodedAmounts(const std::vector<Line>& lines, std::vector<text::Decimal> amounts)
        : m_lines(lines), m_amounts(std::move(amounts)) {}

    std::optional<size_t> line(std::string_view code) const {
        for (size_t i = 0; i < m_lines.size(); ++i)
            if (codeOf(i).starts_with(code)) return i;
        return std::nullopt;
    }
    text::Decimal value(std::string_view code) const {
        const auto at = line(code);
        return at ? m_amounts[*at] : text::Decimal();
    }
    text::Decimal sum(std::string_view code) const {
        text::Decimal total;
        for (size_t i = 0; i < m_lines.size(); ++i)
            if (codeOf(i).starts_with(code)) total += m_amounts[i];
        return total;
    }
    void set(std::string_view code, text::Decimal amount) {
        if (auto at = line(code)) m_amounts[*at] = amount;
    }
    void add(std::string_view code, text::Decimal amount) {
        if (auto at = line(code)) m_amounts[*at] += amount;
    }
    std::vector<text::Decimal> take() { return std::move(m_amounts); }

  private:
    std::string codeOf(size_t i) const { return text::trimmed(m_lines[i].maso); }

    const std::vector<Line>& m_lines;
    std::vector<text::Decimal> m_amounts;
};

}  // namespace quvel::statements
