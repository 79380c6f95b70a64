#include "platform/text/codec.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(*encodedLength(Code::Vni, "Tiền"), 5u);  // "Tieàn"
    EXPECT_EQ(*encodedLength(Code::Tcvn3, "Tiền"), 4u);
    EXPECT_FALSE(encodedLength(Code::Tcvn3, "中").isOk());

    EXPECT_EQ(*encodeForField(Code::Vni, "Tiền", 5), vni("Tieàn"));
    const Result<std::string> tooLong = encodeForField(Code::Vni, "Tiền", 4);
    ASSERT_FALSE(tooLong.isOk());
    EXPECT_EQ(tooLong.message(), "the text takes 5 bytes in VNI, the field holds 4");
    EXPECT_FALSE(encodeForField(Code::Vni, "中", 40).isOk());
}

}  // namespace
}  // namespace quvel::text
