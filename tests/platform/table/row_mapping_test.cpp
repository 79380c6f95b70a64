// Rows read in place from the table file's mapping: a writer reads its own writes at once, also
// past the length first mapped; a read-only table keeps reading the rows as they were when it
// opened, through another table's writes, pack and zap.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/table/table.h"
#include "support/temp_dir.h"
#include "table_fixtures.h"

namespace quvel::table {
namespace {

using testing::column;
using Strings = std::vector<std::string>;

class SnapshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto t = testing::makeTable(file, layout,
                                    {{"0001", "111", 1}, {"0002", "112", 2}, {"0003", "131", 3}});
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->go(2));
        ASSERT_TRUE(t->replace("ghichu", "a memo").isOk());
        ASSERT_TRUE(t->close().isOk());
    }
    // What a read-only table opened before the writes must still read.
    void expectAsCreated(Table& reader) {
        EXPECT_EQ(reader.recordCount(), 3u);
        EXPECT_EQ(reader.count(), 3u);
        EXPECT_EQ(column(reader, "soct"), (Strings{"0001", "0002", "0003"}));
        ASSERT_TRUE(reader.go(2));
        EXPECT_EQ(reader.getMemo("ghichu"), "a memo");
        ASSERT_TRUE(reader.go(3));
        EXPECT_EQ(reader.getMemo("ghichu"), "");
        ASSERT_TRUE(reader.setOrder("tkno").isOk());
        EXPECT_EQ(column(reader, "tkno"), (Strings{"111  ", "112  ", "131  "}));
        ASSERT_TRUE(reader.setOrder("soct").isOk());
        EXPECT_TRUE(reader.seek("0001"));
        EXPECT_FALSE(reader.seek("0009"));
        ASSERT_TRUE(reader.setOrder("").isOk());
    }
    quvel::testing::TempDir dir;
    std::filesystem::path file = dir / "LINES.DBF";
    RecordLayout layout = testing::lineLayout();
};

TEST_F(SnapshotTest, AReadOnlyTableReadsTheRowsAsTheyWereWhenItOpened) {
    auto writer = Table::open(file, &layout, OpenMode::ReadWrite);
    ASSERT_TRUE(writer.isOk()) << writer.message();
    auto reader = Table::open(file, &layout, OpenMode::ReadOnly);
    ASSERT_TRUE(reader.isOk()) << reader.message();
    Table& w = **writer;
    // Appends first: they write past every row the reader shows.
    ASSERT_TRUE(w.appendRow({{"soct", "tkno"}, {"0004", "141"}}).isOk());
    expectAsCreated(**reader);
    // Then writes over the rows it shows: a field, a deletion mark, a memo pointer. What the
    // reader handed out before stays good.
    ASSERT_TRUE((*reader)->go(1));
    const std::string_view held = (*reader)->raw(0);
    ASSERT_TRUE(w.go(1));
    ASSERT_TRUE(w.replace("soct", "0009").isOk());
    EXPECT_EQ(held, "0001");
    EXPECT_EQ(w.getString("soct"), "0009");  // the writer reads its write at once
    ASSERT_TRUE(w.go(2));
    ASSERT_TRUE(w.deleteCurrent().isOk());
    ASSERT_TRUE(w.go(3));
    ASSERT_TRUE(w.replace("ghichu", "a new memo").isOk());
    EXPECT_EQ(w.getMemo("ghichu"), "a new memo");
    expectAsCreated(**reader);

    auto later = Table::open(file, &layout, OpenMode::ReadOnly);
    ASSERT_TRUE(later.isOk()) << later.message();
    EXPECT_EQ(column(**later, "soct"), (Strings{"0009", "0003", "0004"}));
    ASSERT_TRUE((*later)->go(3));
    EXPECT_EQ((*later)->getMemo("ghichu"), "a new memo");
    ASSERT_TRUE(w.go(4));
    ASSERT_TRUE(w.replace("soct", "0005").isOk());  // a row the first reader does not show
    EXPECT_EQ(column(**later, "soct"), (Strings{"0009", "0003", "0004"}));
    expectAsCreated(**reader);
}

TEST_F(SnapshotTest, AReadOnlyTableKeepsItsRowsThroughPackAndZap) {
    auto reader = Table::open(file, &layout, OpenMode::ReadOnly);
    ASSERT_TRUE(reader.isOk()) << reader.message();
    auto writer = Table::open(file, &layout, OpenMode::ReadWrite);
    ASSERT_TRUE(writer.isOk()) << writer.message();
    Table& w = **writer;
    ASSERT_TRUE(w.go(1));
    ASSERT_TRUE(w.deleteCurrent().isOk());
    ASSERT_TRUE(w.pack().isOk());
    EXPECT_EQ(column(w, "soct"), (Strings{"0002", "0003"}));
    ASSERT_TRUE(w.go(1));
    ASSERT_TRUE(w.replace("soct", "0007").isOk());  // over the packed file's first row
    EXPECT_EQ(column(w, "soct"), (Strings{"0007", "0003"}));
    expectAsCreated(**reader);
    ASSERT_TRUE(w.zap().isOk());
    EXPECT_EQ(w.recordCount(), 0u);
    ASSERT_TRUE(w.appendRow({{"soct", "ghichu"}, {"0100", "after the zap"}}).isOk());
    EXPECT_EQ(w.getMemo("ghichu"), "after the zap");
    expectAsCreated(**reader);
}

// Rows of 10 KB, so that a thousand appends pass the room the writer's mapping first keeps.
TEST(RowMappingTest, AWriterReadsRowsAppendedPastItsFirstMapping) {
    quvel::testing::TempDir dir;
    RecordLayout wide;
    wide.stem = "WIDE";
    for (int i = 0; i < 40; ++i)
        wide.fields.push_back(
            testing::field("f" + std::to_string(i), FieldType::Character, 254));
    wide.tags = {testing::tagOn("last", {"f39"})};
    auto created = Table::create(dir / "WIDE.DBF", wide);
    ASSERT_TRUE(created.isOk()) << created.message();
    Table& t = **created;
    auto valueOf = [](int i) { return std::to_string(100000 + i); };
    constexpr int kRows = 1000;
    for (int i = 0; i < kRows; ++i) {
        ASSERT_TRUE(t.appendRow({{"f0", "f39"}, {valueOf(i), valueOf(kRows - i)}}).isOk());
        ASSERT_EQ(t.getString("f0").substr(0, 6), valueOf(i)) << i;
        ASSERT_TRUE(t.replace("f20", valueOf(i)).isOk());
        ASSERT_EQ(t.getString("f20").substr(0, 6), valueOf(i)) << i;
    }
    for (int i = 0; i < kRows; ++i) {
        ASSERT_TRUE(t.go(uint32_t(i + 1)));
        ASSERT_EQ(t.getString("f0").substr(0, 6), valueOf(i));
        ASSERT_EQ(t.getString("f39").substr(0, 6), valueOf(kRows - i));
    }
    ASSERT_TRUE(t.setOrder("last").isOk());
    ASSERT_TRUE(t.seek(valueOf(1)));
    EXPECT_EQ(t.recno(), uint32_t(kRows));
    EXPECT_EQ(t.count(), size_t(kRows));
    ASSERT_TRUE(t.close().isOk());
    auto reopened = Table::open(dir / "WIDE.DBF");
    ASSERT_TRUE(reopened.isOk()) << reopened.message();
    ASSERT_TRUE((*reopened)->go(kRows));
    EXPECT_EQ((*reopened)->getString("f20").substr(0, 6), valueOf(kRows - 1));
}

}  // namespace
}  // namespace quvel::table
