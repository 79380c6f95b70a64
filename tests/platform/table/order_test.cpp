// Orders, seek, filters and locate: tags kept current on every write, temporary and filtered
// orders, and the text comparison rules of seek.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/table/table.h"
#include "support/temp_dir.h"
#include "table_fixtures.h"

namespace quvel::table {
namespace {

using testing::column;
using testing::Line;
using testing::makeTable;
using Strings = std::vector<std::string>;

// Five rows stored out of order in both soct and tkno, so that the physical order and the two tag
// orders all differ. Tests that call go() rely on the record numbers this gives: 1 is 0003, 2 is
// 0001, 3 is 0002, 4 is 0005 and 5 is 0004.
class OrderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        table = makeTable(dir / "LINES.DBF", testing::lineLayout(),
                          {{"0003", "331", 30},
                           {"0001", "131", 10},
                           {"0002", "1311", 20},
                           {"0005", "111", 50},
                           {"0004", "13", 40}});
        // A fatal failure here keeps the test body from running, so the tests use the table
        // without checking it again.
        ASSERT_TRUE(table);
    }
    // Declared before the table: members are destroyed in reverse order, so the table goes first,
    // while its directory object still exists.
    quvel::testing::TempDir dir;
    std::unique_ptr<Table> table;
};

// The tkno keys are compared as blank-padded text, not as numbers. A blank sorts before a digit,
// which puts "13   " before "131  " and "131  " before "1311 ", while 111 comes ahead of 13.
TEST_F(OrderTest, TagOrdersRowsByKeyAndPhysicalOrderByRecno) {
    EXPECT_EQ(column(*table, "soct"), (Strings{"0003", "0001", "0002", "0005", "0004"}));
    ASSERT_TRUE(table->setOrder("SOCT").isOk());  // tag names match without regard to case
    EXPECT_EQ(table->order(), "soct");
    EXPECT_EQ(column(*table, "soct"), (Strings{"0001", "0002", "0003", "0004", "0005"}));
    ASSERT_TRUE(table->setOrder("tkno").isOk());
    EXPECT_EQ(column(*table, "tkno"), (Strings{"111  ", "13   ", "131  ", "1311 ", "331  "}));
    EXPECT_FALSE(table->setOrder("nosuchtag").isOk());
}

// One seek and its expected outcome; tkno is compared only when found is true, so the cases that
// find nothing leave it empty.
struct SeekCase {
    const char* key;
    SeekMode mode;
    bool found;
    const char* tkno;  // the row found
};

// Joins the rows of OrderTest to a SeekCase parameter. SetUp runs for each case, so no case sees
// where an earlier seek left the table.
class SeekTest : public OrderTest, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(SeekTest, FollowsTheTextComparisonRules) {
    const SeekCase& c = GetParam();
    ASSERT_TRUE(table->setOrder("tkno").isOk());
    EXPECT_EQ(table->seek(c.key, c.mode), c.found) << "seek for \"" << c.key << "\"";
    // A seek that fails must also leave the table at its end, not on a nearby row.
    EXPECT_EQ(table->eof(), !c.found);
    if (c.found) {
        EXPECT_EQ(table->getString("tkno"), c.tkno);
    }
}

// The tkno key is five characters wide. Blanks beyond that width are harmless, but another
// character there rules out a match: "1311 x" agrees with "1311 " in its first five characters and
// still finds nothing. Exact pads a short key, so "133" becomes "133  ", which no row holds.
INSTANTIATE_TEST_SUITE_P(
    Keys, SeekTest,
    ::testing::Values(
        SeekCase{"13", SeekMode::Prefix, true, "13   "},   // the first key that begins with 13
        SeekCase{"131", SeekMode::Prefix, true, "131  "},  // 131 and 1311 both match; 131 first
        SeekCase{"", SeekMode::Prefix, true, "111  "},     // an empty key matches the first row
        SeekCase{"14", SeekMode::Prefix, false, ""},
        SeekCase{"13", SeekMode::Exact, true, "13   "},  // blank-padded to the key length
        SeekCase{"131", SeekMode::Exact, true, "131  "},
        SeekCase{"1311", SeekMode::Exact, true, "1311 "},
        SeekCase{"133", SeekMode::Exact, false, ""},
        SeekCase{"131    ", SeekMode::Prefix, true, "131  "},  // excess blanks past the key length
        SeekCase{"131    ", SeekMode::Exact, true, "131  "},
        SeekCase{"1311 x", SeekMode::Prefix, false, ""},  // a longer key with more than blanks
        SeekCase{"331  9", SeekMode::Exact, false, ""}));

// The row 0001 exists, but seek works through the keys of an order and does not fall back on
// reading the rows in physical order.
TEST_F(OrderTest, SeekWithoutAnOrderFindsNothing) {
    EXPECT_FALSE(table->seek("0001"));
    EXPECT_TRUE(table->eof());
}

// The steps build on each other: each expected list depends on the rows that the steps before it
// changed, added or deleted.
TEST_F(OrderTest, TagsFollowReplaceAppendAndDelete) {
    ASSERT_TRUE(table->setOrder("soct").isOk());
    ASSERT_TRUE(table->seek("0003"));
    ASSERT_TRUE(table->replace("soct", "0009").isOk());
    // The row moved with its new key and stays current; skip goes on from its new place.
    EXPECT_EQ(table->getString("soct"), "0009");
    // 0009 is now the highest key, so the next row is the end. Had the row kept its old place,
    // skip would have reached 0004.
    table->skip();
    EXPECT_TRUE(table->eof());
    EXPECT_FALSE(table->seek("0003"));
    EXPECT_TRUE(table->seek("0009"));

    // The new row starts out blank and gets its soct in the next step, so it enters the order
    // under a blank key and then moves to 0000. Its tkno is never set.
    ASSERT_TRUE(table->append().isOk());
    ASSERT_TRUE(table->replace("soct", "0000").isOk());
    EXPECT_EQ(column(*table, "soct"), (Strings{"0000", "0001", "0002", "0004", "0005", "0009"}));

    ASSERT_TRUE(table->seek("0002"));
    ASSERT_TRUE(table->deleteCurrent().isOk());
    table->skip();  // from a deleted row, skip reaches the row after it
    // 0003 became 0009 above, so the row after 0002 is now 0004.
    EXPECT_EQ(table->getString("soct"), "0004");
    // Going back from 0004 passes over the deleted 0002 and lands on 0001.
    table->skip(-1);
    EXPECT_EQ(table->getString("soct"), "0001");
    EXPECT_FALSE(table->seek("0002"));
    EXPECT_EQ(column(*table, "soct"), (Strings{"0000", "0001", "0004", "0005", "0009"}));

    // The other tag was kept current too.
    ASSERT_TRUE(table->setOrder("tkno").isOk());
    // The blank key belongs to the appended row. 1311 is missing because it was the tkno of the
    // deleted 0002.
    EXPECT_EQ(column(*table, "tkno"), (Strings{"     ", "111  ", "13   ", "131  ", "331  "}));
}

TEST_F(OrderTest, SetRowAndAppendRowKeepTagsCurrent) {
    ASSERT_TRUE(table->setOrder("soct").isOk());
    // Field names match without regard to case, and a name the table lacks ("other") is passed
    // over without failing the append.
    RowValues values{{"SOCT", "tkno", "other"}, {"0000", "642", "ignored"}};
    ASSERT_TRUE(table->appendRow(values).isOk());
    // The appended row becomes the current one, so it can be read without a seek.
    EXPECT_EQ(table->getString("tkno"), "642  ");
    ASSERT_TRUE(table->seek("0005"));
    ASSERT_TRUE(table->setRow({{"soct"}, {"0002"}}).isOk());
    // Keys need not be unique: 0005 was rewritten as a second 0002, and both rows stay in the
    // order.
    EXPECT_EQ(column(*table, "soct"), (Strings{"0000", "0001", "0002", "0002", "0003", "0004"}));
}

TEST_F(OrderTest, SkipStopsAtBothEnds) {
    ASSERT_TRUE(table->setOrder("soct").isOk());
    table->goTop();
    // Stepping back from the first row sets bof but stays on that row, which can still be read.
    table->skip(-1);
    EXPECT_TRUE(table->bof());
    EXPECT_EQ(table->getString("soct"), "0001");
    table->goBottom();
    EXPECT_EQ(table->getString("soct"), "0005");
    table->skip();
    EXPECT_TRUE(table->eof());
    // The end has a record number of its own, one past the last: 6 for these five rows.
    EXPECT_EQ(table->recno(), table->recordCount() + 1);
    table->skip(-2);  // from the end: the last row, then one before it
    EXPECT_EQ(table->getString("soct"), "0004");
    // A skip longer than the rows that remain stops at the end.
    table->skip(10);
    EXPECT_TRUE(table->eof());
}

TEST_F(OrderTest, DeletedRowsAreInvisibleToEveryRead) {
    ASSERT_TRUE(table->go(2));  // 0001 / 131
    ASSERT_TRUE(table->deleteCurrent().isOk());
    // recordCount() counts the rows stored, deleted ones included, while count() counts those that
    // can be seen.
    EXPECT_EQ(table->recordCount(), 5u);
    EXPECT_EQ(table->count(), 4u);
    // Going to a deleted row by its number fails and leaves the table at its end, not on the row
    // that was current before.
    EXPECT_FALSE(table->go(2));
    EXPECT_TRUE(table->eof());
    EXPECT_EQ(column(*table, "soct"), (Strings{"0003", "0002", "0005", "0004"}));
    EXPECT_FALSE(table->locate([](const RecordView& r) { return r.raw("soct") == "0001"; }));
    ASSERT_TRUE(table->setOrder("tkno").isOk());
    EXPECT_EQ(table->count(), 4u);
    ASSERT_TRUE(table->seek("131"));
    EXPECT_EQ(table->getString("tkno"), "1311 ");  // the deleted 131 is passed over
    // Exact pads the key to "131  ", which the remaining "1311 " does not equal.
    EXPECT_FALSE(table->seek("131", SeekMode::Exact));
}

TEST_F(OrderTest, FilterHidesRowsFromNavigationSeekAndCount) {
    // Keeps 0001 (131), 0002 (1311) and 0004 (13). The filter belongs to the table and not to an
    // order, so it still holds after the setOrder below.
    table->setFilter([](const RecordView& r) { return r.raw("tkno").substr(0, 2) == "13"; });
    EXPECT_EQ(table->count(), 3u);
    EXPECT_EQ(column(*table, "tkno"), (Strings{"131  ", "1311 ", "13   "}));
    ASSERT_TRUE(table->setOrder("soct").isOk());
    // The key is in the order, but its row has tkno 331, which the filter hides.
    EXPECT_FALSE(table->seek("0003"));
    EXPECT_TRUE(table->seek("0002"));
    table->setFilter(nullptr);
    EXPECT_EQ(table->count(), 5u);
}

TEST_F(OrderTest, LocateAndContinueLocateFollowTheOrder) {
    ASSERT_TRUE(table->setOrder("soct").isOk());
    // Compares the stored text. Amounts are right-aligned, so the literal carries the same leading
    // blanks to make text order agree with numeric order.
    auto over25 = [](const RecordView& r) {
        return r.raw("sotien") > std::string_view("             25");
    };
    ASSERT_TRUE(table->locate(over25));
    EXPECT_EQ(table->getString("soct"), "0003");
    // Goes on from the row after the current one, in the active order: 0003, 0004, 0005. In
    // physical order, 0005 would come before 0004.
    ASSERT_TRUE(table->continueLocate(over25));
    EXPECT_EQ(table->getString("soct"), "0004");
    ASSERT_TRUE(table->continueLocate(over25));
    EXPECT_EQ(table->getString("soct"), "0005");
    EXPECT_FALSE(table->continueLocate(over25));
    EXPECT_TRUE(table->eof());
}

TEST_F(OrderTest, TemporaryOrdersAreBuiltOnDemandAndKeptCurrent) {
    TagDef byAmount;
    byAmount.name = "byamount";
    byAmount.key = [](const RecordView& r) {
        // Descending amount: the complement of each digit.
        std::string k(r.raw("sotien"));
        // An amount of 50 becomes 49 and 30 becomes 69, so 50 sorts first. Blanks and other
        // characters stay as they are, so this ranks amounts that have equally many digits, as the
        // ones here do.
        for (char& c : k)
            if (c >= '0' && c <= '9') c = char('9' - (c - '0'));
        return k;
    };
    table->setTemporaryOrder(byAmount);
    EXPECT_EQ(table->order(), "byamount");
    EXPECT_EQ(column(*table, "soct"), (Strings{"0005", "0004", "0003", "0002", "0001"}));
    ASSERT_TRUE(table->append().isOk());
    ASSERT_TRUE(table->replace("soct", "0006").isOk());
    ASSERT_TRUE(table->replace("sotien", text::Decimal(35)).isOk());
    // The amount 35 has the complement 64, between 59 (40) and 69 (30), so 0006 lands between 0004
    // and 0003.
    EXPECT_EQ(column(*table, "soct"), (Strings{"0005", "0004", "0006", "0003", "0002", "0001"}));

    // The key is tkno at its full width followed by soct, for example "13   0004"; the seek below
    // has to spell out the blanks in between.
    TagDef filtered = testing::tagOn("only13", {"tkno", "soct"});
    filtered.filter = [](const RecordView& r) { return r.raw("tkno").substr(0, 2) == "13"; };
    table->setTemporaryOrder(filtered);
    EXPECT_EQ(column(*table, "soct"), (Strings{"0004", "0001", "0002"}));
    // count() honours the filter of the active order as well as one set on the table.
    EXPECT_EQ(table->count(), 3u);
    ASSERT_TRUE(table->seek("1311"));
    ASSERT_TRUE(table->replace("tkno", "511").isOk());  // leaves the filtered order
    EXPECT_EQ(column(*table, "soct"), (Strings{"0004", "0001"}));
    ASSERT_TRUE(table->seek("13   0004"));
    // The row with 511 is still in the table, but it is no longer in the order that seek searches.
    EXPECT_FALSE(table->seek("511"));

    // A filter over a field that is not in the key: the row leaves though its key stays.
    TagDef bySoct = testing::tagOn("soct13", {"soct"});
    bySoct.filter = filtered.filter;
    table->setTemporaryOrder(bySoct);
    // 0002 is absent because its tkno was changed to 511 above.
    EXPECT_EQ(column(*table, "soct"), (Strings{"0001", "0004"}));
    ASSERT_TRUE(table->seek("0004"));
    ASSERT_TRUE(table->replace("tkno", "642").isOk());
    EXPECT_EQ(column(*table, "soct"), (Strings{"0001"}));
    EXPECT_FALSE(table->seek("0004"));
    EXPECT_TRUE(table->eof());

    ASSERT_TRUE(table->setOrder("").isOk());  // the temporary order is gone
    EXPECT_EQ(table->order(), "");
    // All six rows count again, the five from SetUp and the appended one: the filter went with the
    // order.
    EXPECT_EQ(table->count(), 6u);
}

// 0005 is the last row by soct, so one step back reaches 0004. In physical order the same step
// would reach record 3, which is 0002.
TEST_F(OrderTest, SetOrderKeepsTheCurrentRow) {
    ASSERT_TRUE(table->go(4));  // 0005
    ASSERT_TRUE(table->setOrder("soct").isOk());
    EXPECT_EQ(table->recno(), 4u);
    table->skip(-1);
    EXPECT_EQ(table->getString("soct"), "0004");
}

TEST(LargeOrderTest, ManyWritesKeepTheOrderSorted) {
    // Enough rows to split the order's leaves many times over.
    quvel::testing::TempDir dir;
    auto table = makeTable(dir / "BIG.DBF", testing::lineLayout(), {});
    ASSERT_TRUE(table);
    ASSERT_TRUE(table->setOrder("soct").isOk());
    // A fixed seed, so that the test writes the same keys on each run.
    uint32_t x = 12345;
    for (int i = 0; i < 6000; ++i) {
        x = x * 1103515245u + 12345u;
        char key[8];
        // The shift drops the low bits, which repeat in short cycles in a generator of this kind.
        // With 10000 possible values, duplicate keys are to be expected.
        std::snprintf(key, sizeof key, "%04u", (x >> 8) % 10000);
        ASSERT_TRUE(table->appendRow({{"soct"}, {key}}).isOk());
        // Deletes the row just appended, one in seven, so that the order also shrinks while it
        // grows.
        if (i % 7 == 3) {
            ASSERT_TRUE(table->deleteCurrent().isOk());
        }
    }
    // Row i has record number i + 1 and is deleted when i % 7 is 3, so two neighbouring rows are
    // never both deleted and one of these two can be reached.
    ASSERT_TRUE(table->go(100) || table->go(101));
    ASSERT_TRUE(table->replace("soct", "0000").isOk());
    auto keys = column(*table, "soct");
    EXPECT_EQ(keys.size(), table->count());
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(keys.front(), "0000");
    std::vector<std::string> back;
    // Ends on bof, which is set only when a step back from the first row is tried; that row has
    // been collected by then.
    for (table->goBottom(); !table->bof(); table->skip(-1))
        back.push_back(table->getString("soct"));
    EXPECT_EQ(back.size(), keys.size());
    EXPECT_TRUE(std::is_sorted(back.rbegin(), back.rend()));
}

// A key function whose keys are longer than the key of a blank row (its trimmed account number,
// a slash and the voucher number): the order widens its keys as longer ones come, when it is
// built and when rows are written, and stays the order a fresh build gives.
TEST(LargeOrderTest, KeysLongerThanABlankRowsKeyWidenTheOrder) {
    quvel::testing::TempDir dir;
    RecordLayout layout = testing::lineLayout();
    TagDef trimmed;
    trimmed.name = "trimmed";
    trimmed.key = [](const RecordView& r) {
        std::string account(r.raw("tkno"));
        // For a blank account find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // text is erased and the key begins with the slash.
        account.erase(account.find_last_not_of(' ') + 1);
        return account + "/" + std::string(r.raw("soct"));
    };
    layout.tags.push_back(trimmed);
    auto created = Table::create(dir / "W.DBF", layout);
    ASSERT_TRUE(created.isOk());
    Table& t = **created;
    for (uint32_t i = 0; i < 3000; ++i) {
        // The first 1500 rows get accounts 1 to 9 and the later ones 1 to 99999, so longer keys
        // arrive when the order already holds many short ones. Row 1 gets account 9, row 1500 gets
        // 78619.
        const std::string account = std::to_string(1 + (i * 7919u) % (i < 1500 ? 9 : 99999));
        char soct[8];
        std::snprintf(soct, sizeof soct, "%04u", (i * 2654435761u >> 8) % 10000);
        ASSERT_TRUE(t.appendRow({{"soct", "tkno"}, {soct, account}}).isOk());
    }
    auto recnos = [](Table& table) {
        std::vector<uint32_t> out;
        for (table.goTop(); !table.eof(); table.skip()) out.push_back(table.recno());
        return out;
    };
    // Works the key out again from the fields of each row, so the sort check does not depend on
    // the keys held in the order.
    auto keys = [](Table& table) {
        std::vector<std::string> out;
        for (table.goTop(); !table.eof(); table.skip()) {
            std::string account = table.getString("tkno");
            account.erase(account.find_last_not_of(' ') + 1);
            out.push_back(account + "/" + table.getString("soct"));
        }
        return out;
    };
    ASSERT_TRUE(t.setOrder("trimmed").isOk());
    std::vector<std::string> written = keys(t);
    EXPECT_EQ(written.size(), 3000u);
    EXPECT_TRUE(std::is_sorted(written.begin(), written.end()));
    // Record 17 comes from the first 1500 rows, so its account has one digit and the replace has
    // to lengthen its key.
    ASSERT_TRUE(t.go(17));
    ASSERT_TRUE(t.replace("tkno", "99999").isOk());  // the longest key yet
    ASSERT_TRUE(t.setOrder("trimmed").isOk());
    ASSERT_TRUE(t.seek("99999/"));
    EXPECT_EQ(t.recno(), 17u);
    const std::vector<uint32_t> kept = recnos(t);
    ASSERT_TRUE(t.close().isOk());

    auto reopened = Table::open(dir / "W.DBF", &layout);  // built with the longer keys
    ASSERT_TRUE(reopened.isOk());
    ASSERT_TRUE((*reopened)->setOrder("trimmed").isOk());
    // Compares record numbers and not keys, so rows with equal keys must also come in the same
    // sequence.
    EXPECT_EQ(recnos(**reopened), kept);
    std::vector<std::string> read = keys(**reopened);
    EXPECT_TRUE(std::is_sorted(read.begin(), read.end()));
}

// A table large enough that its tags build on several threads gives the orders that a tag built
// alone gives.
TEST(LargeOrderTest, TagsBuiltTogetherMatchATagBuiltAlone) {
    quvel::testing::TempDir dir;
    RecordLayout layout = testing::lineLayout();
    TagDef reversed;
    reversed.name = "reversed";
    // The padding is reversed too: "131  " gives "  131", followed by soct.
    reversed.key = [](const RecordView& r) {
        std::string k(r.raw("tkno"));
        return std::string(k.rbegin(), k.rend()) + std::string(r.raw("soct"));
    };
    TagDef some = testing::tagOn("some", {"sotien"});
    // Keeps the rows whose soct ends in 0 to 4. It reads the fourth character directly, so soct
    // must be at least four characters wide.
    some.filter = [](const RecordView& r) { return r.raw("soct")[3] < '5'; };
    layout.tags.push_back(reversed);
    layout.tags.push_back(some);
    {
        // Created without the two extra tags, so that they are first built when the finished file
        // is opened with the larger layout. The block destroys this table before the file is
        // opened again.
        auto table = Table::create(dir / "BIG.DBF", testing::lineLayout());
        ASSERT_TRUE(table.isOk());
        for (uint32_t i = 0; i < 60000; ++i) {
            char soct[8], tkno[8], amount[16];
            // The multiplication wraps at 32 bits and scatters the values. For i = 1, x is
            // 2654435761, which gives soct 5761, tkno 103 and amount 68889.
            uint32_t x = i * 2654435761u;
            std::snprintf(soct, sizeof soct, "%04u", x % 10000);
            std::snprintf(tkno, sizeof tkno, "%u", 100 + (x >> 16) % 900);
            std::snprintf(amount, sizeof amount, "%u", (x >> 8) % 100000);
            ASSERT_TRUE(
                (*table)->appendRow({{"soct", "tkno", "sotien"}, {soct, tkno, amount}}).isOk());
            if (i % 11 == 0) {
                ASSERT_TRUE((*table)->deleteCurrent().isOk());
            }
        }
    }
    auto together = Table::open(dir / "BIG.DBF", &layout);
    auto alone = Table::open(dir / "BIG.DBF");
    ASSERT_TRUE(together.isOk() && alone.isOk());
    // One table holds all the tags of the layout at once; the other, opened without a layout,
    // builds them one at a time as a temporary order.
    for (const TagDef& tag : layout.tags) {
        ASSERT_TRUE((*together)->setOrder(tag.name).isOk());
        (*alone)->setTemporaryOrder(tag);
        std::vector<uint32_t> a, b;
        for ((*together)->goTop(); !(*together)->eof(); (*together)->skip())
            a.push_back((*together)->recno());
        for ((*alone)->goTop(); !(*alone)->eof(); (*alone)->skip()) b.push_back((*alone)->recno());
        EXPECT_EQ(a, b) << tag.name;
        EXPECT_EQ(a.size(), (*together)->count()) << tag.name;
    }
}

// Random writes of every kind, with the orders read between them now and then: each tag must
// give the order that a tag built afresh over the same rows gives.
TEST(LargeOrderTest, TagsStayEqualToFreshlyBuiltOrdersThroughRandomWrites) {
    quvel::testing::TempDir dir;
    RecordLayout layout = testing::lineLayout();
    TagDef computed;
    computed.name = "computed";  // a key function over two fields, the second one first
    computed.key = [](const RecordView& r) {
        return std::string(r.raw("tkno")) + std::string(r.raw("soct"));
    };
    TagDef filtered = testing::tagOn("filtered", {"soct"});
    // Tests the first three characters, so accounts 0000 to 0019 pass and 0020 upward do not. A
    // blank account passes too, so an appended row can leave this order once its tkno is written.
    filtered.filter = [](const RecordView& r) { return r.raw("tkno").substr(0, 3) < "002"; };
    layout.tags.push_back(computed);
    layout.tags.push_back(filtered);
    auto created = Table::create(dir / "MIX.DBF", layout);
    ASSERT_TRUE(created.isOk());
    Table& t = **created;
    uint32_t x = 7;
    auto random = [&](uint32_t n) {
        x = x * 1103515245u + 12345u;
        return (x >> 8) % n;
    };
    auto key = [&](uint32_t n) {
        char text[8];
        std::snprintf(text, sizeof text, "%04u", random(n));
        return std::string(text);
    };
    auto recnos = [](Table& table) {
        std::vector<uint32_t> out;
        for (table.goTop(); !table.eof(); table.skip()) out.push_back(table.recno());
        return out;
    };
    // Leaves a temporary order active, which is why each round begins by setting an order again.
    // Comparing record numbers also covers the sequence of rows with equal keys.
    auto check = [&](int round) {
        for (const TagDef& tag : layout.tags) {
            ASSERT_TRUE(t.setOrder(tag.name).isOk());
            std::vector<uint32_t> kept = recnos(t);
            t.setTemporaryOrder(tag);
            EXPECT_EQ(kept, recnos(t)) << tag.name << " after round " << round;
        }
    };
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(t.setOrder(round % 2 ? "soct" : "tkno").isOk());
        // Rounds of 700, 20 and 150 steps in turn, so the tags are compared after long runs of
        // writes as well as after short ones.
        const int writes = round % 3 == 0 ? 700 : (round % 3 == 1 ? 20 : 150);
        for (int w = 0; w < writes; ++w) {
            switch (random(5)) {
                case 0:
                    ASSERT_TRUE(t.append().isOk());
                    ASSERT_TRUE(t.replace("soct", key(300)).isOk());
                    ASSERT_TRUE(t.replace("tkno", key(40)).isOk());
                    break;
                case 1:
                    ASSERT_TRUE(t.appendRow({{"soct", "tkno"}, {key(300), key(40)}}).isOk());
                    break;
                case 2:
                    // Draws from 1 to recordCount() + 1, so the number may be that of a deleted
                    // row or lie past the last one. When go() refuses it, the step does nothing.
                    if (t.go(1 + random(t.recordCount() + 1))) {
                        ASSERT_TRUE(t.replace(random(2) ? "soct" : "tkno", key(300)).isOk());
                    }
                    break;
                case 3:
                    if (t.go(1 + random(t.recordCount() + 1))) {
                        ASSERT_TRUE(t.deleteCurrent().isOk());
                    }
                    break;
                default:
                    t.seek(key(300).substr(0, 2));  // reads the order between writes
                    // The step runs from -2 to 2. The cast comes before the subtraction because
                    // random() returns an unsigned value, and 0 - 2 would wrap to a huge number.
                    if (!t.eof()) t.skip(long(random(5)) - 2);
                    break;
            }
        }
        check(round);
        // pack() drops the deleted rows and renumbers the rest, so rounds 9 to 11 write to a table
        // whose tags had to follow the new record numbers.
        if (round == 8) {
            ASSERT_TRUE(t.pack().isOk());
        }
    }
    // Guards the test itself: the random mix must have left a table large enough for the
    // comparisons to mean something.
    EXPECT_GT(t.recordCount(), 1000u);
}

}  // namespace
}  // namespace quvel::table
