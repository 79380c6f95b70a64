/*
 * Checks that decodeUtf8 and encodeUtf8 undo each other on well-formed text, which message
 * malformed bytes give, and how describeCodePoint words a character.
 */
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

namespace quvel::text {
namespace {

TEST(Utf8, RoundTripsEveryLengthOfSequence) {
    // Sequences of 1, 2, 3, 3 and 4 bytes, with one-byte spaces between.
    const std::string text = "A é ấ 中 😀";
    const Result<std::u32string> codePoints = decodeUtf8(text);
    ASSERT_TRUE(codePoints.isOk());
    EXPECT_EQ(*codePoints, U"A é ấ 中 😀");
    EXPECT_EQ(encodeUtf8(*codePoints), text);
}

TEST(Utf8, RefusesMalformedTextNamingTheByte) {
    struct Case {
        const char* bytes;
        const char* message;
    };
    // The offset counts from 0 and marks where the bad sequence starts, not the byte that breaks
    // it: E1 BA 41 goes wrong at its third byte yet reports 0.
    const Case cases[] = {
        {"ab\xC3", "the text is not valid UTF-8 at byte 2"},            // cut short
        {"\xC0\x80", "the text is not valid UTF-8 at byte 0"},          // overlong
        {"x\xED\xA0\x80", "the text is not valid UTF-8 at byte 1"},     // a surrogate
        {"\xF4\x90\x80\x80", "the text is not valid UTF-8 at byte 0"},  // past U+10FFFF
        {"\x80", "the text is not valid UTF-8 at byte 0"},
        {"\xE1\xBA\x41", "the text is not valid UTF-8 at byte 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes).message(), c.message) << c.bytes;
}

TEST(Utf8, NamesACharacterForAMessage) {
    EXPECT_EQ(describeCodePoint(U'ấ'), "'ấ' (U+1EA5)");
    // A combining mark or a control character is given by number alone, without the quoted
    // character.
    EXPECT_EQ(describeCodePoint(0x0301), "U+0301");
    EXPECT_EQ(describeCodePoint(0x0081), "U+0081");
    EXPECT_EQ(describeCodePoint(0x1F600), "'😀' (U+1F600)");
}

}  // namespace
}  // namespace quvel::text
