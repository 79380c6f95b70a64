// The figures of one goods invoice worked out from its lines, and the numbers a new invoice is
// proposed. Pure: no table is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::stock {

struct InvoiceTotals {
    text::Decimal gross;     // the lines' thanhtien
    text::Decimal discount;  // each line's thanhtien x ck / 100, rounded to whole units, summed
    text::Decimal thanhtien, thuegtgt, tongcong;  // the header's
    std::string masp, tensp;  // the first line reaching the largest amount (at least 1); blank
};

// `lines`: the stored rows of one invoice in the lines' order (group code, then entry order).
InvoiceTotals invoiceTotals(const std::vector<table::RowValues>& lines, text::Decimal ts);

// thanhtien x ts / 100 rounded to whole units.
text::Decimal vatOf(text::Decimal thanhtien, text::Decimal ts);

// The number after `current` (its numeric value plus one; 0 for a blank or non-numeric text)
// written on `digits` digits with leading zeros; nothing when `digits` cannot hold it.
std::optional<std::string> nextNumber(std::string_view current, int digits);

}  // namespace quvel::stock
