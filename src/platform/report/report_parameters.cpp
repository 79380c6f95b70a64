/*
 * Keeps values in a map under upper-cased names; find returns a pointer into it, which sees a
 * later set of that name.
 */
#include "platform/report/report_parameters.h"

#include <utility>

#include "platform/text/compare.h"

namespace quvel::report {

void ReportParameters::set(std::string_view name, std::string bytes) {
    m_values[text::upperAscii(name)] = std::move(bytes);
}

const std::string* ReportParameters::find(std::string_view name) const {
    auto found = m_values.find(text::upperAscii(name));
    return found == m_values.end() ? nullptr : &found->second;
}

}  // namespace quvel::report
