/*
 * Checks where a typed code places the account table and whether the lookup reports an exact hit,
 * asks for the list to be opened or leaves an empty field alone. The fixture adds four accounts
 * and keeps one table open in account order. Table-driven cases go through expectPlaced, which
 * resets the row before each lookup and then compares both the outcome and the row reached. The
 * other tests call the lookup directly, for blank input and for a table without rows.
 */
#include "shell/catalog/catalog_lookup.h"

#include <gtest/gtest.h>

#include "catalog_fixture.h"
#include "platform/text/compare.h"

namespace quvel::shell::testing {
namespace {

class CatalogLookupTest : public CatalogFixture {
protected:
    // The base SetUp has to come first, since it creates the account table that the next lines
    // fill and open.
    void SetUp() override {
        CatalogFixture::SetUp();
        for (const char* number : {"111", "112", "131", "331"}) addAccount(number, "Con");
        m_tk = openTable(month(data::accountLayout()), data::accountLayout(), "sotk");
    }
    // The marker stands in for the row at end of file, so a lookup that runs off the table shows
    // up as a readable mismatch.
    std::string current() const { return m_tk->eof() ? "<eof>" : text::trimRight(m_tk->getString("sotk")); }

    struct Case {
        const char* typed;
        LookupVariant variant;
        LookupOutcome outcome;
        const char* row;
    };
    // Each case typed from the last account, the key `width` bytes wide.
    void expectPlaced(const std::vector<Case>& cases, int width) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string("typed '") + c.typed + "'");
            // Starting on 331 makes a case that expects 111 prove that the lookup moved the row.
            m_tk->goBottom();
            EXPECT_EQ(positionForLookup(*m_tk, c.typed, width, c.variant, false, "sotk"), c.outcome);
            EXPECT_EQ(current(), c.row);
        }
    }
    std::unique_ptr<table::Table> m_tk;
};

// The variants differ when nothing matches whole. Full falls back on a shorter beginning: "119" is
// no account, but "11" begins 111, and "3319" ends on 331. Short does not, so "339" goes to the
// first account although 33 begins 331. Contains also goes to the first account when no code holds
// the text.
TEST_F(CatalogLookupTest, PositionsOnTheExactOrTheNearestAccount) {
    expectPlaced({
        {"112", LookupVariant::Full, LookupOutcome::Found, "112"},
        {"11", LookupVariant::Full, LookupOutcome::OpenList, "111"},
        {"119", LookupVariant::Full, LookupOutcome::OpenList, "111"},
        {"3319", LookupVariant::Full, LookupOutcome::OpenList, "331"},
        {"9", LookupVariant::Full, LookupOutcome::OpenList, "111"},
        {"", LookupVariant::Full, LookupOutcome::OpenList, "111"},
        {"13", LookupVariant::Short, LookupOutcome::OpenList, "131"},
        {"339", LookupVariant::Short, LookupOutcome::OpenList, "111"},
        {"", LookupVariant::Short, LookupOutcome::OpenList, "111"},
        {"331", LookupVariant::Short, LookupOutcome::Found, "331"},
        // By a part of the code: the first account in order that holds the typed text.
        {"331", LookupVariant::Contains, LookupOutcome::Found, "331"},
        {"3", LookupVariant::Contains, LookupOutcome::OpenList, "131"},
        {" 31 ", LookupVariant::Contains, LookupOutcome::OpenList, "131"},
        {"12", LookupVariant::Contains, LookupOutcome::OpenList, "112"},
        {"33", LookupVariant::Contains, LookupOutcome::OpenList, "331"},
        {"119", LookupVariant::Contains, LookupOutcome::OpenList, "111"},
        {"", LookupVariant::Contains, LookupOutcome::OpenList, "111"},
    }, 8);
}

TEST_F(CatalogLookupTest, OnlyWhenNotEmptyLeavesAnEmptyFieldAlone) {
    m_tk->goBottom();
    // Three blanks count as empty, so the flag applies and the row stays on 331. With "119" the
    // same flag changes nothing.
    EXPECT_EQ(positionForLookup(*m_tk, "   ", 8, LookupVariant::Full, true), LookupOutcome::StayEmpty);
    EXPECT_EQ(current(), "331");  // not moved
    EXPECT_EQ(positionForLookup(*m_tk, "119", 8, LookupVariant::Full, true), LookupOutcome::OpenList);
    EXPECT_EQ(current(), "111");
}

// A box wider than the key (a dialog's box of four characters over three-character codes): a
// longer text is no code of the catalog, whatever its first characters hold.
TEST_F(CatalogLookupTest, ATypedCodeLongerThanTheKeyIsNeverFound) {
    // With a key of 3, "3319" agrees with 331 in all the bytes the key has and still only opens
    // the list there. The trailing blank in "331 " does not make that code longer, so it is found.
    expectPlaced({
        {"3319", LookupVariant::Full, LookupOutcome::OpenList, "331"},
        {"1129", LookupVariant::Short, LookupOutcome::OpenList, "112"},
        {"331 ", LookupVariant::Full, LookupOutcome::Found, "331"},
    }, 3);
}

TEST_F(CatalogLookupTest, AnEmptyCatalogOpensAnEmptyList) {
    auto groups = openTable(plain(data::goodsGroupLayout()), data::goodsGroupLayout(), "manhom");
    for (const LookupVariant variant : {LookupVariant::Full, LookupVariant::Contains}) {
        EXPECT_EQ(positionForLookup(*groups, "A", 15, variant, false, "manhom"),
                  LookupOutcome::OpenList);
        // There is no first row to fall back on, so the table stays at end of file.
        EXPECT_TRUE(groups->eof());
    }
}

}  // namespace
}  // namespace quvel::shell::testing
