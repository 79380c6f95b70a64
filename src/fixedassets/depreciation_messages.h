// The messages of the depreciation rules (VNI), each naming the asset file by its number. They
// are returned as values; whoever applies the rules decides how to show them.
#pragma once

#include <string>
#include <string_view>

namespace quvel::fixedassets {

// "Hoà sô taøi saûn soá :" (VNI), the number, then `what` (its text as shown, made VNI here).
std::string fileMessage(const std::string& mahoso, std::string_view what);

std::string noLifeMessage(const std::string& mahoso);          // no depreciation life
std::string noDesignOutputMessage(const std::string& mahoso);  // method "03" without design output
std::string noOutputMessage(const std::string& mahoso);        // method "03" without this month's
// The default rate asked for a life that rounds to no whole year: the rate keeps its value.
std::string shortLifeMessage(const std::string& mahoso);

}  // namespace quvel::fixedassets
