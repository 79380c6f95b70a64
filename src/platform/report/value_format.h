// How a field, a parameter or a sum is shown: the stored bytes decoded with the item's code, or
// the number or date they hold in the item's format.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "platform/report/layout.h"
#include "platform/text/decimal.h"

namespace quvel::report {

// Fails when a number or date format meets bytes that hold no number or date.
Result<std::string> formatStored(const Item& item, std::string_view bytes);
// Requires: item.format is Number or Picture.
std::string formatAmount(const Item& item, text::Decimal value);

}  // namespace quvel::report
