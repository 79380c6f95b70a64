// The reader against python3-xlrd on workbooks made here: BIFF8 from python3-xlwt, BIFF5 from
// our writer, and tiny ones whose stream lies in the compound file's mini-stream, alone or after
// other small streams. Every fixture is first read by xlrd (which proves it a valid workbook);
// ours must then give the same cells.
#include <gtest/gtest.h>

#include "platform/sheet/compound_file.h"
#include "platform/sheet/sheet_fixtures.h"
#include "platform/sheet/workbook_reader.h"
#include "support/command_output.h"
#include "platform/sheet/compound_file_writer.h"
#include "support/temp_dir.h"

namespace quvel::sheet::testing {
namespace {

using sheet::CompoundStream;
using sheet::writeCompoundFile;

// The Workbook stream of an xlwt file without the zero padding xlwt adds to reach 4,096 bytes.
std::string tinyBiff8Stream(const std::filesystem::path& xlwtFile) {
    const std::string bytes = readFile(xlwtFile);
    auto compound = CompoundFile::parse(bytes, xlwtFile.string());
    EXPECT_TRUE(compound) << compound.message();
    // EXPECT_TRUE records the failure but goes on, and ASSERT_TRUE cannot be used in a function
    // that returns a value. The return by hand keeps a failed result from being read below.
    if (!compound) return {};
    const CompoundEntry* entry = compound->findStream("Workbook");
    EXPECT_NE(entry, nullptr);
    if (!entry) return {};
    auto stream = compound->readStream(*entry);
    EXPECT_TRUE(stream) << stream.message();
    // Without the padding the stream falls under 4,096 bytes, so that writing it again puts it in
    // the mini-stream.
    return stream ? sheet::trimBiffPadding(*stream) : std::string();
}

// One string is one row, with a tab between cells. A leading tab leaves the first cell empty, tabs
// in a row leave gaps, and the empty string is a row without cells that must still be counted.
const std::vector<std::string> kXlwtRows = {
    "T:chitieu\tT:maso\tT:so\tT:no",
    "T:Tiền và các khoản tương đương tiền\tT:110\tN:1234567.89\tB:1",
    "\tT:Café\tN:0.1\tB:0",
    "T:Ngày\tD:2024-12-31\tN:-1e15\tN:7",
    "",
    "T:cuối\t\t\tN:3",
};

class WorkbookReaderTest : public ::testing::Test {
  protected:
    // xlrd's cells of `file`; an empty text and a skip when xlrd is not installed.
    std::string oracle(const std::filesystem::path& file) {
        OracleRead read = readWithXlrd(file);
        // Only the status for a missing package gives the empty text that callers take as a reason
        // to skip. Another nonzero status fails the test on the next line and shows the script's
        // output.
        if (read.status == quvel::testing::kPythonPackageMissing) return {};
        EXPECT_EQ(read.status, 0) << read.text;
        return read.text;
    }
    void expectSameAsXlrd(const std::filesystem::path& file) {
        const std::string expected = oracle(file);
        // The skip returns from this helper only. The test that called it goes on with its own
        // checks, which need no xlrd.
        if (expected.empty()) GTEST_SKIP() << "python3-xlrd is not installed";
        auto sheet = readFirstWorksheet(file);
        ASSERT_TRUE(sheet) << sheet.message();
        EXPECT_EQ(dumpSheet(*sheet), expected);
    }
    std::filesystem::path xlwtFile() {
        const auto file = dir / "xlwt.xls";
        // A nonzero exit gives an empty path, on which callers skip the test or leave out their
        // BIFF8 cases.
        if (writeWithXlwt(file, kXlwtRows) != 0) return {};
        return file;
    }

    quvel::testing::TempDir dir;
};

TEST_F(WorkbookReaderTest, Biff8FromXlwtGivesXlrdsCells) {
    const auto file = xlwtFile();
    if (file.empty()) GTEST_SKIP() << "python3-xlwt is not installed";
    expectSameAsXlrd(file);
    auto sheet = readFirstWorksheet(file);
    ASSERT_TRUE(sheet);
    // Six rows, the empty fifth one among them. The assertion also stops the test before the
    // indexes below could pass the end.
    ASSERT_EQ(sheet->rows.size(), 6u);
    EXPECT_EQ(sheet->rows[1][0].text, "Tiền và các khoản tương đương tiền");
    EXPECT_EQ(sheet->rows[1][2].numberText(), "1234567.89");
    EXPECT_EQ(sheet->rows[3][1].kind, SheetCell::Kind::Date);
}

TEST_F(WorkbookReaderTest, Biff5InRegularSectorsGivesXlrdsCells) {
    // The rows grow to 300 by repeating rows 1 to 3, never the header: at size 4 the next is row 1
    // + 4 % 3 = 2, then 3, then 1.
    auto rows = smallBiffRows();
    while (rows.size() < 300) rows.push_back(rows[1 + rows.size() % 3]);
    const std::string stream = sheet::biff5Workbook(rows, "Mau");
    // At 4,096 bytes or more the stream lies in regular sectors. If the fixture shrank below that,
    // this test would follow the mini-stream path instead, so it stops here.
    ASSERT_GE(stream.size(), 4096u);
    writeFile(dir / "book.xls", writeCompoundFile({{"Book", stream}}).bytes);
    expectSameAsXlrd(dir / "book.xls");
}

// A stream under the cutoff lies in the mini-stream, alone or after other small streams.
TEST_F(WorkbookReaderTest, TinyWorkbooksInTheMiniStreamGiveXlrdsCells) {
    const std::string biff5 = sheet::biff5Workbook(smallBiffRows(), "Mau");
    ASSERT_LT(biff5.size(), 4096u);
    // The sizes are no multiples of 64, so each stream leaves part of its last mini sector unused.
    // 300 bytes take 5 mini sectors and 1,000 take 16; a workbook laid after them starts at mini
    // sector 21, byte 1,344 of the mini-stream.
    const std::string other1(300, 'x'), other2(1000, 'y');
    std::vector<std::pair<std::string, std::vector<CompoundStream>>> cases = {
        {"biff5 alone", {{"Book", biff5}}},
        {"biff5 after small streams",
         {{"SummaryInformation", other1}, {"CompObj", other2}, {"Book", biff5}}},
    };
    // The BIFF8 cases are added only when xlwt could write its file; the BIFF5 ones run either
    // way.
    if (const auto file = xlwtFile(); !file.empty()) {
        const std::string biff8 = tinyBiff8Stream(file);
        ASSERT_LT(biff8.size(), 4096u);
        cases.push_back({"biff8 alone", {{"Workbook", biff8}}});
        cases.push_back({"biff8 after small streams",
                         {{"SummaryInformation", other1}, {"Ole", other2}, {"Workbook", biff8}}});
    }
    for (const auto& [name, streams] : cases) {
        SCOPED_TRACE(name);
        const auto file = dir / "tiny.xls";
        const auto image = writeCompoundFile(streams);
        // The workbook is the last stream in each case, so back() tells where it was put. Without
        // this check a larger fixture could move it to regular sectors unnoticed.
        ASSERT_TRUE(image.inMiniStream.back());
        writeFile(file, image.bytes);
        expectSameAsXlrd(file);
    }
}

// A tiny workbook whose stream comes after other small streams in the mini-stream: all its rows.
TEST_F(WorkbookReaderTest, ATinyWorkbookAfterOtherStreamsGivesAllItsRows) {
    // The expected count is written here instead of taken from xlrd, so this test checks the
    // reader where Python or its packages are missing.
    const std::string biff5 = sheet::biff5Workbook(smallBiffRows(), "Mau");
    const std::vector<std::vector<CompoundStream>> cases = {
        {{"CompObj", std::string(100, 'y')}, {"Book", biff5}},
        {{"SummaryInformation", std::string(300, 'x')}, {"CompObj", std::string(1000, 'y')},
         {"Book", biff5}},
    };
    for (const auto& streams : cases) {
        const auto file = dir / "tiny.xls";
        writeFile(file, writeCompoundFile(streams).bytes);
        auto ours = readFirstWorksheet(file);
        ASSERT_TRUE(ours) << ours.message();
        // The three data rows and the header. A reader that took the workbook from the wrong place
        // in the mini-stream, or lost its last sectors, would not reach four.
        EXPECT_EQ(ours->rows.size(), 4u);
    }
}

TEST_F(WorkbookReaderTest, TypedCellsOfTheBiff5Writer) {
    writeFile(dir / "t.xls",
              writeCompoundFile({{"Book", sheet::biff5Workbook(smallBiffRows())}}).bytes);
    auto sheet = readFirstWorksheet(dir / "t.xls");
    ASSERT_TRUE(sheet) << sheet.message();
    // An assertion, not an expectation, because the cells below are addressed by fixed indexes up
    // to row 3.
    ASSERT_EQ(sheet->rows.size(), 4u);
    // The workbook's legacy VNI bytes, read as its code page says.
    EXPECT_EQ(sheet->rows[1][1].text, "Taøi saûn ngaén haïn");
    EXPECT_EQ(sheet->rows[2][1].text, "Café crème");
    // The fixture's default BiffCell is a gap, and it has to keep its place in the row so that the
    // cells after it stay in their columns.
    EXPECT_EQ(sheet->rows[2][0].kind, SheetCell::Kind::Empty);
    EXPECT_EQ(sheet->rows[2][2].numberText(), "0.1");
    EXPECT_EQ(sheet->rows[3][0].kind, SheetCell::Kind::Boolean);
    EXPECT_TRUE(sheet->rows[3][0].boolean);
    EXPECT_EQ(sheet->rows[3][2].date, Date(2024, 2, 29));
    // The fixture gives 1e15; the text must have all its digits and no exponent.
    EXPECT_EQ(sheet->rows[3][3].numberText(), "1000000000000000");
}

TEST_F(WorkbookReaderTest, FilesThatAreNoWorkbookAreClearErrors) {
    const std::string good =
        writeCompoundFile({{"Book", sheet::biff5Workbook(smallBiffRows())}}).bytes;
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // The cases go from bytes that are no compound file, through one that is cut short, to whole
    // compound files without a usable workbook. Each message is the part that tells its case from
    // the others.
    const std::vector<Case> cases = {
        {"xlsx", std::string("PK\x03\x04", 4) + std::string(200, '\0'), ".xlsx"},
        {"text", "chitieu;maso\n", "not a compound file"},
        {"truncated", good.substr(0, good.size() / 2), "truncated"},
        {"header only", good.substr(0, 512), "truncated"},
        {"no workbook", writeCompoundFile({{"Other", "abc"}}).bytes, "no workbook stream"},
        {"stream no BIFF", writeCompoundFile({{"Book", std::string(100, '\x07')}}).bytes,
         "no worksheet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir / "bad.xls";
        writeFile(file, c.bytes);
        auto sheet = readFirstWorksheet(file);
        ASSERT_FALSE(sheet);
        // The full path is looked for, not just the name, so the error must carry the path as the
        // caller gave it.
        EXPECT_NE(sheet.message().find(file.string()), std::string::npos) << sheet.message();
        EXPECT_NE(sheet.message().find(c.message), std::string::npos) << sheet.message();
    }
    // This file was never written, so the error comes from opening it and must still name it.
    auto missing = readFirstWorksheet(dir / "none.xls");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.message().find("none.xls"), std::string::npos);
}

TEST_F(WorkbookReaderTest, SizeAndRowLimits) {
    const std::string bytes =
        writeCompoundFile({{"Book", sheet::biff5Workbook(smallBiffRows())}}).bytes;
    writeFile(dir / "t.xls", bytes);
    // The limit here is 1,024 bytes. The header, one FAT sector and one directory sector already
    // make 3 * 512 = 1,536, so the file is refused whatever its cells are.
    auto tooBig = readFirstWorksheet(dir / "t.xls", SheetLimits{1024, 65536, 256});
    ASSERT_FALSE(tooBig);
    EXPECT_NE(tooBig.message().find("larger than"), std::string::npos) << tooBig.message();
    // A limit of 1 MiB lets the file itself pass, so the refusal comes from its rows: four with
    // the header, against three allowed.
    auto tooManyRows = readFirstWorksheet(dir / "t.xls", SheetLimits{1u << 20, 3, 256});
    ASSERT_FALSE(tooManyRows);
    EXPECT_NE(tooManyRows.message().find("4 rows, more than 3"), std::string::npos)
        << tooManyRows.message();
}

}  // namespace
}  // namespace quvel::sheet::testing
