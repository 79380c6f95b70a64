/*
 * Converts stored 8-bit text to UTF-8 and back by passing each call to the codec for its code.
 * Decoding gives a text for any bytes, while encoding returns an error for what the code cannot
 * hold, and the length and field checks build on that result. VNI and TCVN3 have their own codecs;
 * plain ASCII is handled here.
 */
#include "platform/text/codec.h"

#include <cstdio>

#include "platform/text/utf8.h"
#include "platform/text/windows1252.h"

namespace quvel::text {
namespace {

// Each byte stands for one character, so a byte from 0x80 up becomes a UTF-8 sequence of several
// bytes and the result can be longer than the input.
std::string decodeAscii(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) appendUtf8(out, windows1252Char(static_cast<unsigned char>(c)));
    return out;
}

// Stricter than decodeAscii: byte 0xE9 decodes to é, but é is refused here. Text that passes holds
// only code points below 0x80, whose UTF-8 bytes equal their ASCII bytes, so the input is returned
// unchanged. The position in the message counts characters from 1, not bytes.
Result<std::string> encodeAscii(std::string_view utf8) {
    Result<std::u32string> codePoints = decodeUtf8(utf8);
    if (!codePoints) return codePoints.status();
    for (std::size_t i = 0; i < codePoints->size(); ++i)
        if ((*codePoints)[i] >= 0x80)
            return Status::error("ASCII text cannot hold " + describeCodePoint((*codePoints)[i]) +
                                 ", character " + std::to_string(i + 1));
    return std::string(utf8);
}

bool isCombiningMark(char32_t c) { return c >= 0x300 && c < 0x370; }

// At least four hex digits, as in "<U+0041>"; the longest code point, "<U+10FFFF>", fits the
// buffer with room to spare.
std::string codePointStandIn(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "<U+%04X>", static_cast<unsigned>(c));
    return text;
}

}  // namespace

std::string_view codeName(Code code) {
    switch (code) {
        case Code::Vni:
            return "VNI";
        case Code::Tcvn3:
            return "TCVN3";
        case Code::Ascii:
            return "ASCII";
    }
    return "?";
}

std::string decode(Code code, std::string_view bytes) {
    switch (code) {
        case Code::Vni:
            return decodeVni(bytes);
        case Code::Tcvn3:
            return decodeTcvn3(bytes);
        case Code::Ascii:
            return decodeAscii(bytes);
    }
    // Reached only by a value outside the enum, which is then read as ASCII.
    return decodeAscii(bytes);
}

Result<std::string> encode(Code code, std::string_view utf8) {
    switch (code) {
        case Code::Vni:
            return encodeVni(utf8);
        case Code::Tcvn3:
            return encodeTcvn3(utf8);
        case Code::Ascii:
            return encodeAscii(utf8);
    }
    return encodeAscii(utf8);
}

Result<std::size_t> encodedLength(Code code, std::string_view utf8) {
    Result<std::string> bytes = encode(code, utf8);
    if (!bytes) return bytes.status();
    return bytes->size();
}

// The width counts encoded bytes, not characters, so the check has to follow the encoding. A text
// of exactly width bytes fits; a shorter one is not padded here.
Result<std::string> encodeForField(Code code, std::string_view utf8, int width) {
    Result<std::string> bytes = encode(code, utf8);
    if (!bytes) return bytes;
    if (static_cast<int>(bytes->size()) > width)
        return Status::error("the text takes " + std::to_string(bytes->size()) + " bytes in " +
                             std::string(codeName(code)) + ", the field holds " +
                             std::to_string(width));
    return bytes;
}

std::string vniMessage(std::string_view message) {
    if (Result<std::string> whole = encodeVni(message)) return *whole;
    Result<std::u32string> codePoints = decodeUtf8(message);
    if (!codePoints) return std::string(message);
    // Character by character, a letter with the marks that follow it as one.
    const std::u32string& all = *codePoints;
    std::string out;
    for (std::size_t i = 0; i < all.size();) {
        std::size_t end = i + 1;
        while (end < all.size() && isCombiningMark(all[end])) ++end;
        const std::u32string_view character(all.data() + i, end - i);
        if (Result<std::string> bytes = encodeVni(encodeUtf8(character))) {
            out += *bytes;
        } else {
            // The letter and its marks are all written as code points, so no mark is left to
            // attach to a neighbour.
            for (char32_t c : character) out += codePointStandIn(c);
        }
        i = end;
    }
    return out;
}

}  // namespace quvel::text
