/*
 * Looks a field up by comparing upper-cased names in order, so the first of two equal names wins.
 */
#include "platform/report/row_source.h"

#include "platform/text/compare.h"

namespace quvel::report {

int RowSource::fieldIndex(std::string_view name) const {
    const std::string wanted = text::upperAscii(name);
    const std::vector<std::string> names = fieldNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (text::upperAscii(names[i]) == wanted) return static_cast<int>(i);
    return -1;
}

}  // namespace quvel::report
