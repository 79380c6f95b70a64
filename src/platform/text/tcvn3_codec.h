// The TCVN3 code (TCVN 5712:1993 VN3, the "ABC" code), in which the program stores its window
// titles, menu prompts and launch-screen captions. VN3 keeps ASCII and adds one byte for each
// small Vietnamese letter with or without its marks, the seven capitals without a tone mark
// (Ă Â Ê Ô Ơ Ư Đ, 0xA1-0xA7) and the no-break space 0xA0:
//
//            plain  grave  hook   tilde  acute  dot          plain  grave  hook   tilde  acute  dot
//   a        a      B5     B6     B7     B8     B9     e      e      CC     CE     CF     D0     D1
//   ă        A8     BB     BC     BD     BE     C6     ê      AA     D2     D3     D4     D5     D6
//   â        A9     C7     C8     C9     CA     CB     i      i      D7     D8     DC     DD     DE
//   o        o      DF     E1     E2     E3     E4     u      u      EF     F1     F2     F3     F4
//   ô        AB     E5     E6     E7     E8     E9     ư      AD     F5     F6     F7     F8     F9
//   ơ        AC     EA     EB     EC     ED     EE     y      y      FA     FB     FC     FD     FE
//   đ        AE
//
// A capital with a tone mark has no byte: ABC documents write it with the small letter's byte
// in an all-capital font. So the encoder refuses such a capital, naming it, rather than store
// a small letter in its place. The bytes VN3 leaves free (0x80-0x9F, 0xAF, 0xB0-0xB4, 0xBA,
// 0xBF-0xC5, 0xCD, 0xD9-0xDB, 0xE0, 0xF0, 0xFF) are read as the fuller TCVN 5712 forms use
// them: capitals with tone marks and, at 0xB0-0xB4, the combining grave, hook, tilde, acute
// and dot below, which compose with the letter before them. They are never written.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/status.h"

namespace quvel::text {

// UTF-8 in NFC; total.
std::string decodeTcvn3(std::string_view bytes);
// Refuses text that is not UTF-8 and any character VN3 cannot hold, naming it.
Result<std::string> encodeTcvn3(std::string_view utf8);

}  // namespace quvel::text
