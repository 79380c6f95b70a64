#include "data/account_code.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/literal.h"

namespace quvel::data {
namespace {

TEST(AccountCode, LiesUnderAndIsSameAccountOverTrimmedAndPaddedCodes) {
    struct Case {
        std::string account, parent;
        bool under, same;
    };
    const Case cases[] = {
        {"1111", "111", true, false},
        {"1111    ", "111", true, false},   // the account blank-padded to its field
        {"1111", "111     ", true, false},  // the parent blank-padded
        {"1111    ", "111     ", true, false},
        {"111", "111", true, true},  // an account lies under itself
        {"111     ", "111", true, true},
        {"111", "111     ", true, true},
        {"11", "111", false, false},  // a shorter number is above, not under
        {"1121", "111", false, false},
        {"1211", "111", false, false},
        {"111", "", true, false},  // a blank parent takes every account
        {"111", "        ", true, false},
        {"", "", true, true},
        {"", "111", false, false},
        {" 111", "111", false, false},  // a leading blank is part of the number
        {" 111", " 11", true, false},
        {"131", "13 1", false, false},  // a blank inside a number counts
        {"13 1", "13", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.account + "' under '" + c.parent + "'");
        EXPECT_EQ(liesUnder(c.account, c.parent), c.under);
        EXPECT_EQ(isSameAccount(c.account, c.parent), c.same);
        EXPECT_EQ(isSameAccount(c.parent, c.account), c.same);
    }
}

TEST(AccountCode, KindsByTheirBeginningOrExactly) {
    const std::string me = text::vni("Meï");
    struct Case {
        std::string maxl;
        bool parent, parentExactly, leaf, leafExactly;
    };
    const Case cases[] = {
        {me, true, true, false, false},
        {me + "  ", true, true, false, false},  // as the 5-byte field holds it
        {me + "x", true, false, false, false},  // begins with the kind, but is not it
        {"  " + me, false, false, false, false},
        {"Con", false, false, true, true},
        {"Con  ", false, false, true, true},
        {"Cone", false, false, true, false},
        {" Con", false, false, false, false},
        {"Me", false, false, false, false},  // the kind's first letters only
        {"", false, false, false, false},
        {"     ", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.maxl + "'");
        EXPECT_EQ(isParentKind(c.maxl), c.parent);
        EXPECT_EQ(isParentKindExactly(c.maxl), c.parentExactly);
        EXPECT_EQ(isLeafKind(c.maxl), c.leaf);
        EXPECT_EQ(isLeafKindExactly(c.maxl), c.leafExactly);
    }
    EXPECT_EQ(parentKind(), me);
    EXPECT_EQ(leafKind(), "Con");
}

}  // namespace
}  // namespace quvel::data
