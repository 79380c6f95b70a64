/*
 * Checks two jobs on stored tables: dropping rows that carry no voucher number, and blanking the
 * uutien marks. Each test builds real tables in a temporary directory with makeTable, runs the job
 * and checks its status or the rows left behind. The purge takes one open table, while the reset
 * for a month takes a directory and a period and changes marks only when no workstation catalog is
 * there.
 */
#include "data/voucher_maintenance.h"

#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "data/account_table.h"
#include "data/customer_tables.h"
#include "data/layout_registry.h"
#include "data/voucher_tables.h"
#include "support/temp_dir.h"

namespace quvel::data {
namespace {

using Values = std::map<std::string, std::string>;  // field -> stored bytes

// Fields missing from a row keep what append leaves, so an empty map gives a blank record.
// Failures use EXPECT and a null result because gtest's ASSERT macros need a void function;
// callers must test the pointer before using it.
std::unique_ptr<table::Table> makeTable(const std::filesystem::path& file,
                                        const table::RecordLayout& layout,
                                        const std::vector<Values>& rows) {
    auto created = table::Table::create(file, layout);
    EXPECT_TRUE(created.isOk()) << created.message();
    if (!created) return nullptr;
    auto table = std::move(*created);
    for (const auto& row : rows) {
        EXPECT_TRUE(table->append().isOk());
        for (const auto& [field, bytes] : row) EXPECT_TRUE(table->replace(field, bytes).isOk()) << field;
    }
    return table;
}

// Walks the table through its current order and filter and leaves it at the end. Values come back
// at full field width, trailing blanks included.
std::vector<std::string> column(table::Table& table, std::string_view field) {
    std::vector<std::string> values;
    for (table.goTop(); !table.eof(); table.skip()) values.push_back(table.getString(field));
    return values;
}

TEST(BlankRowPurgeTest, RemovesHeadersAndLinesWithoutANumber) {
    testing::TempDir dir;
    for (const auto* layout : {&voucherHeaderLayout(), &postingLineLayout()}) {
        SCOPED_TRACE(layout->stem);
        // A and C have a number in one of the number fields and stay. B has none, and E's four
        // blanks count as none even though uutien is filled in.
        auto table = makeTable(dir / (layout->stem + "052007.DBF"), *layout,
                               {{{"sophieut", "0001"}, {"makh", "A"}},
                                {{"makh", "B"}},  // no number at all
                                {{"sophieuk", "KC01"}, {"makh", "C"}},
                                {{"sophieubn", "0002"}, {"makh", "D"}},
                                {{"sophieut", "    "}, {"makh", "E"}, {"uutien", "001"}}});
        ASSERT_TRUE(table);
        // A voucher deleted earlier is removed from the file by the same pack.
        ASSERT_TRUE(table->go(4));
        // Records count from 1, so this is D, which has a number and goes only because of its
        // deletion mark.
        ASSERT_TRUE(table->deleteCurrent().isOk());

        ASSERT_TRUE(purgeBlankVoucherRows(*table).isOk());
        EXPECT_EQ(table->recordCount(), 2u);
        EXPECT_EQ(column(*table, "makh"),
                  (std::vector<std::string>{std::string("A") + std::string(14, ' '),
                                            std::string("C") + std::string(14, ' ')}));
    }
}

TEST(BlankRowPurgeTest, TestsOnlyTheLinkFieldsOfAnInvoiceTable) {
    testing::TempDir dir;
    // Invoice 102 has loaict and soct but no link field filled, so it goes; a number in soct does
    // not save it.
    auto table = makeTable(dir / "HDDR052007.DBF", salesInvoiceLayout(),
                           {{{"sophieubt", "0007"}, {"sohd", "101"}},
                            {{"loaict", "PT"}, {"soct", "0001"}, {"sohd", "102"}},
                            {{"sophieubc", "0003"}, {"sohd", "103"}}});
    ASSERT_TRUE(table);
    ASSERT_TRUE(purgeBlankVoucherRows(*table).isOk());
    EXPECT_EQ(column(*table, "sohd"), (std::vector<std::string>{"101    ", "103    "}));
}

TEST(BlankRowPurgeTest, SeesRowsOutsideTheFilterAndLeavesTheOrder) {
    testing::TempDir dir;
    auto table = makeTable(dir / "CT052007.DBF", voucherHeaderLayout(),
                           {{{"sophieuc", "0002"}}, {}, {{"sophieuc", "0001"}}});
    ASSERT_TRUE(table);
    ASSERT_TRUE(table->setOrder("sophieuc").isOk());
    // The filter hides both the blank row and 0001. The purge must still remove the first and keep
    // the second.
    table->setFilter([](const table::RecordView& row) { return row.raw("sophieuc") == "0002"; });
    ASSERT_TRUE(purgeBlankVoucherRows(*table).isOk());
    EXPECT_EQ(table->recordCount(), 2u);
    EXPECT_EQ(table->order(), "sophieuc");
    // Reading both rows back shows that the filter no longer applies after the purge, while the
    // order still puts 0001 first although it was stored last.
    EXPECT_EQ(column(*table, "sophieuc"), (std::vector<std::string>{"0001", "0002"}));
}

TEST(BlankRowPurgeTest, RefusesATableWithoutNumberFields) {
    testing::TempDir dir;
    auto table = makeTable(dir / "TK052007.DBF", accountLayout(), {{{"sotk", "111"}}});
    ASSERT_TRUE(table);
    auto status = purgeBlankVoucherRows(*table);
    EXPECT_FALSE(status.isOk());
    EXPECT_NE(status.message().find("TK052007.DBF"), std::string::npos) << status.message();
    // A refused table keeps its row, though that row has no voucher number either.
    EXPECT_EQ(table->recordCount(), 1u);
}

TEST(BlankRowPurgeTest, FailsOnATableOpenedForReading) {
    testing::TempDir dir;
    const auto file = dir / "CT052007.DBF";
    // The table made here is destroyed at the end of the statement, before the file is opened
    // again. Its first row is blank, so the purge has something to remove.
    ASSERT_TRUE(makeTable(file, voucherHeaderLayout(), {{}, {{"sophieut", "0001"}}}));
    auto opened = table::Table::open(file, &voucherHeaderLayout(), table::OpenMode::ReadOnly);
    ASSERT_TRUE(opened.isOk()) << opened.message();
    EXPECT_FALSE(purgeBlankVoucherRows(**opened).isOk());
}

// The month's six tables, each with two rows marked as merged.
void makeMonth(const testing::TempDir& dir, Period period) {
    for (auto family : {"CT", "CTCT", "HDDR", "HDDV", "TK", "KHDM"}) {
        const auto* layout = findLayout(family);
        ASSERT_NE(layout, nullptr);
        auto table = makeTable(periodFile(dir.path(), family, period), *layout,
                               {{{"uutien", "000"}}, {{"uutien", "002"}}});
        ASSERT_TRUE(table);
        ASSERT_TRUE(table->close().isOk());
    }
}

std::vector<std::string> marks(const testing::TempDir& dir, std::string_view family, Period period) {
    auto opened = table::Table::open(periodFile(dir.path(), family, period));
    EXPECT_TRUE(opened.isOk()) << opened.message();
    if (!opened) return {};
    return column(**opened, "uutien");
}

TEST(OriginResetTest, BlanksTheMarksOfTheMonthWithoutAWorkstationCatalog) {
    testing::TempDir dir;
    makeMonth(dir, {5, 2007});
    // The June tables are the control: a reset of May must leave their marks alone.
    makeMonth(dir, {6, 2007});
    ASSERT_FALSE(hasWorkstationCatalog(dir.path()));
    ASSERT_TRUE(resetOriginMarksIfStandalone(dir.path(), {5, 2007}).isOk());
    for (auto family : {"CT", "CTCT", "HDDR", "HDDV", "TK", "KHDM"}) {
        EXPECT_EQ(marks(dir, family, {5, 2007}), (std::vector<std::string>{"   ", "   "})) << family;
        EXPECT_EQ(marks(dir, family, {6, 2007}), (std::vector<std::string>{"000", "002"})) << family;
    }
}

TEST(OriginResetTest, LeavesTheMarksWhenTheWorkstationCatalogIsThere) {
    testing::TempDir dir;
    makeMonth(dir, {5, 2007});
    // An empty file is enough to count as the catalog. The temporary stream closes at the end of
    // the statement.
    std::ofstream(dir / "maydm.dbf") << "";
    ASSERT_TRUE(hasWorkstationCatalog(dir.path()));
    // Skipping the reset counts as success, not as an error.
    ASSERT_TRUE(resetOriginMarksIfStandalone(dir.path(), {5, 2007}).isOk());
    EXPECT_EQ(marks(dir, "CTCT", {5, 2007}), (std::vector<std::string>{"000", "002"}));
}

TEST(OriginResetTest, NamesAMissingTable) {
    testing::TempDir dir;
    makeMonth(dir, {5, 2007});
    std::filesystem::remove(periodFile(dir.path(), "HDDV", {5, 2007}));
    auto status = resetOriginMarksIfStandalone(dir.path(), {5, 2007});
    EXPECT_FALSE(status.isOk());
    // The message must carry the family followed by the two-digit month and the year: HDDV, 05,
    // 2007.
    EXPECT_NE(status.message().find("HDDV052007"), std::string::npos) << status.message();
}

TEST(OriginResetTest, ClearsTheMarksOfOneOpenTable) {
    testing::TempDir dir;
    auto table = makeTable(dir / "KHDM052007.DBF", customerLayout(),
                           {{{"makh", "A"}, {"uutien", "001"}}, {{"makh", "B"}}});
    ASSERT_TRUE(table);
    ASSERT_TRUE(clearOriginMarks(*table).isOk());
    EXPECT_EQ(column(*table, "uutien"), (std::vector<std::string>{"   ", "   "}));
    EXPECT_EQ(column(*table, "makh")[0].substr(0, 1), "A");

    auto notes = makeTable(dir / "GHICHU.DBF", notesLayout(), {{{"makh", "A"}}});
    ASSERT_TRUE(notes);
    EXPECT_FALSE(clearOriginMarks(*notes).isOk());  // no uutien field
}

}  // namespace
}  // namespace quvel::data
