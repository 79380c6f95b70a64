// The month's depreciation rows: the booking month by the closing-day rule (December dates stay
// in December), the three blocks of file, cost-change and disposal rows with their figures, every
// disposal row of a file, the group filter (both ends blank keep every file) and the file range,
// the passes' progress, and the tables: the purge of blank-numbered rows and KH_HOSO written and
// read back. Figures are worked out here from the fixture's own numbers.
#include "fixedassets/depreciation_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::fixedassets {
namespace {

using text::Decimal;

// Pads value with trailing blanks to the field's width, so the fixture holds text in full-width
// form: stored("MAY", 15) is MAY and twelve blanks.
std::string stored(const char* value, int width) { return text::padRight(value, width); }

// A register file with round figures; the tests change what they look at.
struct File {
    // The one member without a default, so File{"0001"} is enough for a test. It is a bare
    // pointer: the text behind it must live until make() has copied it.
    const char* mahoso;
    const char* matscd = "MAY";
    // The 10th is before closing day 25, so the file is booked in November 2023 and counts as old
    // (hscu) for both December 2023 and January 2024.
    Date ngaygs = Date(2023, 11, 10);
    // The defaults fit together: 48000 over 48 months is 1000 a month, and 11 months charged make
    // 11000. The life change of 12 does not enter that rate, only the months left: 48 + 12 - 11 =
    // 49.
    long long soluong = 4, thanhtien = 48000, sothangkh = 48, tgdakh = 11, dctgkh = 12,
              dc_ng = 0, hmlkktcq = 11000, khkn = 1000;
    const char* mabophan = "01";

    // Builds a register file with its texts at full width. What has no member in File is fixed
    // here.
    RegisterFile make() const {
        RegisterFile f;
        f.mahoso = stored(mahoso, 4);
        f.matscd = stored(matscd, 15);
        f.tentscd = stored((std::string("Tai san ") + mahoso).c_str(), 60);
        f.dvt = stored("cai", 9);
        f.sohd = stored("HD01", 8);
        f.mabophan = stored(mabophan, 2);
        f.mappkh = stored("01", 2);
        f.ngayhd = Date(2023, 11, 5);
        f.ngaygs = ngaygs;
        // The three dates differ (5, 10 and 20 November), so a row that took the wrong one would
        // fail its date check.
        f.ngaydvsd = Date(2023, 11, 20);
        f.soluong = soluong;
        f.thanhtien = thanhtien;
        f.sothangkh = sothangkh;
        f.tgdakh = tgdakh;
        f.dctgkh = dctgkh;
        f.dc_ng = dc_ng;
        f.hmlkktcq = hmlkktcq;
        f.khkn = khkn;
        return f;
    }
};

// Keeps the files in the order given and does not sort them; the trailing underscore is there
// because register is a C++ keyword.
std::vector<RegisterFile> register_(std::initializer_list<File> files) {
    std::vector<RegisterFile> out;
    for (const File& f : files) out.push_back(f.make());
    return out;
}

// Amounts are passed positive, and the rows made from them are expected with the opposite sign.
// The braces fill DisposalRow by position, so the arguments must keep its member order.
DisposalRow disposal(const char* mahoso, long long soluong, long long thanhtien,
                     long long hmlkktcq, long long gtcl, long long khkn) {
    return {stored(mahoso, 4), soluong, thanhtien, hmlkktcq, gtcl, khkn};
}

// Gives two ways for a file to have no usable group: code D points to group 07, which is not among
// the groups, and code X is not listed at all.
RowCatalogs catalogs() {
    RowCatalogs c;
    for (auto [code, group] : std::vector<std::pair<const char*, const char*>>{
             {"MAY", "01"}, {"A", "01"}, {"B", "02"}, {"C", "03"}, {"D", "07"}, {"E", "05"},
             {"F", "06"}})
        c.assetCodes.push_back({stored(code, 15), stored(group, 2)});
    for (const char* group : {"01", "02", "03", "05", "06"}) c.groups.push_back(stored(group, 2));
    return c;
}

const data::Period kJanuary{1, 2024};
const data::Period kDecember{12, 2023};
constexpr int kClosingDay = 25;

using Mark = std::tuple<std::string, long, std::string>;  // ghichu, stt, mahoso (trimmed)

// Cuts each row down to its block, number and file, so one comparison checks the order and the
// number of rows. Tests assert on it before they index into rows, which stops them before an
// out-of-range access.
std::vector<Mark> marks(const std::vector<DepreciationRow>& rows) {
    std::vector<Mark> out;
    for (const DepreciationRow& row : rows)
        out.emplace_back(text::trimRight(row.ghichu), row.stt, text::trimRight(row.mahoso));
    return out;
}

// ---- booking month ---------------------------------------------------------------------

struct BookingCase {
    // Also used as the test's name suffix, so it must be unique within the suite and hold only
    // letters and digits.
    const char* name;
    Date ngaygs;
    data::Period reference;
    const char* kind;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BookingCase; a failure then prints the case's name instead of its raw bytes.
void PrintTo(const BookingCase& c, std::ostream* os) { *os << c.name; }

class BookingMonth : public ::testing::TestWithParam<BookingCase> {};

// One file without a cost change or disposal yields exactly one row, whose ghichu tells how the
// booking month compares with the reference month. 26 January 2024 counts as February: the file is
// hsmoi in January and in February, and hscu from March. A booking month later than the reference
// is thus still new.
TEST_P(BookingMonth, MakesTheFileNewOrOld) {
    const BookingCase& c = GetParam();
    File f{"0001"};
    f.ngaygs = c.ngaygs;
    const auto rows =
        depreciationRows(register_({f}), {}, catalogs(), c.reference, kClosingDay, {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ghichu, c.kind);
}

// Closing day 25: a date after the 25th belongs to the next month, except in December.
INSTANTIATE_TEST_SUITE_P(
    ClosingDay25, BookingMonth,
    ::testing::Values(
        BookingCase{"DecemberAfterClosingStaysInDecember", Date(2023, 12, 28), kJanuary, "hscu"},
        BookingCase{"DecemberOnClosingDay", Date(2023, 12, 25), kJanuary, "hscu"},
        BookingCase{"DecemberAfterClosingInDecember", Date(2023, 12, 27), kDecember, "hsmoi"},
        BookingCase{"DecemberBeforeClosingInDecember", Date(2023, 12, 3), kDecember, "hsmoi"},
        BookingCase{"NovemberAfterClosingInDecember", Date(2023, 11, 26), kDecember, "hsmoi"},
        BookingCase{"NovemberOnClosingDayInDecember", Date(2023, 11, 25), kDecember, "hscu"},
        BookingCase{"JanuaryInJanuary", Date(2024, 1, 15), kJanuary, "hsmoi"},
        BookingCase{"JanuaryAfterClosingIsLater", Date(2024, 1, 26), kJanuary, "hsmoi"},
        BookingCase{"JanuaryAfterClosingInMarch", Date(2024, 1, 26), data::Period{3, 2024},
                    "hscu"},
        BookingCase{"JanuaryAfterClosingInFebruary", Date(2024, 1, 26), data::Period{2, 2024},
                    "hsmoi"},
        BookingCase{"LastYearIsOld", Date(2022, 12, 31), kJanuary, "hscu"},
        BookingCase{"NoBookingDateIsOld", Date(), kJanuary, "hscu"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the three blocks ------------------------------------------------------------------

TEST(DepreciationRows, CostChangeAndDisposalGiveThreeRowsInThreeBlocks) {
    // Only the nonzero dc_ng sets this file apart, and it is what adds a cost-change row; file
    // 0002 keeps 0 and gets none.
    File changed{"0001"};
    changed.dc_ng = 3000;
    File plain{"0002"};
    plain.thanhtien = 24000;
    plain.hmlkktcq = 6000;
    plain.khkn = 500;
    // The disposal's stored month (321) is not what the straight line would give.
    const auto rows = depreciationRows(register_({changed, plain}),
                                       {disposal("0001", 1, 12000, 2750, 9250, 321)}, catalogs(),
                                       kJanuary, kClosingDay, {});
    // Numbering starts again at 1 in each block, so number and file alone do not identify a row;
    // ghichu is needed too.
    ASSERT_EQ(marks(rows), (std::vector<Mark>{{"hscu", 1, "0001"},
                                              {"hscu", 2, "0002"},
                                              {"dc_ng", 1, "0001"},
                                              {"hsgiam", 1, "0001"}}));
    // The remaining value is 48000 - 11000 = 37000 at the start of the month, and 36000 at its end
    // once the month's 1000 is taken off.
    const DepreciationRow& file = rows[0];
    EXPECT_EQ(file.soluong, Decimal(4));
    EXPECT_EQ(file.thanhtien, Decimal(48000));
    EXPECT_EQ(file.hmlkktcq, Decimal(11000));
    EXPECT_EQ(file.gtcl, Decimal(48000 - 11000));
    EXPECT_EQ(file.khkn, Decimal(1000));
    EXPECT_EQ(file.gtclcks, Decimal(48000 - 11000 - 1000));
    EXPECT_EQ(file.tgsdcl, Decimal(48 + 12 - 11));
    // The register file holds no group; this one is looked up through asset code MAY in the
    // catalogs.
    EXPECT_EQ(file.manhom, "01");
    EXPECT_EQ(file.ngaydvsd, Date(2023, 11, 20));
    EXPECT_EQ(rows[1].gtclcks, Decimal(24000 - 6000 - 500));

    // This row carries only the change in cost: 3000 as cost and as remaining value before and
    // after the month, with no quantity and no depreciation, so that adding it to the file's row
    // does not count those twice.
    const DepreciationRow& change = rows[2];
    EXPECT_EQ(change.soluong, Decimal(0));
    EXPECT_EQ(change.thanhtien, Decimal(3000));
    EXPECT_EQ(change.gtcl, Decimal(3000));
    EXPECT_EQ(change.gtclcks, Decimal(3000));
    EXPECT_EQ(change.hmlkktcq, Decimal(0));
    EXPECT_EQ(change.khkn, Decimal(0));
    EXPECT_EQ(change.sothangkh, Decimal(0));
    EXPECT_EQ(change.tgdakh, Decimal(0));
    // The life change stays although the other month figures are zero. The months left are
    // therefore not worked out from this row's own fields, which would give 0 + 12 - 0 = 12
    // instead of 0.
    EXPECT_EQ(change.dctgkh, Decimal(12));
    EXPECT_EQ(change.tgsdcl, Decimal(0));
    EXPECT_TRUE(change.ngaydvsd.isBlank());
    EXPECT_EQ(change.ngayhd, Date(2023, 11, 5));
    EXPECT_EQ(change.mabophan, "01");

    const DepreciationRow& gone = rows[3];
    // Quantity and amounts are negated so that they reduce the totals.
    EXPECT_EQ(gone.soluong, Decimal(-1));
    EXPECT_EQ(gone.thanhtien, Decimal(-12000));
    EXPECT_EQ(gone.hmlkktcq, Decimal(-2750));
    EXPECT_EQ(gone.gtcl, Decimal(-9250));
    EXPECT_EQ(gone.khkn, Decimal(-321));  // the disposal's own, as the roll subtracts it
    // The same sum as for a file row with every sign turned: -12000 + 2750 + 321 = -8929.
    EXPECT_EQ(gone.gtclcks, Decimal(-12000 + 2750 + 321));
    // Months are not negated. They come from the register file, since the disposal itself has no
    // month figures.
    EXPECT_EQ(gone.sothangkh, Decimal(48));
    EXPECT_EQ(gone.tgdakh, Decimal(11));
    EXPECT_EQ(gone.tgsdcl, Decimal(48 + 12 - 11));
    EXPECT_EQ(gone.tentscd, rows[0].tentscd);
    for (const DepreciationRow& row : rows) {
        EXPECT_EQ(row.tgsdtn, Decimal(0));
        EXPECT_TRUE(row.tieude.empty());
    }
}

// File 0009 has a disposal but is not in the register, so it yields nothing.
TEST(DepreciationRows, EveryDisposalRowOfTheMonthGivesARowAndUnknownFilesNone) {
    // Stored out of file order: the rows follow the register, a file's rows their stored order.
    const auto rows = depreciationRows(
        register_({File{"0001"}, File{"0002"}}),
        {disposal("0002", 1, 100, 10, 90, 7), disposal("0009", 1, 500, 0, 500, 5),
         disposal("0001", 2, 200, 20, 180, 8), disposal("0002", 1, 300, 30, 270, 9)},
        catalogs(), kJanuary, kClosingDay, {});
    // Within the block the number runs on across files: the two disposals of 0002 are 2 and 3 and
    // do not start again at 1.
    ASSERT_EQ(marks(rows), (std::vector<Mark>{{"hscu", 1, "0001"},
                                              {"hscu", 2, "0002"},
                                              {"hsgiam", 1, "0001"},
                                              {"hsgiam", 2, "0002"},
                                              {"hsgiam", 3, "0002"}}));
    EXPECT_EQ(rows[2].thanhtien, Decimal(-200));
    // Of the two disposals of 0002, the one stored first (7) comes before the later one (9).
    EXPECT_EQ(rows[3].khkn, Decimal(-7));
    EXPECT_EQ(rows[4].khkn, Decimal(-9));
    EXPECT_EQ(rows[4].gtclcks, Decimal(-300 + 30 + 9));
}

TEST(DepreciationRows, AFileMissingFromTheCatalogsStillHasItsRows) {
    File unknownCode{"0001"};
    unknownCode.matscd = "X";
    File unknownGroup{"0002"};
    unknownGroup.matscd = "D";  // group 07, which the group catalog lacks
    const auto rows = depreciationRows(register_({unknownCode, unknownGroup}), {}, catalogs(),
                                       kJanuary, kClosingDay, {});
    ASSERT_EQ(rows.size(), 2u);
    // A code missing from the catalog leaves the group empty, while a group missing from the group
    // catalog is still shown as the code gives it. The group filter treats both as blank.
    EXPECT_EQ(rows[0].manhom, "");
    EXPECT_EQ(rows[1].manhom, "07");
}

// The register drives all three blocks, so a disposal alone cannot produce a row.
TEST(DepreciationRows, AnEmptyRegisterGivesNoRows) {
    EXPECT_TRUE(depreciationRows({}, {disposal("0001", 1, 1, 0, 1, 0)}, catalogs(), kJanuary,
                                 kClosingDay, {})
                    .empty());
}

// ---- the group filter and the file range -----------------------------------------------

// Files 0001..0007 with groups 01, 02, 03, none (07 is not a group), none (no such code), 05, 06;
// file 0001 also has a cost change and a disposal.
std::vector<RegisterFile> groupedRegister() {
    // The position gives the file number: codes[0] belongs to 0001 and codes[6] to 0007.
    const char* codes[] = {"A", "B", "C", "D", "X", "E", "F"};
    std::vector<RegisterFile> files;
    for (int i = 0; i < 7; ++i) {
        // The fixed "000" prefix gives four characters only up to file 9. The string must outlive
        // f, which merely points into it, until make() copies it.
        const std::string number = "000" + std::to_string(i + 1);
        File f{number.c_str()};
        f.matscd = codes[i];
        if (i == 0) f.dc_ng = 100;
        files.push_back(f.make());
    }
    return files;
}

struct FilterCase {
    const char* name;
    RowFilters filters;
    // The two filters number differently. A group filter leaves each file the number it has in the
    // whole register, so group 06 alone shows 7; a file range counts only the files inside it, so
    // 0002 to 0003 shows 1 and 2.
    std::vector<long> fileRows;  // stt of the file rows
    size_t otherRows;            // cost-change and disposal rows
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class RowFiltersTest : public ::testing::TestWithParam<FilterCase> {};

// File rows are recognised by either of their two marks, and whatever else comes back is counted
// as a cost-change or disposal row. In this register both of those belong to file 0001, so the
// count is 2 when that file is kept and 0 when it is not.
TEST_P(RowFiltersTest, KeepTheFilesInRange) {
    const FilterCase& c = GetParam();
    const auto rows = depreciationRows(groupedRegister(), {disposal("0001", 1, 10, 1, 9, 1)},
                                       catalogs(), kJanuary, kClosingDay, c.filters);
    std::vector<long> fileRows;
    size_t others = 0;
    for (const DepreciationRow& row : rows)
        if (row.ghichu == kOldFileRow || row.ghichu == kNewFileRow)
            fileRows.push_back(row.stt);
        else
            ++others;
    EXPECT_EQ(fileRows, c.fileRows);
    EXPECT_EQ(others, c.otherRows);
}

// The first three values are the group filter's switch and ends, the last three those of the file
// range; each helper turns on just one of them.
RowFilters groups(const char* from, const char* to) { return {true, from, to, false, "", ""}; }
RowFilters files(const char* from, const char* to) { return {false, "", "", true, from, to}; }

// Files without a valid group compare as blank, below every group: blank to 05 keeps 0004 and 0005
// and drops only 0007 with group 06. Read as a plain range, blank to blank would keep just those
// two files, so it is a case of its own that keeps all seven. From 02 to blank is an ordinary
// empty range.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RowFiltersTest,
    ::testing::Values(
        FilterCase{"NoFilter", {}, {1, 2, 3, 4, 5, 6, 7}, 2},
        FilterCase{"Groups02To03", groups("02", "03"), {2, 3}, 0},
        FilterCase{"BlankTo05KeepsFilesWithoutAGroup", groups("", "05"), {1, 2, 3, 4, 5, 6}, 2},
        FilterCase{"BothEndsBlankKeepEveryFile", groups("", ""), {1, 2, 3, 4, 5, 6, 7}, 2},
        FilterCase{"BothEndsBlanksKeepEveryFile", groups("  ", " "), {1, 2, 3, 4, 5, 6, 7}, 2},
        FilterCase{"FromWithBlankEndKeepsNone", groups("02", ""), {}, 0},
        FilterCase{"OneGroup", groups("06", "06"), {7}, 0},
        FilterCase{"Group01KeepsTheChangedFile", groups("01", "01"), {1}, 2},
        FilterCase{"LowerAboveUpper", groups("03", "02"), {}, 0},
        FilterCase{"FileRangeCountsOnlyItsFiles", files("0002", "0003"), {1, 2}, 0},
        FilterCase{"FileRangeWithTheChangedFile", files("0001", "0001"), {1}, 2},
        FilterCase{"EmptyFileRange", files("0008", "0009"), {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A progress is opened for each of the three passes, even though this range has neither a cost
// change nor a disposal. Its upper end is the whole register, 7, but the position counts the files
// in range, so it goes 1, 2 and is closed there without reaching 7.
TEST(DepreciationRows, EachPassShowsItsProgressOverTheWholeRegister) {
    testing::ScriptedPrompter prompter;
    RowFilters range = files("0002", "0003");
    depreciationRows(groupedRegister(), {}, catalogs(), kJanuary, kClosingDay, range,
                     [&](long upper) { return prompter.startProgress(upper); });
    // The texts are compared in VNI encoding, in the order of the passes: files, cost changes,
    // disposals.
    const std::vector<std::string> leads{
        text::vni("Chöông trình ñang laäp baûng khaáu hao taøi saûn hoà sô: "),
        text::vni("Chöông trình laäp baûng ñieàu chænh taêng, giaûm nguyeân giaù hoà sô: "),
        text::vni("Chöông trình laäp baûng tình hình giaûm taøi saûn hoà sô: ")};
    ASSERT_EQ(prompter.progresses().size(), 3u);
    for (size_t pass = 0; pass < 3; ++pass) {
        const auto& shown = *prompter.progresses()[pass];
        EXPECT_EQ(shown.upper, 7);
        EXPECT_EQ(shown.positions, (std::vector<long>{1, 2}));
        EXPECT_EQ(shown.messages,
                  (std::vector<std::string>{leads[pass] + "0002", leads[pass] + "0003"}));
        EXPECT_FALSE(shown.open);
    }
}

// ---- the tables ------------------------------------------------------------------------

std::unique_ptr<table::Table> made(const testing::TempDir& dir, const table::RecordLayout& layout) {
    // Uses EXPECT because ASSERT macros work only in functions that return void. A failed creation
    // comes back as a null pointer, which callers must check before using the table.
    auto created = table::Table::create(dir / (layout.stem + ".DBF"), layout);
    EXPECT_TRUE(created.isOk()) << created.message();
    return created ? std::move(*created) : nullptr;
}

TEST(DepreciationRows, PurgeDropsTheBlankNumberedDisposalsAndFiles) {
    // Declared before the tables, so it is destroyed after them and the folder object outlives
    // their open files.
    testing::TempDir dir;
    auto giam = made(dir, data::assetDisposalLayout());
    auto khts = made(dir, data::assetRegisterLayout());
    ASSERT_TRUE(giam && khts);
    // An empty number and one of four blanks both count as blank; they stand between and after the
    // good rows, so the survivors' order is checked as well.
    for (const char* number : {"0001", "", "0002", "    "}) {
        ASSERT_TRUE(giam->appendRow({{"mahoso", "thanhtien"}, {number, "5"}}).isOk());
        ASSERT_TRUE(khts->appendRow({{"mahoso", "thanhtien"}, {number, "7"}}).isOk());
    }
    // One call handles both tables, the disposals first and the register second.
    ASSERT_TRUE(purgeBlankAssetRows(*giam, *khts).isOk());
    for (table::Table* t : {giam.get(), khts.get()}) {
        EXPECT_EQ(t->recordCount(), 2u);
        std::vector<std::string> numbers;
        for (t->goTop(); !t->eof(); t->skip()) numbers.push_back(t->getString("mahoso"));
        EXPECT_EQ(numbers, (std::vector<std::string>{"0001", "0002"}));
    }
}

// Takes the rows the whole way: register and disposals are written to tables, read, turned into
// rows, stored in the work table and read back.
TEST(DepreciationRows, TheRowsGoIntoTheWorkTableAndReadBack) {
    testing::TempDir dir;
    auto khts = made(dir, data::assetRegisterLayout());
    auto giam = made(dir, data::assetDisposalLayout());
    auto work = made(dir, data::depreciationRowsLayout());
    ASSERT_TRUE(khts && giam && work);
    File changed{"0002"};
    // A negative change must give a cost-change row too, so the test for one is nonzero, not
    // greater than zero.
    changed.dc_ng = -400;
    // File 0002 is appended before 0001, so the read has to put them in order itself.
    for (const RegisterFile& f : register_({changed, File{"0001"}})) {
        // Names and values are parallel lists and must stay in step. The three dates are typed out
        // as year, month, day and have to match the ones File uses.
        table::RowValues row{{"mahoso", "matscd", "tentscd", "dvt", "sohd", "mabophan", "mappkh",
                              "ngayhd", "ngaygs", "ngaydvsd", "soluong", "thanhtien",
                              "sothangkh", "tgdakh", "dctgkh", "dc_ng", "hmlkktcq", "khkn"},
                             {f.mahoso, f.matscd, f.tentscd, f.dvt, f.sohd, f.mabophan, f.mappkh,
                              "20231105", "20231110", "20231120", f.soluong.toFixed(0),
                              f.thanhtien.toFixed(0), f.sothangkh.toFixed(0), f.tgdakh.toFixed(0),
                              f.dctgkh.toFixed(0), f.dc_ng.toFixed(0), f.hmlkktcq.toFixed(0),
                              f.khkn.toFixed(0)}};
        ASSERT_TRUE(khts->appendRow(row).isOk());
    }
    // The disposal takes the whole of file 0002: its full quantity and cost, with 48000 - 11000 =
    // 37000 remaining.
    ASSERT_TRUE(giam->appendRow({{"mahoso", "soluong", "thanhtien", "hmlkktcq", "gtcl", "khkn"},
                                 {"0002", "4", "48000", "11000", "37000", "1000"}})
                    .isOk());
    auto read = readRegisterFiles(*khts);
    auto gone = readDisposalRows(*giam);
    ASSERT_TRUE(read.isOk() && gone.isOk());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].mahoso, "0001");  // in file-number order
    const auto rows = depreciationRows(*read, *gone, catalogs(), kJanuary, kClosingDay, {});
    ASSERT_EQ(marks(rows), (std::vector<Mark>{{"hscu", 1, "0001"},
                                              {"hscu", 2, "0002"},
                                              {"dc_ng", 1, "0002"},
                                              {"hsgiam", 1, "0002"}}));
    // An earlier run's rows go first.
    ASSERT_TRUE(work->appendRow({{"mahoso"}, {"9999"}}).isOk());
    ASSERT_TRUE(writeDepreciationRows(*work, rows).isOk());
    auto back = readDepreciationRows(*work);
    ASSERT_TRUE(back.isOk()) << back.message();
    // Equal sizes show that the 9999 row was replaced and not added to; the check also keeps the
    // indexing below in range.
    ASSERT_EQ(back->size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const DepreciationRow& a = rows[i];
        const DepreciationRow& b = (*back)[i];
        EXPECT_EQ(std::tie(a.stt, a.mahoso, a.matscd, a.tentscd, a.manhom, a.dvt, a.sohd,
                           a.mappkh, a.mabophan, a.ngayhd, a.ngaydvsd),
                  std::tie(b.stt, b.mahoso, b.matscd, b.tentscd, b.manhom, b.dvt, b.sohd,
                           b.mappkh, b.mabophan, b.ngayhd, b.ngaydvsd))
            << i;
        EXPECT_EQ(std::tie(a.soluong, a.thanhtien, a.sothangkh, a.tgdakh, a.dctgkh, a.hmlkktcq,
                           a.gtcl, a.khkn, a.gtclcks, a.tgsdcl, a.tgsdtn),
                  std::tie(b.soluong, b.thanhtien, b.sothangkh, b.tgdakh, b.dctgkh, b.hmlkktcq,
                           b.gtcl, b.khkn, b.gtclcks, b.tgsdcl, b.tgsdtn))
            << i;
        // Trimmed on both sides because the mark may come back padded to its column's width.
        EXPECT_EQ(text::trimRight(b.ghichu), text::trimRight(a.ghichu));
    }
    // Checks that signs survive storage: the disposal closes at -36000, and the lowered cost stays
    // -400.
    EXPECT_EQ((*back)[3].gtclcks, Decimal(-48000 + 11000 + 1000));
    EXPECT_EQ((*back)[2].thanhtien, Decimal(-400));
}

}  // namespace
}  // namespace quvel::fixedassets
