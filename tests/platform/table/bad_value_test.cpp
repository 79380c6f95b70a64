// Numeric and date fields whose bytes are not a number or a date: opening refuses the table with
// an error naming the file, the row and the field, unless the caller opens it to have the value
// typed again, in which case the table keeps the error until the value is good.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>

#include "platform/table/table.h"
#include "support/temp_dir.h"
#include "table_fixtures.h"

namespace quvel::table {
namespace {

using testing::readFile;
using testing::writeFile;

// A closed table of three rows (sotien 1, 2, 3; ngay blank but row 1's, 15/03/2026) whose bytes
// the cases then change in place.
class BadValueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto t = testing::makeTable(file, testing::lineLayout(),
                                    {{"0001", "111", 1}, {"0002", "112", 2}, {"0003", "131", 3}});
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->go(1));
        ASSERT_TRUE(t->replace("ngay", Date(2026, 3, 15)).isOk());
        headerLength = 32 + 32 * t->fields().size() + 1;
        size_t at = 1;
        for (const FieldDef& f : t->fields()) {
            std::string name = f.name;  // as the file spells it: upper case
            for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
            offsets[name] = at;
            at += size_t(f.width);
        }
        recordLength = at;
        ASSERT_TRUE(t->close().isOk());
    }
    // The file with `bytes` (right-aligned in the field's width) as the stored value of `field`
    // in row `recno`.
    void store(uint32_t recno, const std::string& field, const std::string& bytes) {
        std::string b = readFile(file);
        const size_t width = field == "sotien" ? 15 : 8;
        ASSERT_LE(bytes.size(), width);
        const std::string value = std::string(width - bytes.size(), ' ') + bytes;
        b.replace(headerLength + (recno - 1) * recordLength + offsets[field], width, value);
        writeFile(file, b);
    }
    quvel::testing::TempDir dir;
    std::filesystem::path file = dir / "LINES.DBF";
    size_t headerLength = 0, recordLength = 0;
    std::map<std::string, size_t> offsets;
};

struct StoredValue {
    const char* field;
    std::string bytes;
    bool reads;          // opens, the value read as `number` or `date`
    long long number;
    Date date;
};

void PrintTo(const StoredValue& v, std::ostream* out) {
    *out << v.field << " \"" << v.bytes << "\"";
}

class StoredValueTest : public BadValueTest, public ::testing::WithParamInterface<StoredValue> {};

TEST_P(StoredValueTest, OpensWhenItReadsAndOtherwiseNamesTheRowAndField) {
    const StoredValue& v = GetParam();
    store(2, v.field, v.bytes);
    const RecordLayout layout = testing::lineLayout();
    for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
        auto t = Table::open(file, &layout, mode);
        if (!v.reads) {
            ASSERT_FALSE(t.isOk()) << "opened";
            const std::string& m = t.message();
            EXPECT_NE(m.find("LINES.DBF"), std::string::npos) << m;
            EXPECT_NE(m.find("row 2"), std::string::npos) << m;
            std::string field = std::string("field ") + v.field;
            for (size_t k = 6; k < field.size(); ++k) field[k] = char(std::toupper(field[k]));
            EXPECT_NE(m.find(field), std::string::npos) << m;
            continue;
        }
        ASSERT_TRUE(t.isOk()) << t.message();
        ASSERT_TRUE((*t)->go(2));
        if (std::string(v.field) == "sotien")
            EXPECT_EQ((*t)->getNumber("sotien"), text::Decimal(v.number));
        else
            EXPECT_EQ((*t)->getDate("ngay"), v.date);
        EXPECT_TRUE((*t)->fieldStatus().isOk());
        EXPECT_TRUE((*t)->close().isOk());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueTest,
    ::testing::Values(
        StoredValue{"sotien", "15a50000", false, 0, {}},
        StoredValue{"sotien", "--1500", false, 0, {}},
        StoredValue{"sotien", ".", false, 0, {}},
        StoredValue{"sotien", "-", false, 0, {}},
        StoredValue{"sotien", "1 500", false, 0, {}},
        StoredValue{"sotien", "1.5.0", false, 0, {}},
        StoredValue{"sotien", "***", false, 0, {}},
        // A flipped bit: '2' becomes 'r'; a blank becomes 0xA0.
        StoredValue{"sotien", "r", false, 0, {}},
        StoredValue{"sotien", std::string("\xA0") + "2", false, 0, {}},
        StoredValue{"sotien", "", true, 0, {}},  // blanks, as dBase writes an empty number
        StoredValue{"sotien", "-1500", true, -1500, {}},
        StoredValue{"sotien", "+12", true, 12, {}},
        StoredValue{"sotien", "7.", true, 7, {}},
        StoredValue{"ngay", "2026x2zz", false, 0, {}},
        StoredValue{"ngay", "20260230", false, 0, {}},  // no 30 February
        StoredValue{"ngay", "2026", false, 0, {}},
        StoredValue{"ngay", std::string("2026031") + char(0x35 ^ 0x08), false, 0, {}},
        StoredValue{"ngay", "", true, 0, Date()},  // the empty date
        StoredValue{"ngay", "20240229", true, 0, Date(2024, 2, 29)}));

TEST_F(BadValueTest, ADeletedRowIsNotChecked) {
    {
        auto t = Table::open(file, nullptr, OpenMode::ReadWrite);
        ASSERT_TRUE(t.isOk());
        ASSERT_TRUE((*t)->go(3));
        ASSERT_TRUE((*t)->deleteCurrent().isOk());
        ASSERT_TRUE((*t)->close().isOk());
    }
    store(3, "sotien", "15a50000");
    auto t = Table::open(file);
    ASSERT_TRUE(t.isOk()) << t.message();
    EXPECT_TRUE((*t)->close().isOk());
}

TEST_F(BadValueTest, OpenedForRetypingTheErrorLastsUntilEachValueIsGood) {
    store(2, "sotien", "15a50000");
    store(3, "ngay", "2026x2zz");
    const std::string before = readFile(file);
    const RecordLayout layout = testing::lineLayout();
    auto opened = Table::open(file, &layout, OpenMode::ReadWrite, BadValues::Open);
    ASSERT_TRUE(opened.isOk()) << opened.message();
    Table& t = **opened;
    EXPECT_EQ(readFile(file), before);  // opening writes nothing
    ASSERT_FALSE(t.fieldStatus().isOk());
    EXPECT_NE(t.fieldStatus().message().find("row 2, field SOTIEN"), std::string::npos)
        << t.fieldStatus().message();
    EXPECT_EQ(t.valueFault().recno, 2u);
    EXPECT_EQ(t.valueFault().field, t.fieldIndex("sotien"));

    // Another field of the row leaves it as it is; the value itself retyped moves it on.
    ASSERT_TRUE(t.go(2));
    ASSERT_TRUE(t.replace("tkno", "131").isOk());
    EXPECT_EQ(t.valueFault().recno, 2u);
    ASSERT_TRUE(t.replace("sotien", text::Decimal(1550)).isOk());
    EXPECT_EQ(t.valueFault().recno, 3u);
    EXPECT_NE(t.fieldStatus().message().find("row 3, field NGAY"), std::string::npos)
        << t.fieldStatus().message();

    // Deleting the row ends it too; the table is then good, and closes without an error.
    ASSERT_TRUE(t.go(3));
    ASSERT_TRUE(t.deleteCurrent().isOk());
    EXPECT_EQ(t.valueFault().recno, 0u);
    EXPECT_TRUE(t.fieldStatus().isOk());
    EXPECT_TRUE(t.close().isOk());
    auto again = Table::open(file);
    ASSERT_TRUE(again.isOk()) << again.message();
    ASSERT_TRUE((*again)->go(2));
    EXPECT_EQ((*again)->getNumber("sotien"), text::Decimal(1550));
}

TEST_F(BadValueTest, PackNumbersTheKeptBadValueAnew) {
    store(3, "sotien", "--1500");
    auto opened = Table::open(file, nullptr, OpenMode::ReadWrite, BadValues::Open);
    ASSERT_TRUE(opened.isOk()) << opened.message();
    Table& t = **opened;
    ASSERT_TRUE(t.go(1));
    ASSERT_TRUE(t.deleteCurrent().isOk());
    ASSERT_TRUE(t.pack().isOk());
    EXPECT_EQ(t.valueFault().recno, 2u);
    EXPECT_NE(t.fieldStatus().message().find("row 2, field SOTIEN"), std::string::npos)
        << t.fieldStatus().message();
    EXPECT_FALSE(t.close().isOk());
}

}  // namespace
}  // namespace quvel::table
