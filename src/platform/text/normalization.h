// Unicode normalization (NFC and NFD) for Latin text. The decoders compose what the legacy
// codes spell with separate mark bytes, and the encoders accept typed text in composed or
// decomposed form. Covers the Latin letters U+00C0-U+024F and U+1E00-U+1EFF and the combining
// marks U+0300-U+036F; every other character passes through unchanged, which is exact for all
// the characters that VNI, TCVN3 and Windows-1252 hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quvel::text {

std::u32string toNfc(std::u32string_view text);
std::u32string toNfd(std::u32string_view text);
// Canonical combining class: 0 for a starter, e.g. 230 for U+0301, 220 for U+0323.
int combiningClass(char32_t codePoint);

// One step of canonical decomposition: "ấ" -> 'â' and U+0301, "Ḉ" -> 'Ç' and U+0301.
struct CanonicalPair {
    char32_t first;
    char32_t mark;
};
std::optional<CanonicalPair> canonicalPair(char32_t composite);

}  // namespace quvel::text
