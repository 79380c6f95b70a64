// Short forms for writing record layouts: one call per field or tag, so that each layout reads
// as the table it describes. Used by the layout sources of this library only.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data::fields {

inline table::FieldDef text(std::string name, int width) {
    return {std::move(name), table::FieldType::Character, width, 0};
}
inline table::FieldDef number(std::string name, int width, int decimals = 0) {
    return {std::move(name), table::FieldType::Numeric, width, decimals};
}
inline table::FieldDef date(std::string name) {
    return {std::move(name), table::FieldType::Date, 8, 0};
}
inline table::FieldDef logical(std::string name) {
    return {std::move(name), table::FieldType::Logical, 1, 0};
}
inline table::FieldDef memo(std::string name) {
    return {std::move(name), table::FieldType::Memo, 10, 0};
}
inline table::FieldDef picture(std::string name) {
    return {std::move(name), table::FieldType::Picture, 10, 0};
}

// The stock tables' money in whole units, and their quantities and unit costs with two decimals,
// as wide as the ledger's amounts: the entry pictures go to "999,999,999,999" and
// "999,999,999.99", with room for a sign.
inline constexpr int kStockAmountWidth = 15;
inline table::FieldDef stockAmount(std::string name) {
    return number(std::move(name), kStockAmountWidth);
}
inline table::FieldDef stockQuantity(std::string name) {
    return number(std::move(name), kStockAmountWidth, 2);
}

// A tag whose key is the stored bytes of `keyFields` joined in order.
inline table::TagDef tag(std::string name, std::initializer_list<std::string> keyFields) {
    table::TagDef def;
    def.name = std::move(name);
    def.fields = keyFields;
    return def;
}

// The merge tag that every shared table carries (multi-machine mode): blank until a row has been
// through a merge, "000" on the controlling machine's rows, "001" upwards from a workstation.
inline table::FieldDef originMark() { return text("uutien", 3); }

}  // namespace quvel::data::fields
