/*
 * Turns texts quoted in the source into the stored bytes they stand for. vni and tcvn3 differ only
 * in the name a failure message shows; both go through shownBytes, which reports a bad character
 * as a Status, and checkedBytes turns that into an abort. ascii converts nothing and only checks.
 */
#include "platform/text/literal.h"

#include <cstdio>
#include <cstdlib>

#include "platform/text/utf8.h"
#include "platform/text/windows1252.h"

namespace quvel::text {
namespace {

[[noreturn]] void brokenLiteral(std::string_view kind, std::string_view shown,
                                const std::string& why) {
    std::fprintf(stderr, "quvel: broken %.*s literal \"%.*s\": %s\n", static_cast<int>(kind.size()),
                 kind.data(), static_cast<int>(shown.size()), shown.data(), why.c_str());
    std::abort();
}

std::string checkedBytes(std::string_view kind, std::string_view shown) {
    Result<std::string> bytes = shownBytes(shown);
    if (!bytes) brokenLiteral(kind, shown, bytes.message());
    return std::move(*bytes);
}

}  // namespace

// Gives one byte for each code point: "ngaøn" is six bytes of UTF-8 and comes out as five, with ø
// as 0xF8. The first character without a byte ends the work, and its position is counted in
// characters from 1.
Result<std::string> shownBytes(std::string_view shown) {
    Result<std::u32string> codePoints = decodeUtf8(shown);
    if (!codePoints) return codePoints.status();
    std::string out;
    out.reserve(codePoints->size());
    for (std::size_t i = 0; i < codePoints->size(); ++i) {
        const char32_t c = (*codePoints)[i];
        const std::optional<unsigned char> byte = windows1252Byte(c);
        if (!byte)
            return Status::error(describeCodePoint(c) + ", character " + std::to_string(i + 1) +
                                 ", has no Windows-1252 byte");
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

std::string vni(std::string_view shown) { return checkedBytes("VNI", shown); }

std::string tcvn3(std::string_view shown) { return checkedBytes("TCVN3", shown); }

std::string ascii(std::string_view shown) {
    // UTF-8 spells a non-ASCII character entirely in bytes of 0x80 and up, so no decoding is
    // needed; the cast matters where char is signed.
    for (char c : shown)
        if (static_cast<unsigned char>(c) >= 0x80)
            brokenLiteral("ASCII", shown, "it holds a character outside ASCII");
    return std::string(shown);
}

}  // namespace quvel::text
