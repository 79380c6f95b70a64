/*
 * Checks the pair that makes and tests stored passwords. MAHOA turns a password into a printable
 * text of fixed length, and checkPassword decides whether an entry belongs to such a text. Two
 * stored forms of one password differ, so code must ask checkPassword and not compare stored
 * texts.
 */
#include "shell/start/password.h"

#include <gtest/gtest.h>

namespace quvel::shell {
namespace {

TEST(Mahoa, StoredFormChecksAgainstThePassword) {
    const std::string stored = MAHOA("quvel2007");
    EXPECT_TRUE(checkPassword("quvel2007", stored));
    EXPECT_FALSE(checkPassword("quvel2008", stored));
    // Case counts: a capital Q for the small one is a wrong password.
    EXPECT_FALSE(checkPassword("Quvel2007", stored));
}

TEST(Mahoa, StoredFormFitsTheSettingsFieldAndIsPrintable) {
    // The shortest length allowed, a password longer than the field, and one with letters of
    // several bytes: all must give the same stored length, within the 25 bytes allowed here.
    for (const char* password : {"abcde", "a much longer password than the field", "mật khẩu"}) {
        const std::string stored = MAHOA(password);
        ASSERT_EQ(stored.size(), kStoredLength) << password;
        EXPECT_LE(stored.size(), 25u);
        EXPECT_EQ(stored[0], kPasswordTag);
        // Blanks are excluded as well as control bytes, so trimming a padded field cannot cut into
        // the stored form.
        for (char c : stored) EXPECT_TRUE(c > ' ' && c < 0x7F) << "byte " << int(c);
        EXPECT_TRUE(checkPassword(password, stored)) << password;
    }
}

TEST(Mahoa, TwoHashesOfOnePasswordDifferAndBothCheck) {
    const std::string first = MAHOA("secret1");
    const std::string second = MAHOA("secret1");
    EXPECT_NE(first, second);
    EXPECT_TRUE(checkPassword("secret1", first));
    EXPECT_TRUE(checkPassword("secret1", second));
}

TEST(Mahoa, ShortPasswordGivesABlankThatMatchesNothing) {
    EXPECT_EQ(MAHOA("abcd"), " ");
    EXPECT_EQ(MAHOA("  abcd  "), " ");  // four characters once trimmed
    EXPECT_EQ(MAHOA(""), " ");
    EXPECT_EQ(MAHOA("mật"), " ");  // three characters, though more bytes
    // Blank or empty stored forms match no entry, not even a blank one, so a refused short
    // password never becomes a way to log in.
    for (const char* stored : {" ", "", "                         "}) {
        EXPECT_FALSE(checkPassword("abcd", stored));
        EXPECT_FALSE(checkPassword("abcde", stored));
        EXPECT_FALSE(checkPassword(" ", stored));
    }
}

TEST(Mahoa, EntryOfFourCharactersIsWrongEvenWhenThePasswordBeginsWithThem) {
    const std::string stored = MAHOA("abcdef");
    EXPECT_FALSE(checkPassword("abcd", stored));
    // Five characters are long enough to be hashed, so this is refused for differing from abcdef
    // and not for its length.
    EXPECT_FALSE(checkPassword("abcde", stored));
    EXPECT_FALSE(checkPassword("abcdefg", stored));  // compared in full, never as a prefix
}

TEST(Mahoa, BlanksAroundThePasswordAndTheStoredFormAreIgnored) {
    const std::string stored = MAHOA("  hello  ");
    EXPECT_TRUE(checkPassword("hello", stored));
    EXPECT_TRUE(checkPassword(" hello ", stored));
    EXPECT_TRUE(checkPassword("hello", stored + "   "));  // as a padded character field reads
    // Just the outer blanks are dropped; one inside the entry makes it a different password.
    EXPECT_FALSE(checkPassword("hel lo", stored));
}

TEST(Mahoa, DamagedOrForeignStoredFormsMatchNothing) {
    std::string stored = MAHOA("hello");
    // The undamaged form has to match first, or the refusals below would prove nothing.
    ASSERT_TRUE(checkPassword("hello", stored));

    std::string otherTag = stored;
    otherTag[0] = 'Q';
    std::string flipped = stored;
    // Picks a letter that differs from the one in place, so the form really changes whatever MAHOA
    // produced.
    flipped[20] = flipped[20] == 'A' ? 'B' : 'A';
    std::string badChar = stored;
    badChar[5] = '#';
    // Besides the altered characters: a form cut to 24 characters, the plain password itself, and
    // a made-up text of 25 characters. Each must be refused without a match.
    for (const std::string& damaged :
         {otherTag, flipped, badChar, stored.substr(0, 24), std::string("hello"),
          std::string("P") + std::string(24, 'A')})
        EXPECT_FALSE(checkPassword("hello", damaged)) << damaged;
}

}  // namespace
}  // namespace quvel::shell
