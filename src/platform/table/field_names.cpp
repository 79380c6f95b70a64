/*
 * Looks names up through an open-addressed slot table whose size is a power of two and at least
 * twice the number of names, so a probe in find always reaches an empty slot and ends.
 */
#include "platform/table/field_names.h"

#include <strings.h>

namespace quvel::table {

uint32_t FieldNames::hash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        // Names that strncasecmp calls equal must hash alike, or find would probe from the wrong
        // slot.
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        h = (h ^ uint8_t(c)) * 16777619u;
    }
    return h;
}

void FieldNames::assign(const std::vector<std::string>& names) {
    m_names = names;
    // Four names get 8 slots, five get 16.
    size_t size = 8;
    while (size < names.size() * 2) size *= 2;
    m_slots.assign(size, -1);
    for (size_t i = 0; i < names.size(); ++i) {
        if (find(names[i]) >= 0) continue;  // the first of two equal names wins
        size_t s = hash(names[i]) & (size - 1);
        while (m_slots[s] >= 0) s = (s + 1) & (size - 1);
        m_slots[s] = int(i);
    }
}

int FieldNames::find(std::string_view name) const {
    if (m_slots.empty()) return -1;
    const size_t mask = m_slots.size() - 1;
    for (size_t s = hash(name) & mask; m_slots[s] >= 0; s = (s + 1) & mask) {
        const std::string& n = m_names[size_t(m_slots[s])];
        if (n.size() == name.size() && strncasecmp(n.data(), name.data(), n.size()) == 0)
            return m_slots[s];
    }
    return -1;
}

}  // namespace quvel::table
