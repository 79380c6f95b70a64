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
    blankAt44[20] = ' ';
    for (const Case& c : {Case{fortyFour, 44}, Case{blankAt38And44, 38}, Case{blankAt44, 44}}) {
        const AmountWords split = splitWords(c.words);
        EXPECT_EQ(split.first.size(), c.firstLength);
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
    EXPECT_EQ(million.first.substr(million.first.size() - 5), vni("ñoàng"));
    EXPECT_EQ(amountWords(0).first, vni("ñoàng"));
}

}  // namespace
}  // namespace quvel::shell
