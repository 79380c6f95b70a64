// TCVN3 text without its diacritics: every marked letter of the TCVN3 code page becomes its
// plain Latin base letter (ầ -> a, ư -> u, Đ -> D), for searches and names that must be plain.
#pragma once

#include <string>
#include <string_view>

namespace quvel::text {

// Byte by byte: a TCVN3 letter with a tone mark, a breve, a circumflex, a horn or a bar becomes
// its base letter; every other byte, blanks and plain ASCII included, stays. TCVN3 has codes for
// the lower-case marked letters and for the capitals Ă Â Ê Ô Ơ Ư Đ only, so that is all it maps.
std::string CatDau(std::string_view tcvn3Text);

}  // namespace quvel::text
