/*
 * Converts between TCVN3 bytes and UTF-8. Two lookups are built from the tables below: byteChars
 * for decoding takes in all of them, writableBytes for encoding only kVowels and kOthers, so some
 * bytes can be read but are not written. Both directions go through NFC, the decoder after its
 * lookup and the encoder before it. Decoding has no failure result; encoding stops at the first
 * character it cannot write.
 */
#include "platform/text/tcvn3_codec.h"

#include <array>
#include <unordered_map>

#include "platform/text/normalization.h"
#include "platform/text/utf8.h"

namespace quvel::text {
namespace {

// The two members run in parallel: letters[i] is stored as bytes[i], so in the â row index 4 pairs
// ấ with 0xCA. A new row must keep the order of the tones.
struct VowelRow {
    std::u32string_view letters;  // plain, grave, hook, tilde, acute, dot below
    std::array<unsigned char, 6> bytes;
};

constexpr VowelRow kVowels[] = {
    {U"aàảãáạ", {'a', 0xB5, 0xB6, 0xB7, 0xB8, 0xB9}},
    {U"ăằẳẵắặ", {0xA8, 0xBB, 0xBC, 0xBD, 0xBE, 0xC6}},
    {U"âầẩẫấậ", {0xA9, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB}},
    {U"eèẻẽéẹ", {'e', 0xCC, 0xCE, 0xCF, 0xD0, 0xD1}},
    {U"êềểễếệ", {0xAA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6}},
    {U"iìỉĩíị", {'i', 0xD7, 0xD8, 0xDC, 0xDD, 0xDE}},
    {U"oòỏõóọ", {'o', 0xDF, 0xE1, 0xE2, 0xE3, 0xE4}},
    {U"ôồổỗốộ", {0xAB, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9}},
    {U"ơờởỡớợ", {0xAC, 0xEA, 0xEB, 0xEC, 0xED, 0xEE}},
    {U"uùủũúụ", {'u', 0xEF, 0xF1, 0xF2, 0xF3, 0xF4}},
    {U"ưừửữứự", {0xAD, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9}},
    {U"yỳỷỹýỵ", {'y', 0xFA, 0xFB, 0xFC, 0xFD, 0xFE}},
};

struct Single {
    unsigned char byte;
    char32_t codePoint;
};

constexpr Single kOthers[] = {
    {0xAE, U'đ'}, {0xA1, U'Ă'}, {0xA2, U'Â'}, {0xA3, U'Ê'},   {0xA4, U'Ô'},
    {0xA5, U'Ơ'}, {0xA6, U'Ư'}, {0xA7, U'Đ'}, {0xA0, 0x00A0},  // no-break space
};

// Read only: the free bytes of VN3 as the fuller TCVN 5712 forms use them.
constexpr std::u32string_view kCapitals80 = U"ÀẢÃÁẠẶẬÈẺẼÉẸỆÌỈĨÍỊÒỎÕÓỌỘỜỞỠỚỢÙỦŨ";  // 0x80-0x9F
// The combining marks here follow their letter in the text: 'a' then 0xB3 decodes to a and U+0301,
// which toNfc joins into á.
constexpr Single kReadOnly[] = {
    {0xAF, U'Ằ'}, {0xB0, 0x0300}, {0xB1, 0x0309}, {0xB2, 0x0303}, {0xB3, 0x0301}, {0xB4, 0x0323},
    {0xBA, U'Ẳ'}, {0xBF, U'Ẵ'},   {0xC0, U'Ắ'},   {0xC1, U'Ầ'},   {0xC2, U'Ẩ'},   {0xC3, U'Ẫ'},
    {0xC4, U'Ấ'}, {0xC5, U'Ề'},   {0xCD, U'Ể'},   {0xD9, U'Ễ'},   {0xDA, U'Ế'},   {0xDB, U'Ồ'},
    {0xE0, U'Ổ'}, {0xF0, U'Ỗ'},   {0xFF, U'Ố'},
};

// Built once, on the first call. Together the tables fill all 256 entries, so no byte is left at
// the zero the array starts with.
const std::array<char32_t, 256>& byteChars() {
    static const std::array<char32_t, 256> kChars = [] {
        std::array<char32_t, 256> chars{};
        for (int byte = 0; byte < 0x80; ++byte) chars[byte] = static_cast<char32_t>(byte);
        for (std::size_t i = 0; i < kCapitals80.size(); ++i) chars[0x80 + i] = kCapitals80[i];
        for (const Single& single : kReadOnly) chars[single.byte] = single.codePoint;
        for (const VowelRow& row : kVowels)
            for (std::size_t i = 0; i < row.bytes.size(); ++i) chars[row.bytes[i]] = row.letters[i];
        for (const Single& single : kOthers) chars[single.byte] = single.codePoint;
        return chars;
    }();
    return kChars;
}

// Leaving out kReadOnly and kCapitals80 is what makes encodeTcvn3 refuse a capital such as Ấ
// instead of writing 0xC4.
const std::unordered_map<char32_t, unsigned char>& writableBytes() {
    static const std::unordered_map<char32_t, unsigned char> kBytes = [] {
        std::unordered_map<char32_t, unsigned char> map;
        for (const VowelRow& row : kVowels)
            for (std::size_t i = 0; i < row.bytes.size(); ++i) map[row.letters[i]] = row.bytes[i];
        for (const Single& single : kOthers) map[single.codePoint] = single.byte;
        return map;
    }();
    return kBytes;
}

// The small letter of a capital that VN3 holds only in small form, or 0.
char32_t smallFormHeld(char32_t capital) {
    // Splitting first lets one ASCII shift change the case: Ấ becomes A, U+0302, U+0301, then a
    // with the same marks, then ấ, which the map holds. Ñ ends at ñ, which it does not hold, so
    // the result is 0.
    std::u32string parts = toNfd(std::u32string(1, capital));
    if (parts.empty() || parts[0] < U'A' || parts[0] > U'Z') return 0;
    parts[0] += U'a' - U'A';
    const std::u32string small = toNfc(parts);
    return small.size() == 1 && writableBytes().count(small[0]) ? small[0] : 0;
}

}  // namespace

std::string decodeTcvn3(std::string_view bytes) {
    const auto& chars = byteChars();
    std::u32string out;
    out.reserve(bytes.size());
    for (char c : bytes) out.push_back(chars[static_cast<unsigned char>(c)]);
    return encodeUtf8(toNfc(out));
}

Result<std::string> encodeTcvn3(std::string_view utf8) {
    Result<std::u32string> codePoints = decodeUtf8(utf8);
    if (!codePoints) return codePoints.status();
    // The map holds composed letters only, so without this step a typed a followed by U+0301 would
    // be refused at the mark. Positions in the messages therefore count composed characters.
    const std::u32string text = toNfc(*codePoints);
    const auto& bytes = writableBytes();
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        if (const auto found = bytes.find(c); found != bytes.end()) {
            out.push_back(static_cast<char>(found->second));
            continue;
        }
        const std::string where = ", character " + std::to_string(i + 1);
        // Reached only when the map has no byte for c; this picks the message that names the small
        // letter, and the text is refused either way.
        if (const char32_t small = smallFormHeld(c))
            return Status::error("TCVN3 text has no capital " + describeCodePoint(c) +
                                 ", only the small " + describeCodePoint(small) + where);
        return Status::error("TCVN3 text cannot hold " + describeCodePoint(c) + where);
    }
    return out;
}

}  // namespace quvel::text
