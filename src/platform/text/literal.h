// The program's own texts, byte for byte. A quoted system text is written in our UTF-8 source
// exactly as it looks when its stored bytes are read as Windows-1252 characters (VNI
// "Xin loãi, maät khaåu khoâng chính xaùc!", TCVN3 "PhÇn mÒm kÕ to¸n"), and these calls turn
// it back into those bytes. The tag says which code the bytes are in; the conversion is the
// same. The five bytes Windows-1252 leaves undefined are written as U+0081, U+008D, U+008F,
// U+0090 and U+009D, and TCVN3's "ư" (0xAD, a soft hyphen in Windows-1252) as "\u00AD".
#pragma once

#include <string>
#include <string_view>

#include "platform/base/status.h"

namespace quvel::text {

// Requires: every character of `shown` has a Windows-1252 byte (for ascii(): is ASCII). A
// literal that breaks this is a fault in the source, so the program stops at once with a
// message naming the character, on every build: the first test that reaches it fails.
std::string vni(std::string_view shown);
std::string tcvn3(std::string_view shown);
std::string ascii(std::string_view shown);

// The checked form, for shown text that does not come from our own source.
Result<std::string> shownBytes(std::string_view shown);

}  // namespace quvel::text
