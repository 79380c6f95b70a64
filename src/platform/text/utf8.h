// UTF-8 text as code points and back: the common ground of the codecs, which turn 8-bit
// stored bytes into Unicode for the screen and typed Unicode back into bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/status.h"

namespace quvel::text {

// The code points of `utf8`; refuses a malformed sequence, naming its byte offset.
Result<std::u32string> decodeUtf8(std::string_view utf8);
void appendUtf8(std::string& out, char32_t codePoint);
std::string encodeUtf8(std::u32string_view codePoints);

// "'ấ' (U+1EA5)": how a message names one character.
std::string describeCodePoint(char32_t codePoint);

}  // namespace quvel::text
