// Each kind of record a cell comes in, against python3-xlrd: BIFF8 from python3-xlwt (shared
// strings cut across CONTINUE records, RK numbers, dates in built-in and spelled-out formats, a
// formula) and BIFF5 from our writer (MULRK, errors, formula results with their STRING record,
// code pages, the 1904 date system); then what xlrd does not show the same way: times of day.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/sheet/compound_file.h"
#include "platform/sheet/number_formats.h"
#include "platform/sheet/sheet_fixtures.h"
#include "platform/sheet/workbook_reader.h"
#include "support/biff_patch.h"
#include "support/command_output.h"
#include "platform/sheet/compound_file_writer.h"
#include "support/temp_dir.h"

namespace quvel::sheet::testing {
namespace {

using sheet::BiffCell;
using sheet::BiffRows;
using sheet::writeCompoundFile;
using Kind = BiffCell::Kind;

size_t countRecords(const std::string& stream, uint16_t type) {
    size_t count = 0;
    for (size_t at = 0; at + 4 <= stream.size();) {
        const uint16_t t = uint16_t(uint8_t(stream[at]) | uint8_t(stream[at + 1]) << 8);
        const size_t length = uint8_t(stream[at + 2]) | uint8_t(stream[at + 3]) << 8;
        count += t == type;
        at += 4 + length;
    }
    return count;
}

class BiffCellsTest : public ::testing::Test {
  protected:
    // Ours and xlrd's cells of `file` are the same; false (and a skip) without xlrd.
    bool sameAsXlrd(const std::filesystem::path& file) {
        OracleRead read = readWithXlrd(file);
        if (read.status == quvel::testing::kPythonPackageMissing) return false;
        EXPECT_EQ(read.status, 0) << read.text;
        auto sheet = readFirstWorksheet(file);
        EXPECT_TRUE(sheet) << sheet.message();
        if (sheet) {
            EXPECT_EQ(dumpSheet(*sheet), read.text);
        }
        return true;
    }
    std::string streamOf(const std::filesystem::path& file, const char* name) {
        const std::string bytes = readFile(file);
        auto compound = CompoundFile::parse(bytes, file.string());
        if (!compound || !compound->findStream(name)) return {};
        auto stream = compound->readStream(*compound->findStream(name));
        return stream ? *stream : std::string();
    }

    quvel::testing::TempDir dir;
};

TEST_F(BiffCellsTest, Biff8RecordsOfXlwtGiveXlrdsCells) {
    // A text longer than one record, and enough others that the shared strings run over several
    // CONTINUE records, some of them cut where a two-byte character falls.
    std::string longText;
    while (longText.size() < 20000) longText += "Tiền gửi ngân hàng ";
    std::vector<std::string> rows = {
        "I:7\tI:-3\tN:0.5\tF:1+2\tB:1",
        "X:mmm yy=45000\tX:yyyy-mm-dd hh:mm=45000.75\tX:M/D/YY=40000\tX:0.00=45000\tX:[Red]#,##0=5",
        "T:" + longText,
    };
    for (int i = 0; i < 1500; ++i)
        rows.push_back("T:Dòng " + std::to_string(i) + (i % 2 ? " nợ" : " có") + "\tI:" + std::to_string(i));
    const auto file = dir / "records.xls";
    if (writeWithXlwt(file, rows) != 0) GTEST_SKIP() << "python3-xlwt is not installed";
    const std::string stream = streamOf(file, "Workbook");
    EXPECT_GE(countRecords(stream, 0x003C), 3u) << "the shared strings should run over CONTINUE";
    EXPECT_GE(countRecords(stream, 0x027E), 1500u) << "the integers should be RK records";
    if (!sameAsXlrd(file)) GTEST_SKIP() << "python3-xlrd is not installed";
    auto sheet = readFirstWorksheet(file);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->rows[2][0].text, longText) << "the long text in full";
    EXPECT_EQ(sheet->rows[1][0].kind, SheetCell::Kind::Date);
    EXPECT_EQ(sheet->rows[1][3].kind, SheetCell::Kind::Number);
}

BiffRows biff5Cells() {
    return {
        {BiffCell::ofText("so"), BiffCell::of(Kind::Integer, 7), BiffCell::of(Kind::Integer, -3),
         BiffCell::of(Kind::Integer, 123456), BiffCell::of(Kind::Integer, 0)},
        {BiffCell::of(Kind::Integer, 42), BiffCell::of(Kind::Error, 0x07),
         BiffCell::of(Kind::Error, 0x2A), BiffCell::ofBoolean(false)},
        {BiffCell::of(Kind::FormulaText, 0, "Caf\xE9 cr\xE8me \xD0\xE3"), BiffCell::of(Kind::FormulaNumber, 2.5),
         BiffCell::of(Kind::FormulaBoolean, 1), BiffCell::of(Kind::FormulaError, 0),
         BiffCell::of(Kind::FormulaText, 0, "")},
        {BiffCell::ofDate(2024, 2, 29), BiffCell::of(Kind::DateTime, 45000.75),
         BiffCell::ofDate(1900, 3, 1), BiffCell::ofText("\xD0\xF5")},
    };
}

TEST_F(BiffCellsTest, Biff5RecordsGiveXlrdsCells) {
    struct Case {
        const char* name;
        uint16_t codePage;
        bool from1904;
    };
    for (const Case& c : {Case{"Windows-1252", 1252, false}, Case{"Vietnamese 1258", 1258, false},
                          Case{"the 1904 date system", 1252, true}}) {
        SCOPED_TRACE(c.name);
        std::string stream = sheet::biff5Workbook(biff5Cells(), "Mau", c.codePage);
        ASSERT_EQ(countRecords(stream, 0x00BD), 1u);  // the run of integers as MULRK
        ASSERT_EQ(countRecords(stream, 0x027E), 1u);  // the lone one as RK
        ASSERT_EQ(countRecords(stream, 0x0207), 2u);  // the text formulas' STRING records
        if (c.from1904) {
            const size_t at = stream.find(std::string("\x22\x00\x02\x00\x00\x00", 6));
            ASSERT_NE(at, std::string::npos);
            stream[at + 4] = 1;
        }
        const auto file = dir / "book.xls";
        writeFile(file, writeCompoundFile({{"Book", stream}}).bytes);
        if (!sameAsXlrd(file)) GTEST_SKIP() << "python3-xlrd is not installed";
    }
    // What the cells hold, named apart from xlrd.
    writeFile(dir / "book.xls",
              writeCompoundFile({{"Book", sheet::biff5Workbook(biff5Cells(), "Mau", 1258)}}).bytes);
    auto sheet = readFirstWorksheet(dir / "book.xls");
    ASSERT_TRUE(sheet) << sheet.message();
    EXPECT_EQ(sheet->rows[0][3].numberText(), "123456");
    EXPECT_EQ(sheet->rows[1][1].kind, SheetCell::Kind::Empty);  // #NULL!
    EXPECT_EQ(sheet->rows[2][0].text, "Café crème Đă");
    EXPECT_EQ(sheet->rows[2][2].kind, SheetCell::Kind::Boolean);
    EXPECT_EQ(sheet->rows[2][3].kind, SheetCell::Kind::Empty);
    EXPECT_EQ(sheet->rows[3][1].date, Date(2023, 3, 15));
    EXPECT_EQ(sheet->rows[3][3].text, "Đơ");
}

// A time of day alone is no date: it reads as its text, the day dropped, rounded to the second.
TEST_F(BiffCellsTest, TimesOfDayReadAsText) {
    const std::vector<std::pair<double, const char*>> cases = {
        {0.5, "12:00:00"}, {45000.75, "18:00:00"}, {0.0, "00:00:00"},
        {0.999999999, "00:00:00"}, {1.0 / 86400 * 3725.4, "01:02:05"},
    };
    BiffRows rows(1);
    for (const auto& [value, text] : cases) rows[0].push_back(BiffCell::of(Kind::Time, value));
    writeFile(dir / "times.xls",
              writeCompoundFile({{"Book", sheet::biff5Workbook(rows)}}).bytes);
    auto sheet = readFirstWorksheet(dir / "times.xls");
    ASSERT_TRUE(sheet) << sheet.message();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(sheet->rows[0][i].kind, SheetCell::Kind::Text) << i;
        EXPECT_EQ(sheet->rows[0][i].text, cases[i].second) << i;
    }
}

// The 1900 date system counts 29 February 1900, a day that never was: serial 60 is no date,
// the days before it are one day later than the days after it would make them.
TEST_F(BiffCellsTest, TheFirstDaysOf1900) {
    const std::vector<std::pair<double, Date>> cases = {
        {1, Date(1900, 1, 1)}, {59, Date(1900, 2, 28)}, {60, Date()}, {61, Date(1900, 3, 1)},
        {2958465, Date(9999, 12, 31)}, {2958466, Date()}, {-1, Date()},
    };
    BiffRows rows(1);
    for (const auto& [serial, date] : cases) rows[0].push_back(BiffCell::of(Kind::DateTime, serial));
    writeFile(dir / "days.xls", writeCompoundFile({{"Book", sheet::biff5Workbook(rows)}}).bytes);
    auto sheet = readFirstWorksheet(dir / "days.xls");
    ASSERT_TRUE(sheet) << sheet.message();
    for (size_t i = 0; i < cases.size(); ++i) {
        const SheetCell& cell = sheet->rows[0][i];
        if (cases[i].second.isBlank()) {
            EXPECT_EQ(cell.kind, SheetCell::Kind::Number) << i;
            EXPECT_EQ(cell.number, cases[i].first) << i;
        } else {
            EXPECT_EQ(cell.kind, SheetCell::Kind::Date) << i;
            EXPECT_EQ(cell.date, cases[i].second) << i;
        }
    }
}

// Formatted empty cells hold no value but widen and lengthen the sheet to them.
TEST_F(BiffCellsTest, BlankCellsReachTheirRowAndColumn) {
    using quvel::testing::biffRecord;
    const std::string blank = biffRecord(0x0201, std::string("\x05\x00\x06\x00\x0F\x00", 6));
    // Row 7, columns 2 to 4 (three XFs), then the last column.
    const std::string mulBlank =
        biffRecord(0x00BE, std::string("\x06\x00\x02\x00\x0F\x00\x0F\x00\x0F\x00\x04\x00", 12));
    std::string stream = sheet::biff5Workbook(smallBiffRows());
    for (const auto& [name, records, rows, columns] :
         {std::tuple{"BLANK", blank, 6u, 7u}, std::tuple{"MULBLANK", mulBlank, 7u, 5u}}) {
        SCOPED_TRACE(name);
        writeFile(dir / "blank.xls",
                  writeCompoundFile({{"Book", quvel::testing::withSheetRecord(stream, records)}}).bytes);
        auto sheet = readFirstWorksheet(dir / "blank.xls");
        ASSERT_TRUE(sheet) << sheet.message();
        ASSERT_EQ(sheet->rows.size(), rows);
        EXPECT_EQ(sheet->rows[0].size(), columns);
        EXPECT_EQ(sheet->rows.back().back().kind, SheetCell::Kind::Empty);
        EXPECT_EQ(sheet->rows[1][1].text, "Taøi saûn ngaén haïn");
    }
}

TEST(NumberFormatsTest, WhichFormatsShowADate) {
    const std::vector<std::pair<const char*, DateFormat>> cases = {
        {"dd/mm/yyyy", DateFormat::Date},
        {"mmm yy", DateFormat::Date},
        {"m", DateFormat::Date},
        {"[$-42A]dd/mm/yyyy", DateFormat::Date},
        {"yyyy-mm-dd hh:mm", DateFormat::DateTime},
        {"d/m/yy h:mm AM/PM", DateFormat::DateTime},
        {"h:mm", DateFormat::Time},
        {"mm:ss", DateFormat::Time},
        {"[h]:mm:ss", DateFormat::Time},
        {"0.00", DateFormat::None},
        {"#,##0 \"d\"", DateFormat::None},
        {"\"day\" 0", DateFormat::None},
        {"0\\d", DateFormat::None},
        {"[Red]0.00", DateFormat::None},
        {"General", DateFormat::None},
        {"0.00E+00", DateFormat::None},
        {"_(* #,##0_)", DateFormat::None},
        {"", DateFormat::None},
    };
    for (const auto& [format, expected] : cases) EXPECT_EQ(dateFormatOf(format), expected) << format;
    EXPECT_EQ(builtInDateFormat(14), DateFormat::Date);
    EXPECT_EQ(builtInDateFormat(20), DateFormat::Time);
    EXPECT_EQ(builtInDateFormat(22), DateFormat::DateTime);
    EXPECT_EQ(builtInDateFormat(4), DateFormat::None);
}

}  // namespace
}  // namespace quvel::sheet::testing
