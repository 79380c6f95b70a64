/*
 * Checks that rollUpParents fills each parent account with the sums of the leaves whose numbers
 * begin with its own. chart() writes a small account table and opens it for writing, the test runs
 * the roll-up and closes the table, and balances() reads the file again, so results are checked as
 * stored. Other tests cover deleted rows, an active order and filter, and tables that must be
 * refused.
 */
#include "shell/parent_rollup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "data/account_table.h"
#include "data/period.h"
#include "platform/text/compare.h"
#include "shell/roll/roll_fixture.h"
#include "support/temp_dir.h"

namespace quvel::shell {
namespace {

using testing::Fields;
using text::Decimal;

// The two MAXL values that matter here: rows of the first kind are written, rows of the second are
// summed, and any other value is left alone.
const std::string kParent = testing::vniText("Meï");
const std::string kLeaf = testing::vniText("Con");

struct Balances {
    long long sdno = 0, sdco = 0;
    // Held as text so that decimals such as 10.25 reach the table exactly as typed.
    std::string sdnont = "0", sdcont = "0";
};

// Without balances an account starts with zeros on both sides.
Fields account(const std::string& number, const std::string& kind, Balances b = {}) {
    return {{"sotk", number},
            {"maxl", kind},
            {"sdno", std::to_string(b.sdno)},
            {"sdco", std::to_string(b.sdco)},
            {"sdnont", b.sdnont},
            {"sdcont", b.sdcont}};
}

class ParentRollup : public ::testing::Test {
protected:
    // Replaces the chart file and returns it open for writing. Close it before calling balances(),
    // which opens the same file again.
    std::unique_ptr<table::Table> chart(const std::vector<Fields>& rows) {
        const auto file = m_dir / "TK012027.DBF";
        testing::makeTable(file, data::accountLayout(), rows);
        return testing::openTable(file, true);
    }
    // Balances by account number, read back from the file.
    std::map<std::string, std::vector<Decimal>> balances() {
        std::map<std::string, std::vector<Decimal>> result;
        auto tk = testing::openTable(m_dir / "TK012027.DBF");
        // The four figures keep the order SDNO, SDCO, SDNONT, SDCONT, which the expected lists
        // rely on. Numbers lose their padding, so "11" works as a key.
        for (tk->goTop(); !tk->eof(); tk->skip())
            result[text::trimRight(tk->getString("sotk"))] = {
                tk->getNumber("sdno"), tk->getNumber("sdco"), tk->getNumber("sdnont"),
                tk->getNumber("sdcont")};
        return result;
    }

    testing::TempDir m_dir;
};

TEST_F(ParentRollup, ParentsHoldTheSumsOfAllLeavesBelowThemEachSideByItself) {
    auto tk = chart({
        account("1", kParent, {5, 5, "1.50", "0"}),  // hand-typed figures are replaced
        account("11", kParent),
        account("111", kLeaf, {1000000, 0, "10.25", "0"}),
        account("112", kLeaf, {0, 300000, "0", "3.10"}),
        account("1121", kLeaf, {7, 0, "0", "0"}),  // a leaf below a leaf still counts for 11
        account("13", kParent, {9, 9, "9", "9"}),
        account("131", kLeaf, {200, 0, "0", "0"}),
        account("133", kLeaf, {0, 50, "0", "0"}),
        account("14", kParent, {100, 100, "1", "1"}),  // no leaves: zeros
    });
    ASSERT_TRUE(rollUpParents(*tk).isOk());
    ASSERT_TRUE(tk->close().isOk());

    auto got = balances();
    using V = std::vector<Decimal>;
    // Leaves 111, 112 and 1121 give 1000000 + 7 on the debit side and 300000 on the credit side;
    // the sides are not set off against each other.
    EXPECT_EQ(got["11"], (V{1000007, 300000, *Decimal::parse("10.25"), *Decimal::parse("3.10")}));
    // Account 1 adds 131 and 133 to these: 1000007 + 200 and 300000 + 50. Its sums come from the
    // leaves alone; adding parents 11 and 13 as well would count them twice.
    EXPECT_EQ(got["1"], (V{1000207, 300050, *Decimal::parse("10.25"), *Decimal::parse("3.10")}));
    EXPECT_EQ(got["13"], (V{200, 50, 0, 0}));
    // A parent without leaves loses its typed 100 rather than keeping it.
    EXPECT_EQ(got["14"], (V{0, 0, 0, 0}));
    // Leaves stay as they were, even 112 with an account below it.
    EXPECT_EQ(got["111"], (V{1000000, 0, *Decimal::parse("10.25"), 0}));
    EXPECT_EQ(got["112"], (V{0, 300000, 0, *Decimal::parse("3.10")}));
}

TEST_F(ParentRollup, OnlyLeavesCountAndOnlyParentsAreWritten) {
    auto tk = chart({
        account("5", kParent),
        account("51", "", {40, 0}),          // blank kind: neither summed nor written
        account("511", kLeaf, {3, 0}),
        account("512", kLeaf, {1000, 0}),    // deleted below: not counted
        account("6", kParent),
        account("61", kLeaf, {8, 0}),
    });
    // The order by account number has to be set first, as seek looks the number up through it.
    ASSERT_TRUE(tk->setOrder("sotk").isOk());
    ASSERT_TRUE(tk->seek("512", table::SeekMode::Exact));
    ASSERT_TRUE(tk->deleteCurrent().isOk());
    ASSERT_TRUE(rollUpParents(*tk).isOk());
    ASSERT_TRUE(tk->close().isOk());

    auto got = balances();
    // Only 511 is left to count: 3, without the 40 of the blank kind and the 1000 of the deleted
    // row.
    EXPECT_EQ(got["5"][0], Decimal(3));
    EXPECT_EQ(got["51"][0], Decimal(40));
    EXPECT_EQ(got["6"][0], Decimal(8));
}

TEST_F(ParentRollup, WorksInAnyOrderUnderAFilterAndKeepsTheCurrentRow) {
    auto tk = chart({
        account("211", kLeaf, {70, 0}),
        account("2", kParent),
        account("212", kLeaf, {0, 20}),
        account("21", kParent),
    });
    // Descending numbers, and a filter that hides the leaves from the table's own walk.
    table::TagDef reversed;
    reversed.name = "desc";
    reversed.key = [](const table::RecordView& row) {
        std::string key(row.raw("sotk"));
        // Turning each byte round makes the larger digit sort first: '1' (49) becomes 206 and '2'
        // (50) becomes 205.
        for (char& c : key) c = char(255 - static_cast<unsigned char>(c));
        return key;
    };
    tk->setTemporaryOrder(reversed);
    tk->setFilter([](const table::RecordView& row) { return row.raw("sotk").substr(0, 3) != "211"; });
    // The second visible row in this order is 21, a parent that the roll-up writes itself, so
    // keeping the position is put to a real test.
    tk->goTop();
    tk->skip();
    const uint32_t current = tk->recno();

    ASSERT_TRUE(rollUpParents(*tk).isOk());
    EXPECT_EQ(tk->recno(), current);
    EXPECT_FALSE(tk->eof());
    tk->setFilter({});
    ASSERT_TRUE(tk->close().isOk());

    auto got = balances();
    // The 70 comes from 211, which the filter hides, so the sums must not depend on the filter.
    EXPECT_EQ(got["2"], (std::vector<Decimal>{70, 20, 0, 0}));
    EXPECT_EQ(got["21"], (std::vector<Decimal>{70, 20, 0, 0}));
}

TEST_F(ParentRollup, RefusesATableThatIsNotAChart) {
    // A table with an account number but no balances, opened without a layout so that the refusal
    // comes from rollUpParents.
    testing::makeTable(m_dir / "OTHER.DBF",
                       table::RecordLayout{"OTHER", {{"sotk", table::FieldType::Character, 8, 0}}, {}});
    auto other = table::Table::open(m_dir / "OTHER.DBF", nullptr, table::OpenMode::ReadWrite);
    ASSERT_TRUE(other.isOk());
    const Status status = rollUpParents(**other);
    EXPECT_FALSE(status.isOk());
    EXPECT_NE(status.message().find("OTHER.DBF"), std::string::npos);
}

// A chart a catalog opened with a balance that is not a number (to have it typed again) is
// not summed: the parents would take it as 0.
TEST_F(ParentRollup, AChartWithABalanceThatIsNotANumberIsRefusedUntouched) {
    const auto file = m_dir / "TK012027.DBF";
    testing::makeTable(file, data::accountLayout(),
                       {account("11", kParent, {5, 0}), account("111", kLeaf, {1000000, 0}),
                        account("112", kLeaf, {300000, 0})});
    {  // another program leaves 1000000 with a letter in it
        auto tk = table::Table::open(file, nullptr, table::OpenMode::ReadWrite);
        ASSERT_TRUE(tk.isOk()) << tk.message();
    }
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The first match is the balance of 111 in row 2, as the parent in row 1 holds 5.
    const size_t at = bytes.find("1000000");
    ASSERT_NE(at, std::string::npos);
    // 1000000 becomes 10a0000. The length stays the same, so the fields after it keep their
    // places.
    bytes[at + 2] = 'a';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    // A normal open already refuses this file; BadValues::Open lets it through, and the roll-up
    // must then find the bad value itself.
    EXPECT_FALSE(table::Table::open(file, &data::accountLayout()).isOk());
    auto opened = table::Table::open(file, &data::accountLayout(), table::OpenMode::ReadWrite,
                                     table::BadValues::Open);
    ASSERT_TRUE(opened.isOk()) << opened.message();
    const Status refused = rollUpParents(**opened);
    ASSERT_FALSE(refused.isOk());
    EXPECT_NE(refused.message().find("row 2, field SDNO"), std::string::npos) << refused.message();
    // Row 1 is parent 11. Its 5 shows that the bad value was found before anything was written.
    ASSERT_TRUE((*opened)->go(1));
    EXPECT_EQ((*opened)->getNumber("sdno"), Decimal(5));  // the parent as it was
}

}  // namespace
}  // namespace quvel::shell
