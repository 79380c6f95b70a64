#include "platform/text/vni_codec.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/text/literal.h"
#include "platform/text/vietnamese_letters.h"

namespace quvel::text {
namespace {

// The VNI spelling of each row of vowelRows(), as the bytes show in Windows-1252.
const char* const kSmallForms[][6] = {
    {"a", "aø", "aù", "aû", "aõ", "aï"},  {"aê", "aè", "aé", "aú", "aü", "aë"},
    {"aâ", "aà", "aá", "aå", "aã", "aä"}, {"e", "eø", "eù", "eû", "eõ", "eï"},
    {"eâ", "eà", "eá", "eå", "eã", "eä"}, {"i", "ì", "í", "æ", "ó", "ò"},
    {"o", "oø", "où", "oû", "oõ", "oï"},  {"oâ", "oà", "oá", "oå", "oã", "oä"},
    {"ô", "ôø", "ôù", "ôû", "ôõ", "ôï"},  {"u", "uø", "uù", "uû", "uõ", "uï"},
    {"ö", "öø", "öù", "öû", "öõ", "öï"},  {"y", "yø", "yù", "yû", "yõ", "î"},
};
const char* const kCapitalForms[][6] = {
    {"A", "AØ", "AÙ", "AÛ", "AÕ", "AÏ"},  {"AÊ", "AÈ", "AÉ", "AÚ", "AÜ", "AË"},
    {"AÂ", "AÀ", "AÁ", "AÅ", "AÃ", "AÄ"}, {"E", "EØ", "EÙ", "EÛ", "EÕ", "EÏ"},
    {"EÂ", "EÀ", "EÁ", "EÅ", "EÃ", "EÄ"}, {"I", "Ì", "Í", "Æ", "Ó", "Ò"},
    {"O", "OØ", "OÙ", "OÛ", "OÕ", "OÏ"},  {"OÂ", "OÀ", "OÁ", "OÅ", "OÃ", "OÄ"},
    {"Ô", "ÔØ", "ÔÙ", "ÔÛ", "ÔÕ", "ÔÏ"},  {"U", "UØ", "UÙ", "UÛ", "UÕ", "UÏ"},
    {"Ö", "ÖØ", "ÖÙ", "ÖÛ", "ÖÕ", "ÖÏ"},  {"Y", "YØ", "YÙ", "YÛ", "YÕ", "Î"},
};

void expectSpelling(const std::string& letter, const char* shown) {
    const std::string bytes = vni(shown);
    EXPECT_EQ(decodeVni(bytes), letter) << shown;
    const Result<std::string> encoded = encodeVni(letter);
    ASSERT_TRUE(encoded.isOk()) << letter << ": " << encoded.message();
    EXPECT_EQ(*encoded, bytes) << letter;
}

TEST(VniCodec, EveryVietnameseLetterSmallAndCapitalRoundTrips) {
    const auto& rows = testing::vowelRows();
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (int tone = 0; tone < 6; ++tone) {
            expectSpelling(rows[row].small[tone], kSmallForms[row][tone]);
            expectSpelling(rows[row].capital[tone], kCapitalForms[row][tone]);
        }
    expectSpelling("đ", "ñ");
    expectSpelling("Đ", "Ñ");
}

TEST(VniCodec, DecodesTheProgramsMessages) {
    struct Case {
        const char* shown;
        const char* unicode;
    };
    const Case cases[] = {
        {"Xin loãi, maät khaåu khoâng chính xaùc!", "Xin lỗi, mật khẩu không chính xác!"},
        {"Chöông trình ñang kieåm tra phieáu thu: ", "Chương trình đang kiểm tra phiếu thu: "},
        {"ÑÒNH KHOAÛN BAÙO NÔÏ", "ĐỊNH KHOẢN BÁO NỢ"},
        {"Ñoåi maät khaåu thaønh coâng! ", "Đổi mật khẩu thành công! "},
        {"Soá dö nôï 131 N.teä", "Số dư nợ 131 N.tệ"},
        {"Tyû leä tröø BHXH (%):", "Tỷ lệ trừ BHXH (%):"},
        {"Khaùch haøng ñaõ coù ghi chuù", "Khách hàng đã có ghi chú"},
        {"Taøi khoaûn ñaõ coù maët trong ñònh khoaûn nôï",
         "Tài khoản đã có mặt trong định khoản nợ"},
        {"Ñôn vò coù söû duïng maùy in hoùa ñôn", "Đơn vị có sử dụng máy in hóa đơn"},
        {" ñaõ vöôït giôùi haïn phieáu ñaõ toàn taïi! ", " đã vượt giới hạn phiếu đã tồn tại! "},
        {"Maøn hình ñang ôû cheá ñoä trích loïc!", "Màn hình đang ở chế độ trích lọc!"},
        {"Thöôûng leã:", "Thưởng lễ:"},
        {"CAÙC BUÙT TOAÙN KEÁT CHUYEÅN TÖÏ ÑOÄNG", "CÁC BÚT TOÁN KẾT CHUYỂN TỰ ĐỘNG"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeVni(vni(c.shown)), c.unicode) << c.shown;
        EXPECT_EQ(*encodeVni(c.unicode), vni(c.shown)) << c.unicode;
    }
}

TEST(VniCodec, RefusesWhatItCannotSpellAndNamesIt) {
    const Result<std::string> chinese = encodeVni("Công ty 中国");
    ASSERT_FALSE(chinese.isOk());
    EXPECT_NE(chinese.message().find("'中' (U+4E2D)"), std::string::npos) << chinese.message();
    EXPECT_NE(chinese.message().find("character 9"), std::string::npos) << chinese.message();

    // ü needs a diaeresis, which VNI has no mark for; its byte 0xFC is the breve with tilde.
    const Result<std::string> umlaut = encodeVni("Müller");
    ASSERT_FALSE(umlaut.isOk());
    EXPECT_NE(umlaut.message().find("U+00FC"), std::string::npos) << umlaut.message();

    EXPECT_FALSE(encodeVni("\xC3\x28").isOk());  // not UTF-8
}

TEST(VniCodec, AcceptsTypedTextInDecomposedForm) {
    // "Tiền" typed with combining marks: e, circumflex, grave.
    EXPECT_EQ(*encodeVni("Tie\u0302\u0300n"), vni("Tieàn"));
    // "ậ" with its marks in the other order still is ậ.
    EXPECT_EQ(*encodeVni("a\u0302\u0323"), vni("aä"));
}

TEST(VniCodec, ReadsOtherBytesAsWindows1252) {
    EXPECT_EQ(decodeVni("\x93"
                        "A\x94 \x96 \xA9 \xD7"),
              "“A” – © ×");
    EXPECT_EQ(*encodeVni("“A” – © ×"),
              "\x93"
              "A\x94 \x96 \xA9 \xD7");
}

TEST(VniCodec, KeepsAMarkThatNoLetterCarriesAsACombiningMark) {
    // A tone byte after a consonant is drawn as a loose accent by a VNI font.
    EXPECT_EQ(decodeVni("x\xF9"), "x\u0301");
    EXPECT_EQ(*encodeVni("x\u0301"), "x\xF9");
    // A base letter that is not Vietnamese can still carry a VNI mark.
    EXPECT_EQ(decodeVni("n\xF5"), "ñ");
    EXPECT_EQ(*encodeVni("ñ"), "n\xF5");
    // "ÿ" (a Windows-1252 byte) and a dot below compose to "ỵ" with a loose diaeresis, and
    // spell back the same way.
    EXPECT_EQ(decodeVni("\xFF\xEF"), "ỵ\u0308");
    EXPECT_EQ(*encodeVni("ỵ\u0308"), "\xFF\xEF");
}

// Whatever the bytes, their text encodes back to bytes that read as the same text.
TEST(VniCodec, AnyBytesDecodeToTextThatEncodesBack) {
    std::mt19937 random(20070305);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(1, 12);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (int i = length(random); i > 0; --i) bytes.push_back(static_cast<char>(byte(random)));
        const std::string text = decodeVni(bytes);
        const Result<std::string> encoded = encodeVni(text);
        ASSERT_TRUE(encoded.isOk()) << encoded.message();
        ASSERT_EQ(decodeVni(*encoded), text);
    }
}

}  // namespace
}  // namespace quvel::text
