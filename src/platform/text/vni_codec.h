// The VNI code (VNI-Windows), in which the program stores its messages and the data users
// type. VNI spells most Vietnamese letters as a base letter followed by one mark byte, and has
// a byte of its own for a few letters. Each byte below is the small form; the capital form is
// 0x20 lower, and a mark byte follows the case of its letter ("Ñ" 0xD1 is Đ, "AÙ" is Á):
//
//   tone marks             0xF9 acute  0xF8 grave  0xFB hook  0xF5 tilde  0xEF dot below
//   circumflex (â ê ô)     0xE2 alone, 0xE1 acute, 0xE0 grave, 0xE5 hook, 0xE3 tilde, 0xE4 dot
//   breve (ă)              0xEA alone, 0xE9 acute, 0xE8 grave, 0xFA hook, 0xFC tilde, 0xEB dot
//   letters                0xF1 đ  0xF4 ơ  0xF6 ư  0xED í  0xEC ì  0xE6 ỉ  0xF3 ĩ  0xF2 ị  0xEE ỵ
//
// So "lo" 0xE3 "i" is "lỗi" and 0xF1 0xF6 0xF4 0xEF "c" is "được"; ơ and ư take the tone
// marks after them ("Hô" 0xEF "p" is "Hợp"). Every other byte is its Windows-1252 character.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/status.h"

namespace quvel::text {

// UTF-8 in NFC. Total: a mark byte after a letter that cannot carry it becomes the combining
// mark itself, as a VNI font draws it.
std::string decodeVni(std::string_view bytes);
// Refuses text that is not UTF-8 and any character VNI cannot spell, naming it.
Result<std::string> encodeVni(std::string_view utf8);

}  // namespace quvel::text
