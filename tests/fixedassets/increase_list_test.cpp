// The increases and decreases list of a range: newness by the invoice date (December dates stay
// in December, a blank date is old) against the range's first month, only the new files listed
// with their walk's place, the cost changes carried in the cost alone (a negative total too), every
// disposal row with the depreciation it stored, the group and file ranges (both group ends blank
// keep every file), the block captions and the first pass's progress. Figures come from the
// fixture's own numbers.
#include "fixedassets/increase_list.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/scripted_prompter.h"

namespace quvel::fixedassets {
namespace {

using text::Decimal;

// Pads a value with blanks to its column width, the form in which the fixtures hold codes and
// texts. Comparisons with a row's fields must pad the same way, while marks() trims instead.
std::string stored(const char* value, int width) { return text::padRight(value, width); }

// A consolidated file: its range totals of khkn, dc_ng and dctgkh and its first month's figures.
struct File {
    // The one member without a default, so File{"0001"} is enough for a test that overrides a few
    // fields afterwards.
    const char* mahoso;
    // With the closing day 25 this falls in January 2024, so a file is new in kJanuary unless a
    // test moves the date back.
    Date ngayhd = Date(2024, 1, 10);
    Date ngaygs = Date(2022, 5, 10);  // long before the range: newness must not come from it
    const char* matscd = "MAY";
    // A zero dc_ng gives no cost change row, so the default file appears in the first block alone.
    long long dc_ng = 0, dctgkh = 0;
    // The figures differ from one another so that a mix-up of fields shows. The value tgsdtn = 3
    // is nonzero on purpose: a test expects the listed row to hold 0 there.
    long long soluong = 2, thanhtien = 36000, hmlkktcq = 6000, khkn = 3000, tgsdtn = 3;

    RegisterFile make() const {
        RegisterFile f;
        f.mahoso = stored(mahoso, 4);
        f.matscd = stored(matscd, 15);
        f.tentscd = stored((std::string("Tai san ") + mahoso).c_str(), 60);
        f.dvt = stored("cai", 9);
        f.sohd = stored("HD9", 8);
        f.mabophan = stored("02", 2);
        f.mappkh = stored("01", 2);
        f.ngayhd = ngayhd;
        f.ngaygs = ngaygs;
        f.ngaydvsd = Date(2024, 1, 15);
        f.soluong = soluong;
        f.thanhtien = thanhtien;
        // With tgdakh = 6 this leaves 36 - 6 = 30 months before any life change in dctgkh.
        f.sothangkh = 36;
        f.tgdakh = 6;
        f.dctgkh = dctgkh;
        f.dc_ng = dc_ng;
        f.hmlkktcq = hmlkktcq;
        f.khkn = khkn;
        f.tgsdtn = tgsdtn;
        return f;
    }
};

// The trailing underscore is needed because register is a reserved word in C++. The order of the
// arguments is the order of the walk, and the expected stt values depend on it.
std::vector<RegisterFile> register_(std::initializer_list<File> files) {
    std::vector<RegisterFile> out;
    for (const File& f : files) out.push_back(f.make());
    return out;
}

// Each asset code leads to a different group, so a group range can be tested by the choice of
// matscd. A code outside these three, such as KHAC, finds no group.
RowCatalogs catalogs() {
    RowCatalogs c;
    for (auto [code, group] : std::vector<std::pair<const char*, const char*>>{
             {"MAY", "01"}, {"XE", "02"}, {"NHA", "03"}})
        c.assetCodes.push_back({stored(code, 15), stored(group, 2)});
    for (const char* group : {"01", "02", "03"}) c.groups.push_back(stored(group, 2));
    return c;
}

const data::Period kJanuary{1, 2024};
// The last day that still belongs to its own month: 25 November stays in November, 26 November
// counts as December.
constexpr int kClosingDay = 25;

using Mark = std::tuple<std::string, long, std::string>;  // ghichu, stt, mahoso (trimmed)

// Reduces the rows to what tells them apart and keeps their order, so one comparison checks the
// blocks, the numbering and the files together.
std::vector<Mark> marks(const std::vector<DepreciationRow>& rows) {
    std::vector<Mark> out;
    for (const DepreciationRow& row : rows)
        out.emplace_back(text::trimRight(row.ghichu), row.stt, text::trimRight(row.mahoso));
    return out;
}

// With the default filters neither the group nor the file range is switched on, so the whole
// register is walked.
std::vector<DepreciationRow> listOf(const std::vector<RegisterFile>& files,
                                    const std::vector<DisposalRow>& disposals = {},
                                    RowFilters filters = {}, data::Period first = kJanuary) {
    return increaseListRows(files, disposals, catalogs(), first, kClosingDay, filters);
}

struct NewnessCase {
    const char* name;
    Date ngayhd;
    data::Period first;
    bool listed;
};

// The two rules meet at 28 December 2023: moved past the closing day it would count as January
// 2024 and be new in kJanuary. As December dates do not move, it is old there and new just in a
// range that starts in December.
TEST(IncreaseList, AFileIsNewByTheMonthOfItsInvoiceDate) {
    const std::vector<NewnessCase> cases{
        {"invoice in the first month", Date(2024, 1, 3), kJanuary, true},
        {"invoice in a later month of the range", Date(2024, 3, 3), kJanuary, true},
        {"invoice the month before", Date(2023, 12, 3), kJanuary, false},
        // The register form's rule: a December date stays in December, so the file is old in
        // the January that follows.
        {"invoice on 28 December, past the closing day", Date(2023, 12, 28), kJanuary, false},
        {"invoice on 28 December, range from December", Date(2023, 12, 28), {12, 2023}, true},
        {"invoice on 26 November moves to December", Date(2023, 11, 26), {12, 2023}, true},
        {"invoice on 25 November stays in November", Date(2023, 11, 25), {12, 2023}, false},
        {"invoice on 26 January moves to February", Date(2024, 1, 26), {2, 2024}, true},
        {"blank invoice date", Date(), kJanuary, false},
    };
    for (const NewnessCase& c : cases) {
        SCOPED_TRACE(c.name);
        File f{"0001"};
        f.ngayhd = c.ngayhd;
        // Booked inside the range: the booking date must not make the file new.
        f.ngaygs = Date(c.first.year, c.first.month, 5);
        const auto rows = listOf(register_({f}), {}, {}, c.first);
        if (c.listed)
            EXPECT_EQ(marks(rows), (std::vector<Mark>{{"hsmoi", 1, "0001"}}));
        else
            EXPECT_TRUE(rows.empty());
    }
}

// The old files 0001 and 0003 give no row but still use up a number, so the new ones stand at 2
// and 4. Numbering the listed rows instead would give 1 and 2.
TEST(IncreaseList, OnlyNewFilesAreListedAtTheirPlaceInTheWalkWithTheirRangeFigures) {
    File old1{"0001"};
    old1.ngayhd = Date(2023, 6, 1);
    File added{"0002"};
    added.dctgkh = 4;
    File old3{"0003"};
    old3.ngayhd = Date(2023, 6, 1);
    File added4{"0004"};
    const auto rows = listOf(register_({old1, added, old3, added4}));
    ASSERT_EQ(marks(rows), (std::vector<Mark>{{"hsmoi", 2, "0002"}, {"hsmoi", 4, "0004"}}));
    const DepreciationRow& row = rows[0];
    EXPECT_EQ(row.soluong, Decimal(2));
    EXPECT_EQ(row.thanhtien, Decimal(36000));
    EXPECT_EQ(row.hmlkktcq, Decimal(6000));
    EXPECT_EQ(row.khkn, Decimal(3000));
    // The cost less the depreciation before the range, 30000. The next figure also takes off the
    // range's charge of 3000 and gives 27000.
    EXPECT_EQ(row.gtcl, Decimal(36000 - 6000));
    EXPECT_EQ(row.gtclcks, Decimal(36000 - 6000 - 3000));
    // The life change lengthens the life before the used months come off: 36 + 4 - 6 = 34.
    EXPECT_EQ(row.tgsdcl, Decimal(36 + 4 - 6));
    EXPECT_EQ(row.dctgkh, Decimal(4));
    // The file holds no group itself: this one comes from the catalog, where MAY belongs to group
    // 01.
    EXPECT_EQ(row.manhom, stored("01", 2));
    EXPECT_EQ(row.ngaydvsd, Date(2024, 1, 15));
    // The months with depreciation belong to the depreciation table by file, not to this list.
    EXPECT_EQ(row.tgsdtn, Decimal(0));
}

// File 0002 is both new and changed, so it has a row in two blocks: its cost of 36000 in the first
// and the change of 7000 in the second. File 0003 has no change and stays out of the second block.
TEST(IncreaseList, CostChangesCarryTheirTotalInTheCostAloneForOldAndNewFiles) {
    File old1{"0001"};
    old1.ngayhd = Date(2023, 6, 1);
    old1.dc_ng = -5000;  // a negative total is a change, not a disposal
    old1.dctgkh = -2;
    File added{"0002"};
    added.dc_ng = 7000;
    File unchanged{"0003"};
    const auto rows = listOf(register_({old1, added, unchanged}));
    ASSERT_EQ(marks(rows),
              (std::vector<Mark>{{"hsmoi", 2, "0002"},
                                 {"hsmoi", 3, "0003"},
                                 {"dc_ng", 1, "0001"},
                                 {"dc_ng", 2, "0002"}}));
    const DepreciationRow& change = rows[2];
    EXPECT_EQ(change.thanhtien, Decimal(-5000));
    EXPECT_EQ(change.dctgkh, Decimal(-2));
    // The file has nonzero figures for quantity, life and depreciation, so these zeros show that
    // they were left out of the change row. Otherwise a sum over both rows of 0002 would count
    // them twice.
    for (Decimal zero : {change.soluong, change.sothangkh, change.tgdakh, change.hmlkktcq,
                         change.gtcl, change.khkn, change.gtclcks, change.tgsdcl})
        EXPECT_EQ(zero, Decimal(0));
    EXPECT_TRUE(change.ngaydvsd.isBlank());
    // What identifies the file is still carried over: the invoice number and date, and the group
    // found through the catalog.
    EXPECT_EQ(change.sohd, stored("HD9", 8));
    EXPECT_EQ(change.ngayhd, Date(2023, 6, 1));
    EXPECT_EQ(change.manhom, stored("01", 2));
    EXPECT_EQ(rows[3].thanhtien, Decimal(7000));
}

TEST(IncreaseList, EveryDisposalRowOfTheRangeIsListedWithTheDepreciationItStored) {
    File old1{"0001"};
    old1.ngayhd = Date(2023, 6, 1);
    File old2{"0002"};
    old2.ngayhd = Date(2023, 6, 1);
    // After the code come the quantity, cost, accumulated depreciation, remaining value and
    // charge, as the expected rows below bear out. The 3000 and 4000 differ from the file's own
    // 6000, so taking the file's figure would show.
    const std::vector<DisposalRow> disposals{
        {stored("0002", 4), 1, 18000, 3000, 15000, 500},   // January
        {stored("0009", 4), 1, 1000, 0, 1000, 0},          // no such file
        {stored("0002", 4), 1, 18000, 4000, 14000, 700},   // March: the rest
    };
    const auto rows = listOf(register_({old1, old2}), disposals);
    // Two disposals of one file stay two rows and are not merged. The row of the unknown 0009
    // between them is dropped without using a number.
    ASSERT_EQ(marks(rows), (std::vector<Mark>{{"hsgiam", 1, "0002"}, {"hsgiam", 2, "0002"}}));
    struct Expected {
        long long soluong, thanhtien, hmlkktcq, gtcl, khkn;
    };
    const std::vector<Expected> expected{{-1, -18000, -3000, -15000, -500},
                                         {-1, -18000, -4000, -14000, -700}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const DepreciationRow& row = rows[i];
        EXPECT_EQ(row.soluong, Decimal(expected[i].soluong));
        EXPECT_EQ(row.thanhtien, Decimal(expected[i].thanhtien));
        EXPECT_EQ(row.hmlkktcq, Decimal(expected[i].hmlkktcq));
        EXPECT_EQ(row.gtcl, Decimal(expected[i].gtcl));
        EXPECT_EQ(row.khkn, Decimal(expected[i].khkn));
        // Worked out from the already negated figures: -18000 + 3000 + 500 = -14500 for the first
        // row and -18000 + 4000 + 700 = -13300 for the second.
        EXPECT_EQ(row.gtclcks, Decimal(expected[i].thanhtien - expected[i].hmlkktcq -
                                       expected[i].khkn));
    }
}

TEST(IncreaseList, TheFileAndGroupRangesLimitEveryBlock) {
    // 0001 group 01, 0002 group 02, 0003 group 03, 0004 without a code in the catalog: each new,
    // each with a cost change and a disposal.
    std::vector<RegisterFile> files;
    std::vector<DisposalRow> disposals;
    const std::vector<std::pair<const char*, const char*>> kinds{
        {"0001", "MAY"}, {"0002", "XE"}, {"0003", "NHA"}, {"0004", "KHAC"}};
    for (auto [mahoso, matscd] : kinds) {
        File f{mahoso};
        f.matscd = matscd;
        f.dc_ng = 100;
        files.push_back(f.make());
        disposals.push_back({stored(mahoso, 4), 1, 10, 0, 10, 0});
    }
    struct Case {
        const char* name;
        RowFilters filters;
        std::vector<std::string> kept;
        std::vector<long> places;  // stt of the file rows
    };
    // The group filter is switched on with both its ends left unset, so file 0004, which has no
    // group, must still be kept. The cases below copy this and narrow one range at a time.
    RowFilters blankGroups;
    blankGroups.byGroup = true;
    blankGroups.byFile = true;
    blankGroups.mahoso1 = "0001";
    blankGroups.mahoso2 = "0004";
    RowFilters group2 = blankGroups;
    group2.manhom1 = "02";
    group2.manhom2 = "03";
    RowFilters files23 = blankGroups;
    files23.mahoso1 = "0002";
    files23.mahoso2 = "0003";
    // The two ranges number the new files differently. Files outside the group range are passed
    // over but counted, so 0002 and 0003 keep places 2 and 3. Files outside the file range are not
    // counted, so the same two get 1 and 2.
    const std::vector<Case> cases{
        {"both group ends blank keep every file", blankGroups, {"0001", "0002", "0003", "0004"},
         {1, 2, 3, 4}},
        {"groups 02 to 03", group2, {"0002", "0003"}, {2, 3}},
        {"files 0002 to 0003, outside files not visited", files23, {"0002", "0003"}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = listOf(files, disposals, c.filters);
        // The list is built block by block. Cost changes and disposals are numbered from 1 within
        // their block, whatever the place in the walk: groups 02 to 03 give 2, 3, then 1, 2, then
        // 1, 2.
        std::vector<Mark> expected;
        for (size_t i = 0; i < c.kept.size(); ++i)
            expected.emplace_back("hsmoi", c.places[i], c.kept[i]);
        for (const char* kind : {"dc_ng", "hsgiam"})
            for (size_t i = 0; i < c.kept.size(); ++i)
                expected.emplace_back(kind, long(i) + 1, c.kept[i]);
        EXPECT_EQ(marks(rows), expected);
    }
}

TEST(IncreaseList, EachBlockCarriesItsCaptionAndTheFirstPassTellsTheIncrease) {
    File f{"0001"};
    f.dc_ng = 100;
    const std::vector<DisposalRow> disposals{{stored("0001", 4), 1, 10, 0, 10, 0}};
    testing::ScriptedPrompter prompter;
    const auto rows = increaseListRows(register_({f, File{"0002"}}), disposals, catalogs(),
                                       kJanuary, kClosingDay, {},
                                       [&](long upper) { return prompter.startProgress(upper); });
    // Two new files, one cost change and one disposal, in that order, which fixes the indexes used
    // below. The assertion stops the test before a shorter list is indexed.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].tieude, text::vni("Taøi saûn coá ñònh taêng"));
    EXPECT_EQ(rows[2].tieude, text::vni("Ñieàu chænh nguyeân giaù"));
    EXPECT_EQ(rows[3].tieude, text::vni("Taøi saûn coá ñònh giaûm"));
    ASSERT_EQ(prompter.progresses().size(), 3u);
    const auto& first = *prompter.progresses().front();
    // The bound is the number of files in the register, and each of the two files visited gives
    // one message.
    EXPECT_EQ(first.upper, 2);
    ASSERT_EQ(first.messages.size(), 2u);
    EXPECT_EQ(first.messages.front(),
              text::vni("Chöông trình ñang laäp baûng tình hình taêng taøi saûn: ") + "0001");
}

}  // namespace
}  // namespace quvel::fixedassets
