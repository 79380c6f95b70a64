/*
 * Checks the four-character bound made from a typed voucher number: digits lose their blanks and
 * gain leading zeros, other text is filled with blanks on the right, and empty input gives four
 * blanks.
 */
#include "shell/voucher_number_bound.h"

#include <gtest/gtest.h>

namespace quvel::shell {
namespace {

TEST(VoucherNumberBoundTest, DigitsTakeTheirLeadingZerosAndOtherTextIsPadded) {
    struct Case {
        const char* typed;
        const char* bound;
    };
    for (const Case& c : {Case{"1", "0001"}, Case{"12", "0012"}, Case{"12  ", "0012"},
                          Case{" 7", "0007"}, Case{"0010", "0010"}, Case{"1234", "1234"},
                          Case{"KC", "KC  "}, Case{"KC1", "KC1 "}, Case{"    ", "    "},
                          Case{"", "    "}})
        EXPECT_EQ(voucherNumberBound(c.typed), c.bound) << '"' << c.typed << '"';
}

}  // namespace
}  // namespace quvel::shell
