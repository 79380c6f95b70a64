// Finds a field by name without regard to case, in a few nanoseconds: key functions and filters
// look fields up by name for every row they see.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quvel::table {

class FieldNames {
  public:
    void assign(const std::vector<std::string>& names);
    int find(std::string_view name) const;  // -1 when absent

  private:
    static uint32_t hash(std::string_view name);

    std::vector<std::string> m_names;
    std::vector<int> m_slots;  // open addressing; -1 for an empty slot
};

}  // namespace quvel::table
