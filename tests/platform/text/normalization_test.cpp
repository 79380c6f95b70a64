/*
 * Checks that Vietnamese letters can be taken apart into base letter and combining marks and put
 * together again, following Unicode's canonical forms NFD and NFC. The helpers nfc() and nfd()
 * wrap the code-point functions so that the cases can be written in UTF-8.
 */
#include "platform/text/normalization.h"

#include <gtest/gtest.h>

#include "platform/text/utf8.h"
#include "platform/text/vietnamese_letters.h"

namespace quvel::text {
namespace {

// The decoded text is dereferenced without a check, so the argument must be valid UTF-8.
std::string nfc(std::string_view utf8) { return encodeUtf8(toNfc(*decodeUtf8(utf8))); }
std::string nfd(std::string_view utf8) { return encodeUtf8(toNfd(*decodeUtf8(utf8))); }

TEST(Normalization, ComposesEveryVietnameseLetterFromItsMarksInEitherOrder) {
    EXPECT_EQ(nfc("a\u0302\u0323"), "ậ");
    EXPECT_EQ(nfc("a\u0323\u0302"), "ậ");
    EXPECT_EQ(nfc("o\u031B\u0309"), "ở");
    EXPECT_EQ(nfc("Tie\u0302\u0300n"), "Tiền");
    for (const auto& row : testing::vowelRows())
        for (int tone = 0; tone < 6; ++tone)
            for (const std::string& letter : {row.small[tone], row.capital[tone]}) {
                // The round trip tests both directions; the next line makes sure that a letter
                // already composed stays as it is.
                EXPECT_EQ(nfc(nfd(letter)), letter);
                EXPECT_EQ(nfc(letter), letter);
            }
}

TEST(Normalization, DecomposesIntoCanonicalOrder) {
    // Marks are sorted by combining class: the dot below (220) goes before the circumflex (230),
    // and the horn (216) before the hook above.
    EXPECT_EQ(nfd("ậ"), "a\u0323\u0302");
    EXPECT_EQ(nfd("Ở"), "O\u031B\u0309");
    EXPECT_EQ(nfd("a\u0302\u0323"), "a\u0323\u0302");
    EXPECT_EQ(nfd("\u0341"), "\u0301");
}

TEST(Normalization, LeavesMarksThatHaveNothingToComposeWith) {
    EXPECT_EQ(nfc("x\u0301"), "x\u0301");
    EXPECT_EQ(nfc("\u0301a"), "\u0301a");
    EXPECT_EQ(nfc("a\u0301\u0301"), "á\u0301");  // the second acute is blocked
    EXPECT_EQ(nfc("ạ\u0301"), "ạ\u0301");        // no letter has both
    EXPECT_EQ(nfc("a\u0301\u0323"), "ạ\u0301");  // the dot goes first, then blocks nothing
    EXPECT_EQ(nfc("Công ty 中国 €"), "Công ty 中国 €");
}

TEST(Normalization, KnowsTheCombiningClasses) {
    EXPECT_EQ(combiningClass(0x0301), 230);
    EXPECT_EQ(combiningClass(0x0323), 220);
    EXPECT_EQ(combiningClass(0x031B), 216);
    EXPECT_EQ(combiningClass(U'a'), 0);
    // A pair is one step, not the full decomposition: ấ gives â and the acute, and â has to be
    // looked up again to reach a. The stroke of đ is not a combining mark, so đ has no pair.
    const std::optional<CanonicalPair> pair = canonicalPair(U'ấ');
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->first, U'â');
    EXPECT_EQ(pair->mark, char32_t(0x0301));
    EXPECT_FALSE(canonicalPair(U'đ').has_value());
}

}  // namespace
}  // namespace quvel::text
