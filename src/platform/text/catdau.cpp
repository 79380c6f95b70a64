#include "platform/text/catdau.h"

#include <array>

#include "platform/text/codec.h"
#include "platform/text/utf8.h"

namespace quvel::text {
namespace {

struct BaseLetter {
    char base;
    std::u32string_view marked;
};

// The marked letters that TCVN3 can hold, by base letter.
constexpr std::array<BaseLetter, 12> kMarkedLetters{{
    {'a', U"àảãáạăằẳẵắặâầẩẫấậ"},
    {'e', U"èẻẽéẹêềểễếệ"},
    {'i', U"ìỉĩíị"},
    {'o', U"òỏõóọôồổỗốộơờởỡớợ"},
    {'u', U"ùủũúụưừửữứự"},
    {'y', U"ỳỷỹýỵ"},
    {'d', U"đ"},
    {'A', U"ĂÂ"},
    {'E', U"Ê"},
    {'O', U"ÔƠ"},
    {'U', U"Ư"},
    {'D', U"Đ"},
}};

// The base letter of a one-letter UTF-8 text, or 0 when it is not a marked letter of the table.
char baseOf(std::string_view letter) {
    const Result<std::u32string> codePoints = decodeUtf8(letter);
    if (!codePoints || codePoints->size() != 1) return 0;
    for (const BaseLetter& entry : kMarkedLetters)
        if (entry.marked.find((*codePoints)[0]) != std::u32string_view::npos) return entry.base;
    return 0;
}

// Byte -> byte, built once from the TCVN3 codec so the code page is drawn in one place.
std::array<char, 256> makeByteMap() {
    std::array<char, 256> map{};
    for (int byte = 0; byte < 256; ++byte) {
        map[byte] = static_cast<char>(byte);
        if (byte < 0x80) continue;
        const std::string letter =
            decode(Code::Tcvn3, std::string(1, static_cast<char>(byte)));
        if (const char base = baseOf(letter)) map[byte] = base;
    }
    return map;
}

}  // namespace

std::string CatDau(std::string_view tcvn3Text) {
    static const std::array<char, 256> kMap = makeByteMap();
    std::string out(tcvn3Text);
    for (char& c : out) c = kMap[static_cast<unsigned char>(c)];
    return out;
}

}  // namespace quvel::text
