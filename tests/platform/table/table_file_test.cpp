// The table file itself: what create writes, values of every field type through a close and an
// open, the refusal of values that do not fit, deletion marks with pack and zap, whole-file
// copies and file names without regard to case.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"
#include "table_fixtures.h"

namespace quvel::table {
namespace {

using testing::field;
using testing::readFile;
using text::Decimal;

// One field of each type the tests store, seven in all. Tests reach into this layout by position:
// the memo is field 5 (its descriptor is checked at 32 + 5 * 32, its value as `row.values[5]`) and
// the header length counts 7 descriptors, so a field added or moved here changes those numbers.
// The widths of 4 given for the memo and the picture do not reach the file, where both take 10.
RecordLayout everyTypeLayout() {
    RecordLayout layout;
    layout.stem = "ALL";
    layout.fields = {
        field("ten", FieldType::Character, 20),      field("sotien", FieldType::Numeric, 18, 2),
        field("soluong", FieldType::Numeric, 10, 3), field("ngay", FieldType::Date),
        field("conhan", FieldType::Logical),         field("ghichu", FieldType::Memo, 4),
        field("anh", FieldType::Picture, 4)};
    layout.tags = {testing::tagOn("ten", {"ten"})};
    return layout;
}

// Text that does not parse fails the running test but does not stop it: the caller goes on with a
// default Decimal, so the later comparisons still report.
Decimal dec(const char* text) {
    auto d = Decimal::parse(text);
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(Decimal());
}

// The step through uint8_t matters where char is signed: 0xF5 would otherwise be sign-extended and
// never equal 0xF5u.
unsigned byteAt(const std::string& s, size_t i) { return uint8_t(s[i]); }

// Reads the raw bytes while the table is still open, so the header, the row count and the end mark
// must already be in the file after each append, not only after close.
TEST(TableFileTest, CreateWritesTheHeaderTheFormatDefines) {
    quvel::testing::TempDir dir;
    auto created = Table::create(dir / "ALL.DBF", everyTypeLayout());
    ASSERT_TRUE(created.isOk()) << created.message();
    Table& t = **created;
    ASSERT_TRUE(t.append().isOk());
    ASSERT_TRUE(t.append().isOk());

    const std::string bytes = readFile(dir / "ALL.DBF");
    // 32 bytes of file header, 32 for each of the 7 fields and 1 terminator make 257. A record is
    // 1 byte of deletion mark plus the field widths, 78 in all, so the file with two rows is 257 +
    // 2 * 78 + 1 = 414 bytes, the last being the end mark.
    const size_t headerLength = 32 + 32 * 7 + 1;
    const size_t recordLength = 1 + 20 + 18 + 10 + 8 + 1 + 10 + 10;
    EXPECT_EQ(byteAt(bytes, 0), 0xF5u);
    Date today = SystemClock().today();
    EXPECT_EQ(byteAt(bytes, 1), unsigned(today.year() - 2000));  // FoxPro counts from 2000
    EXPECT_EQ(byteAt(bytes, 2), unsigned(today.month()));
    EXPECT_EQ(byteAt(bytes, 3), unsigned(today.day()));
    EXPECT_EQ(byteAt(bytes, 4), 2u);  // the count, little-endian
    // Both lengths are two bytes, low byte first: 257 is stored as 1, 1 and 78 as 78, 0. The shift
    // binds tighter than the `|`, so no brackets are needed.
    EXPECT_EQ(byteAt(bytes, 8) | byteAt(bytes, 9) << 8, headerLength);
    EXPECT_EQ(byteAt(bytes, 10) | byteAt(bytes, 11) << 8, recordLength);
    EXPECT_EQ(bytes.substr(32, 4), std::string("TEN\0", 4));  // names upper-cased
    EXPECT_EQ(bytes[32 + 11], 'C');
    EXPECT_EQ(byteAt(bytes, 32 + 5 * 32 + 16), 10u);  // a memo pointer is ten digits wide
    EXPECT_EQ(byteAt(bytes, headerLength - 1), 0x0Du);
    EXPECT_EQ(bytes.size(), headerLength + 2 * recordLength + 1);
    EXPECT_EQ(byteAt(bytes, bytes.size() - 1), 0x1Au);

    const std::string memo = readFile(dir / "ALL.FPT");
    // An unused memo file is its 512-byte header alone. With blocks of 64 bytes the header covers
    // blocks 0 to 7, which is why the first free block is 8.
    ASSERT_EQ(memo.size(), 512u);
    EXPECT_EQ(byteAt(memo, 6) << 8 | byteAt(memo, 7), 64u);  // block size, big-endian
    EXPECT_EQ(byteAt(memo, 3), 8u);                          // the first free block

    EXPECT_FALSE(Table::create(dir / "ALL.DBF", everyTypeLayout()).isOk());  // exists already
}

// Writes one full row and one blank row, closes, then reads both back through a second Table, so
// that each value must have gone through the file and not through memory.
TEST(TableFileTest, EveryFieldTypeReadsBackAfterReopening) {
    quvel::testing::TempDir dir;
    // The length is given because the bytes contain NULs: built from the pointer alone, the string
    // would end after the first 8 bytes.
    const std::string picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const std::string longMemo(1000, 'x');
    {
        auto t = Table::create(dir / "ALL.DBF", everyTypeLayout());
        ASSERT_TRUE(t.isOk()) << t.message();
        ASSERT_TRUE((*t)->append().isOk());
        ASSERT_TRUE((*t)->replace("ten", "C\xF4ng ty").isOk());
        ASSERT_TRUE((*t)->replace("sotien", dec("-1234567.89")).isOk());
        ASSERT_TRUE((*t)->replace("soluong", dec("0.5")).isOk());
        ASSERT_TRUE((*t)->replace("ngay", Date(2007, 5, 31)).isOk());
        ASSERT_TRUE((*t)->replace("conhan", true).isOk());
        ASSERT_TRUE((*t)->replace("ghichu", "first").isOk());
        ASSERT_TRUE((*t)->replace("ghichu", longMemo).isOk());  // replaced: the newest wins
        ASSERT_TRUE((*t)->replace("anh", picture).isOk());
        ASSERT_TRUE((*t)->append().isOk());  // a blank row
        ASSERT_TRUE((*t)->close().isOk());
    }
    auto t = Table::open(dir / "all.dbf");
    ASSERT_FALSE(t.isOk());  // the name as given does not exist; resolveTableFile finds it
    // The table on disk is ALL.DBF; the resolver matches it to "all" by listing names without
    // case, whereas open takes its path literally.
    t = Table::open(resolveTableFile(dir.path(), "all"));
    ASSERT_TRUE(t.isOk()) << t.message();
    Table& r = **t;
    EXPECT_EQ(r.recordCount(), 2u);
    // Character values come back at full width: 7 bytes of text and 13 blanks for a C 20 field.
    EXPECT_EQ(r.getString("TEN"), "C\xF4ng ty             ");
    EXPECT_EQ(r.getNumber("sotien"), dec("-1234567.89"));
    // `raw` gives the stored characters: N 10,3 holds 0.5 right-aligned with all three decimals,
    // five blanks and then 0.500.
    EXPECT_EQ(r.raw(r.fieldIndex("soluong")), "     0.500");
    EXPECT_EQ(r.getNumber(r.fieldIndex("soluong")), dec("0.5"));
    EXPECT_EQ(r.getDate("ngay"), Date(2007, 5, 31));
    EXPECT_TRUE(r.getLogical("conhan"));
    EXPECT_EQ(r.getMemo("ghichu"), longMemo);
    EXPECT_EQ(r.getMemo("anh"), picture);
    EXPECT_EQ(r.getString("nosuchfield"), "");
    RowValues row = r.row();
    ASSERT_EQ(row.names.size(), 7u);
    // A row snapshot carries the memo's text, not the ten-digit block pointer that the record
    // holds.
    EXPECT_EQ(row.values[5], longMemo);

    // The second row was appended and never filled: each getter must turn blanks into its type's
    // empty value, and none of them may report an error.
    r.skip();
    EXPECT_EQ(r.getString("ten"), std::string(20, ' '));
    EXPECT_TRUE(r.getNumber("sotien").isZero());
    EXPECT_TRUE(r.getDate("ngay").isBlank());
    EXPECT_FALSE(r.getLogical("conhan"));
    EXPECT_EQ(r.getMemo("ghichu"), "");
    EXPECT_FALSE(r.replace("ten", "x").isOk());  // opened read-only

    // The picture went into a block of type 0, the memo into one of type 1.
    const std::string memo = readFile(dir / "ALL.FPT");
    bool sawPicture = false, sawText = false;
    // Looks at every block boundary after the header, since the shorter memo written first moves
    // the later ones along. Boundaries inside the long memo hold only x's and cannot pass for a
    // block header. The bound leaves room for a whole 8-byte header: four bytes of type, then four
    // of length, both big-endian, so 16 is 0x10 and 1000 is 0x03E8.
    for (size_t block = 8; block * 64 + 8 <= memo.size(); ++block) {
        std::string head = memo.substr(block * 64, 8);
        if (head == std::string("\0\0\0\0\0\0\0\x10", 8)) sawPicture = true;
        if (head == std::string("\0\0\0\1\0\0\x03\xE8", 8)) sawText = true;
    }
    EXPECT_TRUE(sawPicture);
    EXPECT_TRUE(sawText);
}

struct FitCase {
    const char* value;
    bool fits;
    // Compared only when the value fits; a refused value is checked against the 7.00 written
    // before it.
    const char* stored;  // N 6,2
};

class NumericFitTest : public ::testing::TestWithParam<FitCase> {};

// Stores 7 first, then tries the case's value. The earlier value makes a refusal visible: the
// field must still read "  7.00", neither blanked nor partly overwritten.
TEST_P(NumericFitTest, AValueThatDoesNotFitIsRefusedNeverCut) {
    quvel::testing::TempDir dir;
    RecordLayout layout;
    layout.fields = {field("tien", FieldType::Numeric, 6, 2)};
    auto t = Table::create(dir / "N.DBF", layout);
    ASSERT_TRUE(t.isOk());
    ASSERT_TRUE((*t)->append().isOk());
    ASSERT_TRUE((*t)->replace("tien", Decimal(7)).isOk());
    const FitCase& c = GetParam();
    Status s = (*t)->replace("tien", dec(c.value));
    EXPECT_EQ(s.isOk(), c.fits) << c.value << ": " << s.message();
    EXPECT_EQ((*t)->raw(0), c.fits ? c.stored : "  7.00");
    if (!c.fits) {
        EXPECT_NE(s.message().find("N.DBF"), std::string::npos) << s.message();
    }
}

// The six characters of N 6,2 include the point and any minus sign, so 999.99 and -99.99 both fill
// the field, while -100.00 would need seven. Rounding to two decimals comes before the fit is
// judged and goes away from zero at a half: 2.675 gives 2.68 and -0.005 gives -0.01. A negative
// that rounds to zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, NumericFitTest,
    ::testing::Values(FitCase{"999.99", true, "999.99"}, FitCase{"1000", false, ""},
                      FitCase{"-99.99", true, "-99.99"}, FitCase{"-100", false, ""},
                      FitCase{"999.995", false, ""},  // rounds to 1000.00
                      FitCase{"2.675", true, "  2.68"}, FitCase{"-0.005", true, " -0.01"},
                      FitCase{"-0.004", true, "  0.00"}, FitCase{"0", true, "  0.00"}));

// Text written by field name is checked against the field's type: length for a character field, a
// real calendar day for a date, a number for a numeric one. Each refusal is followed by a good
// write or a read where the old value would show.
TEST(TableFileTest, TextThatDoesNotFitIsRefused) {
    quvel::testing::TempDir dir;
    auto t = testing::makeTable(dir / "L.DBF", testing::lineLayout(), {{"0001", "131", 1}});
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->replace("soct", "00012").isOk());
    EXPECT_TRUE(t->replace("soct", "0002   ").isOk());  // only blanks past the width
    EXPECT_EQ(t->getString("soct"), "0002");
    EXPECT_FALSE(t->replace("ngay", "20070230").isOk());  // not a date
    EXPECT_FALSE(t->replace("sotien", "12a").isOk());
    EXPECT_TRUE(t->replace("sotien", " 12").isOk());
    EXPECT_EQ(t->getNumber("sotien"), Decimal(12));
    EXPECT_FALSE(t->replace("nosuchfield", "x").isOk());
    EXPECT_FALSE(t->replace("soct", Decimal(1)).isOk());  // not a numeric field
}

TEST(TableFileTest, FifteenDigitAmountsRoundTripExactly) {
    quvel::testing::TempDir dir;
    RecordLayout layout;
    layout.fields = {field("stno", FieldType::Numeric, 15, 0),
                     field("stnt", FieldType::Numeric, 18, 2)};
    // Values at the edge of the widths: fifteen digits, or fourteen and a minus sign, fill N 15,0
    // completely. Amounts of this size with two decimals are where binary floating point would
    // begin to lose the last digit.
    const char* amounts[][2] = {{"999999999999999", "9999999999999.99"},
                                {"-99999999999999", "-123456789012.35"},
                                {"123456789012345", "0.01"}};
    {
        auto t = Table::create(dir / "A.DBF", layout);
        ASSERT_TRUE(t.isOk());
        for (auto& a : amounts) {
            ASSERT_TRUE((*t)->append().isOk());
            ASSERT_TRUE((*t)->replace("stno", dec(a[0])).isOk());
            ASSERT_TRUE((*t)->replace("stnt", dec(a[1])).isOk());
        }
        // Sixteen digits, one more than the field holds. The refused write leaves the last row as
        // it was, which the loop after reopening confirms.
        EXPECT_FALSE((*t)->replace("stno", dec("1000000000000000")).isOk());
    }
    auto t = Table::open(dir / "A.DBF");
    ASSERT_TRUE(t.isOk());
    for (auto& a : amounts) {
        EXPECT_EQ((*t)->getNumber("stno"), dec(a[0]));
        EXPECT_EQ((*t)->getNumber("stnt"), dec(a[1]));
        // Equal without trimming or padding only because each of these amounts takes up all 15
        // places; a shorter one would come back with leading blanks.
        EXPECT_EQ((*t)->getString("stno"), a[0]);
        (*t)->skip();
    }
}

// Deletes rows 2 and 4 of five and packs while an order is set, then checks three things: the
// surviving rows keep their order, their memo pointers still lead to the right text, and the table
// stays usable for seeks and writes without being reopened.
TEST(TableFileTest, PackKeepsOrderAndMemoContents) {
    quvel::testing::TempDir dir;
    auto t = testing::makeTable(dir / "L.DBF", testing::lineLayout(),
                                {{"0001", "111", 1},
                                 {"0002", "112", 2},
                                 {"0003", "131", 3},
                                 {"0004", "331", 4},
                                 {"0005", "511", 5}});
    ASSERT_TRUE(t);
    for (uint32_t r = 1; r <= 5; ++r) {
        ASSERT_TRUE(t->go(r));
        ASSERT_TRUE(t->replace("ghichu", "memo of row " + std::to_string(r)).isOk());
        // The second text, 201 bytes, needs more than the one 64-byte block that held the first,
        // so the memo file also contains text no row points to. The letter and the digit tie each
        // memo to its row: row 3 gets 200 d's and a 3, row 5 gets 200 f's and a 5.
        ASSERT_TRUE(
            t->replace("ghichu", std::string(200, char('a' + r)) + std::to_string(r)).isOk());
    }
    // Taken after the last memo write and before the deletions, so the comparison after pack
    // covers deleteCurrent as well as pack.
    const std::string memoBefore = readFile(dir / "L.FPT");
    for (uint32_t r : {2u, 4u}) {
        ASSERT_TRUE(t->go(r));
        ASSERT_TRUE(t->deleteCurrent().isOk());
    }
    // Set before pack so that the checks below show the order outliving it, with its tag rebuilt
    // for the new record numbers: the row with 511 was record 5 and is found as record 3.
    ASSERT_TRUE(t->setOrder("tkno").isOk());
    ASSERT_TRUE(t->pack().isOk());
    EXPECT_EQ(t->recordCount(), 3u);
    EXPECT_EQ(t->count(), 3u);
    EXPECT_EQ(t->order(), "tkno");
    ASSERT_TRUE(t->seek("511"));
    EXPECT_EQ(t->recno(), 3u);
    EXPECT_EQ(t->getMemo("ghichu"), std::string(200, char('a' + 5)) + "5");
    // Pack rewrites the table alone: its one rename can never leave rows over memo blocks of
    // another file.
    EXPECT_EQ(readFile(dir / "L.FPT"), memoBefore);
    EXPECT_FALSE(std::filesystem::exists(dir / "L.DBF.new"));
    EXPECT_FALSE(std::filesystem::exists(dir / "L.FPT.new"));

    // Writes after pack reach the new file, which is still locked against a second writer.
    ASSERT_TRUE(t->append().isOk());
    ASSERT_TRUE(t->replace("soct", "0006").isOk());
    // The first writer has to be open here: the refusal comes from its lock, which must have moved
    // to the file that replaced the one originally opened.
    EXPECT_FALSE(Table::open(dir / "L.DBF", nullptr, OpenMode::ReadWrite).isOk());
    ASSERT_TRUE(t->close().isOk());

    auto reopened = Table::open(dir / "L.DBF");
    ASSERT_TRUE(reopened.isOk()) << reopened.message();
    // Opened without a layout and with no order set, the table is walked in record order, so this
    // shows the physical order of the rows: the two deleted ones gone and the one appended after
    // pack at the end.
    EXPECT_EQ(testing::column(**reopened, "soct"),
              (std::vector<std::string>{"0001", "0003", "0005", "0006"}));
    (*reopened)->go(2);
    // Record 2 is the former record 3; its pointer was carried over unchanged into the memo file
    // that pack left alone.
    EXPECT_EQ((*reopened)->getMemo("ghichu"), std::string(200, char('a' + 3)) + "3");
}

TEST(TableFileTest, ZapDropsEveryRowAndMemo) {
    quvel::testing::TempDir dir;
    auto t = testing::makeTable(dir / "L.DBF", testing::lineLayout(),
                                {{"0001", "111", 1}, {"0002", "112", 2}});
    ASSERT_TRUE(t);
    // makeTable leaves the table on the row it appended last, so the memo goes to row 2 without a
    // go.
    ASSERT_TRUE(t->replace("ghichu", "note").isOk());
    ASSERT_TRUE(t->setOrder("soct").isOk());
    ASSERT_TRUE(t->zap().isOk());
    EXPECT_EQ(t->recordCount(), 0u);
    EXPECT_TRUE(t->eof());
    EXPECT_FALSE(t->seek(""));
    // Both files shrink to what an empty table has. The memo file is its 512-byte header; the
    // table is 32 + 5 * 32 + 1 bytes of header and the end mark, 194 bytes.
    EXPECT_EQ(std::filesystem::file_size(dir / "L.FPT"), 512u);
    EXPECT_EQ(std::filesystem::file_size(dir / "L.DBF"), 32u + 5 * 32 + 1 + 1);
    // The order chosen before zap is not set again: the seek finds the new row only if its tag was
    // emptied with the rows and then followed the append and the change of soct.
    ASSERT_TRUE(t->append().isOk());
    ASSERT_TRUE(t->replace("soct", "0009").isOk());
    EXPECT_TRUE(t->seek("0009"));
}

// The copies are made first while the source is open for writing and then after it is closed, to a
// new name and over an existing copy. Each is judged by opening it and reading its memo, which
// works only if the memo file was copied along and named after the target.
TEST(TableFileTest, CopyTableFileCopiesTheMemoFileUnderTheTargetStem) {
    quvel::testing::TempDir dir;
    std::filesystem::create_directory(dir / "BAK");
    {
        auto t =
            testing::makeTable(dir / "CT052007.DBF", testing::lineLayout(), {{"0001", "111", 1}});
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->replace("ghichu", "kept").isOk());
        // Copying a table that is open for writing copies what has been written.
        ASSERT_TRUE(copyTableFile(dir / "CT052007.DBF", dir / "BAK" / "CT052007.DBF").isOk());
    }
    ASSERT_TRUE(copyTableFile(dir / "CT052007.DBF", dir / "BAK" / "COPY.DBF").isOk());
    ASSERT_TRUE(copyTableFile(dir / "CT052007.DBF", dir / "BAK" / "COPY.DBF").isOk());  // over it
    for (const char* name : {"CT052007.DBF", "COPY.DBF"}) {
        auto t = Table::open(dir / "BAK" / name);
        ASSERT_TRUE(t.isOk()) << t.message();
        EXPECT_EQ((*t)->getMemo("ghichu"), "kept");
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "BAK" / "COPY.FPT"));
    {
        // The target, not the source, is held open here. Replacing a table under its writer would
        // leave that writer on a file no longer reachable by name, so the copy must refuse and
        // name the file.
        auto writer = Table::open(dir / "BAK" / "COPY.DBF", nullptr, OpenMode::ReadWrite);
        ASSERT_TRUE(writer.isOk());
        Status refused = copyTableFile(dir / "CT052007.DBF", dir / "BAK" / "COPY.DBF");
        EXPECT_FALSE(refused.isOk());
        EXPECT_NE(refused.message().find("COPY.DBF"), std::string::npos) << refused.message();
    }
    Status missing = copyTableFile(dir / "NONE.DBF", dir / "BAK" / "NONE.DBF");
    EXPECT_FALSE(missing.isOk());
    EXPECT_NE(missing.message().find("NONE.DBF"), std::string::npos);
}

// Makes the copy fail part-way, on writing and not on opening, and checks that the error keeps the
// system's own text, names the table, and that neither the target nor the temporary remains.
TEST(TableFileTest, ACopyOntoAFullDiskKeepsTheSystemsReasonAndLeavesNothing) {
    quvel::testing::TempDir dir;
    {
        // Larger than the room the disk has left: the disk fills part-way through the copy.
        std::vector<testing::Line> lines(2000, {"0001", "111", 1});
        // 2000 records of 43 bytes and the header come to about 86 KB. The inner block destroys
        // the table before the copy starts.
        auto t = testing::makeTable(dir / "CT052007.DBF", testing::lineLayout(), lines);
        ASSERT_TRUE(t);
    }
    quvel::testing::FullDisk disk;
    if (!disk.available()) GTEST_SKIP() << disk.whyNot();
    // Guards the test itself: if the table fitted into the disk's room, the copy would succeed and
    // the case would prove nothing.
    ASSERT_GT(std::filesystem::file_size(dir / "CT052007.DBF"), quvel::testing::FullDisk::kRoom);
    const std::filesystem::path target = disk.folder() / "CT052007.DBF";
    // The copy writes a temporary beside the target, then renames it over.
    ASSERT_TRUE(disk.refuseWritesTo(disk.folder() / "CT052007.DBF.copying"));
    Status refused = copyTableFile(dir / "CT052007.DBF", target);
    ASSERT_FALSE(refused.isOk());
    EXPECT_NE(refused.message().find("No space left on device"), std::string::npos)
        << refused.message();
    EXPECT_NE(refused.message().find("CT052007.DBF"), std::string::npos) << refused.message();
    EXPECT_FALSE(std::filesystem::exists(target));
    // Asked separately because `exists` follows symbolic links: a link left behind with its target
    // gone would count as not existing.
    EXPECT_FALSE(std::filesystem::is_symlink(disk.folder() / "CT052007.DBF.copying"));
    EXPECT_FALSE(std::filesystem::exists(disk.folder() / "CT052007.DBF.copying"));
}

// Covers the three places where case is ignored: finding a table file in a folder, finding its
// memo file when the table is opened, and looking up fields by name.
TEST(TableFileTest, FileNamesMatchWithoutRegardToCase) {
    quvel::testing::TempDir dir;
    {
        auto t =
            testing::makeTable(dir / "ct052007.dbf", testing::lineLayout(), {{"0001", "111", 1}});
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->replace("ghichu", "lower").isOk());
    }
    // The memo file takes the case of the table's extension as well as its stem: .dbf gives .fpt.
    EXPECT_TRUE(std::filesystem::exists(dir / "ct052007.fpt"));
    std::filesystem::rename(dir / "ct052007.fpt",
                            dir / "Ct052007.FpT");  // as another program left it
    // When a file matches, the name as it is on disk comes back, not the one asked for.
    EXPECT_EQ(resolveTableFile(dir.path(), "CT052007"), dir / "ct052007.dbf");
    EXPECT_EQ(resolveTableFile(dir.path(), "Ct052007.DBF"), dir / "ct052007.dbf");
    EXPECT_TRUE(tableExists(dir.path(), "CT052007"));
    EXPECT_FALSE(tableExists(dir.path(), "CT062007"));
    // With no match the result is the name to create: stem and extension in upper case, whether or
    // not the extension was given.
    EXPECT_EQ(resolveTableFile(dir.path(), "khdm052007"), dir / "KHDM052007.DBF");
    EXPECT_EQ(resolveTableFile(dir.path(), "BienChung.dbf"), dir / "BIENCHUNG.DBF");

    auto t = Table::open(resolveTableFile(dir.path(), "CT052007"));
    ASSERT_TRUE(t.isOk()) << t.message();
    EXPECT_EQ((*t)->getMemo("GHICHU"), "lower");
    EXPECT_EQ((*t)->fieldIndex("SoCt"), 0);
    EXPECT_EQ((*t)->getString("SOCT"), (*t)->getString("soct"));
}

// The tag is checked when the table is opened, so a layout that disagrees with the file fails
// there and not at a later setOrder.
TEST(TableFileTest, ALayoutTagOverAMissingFieldIsAnErrorNamingFileAndTag) {
    quvel::testing::TempDir dir;
    // The returned pointer is a temporary, destroyed at the end of this statement, so the writer
    // is gone before the file is opened again.
    ASSERT_TRUE(testing::makeTable(dir / "L.DBF", testing::lineLayout(), {}));
    RecordLayout layout = testing::lineLayout();
    layout.tags.push_back(testing::tagOn("bykh", {"makh"}));
    auto t = Table::open(dir / "L.DBF", &layout);
    ASSERT_FALSE(t.isOk());
    EXPECT_NE(t.message().find("L.DBF"), std::string::npos) << t.message();
    EXPECT_NE(t.message().find("bykh"), std::string::npos) << t.message();
}

TEST(TableFileTest, ATableWithoutMemoFieldsIsAPlainDBaseFile) {
    quvel::testing::TempDir dir;
    RecordLayout layout;
    layout.fields = {field("ma", FieldType::Character, 3), field("ngay", FieldType::Date, 1)};
    auto t = Table::create(dir / "P.DBF", layout);
    ASSERT_TRUE(t.isOk()) << t.message();
    EXPECT_EQ((*t)->fields()[1].width, 8);  // the type sets the width
    ASSERT_TRUE((*t)->append().isOk());
    const std::string bytes = readFile(dir / "P.DBF");
    EXPECT_EQ(byteAt(bytes, 0), 0x03u);
    // The year byte depends on the kind of file: without memo fields it counts from 1900, so 2007
    // is stored as 107, where the memo-bearing table of the first test stores 7.
    EXPECT_EQ(byteAt(bytes, 1), unsigned(SystemClock().today().year() - 1900));
    EXPECT_FALSE(std::filesystem::exists(dir / "P.FPT"));
    RecordLayout bad;
    // The two names differ in case only. Names are written in upper case and matched without case,
    // so they would be the same field.
    bad.fields = {field("ma", FieldType::Character, 3), field("MA", FieldType::Numeric, 5)};
    EXPECT_FALSE(Table::create(dir / "Q.DBF", bad).isOk());  // a name twice
    // Eleven letters: a dBase field descriptor has 11 bytes for the name including its closing
    // NUL, which leaves ten.
    bad.fields = {field("toolongname", FieldType::Character, 3)};
    EXPECT_FALSE(Table::create(dir / "Q.DBF", bad).isOk());
    bad.fields = {field("n", FieldType::Numeric, 4, 3)};  // no room for "0.", the point
    EXPECT_FALSE(Table::create(dir / "Q.DBF", bad).isOk());
    // Holds for all three refusals together: a layout is judged before any file is made.
    EXPECT_FALSE(std::filesystem::exists(dir / "Q.DBF"));
}

// Reading a field the table does not have: each read by name notes the first unknown field in
// the table's field status (naming the file and the field), which stays through good reads and
// is what close returns; stderr hears of it once.
struct UnknownRead {
    const char* what;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // The table is const: reads that change no data still have to record the unknown field.
    void (*read)(const Table& t, const char* name);
};

class UnknownFieldTest : public ::testing::TestWithParam<UnknownRead> {};

// Reads one unknown field, a good one, then a second unknown one, and follows the first error
// through a move to the next row and on to close. Capturing stderr around the reads alone shows
// that the message is printed once.
TEST_P(UnknownFieldTest, IsAnErrorKeptUntilClose) {
    quvel::testing::TempDir dir;
    auto t = testing::makeTable(dir / "CTCT122026.DBF", testing::lineLayout(),
                                {{"0001", "131", 5}, {"0002", "331", 7}});
    ASSERT_TRUE(t);
    t->goTop();
    EXPECT_TRUE(t->fieldStatus().isOk());
    ::testing::internal::CaptureStderr();
    GetParam().read(*t, "tknoo");
    EXPECT_EQ(t->getString("tkno"), "131  ");  // a good read after it
    GetParam().read(*t, "sotienn");            // a second unknown field: the first stays
    const std::string said = ::testing::internal::GetCapturedStderr();
    // A reference, not a copy: the last check reads it after close, so the table must keep its
    // field status unchanged through closing.
    const Status& status = t->fieldStatus();
    ASSERT_FALSE(status.isOk()) << GetParam().what;
    EXPECT_NE(status.message().find("CTCT122026.DBF has no field tknoo"), std::string::npos)
        << status.message();
    EXPECT_EQ(status.message().find("sotienn"), std::string::npos) << status.message();
    EXPECT_NE(said.find("CTCT122026.DBF has no field tknoo"), std::string::npos) << said;
    EXPECT_EQ(said.find("sotienn"), std::string::npos) << said;  // once per table
    t->skip();
    EXPECT_EQ(t->getNumber("sotien"), Decimal(7));
    EXPECT_FALSE(t->fieldStatus().isOk());
    Status closed = t->close();
    ASSERT_FALSE(closed.isOk());
    EXPECT_EQ(closed.message(), status.message());
}

// One case for each getter by name. The getters return a plain value, so an unknown field looks
// like an empty one and only the field status tells them apart; readMemo returns a result and
// reports the error directly as well.
INSTANTIATE_TEST_SUITE_P(
    Reads, UnknownFieldTest,
    ::testing::Values(
        UnknownRead{"getString",
                    [](const Table& t, const char* n) { EXPECT_EQ(t.getString(n), ""); }},
        UnknownRead{"getNumber",
                    [](const Table& t, const char* n) { EXPECT_EQ(t.getNumber(n), Decimal()); }},
        UnknownRead{"getDate",
                    [](const Table& t, const char* n) { EXPECT_TRUE(t.getDate(n).isBlank()); }},
        UnknownRead{"getLogical",
                    [](const Table& t, const char* n) { EXPECT_FALSE(t.getLogical(n)); }},
        UnknownRead{"getMemo", [](const Table& t, const char* n) { EXPECT_EQ(t.getMemo(n), ""); }},
        UnknownRead{"readMemo", [](const Table& t, const char* n) {
                        auto memo = t.readMemo(n);
                        ASSERT_FALSE(memo.isOk());
                        EXPECT_NE(memo.message().find("has no field"), std::string::npos);
                    }}));

// An unknown field in a write is reported by the write's own status and leaves the field status
// alone, so close still succeeds after four refused writes. One call is made for each kind of
// value replace takes: text, Decimal, Date and bool.
TEST(UnknownFieldWriteTest, KnownReadsLeaveTheStatusOkAndAWriteOfAnUnknownFieldIsRefused) {
    quvel::testing::TempDir dir;
    auto t = testing::makeTable(dir / "L.DBF", testing::lineLayout(), {{"0001", "131", 5}});
    ASSERT_TRUE(t);
    t->goTop();
    EXPECT_EQ(t->getString("SOCT"), "0001");  // names match without regard to case
    EXPECT_EQ(t->getMemo("ghichu"), "");
    EXPECT_TRUE(t->fieldStatus().isOk());
    Status s = t->replace("tknoo", "111");
    ASSERT_FALSE(s.isOk());
    EXPECT_NE(s.message().find("L.DBF"), std::string::npos) << s.message();
    EXPECT_NE(s.message().find("tknoo"), std::string::npos) << s.message();
    EXPECT_FALSE(t->replace("sotienn", Decimal(1)).isOk());
    EXPECT_FALSE(t->replace("ngayy", Date()).isOk());
    EXPECT_FALSE(t->replace("co", true).isOk());
    EXPECT_TRUE(t->close().isOk());
}

}  // namespace
}  // namespace quvel::table
