// The notes of the item catalog's refusals, as both views of the catalog show them (VNI bytes).
#pragma once

#include <string>

#include "platform/text/literal.h"

namespace quvel::testing {

inline const std::string kNoItemCode = text::vni("Chöa nhaäp maõ haøng");
inline const std::string kItemTwice = text::vni("Maõ haøng ñaõ coù trong danh muïc");
inline const std::string kItemReceived = text::vni("Maõ haøng ñaõ nhaäp kho");
inline const std::string kItemIssued = text::vni("Maõ haøng ñaõ xuaát kho");

}  // namespace quvel::testing
