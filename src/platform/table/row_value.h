// A field of a row copied as stored values (RowValues), found by its name without regard to case.
#pragma once

#include <strings.h>

#include <cstddef>
#include <string_view>

#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::table {

// The position of `field` among the row's names; the row's size when it lacks the field.
inline size_t fieldPosition(const RowValues& row, std::string_view field) {
    for (size_t i = 0; i < row.names.size(); ++i)
        if (row.names[i].size() == field.size() &&
            strncasecmp(row.names[i].data(), field.data(), field.size()) == 0)
            return i;
    return row.names.size();
}

// The stored bytes of `field`, or empty when the row lacks it.
inline std::string_view storedValue(const RowValues& row, std::string_view field) {
    const size_t at = fieldPosition(row, field);
    return at < row.values.size() ? std::string_view(row.values[at]) : std::string_view();
}

// The number stored in `field`; 0 when the row lacks it or it holds no number.
inline text::Decimal numberValue(const RowValues& row, std::string_view field) {
    return text::Decimal::parse(storedValue(row, field)).value_or(text::Decimal());
}

}  // namespace quvel::table
