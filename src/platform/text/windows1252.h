// The Windows-1252 code page, byte <-> Unicode, with the five bytes it leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the C1 controls of the same number, so that every
// byte 0-255 has exactly one character. The program's fixed texts are written in the source as
// these characters; VNI keeps them for its bytes that are not Vietnamese letters or marks.
#pragma once

#include <optional>

namespace quvel::text {

char32_t windows1252Char(unsigned char byte);
std::optional<unsigned char> windows1252Byte(char32_t codePoint);

}  // namespace quvel::text
