#include "platform/text/vni_codec.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <unordered_map>

#include "platform/text/normalization.h"
#include "platform/text/utf8.h"
#include "platform/text/windows1252.h"

namespace quvel::text {
namespace {

constexpr char32_t kGrave = 0x0300, kAcute = 0x0301, kCircumflex = 0x0302, kTilde = 0x0303,
                   kBreve = 0x0306, kHook = 0x0309, kDotBelow = 0x0323;

struct Mark {
    unsigned char byte;  // the small form
    std::u32string marks;
};

const Mark kMarks[] = {
    {0xF9, {kAcute}},
    {0xF8, {kGrave}},
    {0xFB, {kHook}},
    {0xF5, {kTilde}},
    {0xEF, {kDotBelow}},
    {0xE2, {kCircumflex}},
    {0xE1, {kCircumflex, kAcute}},
    {0xE0, {kCircumflex, kGrave}},
    {0xE5, {kCircumflex, kHook}},
    {0xE3, {kCircumflex, kTilde}},
    {0xE4, {kCircumflex, kDotBelow}},
    {0xEA, {kBreve}},
    {0xE9, {kBreve, kAcute}},
    {0xE8, {kBreve, kGrave}},
    {0xFA, {kBreve, kHook}},
    {0xFC, {kBreve, kTilde}},
    {0xEB, {kBreve, kDotBelow}},
};

struct Letter {
    unsigned char byte;  // the small form; the capital is 0x20 lower
    char32_t small;
    char32_t capital;
};

constexpr Letter kLetters[] = {
    {0xF1, U'đ', U'Đ'}, {0xF4, U'ơ', U'Ơ'}, {0xF6, U'ư', U'Ư'},
    {0xED, U'í', U'Í'}, {0xEC, U'ì', U'Ì'}, {0xE6, U'ỉ', U'Ỉ'},
    {0xF3, U'ĩ', U'Ĩ'}, {0xF2, U'ị', U'Ị'}, {0xEE, U'ỵ', U'Ỵ'},
};

constexpr unsigned char kCapitalOffset = 0x20;

// What each byte stands for before composition.
const std::array<std::u32string, 256>& byteMeanings() {
    static const std::array<std::u32string, 256> kMeanings = [] {
        std::array<std::u32string, 256> meanings;
        for (int byte = 0; byte < 256; ++byte)
            meanings[byte] = std::u32string(1, windows1252Char(static_cast<unsigned char>(byte)));
        for (const Mark& mark : kMarks) {
            meanings[mark.byte] = mark.marks;
            meanings[mark.byte - kCapitalOffset] = mark.marks;
        }
        for (const Letter& letter : kLetters) {
            meanings[letter.byte] = std::u32string(1, letter.small);
            meanings[letter.byte - kCapitalOffset] = std::u32string(1, letter.capital);
        }
        return meanings;
    }();
    return kMeanings;
}

std::u32string decodeToCodePoints(std::string_view bytes) {
    const auto& meanings = byteMeanings();
    std::u32string out;
    out.reserve(bytes.size());
    for (char c : bytes) out += meanings[static_cast<unsigned char>(c)];
    return toNfc(out);
}

struct Spelling {
    std::string bytes;
    bool capital = false;
};

// The shortest VNI spelling of each character it can hold, read off the decoding: first the
// letters with a byte of their own, then a base letter with one mark byte, then the
// Windows-1252 characters of the remaining bytes.
const std::unordered_map<char32_t, Spelling>& spellings() {
    static const std::unordered_map<char32_t, Spelling> kSpellings = [] {
        std::unordered_map<char32_t, Spelling> map;
        auto add = [&map](std::string bytes, bool capital) {
            const std::u32string decoded = decodeToCodePoints(bytes);
            if (decoded.size() == 1) map.try_emplace(decoded[0], Spelling{bytes, capital});
        };
        std::array<bool, 256> taken{};
        for (const Letter& letter : kLetters) {
            add(std::string(1, static_cast<char>(letter.byte)), false);
            add(std::string(1, static_cast<char>(letter.byte - kCapitalOffset)), true);
            taken[letter.byte] = taken[letter.byte - kCapitalOffset] = true;
        }
        std::string bases;
        for (char c = 'A'; c <= 'Z'; ++c) bases += c;
        for (char c = 'a'; c <= 'z'; ++c) bases += c;
        bases += {'\xD4', '\xD6', '\xF4', '\xF6'};  // Ơ Ư ơ ư
        for (char base : bases) {
            const auto b = static_cast<unsigned char>(base);
            const bool capital = (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b < 0xE0);
            for (const Mark& mark : kMarks) {
                const auto byte =
                    static_cast<char>(capital ? mark.byte - kCapitalOffset : mark.byte);
                add(std::string{base, byte}, capital);
            }
        }
        for (const Mark& mark : kMarks) taken[mark.byte] = taken[mark.byte - kCapitalOffset] = true;
        for (int byte = 0x80; byte < 256; ++byte)
            if (!taken[byte]) add(std::string(1, static_cast<char>(byte)), false);
        return map;
    }();
    return kSpellings;
}

// Marks that follow no letter able to carry them, in canonical order -> the small mark byte.
const std::map<std::u32string, unsigned char>& markBytes() {
    static const std::map<std::u32string, unsigned char> kBytes = [] {
        std::map<std::u32string, unsigned char> map;
        for (const Mark& mark : kMarks) map.emplace(toNfd(mark.marks), mark.byte);
        return map;
    }();
    return kBytes;
}

bool isMark(char32_t c) { return c >= 0x300 && c < 0x370; }

// Appends the VNI spelling of `c`: its own, or that of its letter followed by the mark byte
// ("ṍ" as "õ" and an acute). False when VNI cannot spell it.
bool spell(char32_t c, std::string& out, bool& capital) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        capital = std::isupper(static_cast<int>(c)) != 0;
        return true;
    }
    if (const auto found = spellings().find(c); found != spellings().end()) {
        out += found->second.bytes;
        capital = found->second.capital;
        return true;
    }
    const std::optional<CanonicalPair> pair = canonicalPair(c);
    if (!pair || !spell(pair->first, out, capital)) return false;
    const auto mark = markBytes().find(std::u32string(1, pair->mark));
    if (mark == markBytes().end()) return false;
    out.push_back(static_cast<char>(capital ? mark->second - kCapitalOffset : mark->second));
    return true;
}

// Appends mark bytes for loose marks, two to a byte where VNI has one for the pair. Returns
// how many marks it spelled.
std::size_t spellMarks(std::u32string_view marks, std::string& out, bool capital) {
    std::size_t i = 0;
    while (i < marks.size()) {
        bool spelled = false;
        for (std::size_t length : {2, 1}) {
            if (i + length > marks.size()) continue;
            const auto mark = markBytes().find(std::u32string(marks.substr(i, length)));
            if (mark == markBytes().end()) continue;
            out.push_back(
                static_cast<char>(capital ? mark->second - kCapitalOffset : mark->second));
            i += length;
            spelled = true;
            break;
        }
        if (!spelled) break;
    }
    return i;
}

bool hasMarkByte(char32_t mark) { return markBytes().count(std::u32string(1, mark)) != 0; }

// A letter and the marks that stay loose after it in NFC: mostly the letter's spelling and a
// byte per mark. A mark with no byte of its own must then be part of the letter's character:
// the decoding of 0xFF "ÿ" and a dot byte is "ỵ" with a loose diaeresis, which is spelled back
// as "ÿ" and the dot.
bool spellCluster(std::u32string_view cluster, std::string& out, bool& capital) {
    std::string bytes;
    bool caseNow = capital;
    const bool hasLetter = !isMark(cluster[0]);
    const std::size_t skip = hasLetter ? 1 : 0;
    if ((!hasLetter || spell(cluster[0], bytes, caseNow)) &&
        spellMarks(cluster.substr(skip), bytes, caseNow) == cluster.size() - skip) {
        out += bytes;
        capital = caseNow;
        return true;
    }
    if (!hasLetter) return false;
    const std::u32string parts = toNfd(cluster);
    std::u32string letter(1, parts[0]);
    std::u32string loose;
    for (std::size_t m = 1; m < parts.size(); ++m)
        (hasMarkByte(parts[m]) ? loose : letter).push_back(parts[m]);
    const std::u32string composed = toNfc(letter);
    bytes.clear();
    caseNow = capital;
    if (composed.size() != 1 || !spell(composed[0], bytes, caseNow) ||
        spellMarks(loose, bytes, caseNow) != loose.size() || decodeToCodePoints(bytes) != cluster)
        return false;
    out += bytes;
    capital = caseNow;
    return true;
}

// The first character of a cluster that VNI cannot spell, for the message.
char32_t unspellable(std::u32string_view cluster) {
    std::string bytes;
    bool capital = false;
    if (!isMark(cluster[0]) && !spell(cluster[0], bytes, capital)) return cluster[0];
    const std::size_t skip = isMark(cluster[0]) ? 0 : 1;
    const std::size_t spelled = spellMarks(cluster.substr(skip), bytes, capital);
    return cluster[std::min(cluster.size() - 1, skip + spelled)];
}

}  // namespace

std::string decodeVni(std::string_view bytes) { return encodeUtf8(decodeToCodePoints(bytes)); }

Result<std::string> encodeVni(std::string_view utf8) {
    Result<std::u32string> codePoints = decodeUtf8(utf8);
    if (!codePoints) return codePoints.status();
    const std::u32string text = toNfc(*codePoints);
    const std::u32string_view all = text;
    std::string out;
    out.reserve(text.size() * 2);
    bool capital = false;  // the case of the last letter, which a loose mark byte follows
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        while (end < text.size() && isMark(text[end])) ++end;
        const std::u32string_view cluster = all.substr(i, end - i);
        if (!spellCluster(cluster, out, capital)) {
            const char32_t bad = unspellable(cluster);
            const std::size_t at = i + cluster.find(bad);
            return Status::error("VNI text cannot hold " + describeCodePoint(bad) + ", character " +
                                 std::to_string(at + 1));
        }
        i = end;
    }
    return out;
}

}  // namespace quvel::text
