// Files the store did not write cleanly: truncated, damaged or foreign files give an error that
// names the file; a crash between writing a row and counting it leaves a table that opens with
// the complete rows; a memo file whose next free block lies past its end is refused before a
// memo is written there; memo pointers outside the memo file are errors on read.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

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

void PrintTo(const Damage& d, std::ostream* out) { *out << d.what; }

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

std::string withCount(std::string b, uint32_t count) {
    for (int i = 0; i < 4; ++i) b[4 + i] = char(count >> (8 * i));
    return b;
}

std::string withHeaderLength(std::string b, size_t length) {
    b[8] = char(length & 0xFF);
    b[9] = char(length >> 8);
    return b;
}

// The clean file's first `rows` rows, without the end mark.
std::string rowsKept(const std::string& b, size_t rows) {
    return b.substr(0, kHeaderLength + rows * kRecordLength);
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
               [](std::string b) { return b.replace(32 + 32, 4, std::string("SOCT", 4)); }},
        // The rows present do not fit the header's count, beyond what one crash leaves.
        Damage{"cut to one of three rows", [](std::string b) { return rowsKept(b, 1); }},
        Damage{"cut to no rows", [](std::string b) { return rowsKept(b, 0); }},
        Damage{"cut inside the second row",
               [](std::string b) { return rowsKept(b, 1) + b.substr(kHeaderLength + kRecordLength, 9); }},
        Damage{"counts five of three rows", [](std::string b) { return withCount(b, 5); }},
        Damage{"counts one of three rows", [](std::string b) { return withCount(b, 1); }},
        Damage{"counts none of three rows", [](std::string b) { return withCount(b, 0); }},
        Damage{"a row and part of another past the count",
               [](std::string b) { return withCount(b, 2) + std::string(7, ' '); }},
        // A header length that points into the rows reads every row out of line.
        Damage{"header length one byte into the rows",
               [](std::string b) { return withHeaderLength(b, kHeaderLength + 1); }},
        Damage{"header length ten bytes into the rows",
               [](std::string b) { return withHeaderLength(b, kHeaderLength + 10); }},
        Damage{"header length a whole row into the rows",
               [](std::string b) { return withHeaderLength(b, kHeaderLength + kRecordLength); }},
        Damage{"header length a byte short of the rows",
               [](std::string b) {
                   // Padding of zeros after the end mark, as other writers leave, one byte of
                   // which the header length leaves out.
                   b.insert(kHeaderLength, std::string(263, '\0'));
                   return withHeaderLength(b, kHeaderLength + 262);
               }}));

// The case of the report: a table whose header counts 314 rows keeps 100 of them. Opening it
// must fail, and leave the file as it was, so that no append makes the loss permanent.
TEST(DamagedRowsTest, ATableCutShortInItsRowsIsRefusedAndLeftAsItIs) {
    quvel::testing::TempDir dir;
    const std::filesystem::path file = dir / "CTCT122026.DBF";
    std::vector<testing::Line> lines;
    for (int i = 0; i < 314; ++i) lines.push_back({std::to_string(1000 + i), "131", i});
    {
        auto t = testing::makeTable(file, testing::lineLayout(), lines);
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->close().isOk());
    }
    const std::string whole = readFile(file);
    ASSERT_EQ(whole.size(), kHeaderLength + 314 * kRecordLength + 1);
    const std::string cut = whole.substr(0, kHeaderLength + 100 * kRecordLength);
    writeFile(file, cut);
    for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
        const RecordLayout layout = testing::lineLayout();
        auto t = Table::open(file, &layout, mode);
        ASSERT_FALSE(t.isOk());
        EXPECT_NE(t.message().find("CTCT122026.DBF"), std::string::npos) << t.message();
        EXPECT_NE(t.message().find("314"), std::string::npos) << t.message();
        EXPECT_NE(t.message().find("100 complete rows"), std::string::npos) << t.message();
    }
    EXPECT_EQ(readFile(file), cut);
}

// What one crash while appending leaves opens with the complete rows it counts, and the next
// append takes the place of what the crash left.
struct CrashState {
    const char* what;
    std::string (*apply)(std::string bytes);
    uint32_t rowsShown;
};

void PrintTo(const CrashState& c, std::ostream* out) { *out << c.what; }

class CrashStateTest : public DamagedFileTest, public ::testing::WithParamInterface<CrashState> {};

TEST_P(CrashStateTest, OpensWithTheCompleteRowsAndAppendsOverTheRest) {
    writeFile(file, GetParam().apply(clean));
    const uint32_t shown = GetParam().rowsShown;
    {
        auto t = Table::open(file, nullptr, OpenMode::ReadWrite);
        ASSERT_TRUE(t.isOk()) << GetParam().what << ": " << t.message();
        EXPECT_EQ((*t)->recordCount(), shown);
        ASSERT_TRUE((*t)->append().isOk());
        ASSERT_TRUE((*t)->replace("soct", "0009").isOk());
    }
    EXPECT_EQ(std::filesystem::file_size(file), kHeaderLength + (shown + 1) * kRecordLength + 1);
    auto t = Table::open(file);
    ASSERT_TRUE(t.isOk()) << t.message();
    std::vector<std::string> expected = {"0001", "0002", "0003"};
    expected.resize(shown);
    expected.push_back("0009");
    EXPECT_EQ(testing::column(**t, "soct"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Crashes, CrashStateTest,
    ::testing::Values(
        CrashState{"a row written, not yet counted, with its end mark",
                   [](std::string b) { return withCount(b, 2); }, 2},
        CrashState{"a row written, not yet counted, without its end mark",
                   [](std::string b) { return withCount(rowsKept(b, 3), 2); }, 2},
        CrashState{"part of a row written, not yet counted",
                   [](std::string b) { return rowsKept(b, 3) + std::string(9, ' '); }, 3},
        CrashState{"a count raised before its row was written",
                   [](std::string b) { return withCount(b, 4); }, 3},
        CrashState{"a count raised before its row was complete",
                   [](std::string b) { return withCount(rowsKept(b, 3) + std::string(9, ' '), 4); },
                   3},
        CrashState{"a clean table without an end mark", [](std::string b) { return rowsKept(b, 3); },
                   3}));

// The memo file's next free block past the end of the file: a memo written there would grow the
// file to the size the block number says (0x40 in its first byte: 64 GiB).
TEST_F(DamagedFileTest, AMemoFileWhoseNextFreeBlockLiesPastItsEndIsRefused) {
    const std::filesystem::path memo = dir / "LINES.FPT";
    const std::string memoBytes = readFile(memo);
    const uint64_t endBlock = (memoBytes.size() + 63) / 64;
    auto withNextFree = [&](uint32_t block) {
        std::string b = memoBytes;
        for (int i = 0; i < 4; ++i) b[size_t(i)] = char(block >> (8 * (3 - i)));
        return b;
    };
    for (uint32_t bad : {uint32_t(0x40000000), uint32_t(endBlock + 1)}) {
        writeFile(memo, withNextFree(bad));
        for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
            auto t = Table::open(file, nullptr, mode);
            ASSERT_FALSE(t.isOk()) << bad;
            EXPECT_NE(t.message().find("LINES.FPT"), std::string::npos) << t.message();
            EXPECT_NE(t.message().find("next free block"), std::string::npos) << t.message();
        }
        EXPECT_EQ(std::filesystem::file_size(memo), memoBytes.size());
    }
    // At the end, or before it (the store then writes at the end), is sound.
    for (uint32_t good : {uint32_t(endBlock), uint32_t(0)}) {
        writeFile(memo, withNextFree(good));
        auto t = Table::open(file, nullptr, OpenMode::ReadWrite);
        ASSERT_TRUE(t.isOk()) << good << ": " << t.message();
        ASSERT_TRUE((*t)->go(1));
        ASSERT_TRUE((*t)->replace("ghichu", "another memo").isOk());
        EXPECT_EQ((*t)->getMemo("ghichu"), "another memo");
        ASSERT_TRUE((*t)->go(2));
        EXPECT_EQ((*t)->getMemo("ghichu"), "a memo");
        EXPECT_EQ(std::filesystem::file_size(memo), endBlock * 64 + 64);
    }
}

TEST_F(DamagedFileTest, AMemoFileDamagedWhileOpenIsRefusedBeforeAMemoIsWritten) {
    const std::filesystem::path memo = dir / "LINES.FPT";
    auto t = Table::open(file, nullptr, OpenMode::ReadWrite);
    ASSERT_TRUE(t.isOk()) << t.message();
    const uint64_t size = std::filesystem::file_size(memo);
    const std::string header = readFile(memo).substr(0, 4);
    // Another program writes 0x40000000 over the next free block.
    auto overwrite = [&](const std::string& bytes) {
        int fd = ::open(memo.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
        ::close(fd);
    };
    overwrite(std::string("\x40\0\0\0", 4));
    ASSERT_TRUE((*t)->go(1));
    Status s = (*t)->replace("ghichu", "a second memo");
    ASSERT_FALSE(s.isOk());
    EXPECT_NE(s.message().find("LINES.FPT"), std::string::npos) << s.message();
    EXPECT_EQ(std::filesystem::file_size(memo), size);
    EXPECT_EQ((*t)->getMemo("ghichu"), "");  // the row still points nowhere
    // Shortened instead, its header sound again: the block the store counted on lies past the
    // end now.
    overwrite(header);
    ASSERT_EQ(::truncate(memo.c_str(), 512), 0);
    s = (*t)->replace("ghichu", "a third memo");
    ASSERT_FALSE(s.isOk());
    EXPECT_NE(s.message().find("LINES.FPT"), std::string::npos) << s.message();
    EXPECT_EQ(std::filesystem::file_size(memo), 512u);
}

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
