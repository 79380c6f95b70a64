/*
 * Checks how words for print are cut into two lines, first by splitWords alone and then by
 * amountWords, which also writes the amount out. Both parts joined must give the input back, so
 * the blank at the cut stays at the end of the first part. Positions count from 1 while string
 * indexes count from 0: position 38 is index 37.
 */
#include "shell/print_words.h"

#include <gtest/gtest.h>

#include "platform/text/literal.h"

namespace quvel::shell {
namespace {

using text::vni;

TEST(PrintWordsTest, SplitsAfterTheFirstBlankFromPosition38) {
    struct Case {
        std::string words;
        size_t firstLength;
    };
    const std::string fortyFour(44, 'x');
    std::string blankAt38And44(50, 'x');
    blankAt38And44[37] = ' ';
    blankAt38And44[43] = ' ';
    std::string blankAt44(45, 'x');
    blankAt44[43] = ' ';
    // Position 21 lies before 38, so this blank is passed over and the cut falls after position
    // 44.
    blankAt44[20] = ' ';
    for (const Case& c : {Case{fortyFour, 44}, Case{blankAt38And44, 38}, Case{blankAt44, 44}}) {
        const AmountWords split = splitWords(c.words);
        EXPECT_EQ(split.first.size(), c.firstLength);
        EXPECT_EQ(split.first + split.second, c.words);
    }
}

TEST(PrintWordsTest, TheStockNotesCutFromPosition68) {
    const auto withBlanks = [](size_t size, std::initializer_list<size_t> blanks) {
        std::string words(size, 'x');
        for (size_t position : blanks) words[position - 1] = ' ';
        return words;
    };
    struct Case {
        std::string words;
        size_t firstLength;
    };
    // A first part of 74 comes about in three ways here: nothing to cut, a blank at 74, or no
    // usable blank. In the 90-byte row the blank at 67 is one too early, so the parts are 74 and
    // 16 bytes.
    const Case cases[] = {
        {withBlanks(74, {30, 70}), 74},      // 74 bytes stay whole
        {withBlanks(75, {67, 68, 74}), 68},  // the first blank from 68 on
        {withBlanks(90, {67, 74}), 74},
        {withBlanks(75, {67}), 74},          // no blank where a cut may fall: cut at the width
    };
    for (const Case& c : cases) {
        const AmountWords split = splitWords(c.words, kStockFormCut);
        EXPECT_EQ(split.first.size(), c.firstLength) << c.words.size();
        EXPECT_EQ(split.first + split.second, c.words);
    }
}

TEST(PrintWordsTest, AmountsInWordsEndWithTheCurrencyAndSplitAsThePaperNeeds) {
    const AmountWords long_ = amountWords(1234567000);
    EXPECT_EQ(long_.first.size(), 39u);
    EXPECT_EQ(long_.first.back(), ' ');
    EXPECT_EQ(long_.second.size(), 37u);
    const AmountWords million = amountWords(1000000);
    EXPECT_EQ(million.first.size(), 17u);
    EXPECT_EQ(million.second, "");
    // The currency takes five bytes in VNI, one for each letter here, so the last five bytes are
    // the whole word.
    EXPECT_EQ(million.first.substr(million.first.size() - 5), vni("ñoàng"));
    // Zero gives no number words at all, just the currency.
    EXPECT_EQ(amountWords(0).first, vni("ñoàng"));
}

}  // namespace
}  // namespace quvel::shell
