/*
 * Lets source code hold VNI and TCVN3 text as readable UTF-8, where each character stands for the
 * one byte that Windows-1252 gives it. vni(), tcvn3() and ascii() return the bytes directly and
 * stop the program on a bad literal; shownBytes() does the same conversion but reports the trouble
 * in a Result.
 */
#include "platform/text/literal.h"

#include <gtest/gtest.h>

#include "platform/text/codec.h"
#include "platform/text/utf8.h"
#include "platform/text/windows1252.h"

namespace quvel::text {
namespace {

TEST(Literal, TurnsTheShownTextsIntoTheirStoredBytesAndTheyReadAsVietnamese) {
    EXPECT_EQ(decode(Code::Vni, vni("Xin loãi, maät khaåu khoâng chính xaùc!")),
              "Xin lỗi, mật khẩu không chính xác!");
    EXPECT_EQ(decode(Code::Tcvn3, tcvn3("PhÇn mÒm kÕ to¸n Visual Quvel 1.0")),
              "Phần mềm kế toán Visual Quvel 1.0");
    EXPECT_EQ(decode(Code::Tcvn3, tcvn3("- Th¸ng ®ang lµm viÖc:")), "- Tháng đang làm việc:");
    EXPECT_EQ(vni("Xin loãi"), "Xin lo\xE3i");
    EXPECT_EQ(tcvn3("PhÇn"), "Ph\xC7n");
    EXPECT_EQ(ascii("PT"), "PT");
}

TEST(Literal, WritesEveryByteFromItsWindows1252Character) {
    // Each byte is turned into its character and back, so windows1252Char and shownBytes must stay
    // exact inverses, control characters and the zero byte included.
    for (int byte = 0; byte < 256; ++byte) {
        std::string shown;
        appendUtf8(shown, windows1252Char(static_cast<unsigned char>(byte)));
        const Result<std::string> bytes = shownBytes(shown);
        ASSERT_TRUE(bytes.isOk()) << byte << ": " << bytes.message();
        EXPECT_EQ(*bytes, std::string(1, static_cast<char>(byte))) << byte;
    }
    EXPECT_EQ(vni("‘’“”•–—˜™š›œžŸŒŠƒ…†‡ˆ‰‹€"),
              "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F\x8C\x8A\x83\x85\x86\x87"
              "\x88\x89\x8B\x80");
    // Windows-1252 assigns no character to these five bytes; the control character with the same
    // number stands for each.
    EXPECT_EQ(vni("\u0081\u008D\u008F\u0090\u009D"), "\x81\x8D\x8F\x90\x9D");
    EXPECT_EQ(tcvn3("tr\u00ADêng"), "tr\xAD\xEAng");  // "trường": TCVN3's ư is a soft hyphen
}

TEST(Literal, TheCheckedFormNamesACharacterWithoutAByte) {
    const Result<std::string> bytes = shownBytes("Xin lỗi");
    ASSERT_FALSE(bytes.isOk());
    // The position counts from one: ỗ is the sixth character of the text.
    EXPECT_NE(bytes.message().find("'ỗ' (U+1ED7), character 6"), std::string::npos)
        << bytes.message();
    EXPECT_FALSE(shownBytes("\u0080").isOk());  // a C1 control Windows-1252 gives € instead
    EXPECT_FALSE(shownBytes("\xFF").isOk());    // not UTF-8
}

TEST(LiteralDeathTest, ABrokenLiteralStopsTheProgramNamingTheCharacter) {
    // This style runs the test binary again for the child process instead of continuing from a
    // bare fork, which matters once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(vni("Xin lỗi"), "broken VNI literal .*U\\+1ED7");
    EXPECT_DEATH(tcvn3("Phần"), "broken TCVN3 literal .*U\\+1EA7");
    // é has a Windows-1252 byte, but ascii() accepts only ASCII and must still stop.
    EXPECT_DEATH(ascii("caf\xC3\xA9"), "broken ASCII literal");
}

}  // namespace
}  // namespace quvel::text
