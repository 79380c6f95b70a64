// A month's rows as the tests of the demo month read them: each table read straight from its
// file with the table reader alone, its fields by lower-case name as stored (trimmed), and the
// stored numbers' texts turned into whole hundredths here, so that an oracle figures without
// the code it checks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/table/table.h"
#include "platform/text/compare.h"

namespace quvel::testing {

// A stored number's text ("  -1234.50") in hundredths; a number of no decimals counts whole.
inline long long hundredths(std::string_view raw) {
    std::string digits = text::trimmed(raw);
    const bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits.erase(0, 1);
    const size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string part = point == std::string::npos ? "" : digits.substr(point + 1);
    part = (part + "00").substr(0, 2);
    const long long value = std::stoll(whole.empty() ? "0" : whole) * 100 + std::stoll(part);
    return negative ? -value : value;
}

inline long long whole(std::string_view raw) { return hundredths(raw) / 100; }

// Rounds n / d half away from zero, for n >= 0 and d > 0.
inline long long roundedQuotient(long long n, long long d) { return (2 * n + d) / (2 * d); }

struct Row {
    uint32_t recno;
    std::map<std::string, std::string> fields;  // trimmed, except numbers kept as stored
    const std::string& operator[](const std::string& name) const { return fields.at(name); }
};

// The rows of `file` in physical order, deleted ones left out.
inline std::vector<Row> rowsOf(const std::filesystem::path& file) {
    std::vector<Row> rows;
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened.isOk()) << opened.message();
    if (!opened) return rows;
    table::Table& t = **opened;
    for (t.goTop(); !t.eof(); t.skip(1)) {
        Row row{t.recno(), {}};
        for (int i = 0; i < static_cast<int>(t.fields().size()); ++i) {
            std::string name = t.fields()[i].name;
            std::transform(name.begin(), name.end(), name.begin(), ::tolower);
            row.fields[name] = text::trimmed(t.raw(i));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace quvel::testing
