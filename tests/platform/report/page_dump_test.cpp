#include "platform/report/page_dump.h"

#include <gtest/gtest.h>

#include "platform/report/composer.h"
#include "report_fixture.h"

namespace quvel::report {
namespace {

using testing::layoutFrom;
using testing::rowsOf;

// A5 portrait (148 x 210) with 10 mm margins: 128 mm of body, the footer's top at 194. Rows of
// 80.25 mm: two fit on the first page (from 28 and 108.25), the third starts the second. In the
// title and the page header the item placed first lies on the right.
const char* const kTwoPageLayout = R"({
  "page": {"paper": "A5", "margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
  "title": {"height": 10, "items": [
    {"type": "text", "text": "Right", "x": 60, "width": 68, "height": 6, "align": "right"},
    {"type": "text", "text": "SỔ CÁI", "height": 6}]},
  "pageHeader": {"height": 8, "items": [
    {"type": "text", "text": "Số tiền", "x": 90, "y": 2, "width": 38, "height": 4, "align": "right"},
    {"type": "line", "x": 0, "y": 8, "x2": 128, "y2": 8},
    {"type": "text", "text": "Tài khoản", "width": 40, "align": "center"}]},
  "detail": {"height": 80.25, "items": [
    {"type": "field", "field": "sotk", "width": 40, "height": 5.25, "align": "center"},
    {"type": "field", "field": "sotien", "format": "number", "blankWhenZero": true,
     "x": 90, "width": 38, "height": 5.25}]},
  "pageFooter": {"height": 6, "items": [{"type": "pageNumber", "prefix": "Trang ", "align": "right"}]}
})";

TEST(PageDump, EachPageListsItsRowsOfTextFromTheTopEachFromLeftToRight) {
    MemoryRowSource rows = rowsOf(
        {"sotk", "sotien"}, {{"111     ", "1500000"}, {"112     ", "250000"}, {"131     ", "0"}});
    auto composed = compose(layoutFrom(kTwoPageLayout), rows);
    ASSERT_TRUE(composed) << composed.message();
    // Middles: the title's texts 10 + 3; the header's 20 + 4 (both boxes); the rows' 28 + 2.625
    // and 108.25 + 2.625 (rounded to 30.6 and 110.9); the footer's 194 + 3. The third row's
    // amount is blank, so nothing of it is placed.
    EXPECT_EQ(dumpPages(*composed),
              "A5 portrait, 2 pages\n"
              "--- page 1 ---\n"
              "13: L10 SỔ CÁI | R138 Right\n"
              "24: C30 Tài khoản | R138 Số tiền\n"
              "30.6: C30 111 | R138 1.500.000\n"
              "110.9: C30 112 | R138 250.000\n"
              "197: R138 Trang 1\n"
              "--- page 2 ---\n"
              "14: C30 Tài khoản | R138 Số tiền\n"
              "20.6: C30 131\n"
              "197: R138 Trang 2\n");
}

TEST(PageDump, AReportWithoutTextsStillNamesItsPage) {
    MemoryRowSource rows = rowsOf({"sotk"});
    auto composed = compose(layoutFrom(R"({"page": {"orientation": "landscape"},
        "detail": {"height": 5, "items": [{"type": "field", "field": "sotk"}]}})"),
                            rows);
    ASSERT_TRUE(composed) << composed.message();
    EXPECT_EQ(dumpPages(*composed), "A4 landscape, 1 page\n--- page 1 ---\n");
}

}  // namespace
}  // namespace quvel::report
