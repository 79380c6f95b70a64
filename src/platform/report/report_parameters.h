// Named values that a layout prints besides the rows: the one header row of a printed voucher,
// the company's particulars, the period of a book. They are stored bytes, decoded and formatted
// like the fields of the rows.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quvel::report {

class ReportParameters {
  public:
    // Names compare without regard to case; a second value for a name replaces the first.
    void set(std::string_view name, std::string bytes);
    const std::string* find(std::string_view name) const;  // null when not given

  private:
    std::map<std::string, std::string, std::less<>> m_values;  // by upper-case name
};

}  // namespace quvel::report
