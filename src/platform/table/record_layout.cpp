/*
 * Looks a field up in declaration order, ignoring case; lengths must match too, so a prefix finds
 * nothing.
 */
#include "platform/table/record_layout.h"

#include <strings.h>

namespace quvel::table {

const FieldDef* RecordLayout::field(std::string_view name) const {
    for (const auto& f : fields)
        if (f.name.size() == name.size() && strncasecmp(f.name.data(), name.data(), name.size()) == 0)
            return &f;
    return nullptr;
}

}  // namespace quvel::table
