/*
 * Checks how a row's values are gathered by field name, turned into stored text and written to a
 * table whole or not at all. The first tests look at the values alone; the later ones use a small
 * table holding one row. appendTo adds a record, while writeTo changes the current one, so the
 * table must stand on a record before writeTo.
 */
#include "ledger/row_write.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "support/temp_dir.h"

namespace quvel::ledger {
namespace {

using text::Decimal;

// Small values are written out without an exponent. The last case is larger than a signed 64-bit
// integer can hold, so the digits cannot pass through one.
TEST(StoredNumber, IsTheShortestTextOfTheExactValue) {
    const struct {
        const char* value;
        const char* bytes;
    } cases[] = {{"100", "100"},
                 {"-12.5", "-12.5"},
                 {"0", "0"},
                 {"0.000001", "0.000001"},
                 {"1234567.89", "1234567.89"},
                 {"-0.5", "-0.5"},
                 {"9999999999999999999", "9999999999999999999"}};
    for (const auto& c : cases)
        EXPECT_EQ(storedNumber(*Decimal::parse(c.value)), c.bytes) << c.value;
}

// The field keeps the place and spelling of its first entry and takes the later value: "name"
// replaces "old" under NAME. A new field goes to the end, and has() matches whole names, so "da"
// does not find "day".
TEST(RowWrite, ALaterValueOfTheSameFieldWinsWhateverItsCase) {
    table::RowValues copied{{"NAME", "AMOUNT"}, {"old", "1"}};
    RowWrite row;
    row.merge(copied)
        .text("name", "new")
        .number("Amount", Decimal(7))
        .date("day", Date(2024, 3, 5));
    EXPECT_EQ(row.values().names, (std::vector<std::string>{"NAME", "AMOUNT", "day"}));
    EXPECT_EQ(row.values().values, (std::vector<std::string>{"new", "7", "20240305"}));
    EXPECT_TRUE(row.has("DAY"));
    EXPECT_FALSE(row.has("da"));
}

// A small table: a five-byte text, an amount of five positions with two decimals, a date.
class RowWriteTable : public ::testing::Test {
  protected:
    void SetUp() override {
        table::RecordLayout layout;
        layout.stem = "SMALL";
        // The amount's five positions include the point and two decimals, so 99.99 is the largest
        // that fits and 1000 does not.
        layout.fields = {{"name", table::FieldType::Character, 5, 0},
                         {"amount", table::FieldType::Numeric, 5, 2},
                         {"day", table::FieldType::Date, 8, 0}};
        auto created = table::Table::create(m_dir / "SMALL.DBF", layout);
        ASSERT_TRUE(created.isOk()) << created.message();
        m_table = std::move(*created);
        ASSERT_TRUE(RowWrite()
                        .text("name", "first")
                        .number("amount", Decimal(1))
                        .appendTo(*m_table)
                        .isOk());
    }
    // Walks to the end of the table and leaves it there, so a caller that wants a current record
    // has to move back to one.
    std::vector<std::string> rows() {
        std::vector<std::string> all;
        for (m_table->goTop(); !m_table->eof(); m_table->skip(1)) {
            std::string joined;
            for (const auto& value : m_table->row().values) joined += value + "|";
            all.push_back(joined);
        }
        return all;
    }

    quvel::testing::TempDir m_dir;
    std::unique_ptr<table::Table> m_table;
};

TEST_F(RowWriteTable, AValueThatDoesNotFitRefusesTheWholeRow) {
    // Each row starts with a name that fits, so a partial write would show. In the first case
    // "abcdef" replaces "abc", and the six characters are refused although the earlier text was
    // good.
    const struct {
        const char* name;
        RowWrite row;
        const char* named;  // the field the refusal names
    } cases[] = {
        {"a text longer than its field",
         RowWrite().text("name", "abc").number("amount", Decimal(2)).text("name", "abcdef"),
         "name"},
        {"an amount wider than its field",
         RowWrite().text("name", "abc").number("amount", Decimal(1000)), "amount"},
        {"a field the table does not have",
         RowWrite().text("name", "abc").number("amout", Decimal(2)), "amout"},
    };
    const std::vector<std::string> before = rows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Status appended = c.row.appendTo(*m_table);
        EXPECT_FALSE(appended.isOk());
        EXPECT_NE(text::upperAscii(appended.message()).find(text::upperAscii(c.named)),
                  std::string::npos)
            << appended.message();
        // The rows() call has left the table at its end; writeTo needs the record to be current
        // again.
        m_table->goTop();
        Status written = c.row.writeTo(*m_table);
        EXPECT_FALSE(written.isOk());
        // A refused append must not leave a blank record behind either.
        EXPECT_EQ(m_table->recordCount(), 1u);
        EXPECT_EQ(rows(), before);
    }
}

TEST_F(RowWriteTable, AGoodRowIsWrittenWithItsTextPaddedAndTheRestKept) {
    ASSERT_TRUE(
        RowWrite().text("name", "ab").date("day", Date(2024, 2, 29)).appendTo(*m_table).isOk());
    EXPECT_EQ(m_table->recno(), 2u);  // the new row is current
    EXPECT_EQ(m_table->getString("name"), "ab   ");
    EXPECT_TRUE(m_table->getNumber("amount").isZero());
    // Names one field only, so the padded text and the date of the same record must come through
    // unchanged.
    ASSERT_TRUE(RowWrite().number("amount", *Decimal::parse("-9.5")).writeTo(*m_table).isOk());
    EXPECT_EQ(m_table->getString("name"), "ab   ");
    EXPECT_EQ(m_table->getNumber("amount"), *Decimal::parse("-9.5"));
    EXPECT_EQ(m_table->getDate("day"), Date(2024, 2, 29));
}

}  // namespace
}  // namespace quvel::ledger
