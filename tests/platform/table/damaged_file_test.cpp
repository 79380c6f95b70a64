// Files the store did not write cleanly: truncated, damaged or foreign files give an error that
// names the file; a crash between writing a row and counting it leaves a table that opens with
// the complete rows; memo pointers outside the memo file are errors on read.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/table/table.h"
#include "read_all_fields.h"
#include "support/temp_dir.h"
#include "table_fixtures.h"

namespace quvel::table {
namespace {

using testing::readFile;
using testing::writeFile;

constexpr size_t kHeaderLength = 32 + 5 * 32 + 1;  // lineLayout: five fields
constexpr size_t kRecordLength = 1 + 4 + 5 + 15 + 8 + 10;

// A clean three-row table, closed; its bytes and its memo's.
class DamagedFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto t = testing::makeTable(file, testing::lineLayout(),
                                    {{"0001", "111", 1}, {"0002", "112", 2}, {"0003", "131", 3}});
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->go(2));
        ASSERT_TRUE(t->replace("ghichu", "a memo").isOk());
        ASSERT_TRUE(t->close().isOk());
        clean = readFile(file);
        ASSERT_EQ(clean.size(), kHeaderLength + 3 * kRecordLength + 1);
    }
    void setCount(std::string& bytes, uint32_t count) {
        for (int i = 0; i < 4; ++i) bytes[4 + i] = char(count >> (8 * i));
    }
    quvel::testing::TempDir dir;
    std::filesystem::path file = dir / "LINES.DBF";
    std::string clean;
};

struct Damage {
    const char* what;
    std::string (*apply)(std::string bytes);
};

class DamagedHeaderTest : public DamagedFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedHeaderTest, GivesAnErrorNamingTheFile) {
    writeFile(file, GetParam().apply(clean));
    auto t = Table::open(file, nullptr, OpenMode::ReadWrite);
    ASSERT_FALSE(t.isOk()) << GetParam().what;
    EXPECT_NE(t.message().find("LINES.DBF"), std::string::npos) << t.message();
}

std::string setByte(std::string b, size_t at, char value) {
    b[at] = value;
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedHeaderTest,
    ::testing::Values(
        Damage{"empty", [](std::string) { return std::string(); }},
        Damage{"shorter than a header", [](std::string b) { return b.substr(0, 20); }},
        Damage{"cut inside the field descriptors", [](std::string b) { return b.substr(0, 100); }},
        Damage{"a text file", [](std::string) { return std::string(400, 'x'); }},
        Damage{"Visual FoxPro version", [](std::string b) { return setByte(b, 0, 0x30); }},
        Damage{"header length past the end",
               [](std::string b) { return setByte(setByte(b, 8, 0x00), 9, 0x7F); }},
        Damage{"header length too small",
               [](std::string b) { return setByte(setByte(b, 8, 40), 9, 0); }},
        Damage{"record length wrong",
               [](std::string b) { return setByte(b, 10, char(kRecordLength + 1)); }},
        Damage{"unknown field type", [](std::string b) { return setByte(b, 32 + 11, 'X'); }},
        Damage{"no end mark", [](std::string b) { return setByte(b, kHeaderLength - 1, 'A'); }},
        Damage{"zero-width text field", [](std::string b) { return setByte(b, 32 + 16, 0); }},
        Damage{"date field not 8 wide",
               [](std::string b) { return setByte(b, 32 + 3 * 32 + 16, 7); }},
        Damage{"unnamed field", [](std::string b) { return setByte(b, 32, 0); }},
        Damage{"field named twice",
               [](std::string b) { return b.replace(32 + 32, 4, std::string("SOCT", 4)); }}));

TEST_F(DamagedFileTest, MissingOrDamagedMemoFileGivesAnErrorNamingIt) {
    const std::filesystem::path memo = dir / "LINES.FPT";
    const std::string memoBytes = readFile(memo);
    std::filesystem::remove(memo);
    auto t = Table::open(file);
    ASSERT_FALSE(t.isOk());
    EXPECT_NE(t.message().find("LINES.FPT"), std::string::npos) << t.message();

    writeFile(memo, memoBytes.substr(0, 100));
    t = Table::open(file);
    ASSERT_FALSE(t.isOk());
    EXPECT_NE(t.message().find("LINES.FPT"), std::string::npos) << t.message();

    std::string zeroBlocks = memoBytes;
    zeroBlocks[6] = zeroBlocks[7] = 0;
    writeFile(memo, zeroBlocks);
    t = Table::open(file);
    ASSERT_FALSE(t.isOk());
    EXPECT_NE(t.message().find("block size"), std::string::npos) << t.message();
}

TEST_F(DamagedFileTest, RowsBeyondTheHeaderCountAreNotShownAndAreOverwritten) {
    // The row reached the file; the crash came before the header counted it.
    std::string bytes = clean;
    setCount(bytes, 2);
    writeFile(file, bytes);
    {
        auto t = Table::open(file, nullptr, OpenMode::ReadWrite);
        ASSERT_TRUE(t.isOk()) << t.message();
        EXPECT_EQ((*t)->recordCount(), 2u);
        EXPECT_EQ(testing::column(**t, "soct"), (std::vector<std::string>{"0001", "0002"}));
        ASSERT_TRUE((*t)->append().isOk());
        ASSERT_TRUE((*t)->replace("soct", "0009").isOk());
    }
    EXPECT_EQ(std::filesystem::file_size(file), kHeaderLength + 3 * kRecordLength + 1);
    auto t = Table::open(file);
    ASSERT_TRUE(t.isOk());
    EXPECT_EQ(testing::column(**t, "soct"), (std::vector<std::string>{"0001", "0002", "0009"}));
}

TEST_F(DamagedFileTest, ACountPastThePartialLastRowShowsOnlyCompleteRows) {
    // The header counted a fourth row of which only half was written.
    std::string bytes = clean.substr(0, clean.size() - 1);  // without the end-of-file mark
    bytes += std::string(kRecordLength / 2, 'Z');
    setCount(bytes, 4);
    writeFile(file, bytes);
    {
        const RecordLayout layout = testing::lineLayout();  // its tags are built over the rows
        auto t = Table::open(file, &layout, OpenMode::ReadWrite);
        ASSERT_TRUE(t.isOk()) << t.message();
        EXPECT_EQ((*t)->recordCount(), 3u);
        EXPECT_EQ((*t)->count(), 3u);
        EXPECT_EQ(testing::column(**t, "soct"), (std::vector<std::string>{"0001", "0002", "0003"}));
        ASSERT_TRUE((*t)->append().isOk());  // takes the place of the partial row
        ASSERT_TRUE((*t)->replace("soct", "0004").isOk());
    }
    const std::string after = readFile(file);
    EXPECT_EQ(uint8_t(after[4]), 4u);
    EXPECT_EQ(after.size(), kHeaderLength + 4 * kRecordLength + 1);
    auto t = Table::open(file);
    ASSERT_TRUE(t.isOk());
    EXPECT_EQ((*t)->recordCount(), 4u);
    (*t)->goBottom();
    EXPECT_EQ((*t)->getString("soct"), "0004");
}

TEST_F(DamagedFileTest, MemoPointersOutsideTheMemoFileAreErrorsOnRead) {
    const size_t pointer = kHeaderLength + kRecordLength + 1 + 4 + 5 + 15 + 8;  // row 2's memo
    ASSERT_EQ(clean.substr(pointer, 10).find_first_not_of(' '), 9u);            // a one-digit block
    for (const char* bad : {"     99999", "         1", "4294967295", "  12ab    "}) {
        std::string bytes = clean;
        bytes.replace(pointer, 10, bad);
        writeFile(file, bytes);
        auto t = Table::open(file);
        ASSERT_TRUE(t.isOk()) << t.message();
        ASSERT_TRUE((*t)->go(2));
        auto memo = (*t)->readMemo("ghichu");
        ASSERT_FALSE(memo.isOk()) << bad;
        EXPECT_NE(memo.message().find("LINES"), std::string::npos) << memo.message();
        EXPECT_NE(memo.message().find("row 2"), std::string::npos) << memo.message();
        EXPECT_EQ((*t)->getMemo("ghichu"), "");
        EXPECT_TRUE(testing::readAllFields(file).isOk());
    }
    // A block whose length runs past the end of the memo file.
    std::string memo = readFile(dir / "LINES.FPT");
    memo[8 * 64 + 4] = 0x7F;
    writeFile(file, clean);
    writeFile(dir / "LINES.FPT", memo);
    auto t = Table::open(file);
    ASSERT_TRUE(t.isOk());
    ASSERT_TRUE((*t)->go(2));
    EXPECT_FALSE((*t)->readMemo("ghichu").isOk());
}

// The fuzz target's seed inputs and any input it once failed on (kept in fuzz_cases after the
// fix), replayed as the fuzz target reads them: a table file, optionally followed by the marker
// QUVELFPT and its memo file.
TEST(FuzzCaseTest, KeptInputsOpenOrFailWithTheFileNamed) {
    const std::filesystem::path root = quvel::testing::sourceDir();
    quvel::testing::TempDir dir;
    int replayed = 0;
    for (const auto& folder :
         {root / "tests/fuzz/table", root / "tests/platform/table/fuzz_cases"}) {
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string input = readFile(entry.path());
            const size_t marker = input.rfind("QUVELFPT");
            writeFile(dir / "CASE.DBF", input.substr(0, marker));
            std::filesystem::remove(dir / "CASE.FPT");
            if (marker != std::string::npos) writeFile(dir / "CASE.FPT", input.substr(marker + 8));
            Status s = testing::readAllFields(dir / "CASE.DBF");
            if (!s) {
                EXPECT_NE(s.message().find("CASE"), std::string::npos)
                    << entry.path() << ": " << s.message();
            }
            ++replayed;
        }
    }
    EXPECT_GE(replayed, 3);
}

}  // namespace
}  // namespace quvel::table
