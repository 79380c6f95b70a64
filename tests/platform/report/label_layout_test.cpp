// Label layouts: one label for each row, across then down, as many pages as the rows need.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report/composer.h"
#include "platform/report/page_dump.h"
#include "report_fixture.h"

namespace quvel::report {
namespace {

// A4 with margins of 10: labels of 90 by 60, 10 apart across and 5 down, two across and three
// down (four would fit) below a page header of 7, so label (column c, row r) of a page has its
// corner at (10 + 100 c, 17 + 65 r).
const char* const kCardLayout = R"({
  "page": {"margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
  "pageHeader": {"height": 7, "items": [{"type": "text", "text": "THẺ TÀI SẢN CỐ ĐỊNH"}]},
  "pageFooter": {"height": 6, "items": [{"type": "pageNumber", "prefix": "Trang "}]},
  "labels": {"width": 90, "height": 60, "gapAcross": 10, "gapDown": 5, "across": 2, "down": 3,
    "items": [
      {"type": "box", "width": 90, "height": 60},
      {"type": "field", "field": "mahs", "x": 2, "y": 2, "width": 40, "height": 6},
      {"type": "recordNumber", "x": 60, "y": 2, "width": 20, "height": 6},
      {"type": "image", "field": "hinh", "x": 50, "y": 20, "width": 30, "height": 30}]}
})";

// Rows count from 1, so the number in TS001, TS002 and so on matches the record number printed on
// the same label. Row 4 gets an empty picture whatever is passed in, which shows whether a blank
// field shifts the pictures of the labels after it.
MemoryRowSource cardRows(int count, const std::string& picture) {
    MemoryRowSource rows({"mahs", "hinh"});
    for (int i = 1; i <= count; ++i)
        rows.addRow({"TS00" + std::to_string(i), i == 4 ? std::string() : picture});
    return rows;
}

TEST(ReportLabelLayout, LabelsGoAcrossThenDownAndOntoAsManyPagesAsTheRowsNeed) {
    const Layout layout = testing::layoutFrom(kCardLayout);
    MemoryRowSource rows = cardRows(7, testing::pictureFile(20, 20, "PNG"));
    Result<ComposedReport> report = compose(layout, rows);
    ASSERT_TRUE(report.isOk()) << report.message();
    // Each line of the dump starts with the middle height of its texts: 17 + 2 + 6 / 2 = 22 for
    // the first row of labels, then 65 more for each row below. L is a left edge (10 + 2 = 12) and
    // R a right edge (10 + 60 + 20 = 90), since record numbers are set to the right. The footer
    // ends at the bottom margin: 297 - 10 - 6 / 2 = 284.
    EXPECT_EQ(dumpPages(*report),
              "A4 portrait, 2 pages\n"
              "--- page 1 ---\n"
              "13.5: L10 THẺ TÀI SẢN CỐ ĐỊNH\n"
              "22: L12 TS001 | R90 1 | L112 TS002 | R190 2\n"
              "87: L12 TS003 | R90 3 | L112 TS004 | R190 4\n"
              "152: L12 TS005 | R90 5 | L112 TS006 | R190 6\n"
              "284: L10 Trang 1\n"
              "--- page 2 ---\n"
              "13.5: L10 THẺ TÀI SẢN CỐ ĐỊNH\n"
              "22: L12 TS007 | R90 7\n"
              "284: L10 Trang 2\n");

    const Page& first = report->pages[0];
    ASSERT_EQ(first.boxes.size(), 6u);
    // In row order, which pins the filling order: the second label lies beside the first, not
    // below it. Label 4 keeps its box although its picture is blank.
    const double corners[][2] = {{10, 17}, {110, 17}, {10, 82}, {110, 82}, {10, 147}, {110, 147}};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("label " + std::to_string(i + 1));
        EXPECT_DOUBLE_EQ(first.boxes[i].x, corners[i][0]);
        EXPECT_DOUBLE_EQ(first.boxes[i].y, corners[i][1]);
        EXPECT_DOUBLE_EQ(first.boxes[i].width, 90);
    }
    // Each picture in its own label; the fourth row has none.
    ASSERT_EQ(first.images.size(), 5u);
    // A label's corner plus the item's own (50, 20), so (10, 17) gives (60, 37). The square
    // picture fills its 30 by 30 box, so centring adds no offset. The entry (160, 102) of label 4
    // is left out, and the list runs on with label 5.
    const double pictures[][2] = {{60, 37}, {160, 37}, {60, 102}, {60, 167}, {160, 167}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i + 1));
        EXPECT_DOUBLE_EQ(first.images[i].x, pictures[i][0]);
        EXPECT_DOUBLE_EQ(first.images[i].y, pictures[i][1]);
        EXPECT_DOUBLE_EQ(first.images[i].width, 30);
        EXPECT_EQ(first.images[i].band, BandKind::Label);
    }
    EXPECT_EQ(report->pages[1].boxes.size(), 1u);
    EXPECT_EQ(report->pages[1].images.size(), 1u);
}

TEST(ReportLabelLayout, RowsThatFillAPageExactlyLeaveNoEmptyPageAndNoRowsGiveOneBlankPage) {
    const Layout layout = testing::layoutFrom(kCardLayout);
    // A page holds 2 x 3 = 6 labels, so 6 and 12 rows end exactly on a page and 13 need a third
    // page for one label. The first entry spells out std::pair because the bare braces after it
    // take their type from it.
    for (const auto& [count, pages] : {std::pair{0, 1u}, {1, 1u}, {6, 1u}, {12, 2u}, {13, 3u}}) {
        SCOPED_TRACE(std::to_string(count) + " rows");
        MemoryRowSource rows = cardRows(count, std::string());
        Result<ComposedReport> report = compose(layout, rows);
        ASSERT_TRUE(report.isOk()) << report.message();
        ASSERT_EQ(report->pages.size(), pages);
        size_t labels = 0;
        for (const Page& page : report->pages) {
            // The layout draws one box in each label and none elsewhere, so boxes count labels,
            // even those with a blank picture.
            labels += page.boxes.size();
            EXPECT_EQ(testing::textsOf(page, BandKind::PageHeader).size(), 1u);
            EXPECT_EQ(testing::textsOf(page, BandKind::PageFooter).size(), 1u);
        }
        EXPECT_EQ(labels, static_cast<size_t>(count));
    }
}

TEST(ReportLabelLayout, ASummedFieldThatHoldsNoNumberStopsTheReportNamingTheRow) {
    const Layout layout = testing::layoutFrom(R"({
      "pageFooter": {"height": 6, "items": [{"type": "sum", "field": "ng", "format": "number"}]},
      "labels": {"width": 90, "height": 60, "items": [{"type": "field", "field": "ng"}]}})");
    // The value starts with digits, so reading only the leading 12 would let a wrong total
    // through. The message counts rows from 1.
    MemoryRowSource rows = testing::rowsOf({"ng"}, {{"1000"}, {"2000"}, {"12a"}});
    Result<ComposedReport> report = compose(layout, rows);
    ASSERT_FALSE(report.isOk());
    EXPECT_NE(report.message().find("the field \"ng\" of row 3 holds \"12a\""), std::string::npos)
        << report.message();

    MemoryRowSource good = testing::rowsOf({"ng"}, {{"1000"}, {"2000"}, {"3500"}});
    Result<ComposedReport> summed = compose(layout, good);
    ASSERT_TRUE(summed.isOk()) << summed.message();
    // 1000 + 2000 + 3500, with a dot between the thousands, read from the last page's footer.
    EXPECT_EQ(testing::textsOf(summed->pages.back(), BandKind::PageFooter),
              std::vector<std::string>{"6.500"});
}

}  // namespace
}  // namespace quvel::report
