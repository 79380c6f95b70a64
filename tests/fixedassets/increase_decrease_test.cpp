// The increase/decrease lines summed from a range's depreciation rows: tables of rows of every
// kind under a small catalog, the lines worked out here by hand.
#include "fixedassets/increase_decrease.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "support/temp_dir.h"
#include "support/voucher_month.h"

namespace quvel::fixedassets {
namespace {

using Strings = std::vector<std::string>;

// A row of KH_HOSO with the fields the summing reads.
DepreciationRow row(const char* kind, const char* mabophan, const char* manhom, long thanhtien,
                    long hmlkktcq, long khkn) {
    // The strings go in exactly as given, without padding to a column width, so a case that wants
    // a padded kind has to spell out the blanks itself, as "hscu  " does.
    DepreciationRow r;
    r.ghichu = kind;
    r.mabophan = mabophan;
    r.manhom = manhom;
    r.thanhtien = thanhtien;
    r.hmlkktcq = hmlkktcq;
    r.khkn = khkn;
    return r;
}

// "stt/chitieu/ng_dk/hmlk_dk/ng_tang/hmlk_tang/ng_giam/hmlk_giam/ng_ck/hmlk_ck"
Strings shown(const std::vector<IncreaseDecreaseLine>& lines) {
    Strings out;
    for (const IncreaseDecreaseLine& l : lines) {
        std::string s = std::to_string(l.stt) + "/" + l.chitieu;
        // The pointers are taken in the order of the format above, so swapping two of them would
        // shift figures between columns in each expected string. A fraction would not show,
        // because just the whole part is printed.
        for (const text::Decimal* v : {&l.ng_dk, &l.hmlk_dk, &l.ng_tang, &l.hmlk_tang, &l.ng_giam,
                                       &l.hmlk_giam, &l.ng_ck, &l.hmlk_ck})
            s += "/" + std::to_string(v->wholePart());
        out.push_back(s);
    }
    return out;
}

// The codes stand in ascending order and each has its own name, so an expected line tells by its
// name which code it came from.
const std::vector<KeyEntry> kDepartments{{"01", "Van phong", ""}, {"02", "Xuong", ""},
                                         {"03", "Kho", ""}, {"04", "Ban hang", ""}};

// The closing figures follow from the others: opening plus increase minus decrease. In the
// disposal case the cost closes at 1000 + 0 - 500 = 500. Its depreciation decrease is 120 + 10 +
// 90 + 5 = 225, so the depreciation closes at 400 + 60 - 225 = 235. The 60 is the old file's own
// charge, which counts as an increase of depreciation.
TEST(IncreaseDecrease, EachKindCountsWhereItBelongs) {
    struct Case {
        const char* name;
        std::vector<DepreciationRow> rows;
        Strings lines;
    };
    const std::vector<Case> cases{
        {"an old file: its opening and the range's charge",
         {row("hscu", "01", "01", 1000, 300, 50)},
         {"1/Van phong/1000/300/0/50/0/0/1000/350"}},
        {"a new file: its cost, and what it brings with the range's charge (a file bought "
         "second-hand closes with both)",
         {row("hsmoi", "01", "01", 800, 200, 40)},
         {"1/Van phong/0/0/800/240/0/0/800/240"}},
        {"cost changes: a negative total lowers the increase, never a decrease",
         {row("hscu", "01", "01", 1000, 0, 0), row("dc_ng", "01", "01", -150, 0, 0)},
         {"1/Van phong/1000/0/-150/0/0/0/850/0"}},
        {"disposals, negated in the rows, each of them counting with its month's charge",
         {row("hscu", "02", "02", 1000, 400, 60), row("hsgiam", "02", "02", -300, -120, -10),
          row("hsgiam", "02", "02", -200, -90, -5)},
         {"1/Xuong/1000/400/0/60/500/225/500/235"}},
        {"the kind stored blank-padded", {row("hscu  ", "01", "01", 7, 1, 0)},
         {"1/Van phong/7/1/0/0/0/0/7/1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The range covers the whole catalog, so a missing line here can come just from a code
        // without rows. Department 02 alone still gets number 1: stt counts the lines given, not
        // the places in the catalog.
        EXPECT_EQ(shown(increaseDecrease(c.rows, kDepartments, DepreciationKey::Department,
                                         {"01", "04"})),
                  c.lines);
    }
}

TEST(IncreaseDecrease, LinesFollowTheCatalogWithinTheRangeAndOnlyForCodesWithRows) {
    // The rows are deliberately out of code order, and department 01 has two of them, which must
    // merge into one line: 20 + 5 = 25. The new file has no group, so it counts by department but
    // falls out when the key is the group.
    const std::vector<DepreciationRow> rows{
        row("hscu", "03", "02", 10, 1, 0), row("hscu", "01", "01", 20, 2, 0),
        row("hscu", "09", "02", 40, 4, 0),  // a department missing from the catalog
        row("hsmoi", "04", "", 80, 0, 8),   row("hscu", "01", "02", 5, 0, 0)};
    struct Case {
        const char* name;
        DepreciationKey key;
        std::vector<KeyEntry> catalog;
        KeyRange range;
        Strings lines;
    };
    const std::vector<Case> cases{
        {"every department",
         DepreciationKey::Department,
         kDepartments,
         {"01", "04"},
         {"1/Van phong/25/2/0/0/0/0/25/2", "2/Kho/10/1/0/0/0/0/10/1",
          "3/Ban hang/0/0/80/8/0/0/80/8"}},
        {"a range within the catalog",
         DepreciationKey::Department,
         kDepartments,
         {"02", "03"},
         {"1/Kho/10/1/0/0/0/0/10/1"}},
        {"a first bound above the second", DepreciationKey::Department, kDepartments, {"04", "01"},
         {}},
        {"by group: the rows' groups",
         DepreciationKey::Group,
         {{"01", "Nha cua", ""}, {"02", "May moc", ""}},
         {"01", "02"},
         {"1/Nha cua/20/2/0/0/0/0/20/2", "2/May moc/55/5/0/0/0/0/55/5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(increaseDecrease(rows, c.catalog, c.key, c.range)), c.lines);
    }
}

TEST(IncreaseDecrease, TheWalkStepsOncePerCodeOfTheRangeWithTheDepartmentText) {
    // Logs the starting upper bound from the constructor and ignores later setUpper calls, so the
    // log holds the bound given at the start.
    struct View : ProgressView {
        // Not owned: the log must outlive the view, which the Progress object holds through a
        // unique_ptr.
        Strings* log;
        View(Strings* l, long upper) : log(l) { log->push_back("upper " + std::to_string(upper)); }
        void setUpper(long) override {}
        void setPosition(long position) override { log->push_back(std::to_string(position)); }
        void setMessage(std::string_view text) override { log->push_back(std::string(text)); }
    };
    // The same text for both keys.
    const std::string text = text::vni("Chöông trình ñang laäp baûng khaáu hao boä phaän: ");
    for (DepreciationKey key : {DepreciationKey::Department, DepreciationKey::Group}) {
        // A fresh log for each key, so the second pass is compared without the first one's
        // entries.
        Strings log;
        const ProgressStarter progress = [&log](long upper) {
            return Progress(std::make_unique<View>(&log, upper));
        };
        (void)increaseDecrease({row("hscu", "02", "02", 1, 0, 0)}, kDepartments, key, {"02", "03"},
                               progress);
        // The bound equals the four catalog entries although the range takes two steps. Code 03
        // has no rows and is still stepped through, and the position is set before the message.
        EXPECT_EQ(log, (Strings{"upper 4", "1", text + "02", "2", text + "03"}));
    }
}

// The first amounts are beyond 32 bits, so a narrowed value would show: 23456789012 + 345678901 =
// 23802467913. Department 02 has a disposal and no opening, so it closes below zero at -5 and -1.
TEST(IncreaseDecrease, TheLinesAreWrittenIntoTheTableAndRefillIt) {
    const testing::TempDir temp;
    auto made = table::openOrCreate(temp.path(), data::increaseDecreaseLayout(),
                                    table::OpenMode::ReadWrite);
    ASSERT_TRUE(made) << made.status().message();
    const auto lines = increaseDecrease(
        {row("hscu", "01", "01", 123456789012, 23456789012, 345678901),
         row("hsgiam", "02", "01", -5, -1, 0)},
        kDepartments, DepreciationKey::Department, {"01", "04"});
    ASSERT_TRUE(writeIncreaseDecrease(**made, lines));
    // Appending instead of refilling would leave four rows, and the comparison below expects two.
    ASSERT_TRUE(writeIncreaseDecrease(**made, lines));  // emptied first
    // Closed before the file is read back by its path, so the check looks at what reached the
    // disk.
    ASSERT_TRUE((*made)->close());
    EXPECT_EQ(testing::tableRows(table::resolveTableFile(temp.path(), "TANGGIAM.DBF"),
                                 {"stt", "chitieu", "ng_dk", "hmlk_dk", "ng_tang", "hmlk_tang",
                                  "ng_giam", "hmlk_giam", "ng_ck", "hmlk_ck"}),
              (Strings{"1/Van phong/123456789012/23456789012/0/345678901/0/0/123456789012/"
                       "23802467913",
                       "2/Xuong/0/0/0/0/5/1/-5/-1"}));
}

}  // namespace
}  // namespace quvel::fixedassets
