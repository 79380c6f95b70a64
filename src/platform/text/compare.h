// The environment's rules for comparing and trimming stored text. Texts are compared byte for
// byte in their stored code; a "blank" is the space character only.
#pragma once

#include <string>
#include <string_view>

namespace quvel::text {

// `=`: compares only as far as the right-hand text reaches, so "131" = "13" and any text = ""
// hold, while "" = "13" and "13" = "131" do not. The trailing blanks of the right-hand text
// count ("13" = "13 " does not hold).
bool textEquals(std::string_view left, std::string_view right);
// `==`: the whole texts, trailing blanks included ("13" == "13 " does not hold); compare
// fixed-width fields of the same width, or trim both sides first.
bool exactEquals(std::string_view left, std::string_view right);

std::string trimmed(std::string_view text);    // blanks off both ends
std::string trimRight(std::string_view text);  // trailing blanks off
std::string trimLeft(std::string_view text);   // leading blanks off
// a-z to A-Z; every other byte, VNI and TCVN3 letters included, stays.
std::string upperAscii(std::string_view text);
// Blanks added up to `width` bytes, or the text cut at `width` bytes, as a text field of that
// width stores it.
std::string padRight(std::string_view text, int width);

}  // namespace quvel::text
