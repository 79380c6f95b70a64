/*
 * Checks that CatDau turns TCVN3 text into the same text without Vietnamese marks, one byte in and
 * one byte out. Sample words come in through `text::tcvn3`, while the table of letters is written
 * in UTF-8 and encoded to TCVN3 first. A sweep over all 256 byte values then catches what samples
 * would miss, a byte changed that should not be.
 */
#include "platform/text/catdau.h"

#include <gtest/gtest.h>

#include <cctype>

#include "platform/text/codec.h"
#include "platform/text/literal.h"

namespace quvel::text {
namespace {

// A letter that TCVN3 cannot hold fails the test with the encoder's message; the empty string
// returned then lets the remaining rows run.
std::string tcvn3FromUnicode(std::string_view utf8) {
    Result<std::string> bytes = text::encode(text::Code::Tcvn3, utf8);
    EXPECT_TRUE(bytes.isOk()) << bytes.message();
    return bytes.isOk() ? *bytes : std::string();
}

TEST(CatDau, StripsTheMarksOfTcvn3Words) {
    EXPECT_EQ(CatDau(text::tcvn3("tiÒn göi")), "tien gui");
    EXPECT_EQ(CatDau(text::tcvn3("PhÇn mÒm kÕ to¸n")), "Phan mem ke toan");
    EXPECT_EQ(CatDau(text::tcvn3("§æi mËt khÈu")), "Doi mat khau");
}

TEST(CatDau, LeavesPlainAsciiAndBlanksAlone) {
    const std::string plain = "  Cong ty ABC, 123 - (so 4) /_*  ";
    EXPECT_EQ(CatDau(plain), plain);
    EXPECT_EQ(CatDau(""), "");
}

TEST(CatDau, ReplacesEveryMarkedLetterTcvn3Holds) {
    struct Row {
        const char* marked;
        const char* plain;
    };
    // The blanks between groups must survive too, so a dropped or doubled byte shows as a shifted
    // row.
    const Row rows[] = {
        {"àảãáạ ăằẳẵắặ âầẩẫấậ", "aaaaa aaaaaa aaaaaa"},
        {"èẻẽéẹ êềểễếệ", "eeeee eeeeee"},
        {"ìỉĩíị", "iiiii"},
        {"òỏõóọ ôồổỗốộ ơờởỡớợ", "ooooo oooooo oooooo"},
        {"ùủũúụ ưừửữứự", "uuuuu uuuuuu"},
        {"ỳỷỹýỵ", "yyyyy"},
        {"đ Đ", "d D"},
        {"Ă Â Ê Ô Ơ Ư", "A A E O O U"},
    };
    for (const Row& row : rows) {
        const std::string bytes = tcvn3FromUnicode(row.marked);
        EXPECT_EQ(CatDau(bytes), row.plain) << row.marked;
    }
}

// 67 lower-case marked letters and the 7 marked capitals: no other byte changes, and each of
// those becomes a plain ASCII letter.
TEST(CatDau, ChangesExactlyTheSeventyFourMarkedLetters) {
    int changed = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::string stripped = CatDau(one);
        ASSERT_EQ(stripped.size(), 1u);
        // Unchanged bytes are skipped, so the checks below and the count concern only letters that
        // lost a mark.
        if (stripped == one) continue;
        ++changed;
        EXPECT_GE(byte, 0x80) << "an ASCII byte changed: " << byte;
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(stripped[0])) &&
                    static_cast<unsigned char>(stripped[0]) < 0x80)
            << "byte " << byte;
    }
    EXPECT_EQ(changed, 74);
}

}  // namespace
}  // namespace quvel::text
