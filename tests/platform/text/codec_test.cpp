/*
 * Converts Vietnamese text between UTF-8 and the VNI, TCVN3 and ASCII byte codes, measures it for
 * fixed-width fields and builds messages for a VNI screen. The expected bytes come from vni() and
 * tcvn3(), which turn each Windows-1252 character shown in the source into one byte. The encoding
 * calls return a Result, which is dereferenced only where success is expected.
 */
#include "platform/text/codec.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/text/literal.h"

namespace quvel::text {
namespace {

TEST(Codec, EachCodeReadsAndWritesItsOwnBytes) {
    const std::string word = "Tiền gửi";
    EXPECT_EQ(*encode(Code::Vni, word), vni("Tieàn göûi"));
    EXPECT_EQ(*encode(Code::Tcvn3, word), tcvn3("TiÒn göi"));
    EXPECT_EQ(decode(Code::Vni, vni("Tieàn göûi")), word);
    EXPECT_EQ(decode(Code::Tcvn3, tcvn3("TiÒn göi")), word);
    EXPECT_EQ(*encode(Code::Ascii, "PT 0001"), "PT 0001");
}

TEST(Codec, AsciiRefusesEveryLetterWithAMarkAndReadsHighBytesAsWindows1252) {
    const Result<std::string> refused = encode(Code::Ascii, "Tiền");
    ASSERT_FALSE(refused.isOk());
    EXPECT_NE(refused.message().find("'ề' (U+1EC1)"), std::string::npos) << refused.message();
    EXPECT_EQ(decode(Code::Ascii, "caf\xE9"), "café");
}

TEST(Codec, MeasuresAndChecksTheWidthTakenInAField) {
    // VNI spends two bytes on ề, a plain e and a mark byte, so the four letters take 5 bytes;
    // TCVN3 has a single byte for it and takes 4.
    EXPECT_EQ(*encodedLength(Code::Vni, "Tiền"), 5u);  // "Tieàn"
    EXPECT_EQ(*encodedLength(Code::Tcvn3, "Tiền"), 4u);
    EXPECT_FALSE(encodedLength(Code::Tcvn3, "中").isOk());

    EXPECT_EQ(*encodeForField(Code::Vni, "Tiền", 5), vni("Tieàn"));
    // One byte short is refused outright: a cut at four bytes would lose the n.
    const Result<std::string> tooLong = encodeForField(Code::Vni, "Tiền", 4);
    ASSERT_FALSE(tooLong.isOk());
    EXPECT_EQ(tooLong.message(), "the text takes 5 bytes in VNI, the field holds 4");
    EXPECT_FALSE(encodeForField(Code::Vni, "中", 40).isOk());
}

TEST(Codec, AMessageKeepsEveryCharacterWholeOnTheVniScreen) {
    struct Case {
        const char* name;
        std::string message;  // UTF-8, or stored bytes
        std::string shown;    // the message read back from the VNI bytes made of it
    };
    // The byte E0 for à is followed by a plain n, which cannot continue a UTF-8 sequence, so this
    // text cannot be mistaken for UTF-8 and has to come through unchanged.
    const std::string stored = vni("Tieàn maët");  // stored bytes, not UTF-8
    const std::vector<Case> cases = {
        {"all of it in VNI", "Không ghi được: thiếu bảng", "Không ghi được: thiếu bảng"},
        {"a Cyrillic value echoed", "Không ghi được ô A2: \"Ж\" không có trong VNI",
         "Không ghi được ô A2: \"<U+0416>\" không có trong VNI"},
        {"Chinese between Vietnamese", "Tiền 中文 mặt", "Tiền <U+4E2D><U+6587> mặt"},
        {"four bytes of UTF-8", "số 😀 hết", "số <U+1F600> hết"},
        {"a decomposed letter", "Tie\u0302\u0300n \u20AC", "Tiền €"},
        {"a mark on a letter VNI lacks", "\u0416\u0301 x", "<U+0416><U+0301> x"},
        {"stored bytes", "CT.DBF: " + stored, "CT.DBF: Tiền mặt"},
    };
    for (const Case& c : cases) {
        const std::string bytes = vniMessage(c.message);
        EXPECT_EQ(decode(Code::Vni, bytes), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace quvel::text
