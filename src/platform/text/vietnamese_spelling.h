// Whether a text could be Vietnamese as it is written: the test that tells a Unicode text from
// VNI bytes read as Windows-1252 characters (a workbook typed with a VNI font). VNI spells a
// marked letter as its base letter and a mark byte, and most mark bytes read in Windows-1252 as
// letters no Vietnamese word has (ø û ï ö ñ ä å ...) or as a marked vowel straight after a
// vowel that Vietnamese never puts there ("Tieàn", "Thueá", "caâu").
#pragma once

#include <string_view>

namespace quvel::text {

// True when `chars` holds a Latin letter outside ASCII that is no Vietnamese letter, a mark
// standing alone (a combining mark), or a pair of vowels no Vietnamese word spells: a, e, â, ê
// or ô followed by a marked vowel, or o followed by one other than à, á, ã, è, é (hoà, hoè).
bool holdsNonVietnamese(std::u32string_view chars);

}  // namespace quvel::text
