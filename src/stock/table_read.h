// A table read whole and closed again in one call: the procedures that take what they need from
// a table as values (a catalog's items, the sums of a month's lines) and leave it closed.
#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "data/period.h"
#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::stock {

// `read` over the table `file` opened read-only with `layout`, in the order of the tag `order`
// (none: the physical order); the table is closed before the values are given back.
template <class Read>
auto readTable(const std::filesystem::path& file, const table::RecordLayout& layout, Read read,
               std::string_view order = {})
    -> Result<decltype(read(std::declval<table::Table&>()))> {
    auto opened = table::Table::open(file, &layout);
    if (!opened) return opened.status();
    if (!order.empty())
        if (Status ordered = (*opened)->setOrder(order); !ordered) return ordered;
    auto values = read(**opened);
    if (Status closed = (*opened)->close(); !closed) return closed;
    return values;
}

// The same over the month's table of `family` in the data folder.
template <class Read>
auto readMonthTable(const std::filesystem::path& dataFolder, data::Period month,
                    std::string_view family, const table::RecordLayout& layout, Read read,
                    std::string_view order = {}) {
    return readTable(data::periodFile(dataFolder, family, month), layout, std::move(read), order);
}

}  // namespace quvel::stock
