/*
 * Compares the TCVN3 codec with glibc's TCVN5712-1 converter, reached through iconv, and then
 * checks the rules of its own. Decoding is wider than encoding: it reads combining marks and
 * capitals with tones, which encodeTcvn3 refuses to write. The iconv helpers return nullopt on
 * failure, and the tests count or assert their results so that a missing converter cannot pass
 * unnoticed.
 */
#include "platform/text/tcvn3_codec.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <random>

#include "platform/text/literal.h"
#include "platform/text/vietnamese_letters.h"

namespace quvel::text {
namespace {

// glibc's TCVN5712-1 converter, the reference for the bytes VN3 shares with it.
std::optional<std::string> iconvConvert(const char* from, const char* to, std::string_view in) {
    // iconv_open takes the target code first, the reverse of this function's parameters.
    iconv_t cd = iconv_open(to, from);
    // Failure is the value -1 cast to the handle type, not a null pointer.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string input(in);
    // Eight bytes for each input byte and 16 more leave room for UTF-8 and for the flush; if the
    // buffer were too small, iconv would fail and the result would be nullopt.
    std::string output(in.size() * 8 + 16, '\0');
    char* inPtr = input.data();
    char* outPtr = output.data();
    size_t inLeft = input.size();
    size_t outLeft = output.size();
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    // The call without input writes out what the converter still holds back, such as a last letter
    // that waits for a possible combining mark. Without it the end of the text could be missing.
    const size_t flushed = iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    // Closed before the results are checked, so the handle is released on the failure path too.
    iconv_close(cd);
    if (done == static_cast<size_t>(-1) || flushed == static_cast<size_t>(-1) || inLeft != 0)
        return std::nullopt;
    // outLeft is the unused rest of the buffer; cutting it off leaves only the bytes written.
    output.resize(output.size() - outLeft);
    return output;
}

std::optional<std::string> iconvDecode(std::string_view bytes) {
    return iconvConvert("TCVN5712-1", "UTF-8", bytes);
}

TEST(Tcvn3Codec, EveryByteDecodesAsGlibcDecodesIt) {
    int compared = 0;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::optional<std::string> expected = iconvDecode(one);
        if (!expected) continue;
        EXPECT_EQ(decodeTcvn3(one), *expected) << "byte " << std::hex << byte;
        ++compared;
    }
    // Bytes that glibc cannot decode are skipped above, so this count (0x80 to 0xFF is 128 values)
    // keeps the test from passing with nothing compared.
    EXPECT_EQ(compared, 128) << "glibc should decode every high byte";
}

TEST(Tcvn3Codec, SmallLettersAndTheSevenCapitalsRoundTripAsGlibcWritesThem) {
    std::vector<std::string> letters = {"đ", "Đ"};
    for (const auto& row : testing::vowelRows()) {
        letters.insert(letters.end(), row.small.begin(), row.small.end());
        // Only the capital without a tone is added, since VN3 has no bytes for the others.
        letters.push_back(row.capital[0]);
    }
    int held = 0;
    for (const std::string& letter : letters) {
        const std::optional<std::string> expected = iconvConvert("UTF-8", "TCVN5712-1", letter);
        ASSERT_TRUE(expected.has_value()) << letter;
        const Result<std::string> encoded = encodeTcvn3(letter);
        ASSERT_TRUE(encoded.isOk()) << letter << ": " << encoded.message();
        EXPECT_EQ(*encoded, *expected) << letter;
        EXPECT_EQ(decodeTcvn3(*encoded), letter);
        // Plain letters such as a and E encode as ASCII and are not counted. Twelve vowels in six
        // forms make 72, less the plain a, e, i, o, u and y, plus đ: 67 small letters.
        if (static_cast<unsigned char>((*encoded)[0]) >= 0x80) ++held;
    }
    EXPECT_EQ(held, 74);  // 67 small letters with marks and 7 capitals
}

// Tone 0 is the capital without a tone and is left to the test above. The X in front puts the
// refused letter second, which shows that the message counts positions from one.
TEST(Tcvn3Codec, RefusesACapitalWithAToneAndNamesItsSmallForm) {
    for (const auto& row : testing::vowelRows())
        for (int tone = 1; tone < 6; ++tone) {
            const Result<std::string> encoded = encodeTcvn3("X" + row.capital[tone]);
            ASSERT_FALSE(encoded.isOk()) << row.capital[tone];
            EXPECT_NE(encoded.message().find("no capital '" + row.capital[tone] + "'"),
                      std::string::npos)
                << encoded.message();
            EXPECT_NE(encoded.message().find("only the small '" + row.small[tone] + "'"),
                      std::string::npos)
                << encoded.message();
            EXPECT_NE(encoded.message().find("character 2"), std::string::npos);
        }
}

TEST(Tcvn3Codec, RefusesOtherCharactersAndNamesThem) {
    const Result<std::string> chinese = encodeTcvn3("Sổ 中");
    ASSERT_FALSE(chinese.isOk());
    EXPECT_NE(chinese.message().find("'中' (U+4E2D)"), std::string::npos) << chinese.message();
    // é already carries its acute, so the second one has no letter to join and stays loose.
    EXPECT_FALSE(encodeTcvn3("é\u0301").isOk());  // a loose mark: VN3 has none
    EXPECT_FALSE(encodeTcvn3("©").isOk());
    // These are the first two bytes of a three-byte sequence.
    EXPECT_FALSE(encodeTcvn3("\xE1\xBA").isOk());  // not UTF-8
}

TEST(Tcvn3Codec, DecodesTheProgramsCaptions) {
    struct Case {
        const char* shown;
        const char* unicode;
    };
    const Case cases[] = {
        {"PhÇn mÒm kÕ to¸n Visual Quvel 1.0", "Phần mềm kế toán Visual Quvel 1.0"},
        {"- Th¸ng ®ang lµm viÖc:", "- Tháng đang làm việc:"},
        {"§æi mËt khÈu", "Đổi mật khẩu"},
        {"MËt khÈu vµo ch\u00AD¬ng tr×nh", "Mật khẩu vào chương trình"},
        {"Chän th«ng sè", "Chọn thông số"},
        {"X¸c nhËn l¹i", "Xác nhận lại"},
        {"\\<Hñy bá", "\\<Hủy bỏ"},
        {"CËp nhËt ghi chó kh¸ch hµng ", "Cập nhật ghi chú khách hàng "},
        {"7. Sæ tiÒn gëi ng©n hµng", "7. Sổ tiền gởi ngân hàng"},
        {"9. B¸o c¸o tµi chÝnh, quyÕt to¸n thuÕ", "9. Báo cáo tài chính, quyết toán thuế"},
        {"Th«ng tin vÒ t¸c gi¶", "Thông tin về tác giả"},
    };
    for (const Case& c : cases) {
        // The same bytes are checked three ways: our decoder and glibc must both give the Unicode
        // text, and encoding that text must give the bytes back.
        const std::string bytes = tcvn3(c.shown);
        EXPECT_EQ(decodeTcvn3(bytes), c.unicode) << c.shown;
        EXPECT_EQ(iconvDecode(bytes), c.unicode) << c.shown;
        EXPECT_EQ(*encodeTcvn3(c.unicode), bytes) << c.unicode;
    }
}

TEST(Tcvn3Codec, ComposesTheCombiningBytesOfTheFullerFormsWithTheLetterBefore) {
    // B3 is the acute and B4 the dot below, each written after its letter; A2 is Â, so A2 B3 reads
    // as Ấ. Since encodeTcvn3 refuses Á and Ấ, such bytes can be read but not written again.
    const std::string bytes = "A\xB3 \xA2\xB3 a\xB4";
    EXPECT_EQ(decodeTcvn3(bytes), "Á Ấ ạ");
    EXPECT_EQ(iconvDecode(bytes), "Á Ấ ạ");
}

TEST(Tcvn3Codec, Vn3BytesRoundTripExactly) {
    std::string vn3;  // every byte that VN3 itself assigns
    for (int byte = 0x20; byte < 0x7F; ++byte) vn3.push_back(static_cast<char>(byte));
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        // Bytes that decode to a loose mark or to a capital with a tone drop out here, because
        // encoding refuses them. The filter asks only that encoding succeeds; that the same byte
        // comes back is checked in the random rounds.
        if (encodeTcvn3(decodeTcvn3(one)).isOk()) vn3 += one;
    }
    EXPECT_EQ(vn3.size(), 95u + 75u);  // ASCII and the 75 characters VN3 adds
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 random(2007);
    std::uniform_int_distribution<std::size_t> pick(0, vn3.size() - 1);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes;
        // Ten bytes at a time put arbitrary neighbours side by side, which would reveal a byte
        // that merges with the one before it.
        for (int i = 0; i < 10; ++i) bytes.push_back(vn3[pick(random)]);
        const Result<std::string> again = encodeTcvn3(decodeTcvn3(bytes));
        ASSERT_TRUE(again.isOk()) << again.message();
        ASSERT_EQ(*again, bytes);
    }
}

}  // namespace
}  // namespace quvel::text
