// Workbooks made to break the reader: cut short, chains that loop or leave the file, counts and
// lengths far past what the file holds, a declared size of 65,536 rows by 256 columns, an .xlsx
// under an .xls name, a password. Each is refused with a message that names the file, or read in
// bounded memory with only the cells it really has; none may crash or over-read (the fuzz
// target runs the same reader under the sanitizers).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <functional>

#include "platform/sheet/compound_file.h"
#include "platform/sheet/sheet_fixtures.h"
#include "platform/sheet/workbook_reader.h"
#include "support/biff_patch.h"
#include "support/command_output.h"
#include "platform/sheet/compound_file_writer.h"
#include "support/temp_dir.h"

namespace quvel::sheet::testing {
namespace {

using sheet::CompoundImage;
using sheet::writeCompoundFile;

using quvel::testing::biffNumber;
using quvel::testing::biffRecord;
using quvel::testing::biffRecords;
using quvel::testing::put16;
using quvel::testing::put32;
using quvel::testing::withGlobalsRecord;
using quvel::testing::withSheetRecord;

size_t dataOf(const std::string& stream, uint16_t type) { return quvel::testing::biffDataOf(stream, type); }

const std::vector<std::string> kXlwtRows = {
    "T:chitieu\tT:maso\tT:so",
    "T:Tiền\tT:110\tN:1234567.89",
    "T:Nợ phải trả\tT:300\tN:-42",
};

class HostileWorkbookTest : public ::testing::Test {
  protected:
    std::string book5() const { return sheet::biff5Workbook(smallBiffRows(), "Mau"); }
    std::string file5(const std::string& stream) const {
        return writeCompoundFile({{"Book", stream}}).bytes;
    }
    // The xlwt workbook's stream without its padding; empty when xlwt is missing.
    std::string book8() {
        const auto file = dir / "xlwt.xls";
        if (writeWithXlwt(file, kXlwtRows) != 0) return {};
        const std::string bytes = readFile(file);
        auto compound = CompoundFile::parse(bytes, file.string());
        if (!compound) return {};
        auto stream = compound->readStream(*compound->findStream("Workbook"));
        return stream ? sheet::trimBiffPadding(*stream) : std::string();
    }
    std::string file8(const std::string& stream) const {
        return writeCompoundFile({{"Workbook", stream}}).bytes;
    }

    quvel::testing::TempDir dir;
};

TEST_F(HostileWorkbookTest, EachHostileFileIsRefusedNamingTheFile) {
    const std::string book = book5();
    const CompoundImage small = writeCompoundFile({{"Book", book}});
    const std::string good = small.bytes;
    // A file whose workbook lies in regular sectors, after it another stream of 210,000 bytes
    // (more sectors than the header's 109 FAT slots can list).
    auto rows = smallBiffRows();
    while (rows.size() < 300) rows.push_back(rows[1 + rows.size() % 3]);
    const CompoundImage large = writeCompoundFile(
        {{"Book", sheet::biff5Workbook(rows, "Mau")}, {"Big", std::string(210000, 'b')}});
    const std::string largeBook = large.bytes;
    const uint32_t bookSector = large.firstSectors[0];
    const uint32_t bigSector = large.firstSectors[1];
    const size_t directory = 512 + size_t(large.directorySector) * 512;
    const std::string biff8 = book8();

    struct Case {
        std::string name;
        std::function<std::string()> make;  // the file's bytes; empty: the case is skipped
        const char* message;
    };
    std::vector<Case> cases = {
        {"empty file", [] { return std::string(); }, "not a compound file"},
        {"cut in the signature", [&] { return good.substr(0, 6); }, "not a compound file"},
        {"cut in the header", [&] { return good.substr(0, 300); }, "not a compound file"},
        {"header only", [&] { return good.substr(0, 512); }, "truncated"},
        {"cut in the first sector", [&] { return good.substr(0, 700); }, "truncated"},
        {"cut in half", [&] { return largeBook.substr(0, largeBook.size() / 2); }, "truncated"},
        {"last sector cut", [&] { return largeBook.substr(0, largeBook.size() - 1); }, "truncated"},
        {"directory chain loops",
         [&] {
             CompoundImage i = large;
             i.setFat(i.directorySector, i.directorySector);
             return i.bytes;
         },
         "loops"},
        {"stream chain loops",
         [&] {
             CompoundImage i = large;
             i.setFat(bookSector + 5, bookSector + 1);
             return i.bytes;
         },
         "loops"},
        {"stream chain leaves the file",
         [&] {
             CompoundImage i = large;
             i.setFat(bookSector + 5, 0x7FFFFFF0);
             return i.bytes;
         },
         "leaves the file"},
        {"mini chain loops",
         [&] {
             CompoundImage i = small;
             i.setMiniFat(i.firstSectors[0] + 1, i.firstSectors[0]);
             return i.bytes;
         },
         "loops"},
        {"DIFAT chain loops",
         [&] {
             std::string b = largeBook;
             put32(b, 0x2C, 400);  // more FAT sectors than the header's 109 slots
             put32(b, 0x44, bigSector + 10);
             put32(b, 512 + size_t(bigSector + 10) * 512 + 508, bigSector + 10);
             return b;
         },
         "DIFAT chain loops"},
        {"huge FAT sector count",
         [&] {
             std::string b = largeBook;
             put32(b, 0x2C, 0xFFFFFFFF);
             return b;
         },
         "truncated"},
        {"huge stream size",
         [&] {
             std::string b = largeBook;
             put32(b, directory + 128 + 0x78, 0xFFFFFFFF);  // the Book stream's entry
             return b;
         },
         "Book"},
        {"huge mini-stream size",
         [&] {
             std::string b = good;
             const size_t smallDirectory = 512 + size_t(small.directorySector) * 512;
             put32(b, smallDirectory + 0x78, 0x7FFFFFFF);  // the root entry's
             return b;
         },
         "mini-stream"},
        {"an .xlsx named .xls",
         [] { return std::string("PK\x03\x04\x14\x00\x06\x00", 8) + std::string(2000, 'z'); },
         ".xlsx"},
        {"a password",
         [&] { return file5(withGlobalsRecord(book, biffRecord(0x002F, std::string(4, '\x11')))); },
         "protected by a password"},
        {"sheet offset past the stream",
         [&] {
             std::string s = book;
             put32(s, dataOf(s, 0x0085), 0x7FFFFFFF);
             return file5(s);
         },
         "past the end"},
        {"a record longer than the stream",
         [&] {
             std::string s = book;
             put16(s, biffRecords(s).back().offset + 2, 0x100);
             return file5(s);
         },
         "runs past its end"},
        {"a text longer than its record",
         [&] {
             std::string s = book;
             put16(s, dataOf(s, 0x0204) + 6, 0xFFFF);
             return file5(s);
         },
         "longer than its record"},
        {"an unknown code page",
         [&] { return file5(sheet::biff5Workbook(smallBiffRows(), "Mau", 4242)); },
         "code page"},
        {"a cell at the far corner",
         [&] { return file5(withSheetRecord(book, biffNumber(65535, 255))); },
         "65536 rows and 256 columns, more than 1048576 cells"},
        {"a shared string past the table",
         [&] {
             if (biff8.empty()) return std::string();
             std::string s = biff8;
             put32(s, dataOf(s, 0x00FD) + 6, 0x7FFFFFFF);
             return file8(s);
         },
         "shared strings are damaged"},
        {"a shared string longer than its records",
         [&] {
             if (biff8.empty()) return std::string();
             std::string s = biff8;
             put16(s, dataOf(s, 0x00FC) + 8, 0xFFFF);
             return file8(s);
         },
         "shared strings are damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = c.make();
        if (bytes.empty() && c.name != "empty file") continue;  // xlwt missing
        const auto file = dir / "hostile.xls";
        writeFile(file, bytes);
        auto sheet = readFirstWorksheet(file);
        ASSERT_FALSE(sheet) << dumpSheet(*sheet);
        EXPECT_NE(sheet.message().find(file.string()), std::string::npos) << sheet.message();
        EXPECT_NE(sheet.message().find(c.message), std::string::npos) << sheet.message();
    }
}

// The directory's name lengths are not trusted: a length of 0xFFFF (or anything past the 64
// bytes of the name) reads the name up to its end, and the workbook reads as before.
TEST_F(HostileWorkbookTest, HugeNameLengthsStillReadTheWorkbook) {
    const CompoundImage image = writeCompoundFile({{"Other", std::string(5000, 'o')}, {"Book", book5()}});
    const size_t directory = 512 + size_t(image.directorySector) * 512;
    for (const uint16_t length : {uint16_t(0xFFFF), uint16_t(66), uint16_t(0)}) {
        SCOPED_TRACE(length);
        std::string bytes = image.bytes;
        for (size_t entry = 0; entry < 3; ++entry) put16(bytes, directory + entry * 128 + 0x40, length);
        writeFile(dir / "names.xls", bytes);
        auto sheet = readFirstWorksheet(dir / "names.xls");
        if (length == 0) {
            // No name at all: the workbook stream is not found.
            ASSERT_FALSE(sheet);
            EXPECT_NE(sheet.message().find("no workbook stream"), std::string::npos) << sheet.message();
            continue;
        }
        ASSERT_TRUE(sheet) << sheet.message();
        EXPECT_EQ(sheet->rows.size(), 4u);
    }
}

// A sheet that says it is 65,536 rows by 256 columns but holds three rows of cells: the result
// has the three rows, and reading it takes little memory.
TEST_F(HostileWorkbookTest, DeclaredDimensionsAreNotTrusted) {
    std::string stream = book8();
    if (stream.empty()) GTEST_SKIP() << "python3-xlwt is not installed";
    const size_t dimensions = dataOf(stream, 0x0200);
    put32(stream, dimensions, 0);
    put32(stream, dimensions + 4, 65536);
    put16(stream, dimensions + 8, 0);
    put16(stream, dimensions + 10, 256);
    writeFile(dir / "dims.xls", file8(stream));
    const std::string expected = [&] {
        OracleRead read = readWithXlrd(dir / "dims.xls");
        return read.status == 0 ? read.text : std::string();
    }();
    auto sheet = readFirstWorksheet(dir / "dims.xls");
    ASSERT_TRUE(sheet) << sheet.message();
    ASSERT_EQ(sheet->rows.size(), 3u);
    EXPECT_EQ(sheet->rows[0].size(), 3u);
    if (!expected.empty()) {
        EXPECT_EQ(dumpSheet(*sheet), expected);
    }
    rusage usage{};
    ASSERT_EQ(getrusage(RUSAGE_SELF, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 256L * 1024) << "peak memory in KiB";
}

}  // namespace
}  // namespace quvel::sheet::testing
