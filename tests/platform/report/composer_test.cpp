/*
 * Composes small layouts, mostly written inline as JSON, over rows held in memory and checks the
 * placed pages: which texts land in which band, in what order, at what height and on which page.
 * Most tests go through compose, which returns the whole report; two go through composePages,
 * which hands each finished page to a sink that can stop the work. The expected page breaks follow
 * from band heights in millimetres, so a changed height, margin or row count means working the
 * figures out again. The expected texts use a point between thousands and a comma before decimals.
 */
#include "platform/report/composer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report/layout_file.h"
#include "platform/report/page_dump.h"
#include "platform/text/codec.h"
#include "report_fixture.h"

namespace quvel::report {
namespace {

using testing::layoutFrom;
using testing::rowsOf;
using testing::textsOf;

// A4 with 10 mm margins: 277 mm of body. The first page holds the title (20), the page header
// (10), the footer (7) and 24 rows of 10 mm; later pages hold 26 rows.
const char* const kListLayout = R"({
  "page": {"margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
  "title": {"height": 20, "items": [{"type": "text", "text": "DANH MỤC TÀI KHOẢN"}]},
  "pageHeader": {"height": 10, "items": [
    {"type": "text", "text": "Số tài khoản", "width": 40},
    {"type": "line", "x": 0, "y": 9, "x2": 190, "y2": 9}]},
  "detail": {"height": 10, "items": [
    {"type": "field", "field": "sotk", "width": 40},
    {"type": "recordNumber", "x": 150, "width": 20}]},
  "summary": {"height": 10, "items": [
    {"type": "text", "text": "Hết danh mục"}]},
  "pageFooter": {"height": 7, "items": [{"type": "pageNumber", "prefix": "Trang "}]}
})";

// Numbers the accounts from 1000 in source order, so a test can tell a row's position from its
// text. The four blanks after each number stand for a padded table field; the expected texts have
// none, which makes each use of these rows a check of the trimming too.
MemoryRowSource accountRows(int count) {
    MemoryRowSource rows({"sotk"});
    for (int i = 0; i < count; ++i) rows.addRow({std::to_string(1000 + i) + "    "});
    return rows;
}

TEST(ReportComposer, ReportOfSeveralPagesRepeatsItsPageHeaderAndNumbersItsPages) {
    const Layout layout = layoutFrom(kListLayout);
    MemoryRowSource rows = accountRows(60);
    Result<ComposedReport> report = compose(layout, rows);
    ASSERT_TRUE(report.isOk()) << report.message();

    ASSERT_EQ(report->pages.size(), 3u);
    // The 60 rows split by room: 277 - 20 - 10 - 7 leaves 240 mm, or 24 rows, on the first page;
    // 277 - 10 - 7 leaves 260 mm, or 26 rows, on the second; the last 10 go on the third with the
    // summary below them.
    const std::vector<size_t> rowsPerPage = {24, 26, 10};
    // Runs on across the pages and is not reset in the loop, so a row lost or printed twice at a
    // page break shows up as a mismatch on every row after it.
    int next = 1000;
    for (size_t p = 0; p < 3; ++p) {
        const Page& page = report->pages[p];
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_EQ(textsOf(page, BandKind::Title).size(), p == 0 ? 1u : 0u);
        ASSERT_EQ(textsOf(page, BandKind::PageHeader), std::vector<std::string>{"Số tài khoản"});
        EXPECT_EQ(page.lines.size(), 1u);
        const PageText* header = page.textsOf(BandKind::PageHeader)[0];
        // Heights are measured from the paper's top edge, not from the margin: 10 mm of margin
        // plus the 20 mm title puts the first heading at 30, and without a title it sits at 10.
        EXPECT_DOUBLE_EQ(header->y, p == 0 ? 30.0 : 10.0);

        const std::vector<std::string> footer = textsOf(page, BandKind::PageFooter);
        EXPECT_EQ(footer, std::vector<std::string>{"Trang " + std::to_string(p + 1)});
        // The footer stands at the bottom margin, at 280 mm, even on the third page, where the
        // rows and the summary end far above it.
        EXPECT_DOUBLE_EQ(page.textsOf(BandKind::PageFooter)[0]->y, 297.0 - 10.0 - 7.0);

        // Detail rows in source order, trailing blanks dropped, numbered through the report.
        const std::vector<std::string> details = textsOf(page, BandKind::Detail);
        // Each row places two texts, the account and then its record number, so row r is found at
        // 2r and 2r + 1. The size must be asserted first, because the loop indexes by it. Account
        // 1024, the first on page two, carries number 25, which shows that the numbering does not
        // restart with the page.
        ASSERT_EQ(details.size(), 2 * rowsPerPage[p]);
        for (size_t r = 0; r < rowsPerPage[p]; ++r, ++next) {
            EXPECT_EQ(details[2 * r], std::to_string(next));
            EXPECT_EQ(details[2 * r + 1], std::to_string(next - 999));
        }
        // The bottom of a 10 mm row may touch the footer's top at 280 but not pass it. The small
        // allowance is for rounding in the floating-point heights.
        for (const PageText* detail : page.textsOf(BandKind::Detail))
            EXPECT_LE(detail->y + 10, 280.0 + 1e-9);
    }
    EXPECT_EQ(textsOf(report->pages[2], BandKind::Summary),
              std::vector<std::string>{"Hết danh mục"});
}

TEST(ReportComposer, EmptySourceGivesTitleHeadingsAndSummaryWithoutRows) {
    const Layout layout = layoutFrom(kListLayout);
    MemoryRowSource rows({"sotk"});
    Result<ComposedReport> report = compose(layout, rows);
    ASSERT_TRUE(report.isOk()) << report.message();
    // A source without rows still gives one full page, so a user who prints an empty list gets the
    // title, headings and page number and not an empty report.
    ASSERT_EQ(report->pages.size(), 1u);
    const Page& page = report->pages[0];
    EXPECT_EQ(textsOf(page, BandKind::Title), std::vector<std::string>{"DANH MỤC TÀI KHOẢN"});
    EXPECT_EQ(textsOf(page, BandKind::PageHeader), std::vector<std::string>{"Số tài khoản"});
    EXPECT_TRUE(textsOf(page, BandKind::Detail).empty());
    EXPECT_EQ(textsOf(page, BandKind::Summary), std::vector<std::string>{"Hết danh mục"});
    EXPECT_EQ(textsOf(page, BandKind::PageFooter), std::vector<std::string>{"Trang 1"});
}

TEST(ReportComposer, ComposingAgainReadsTheSourceFromItsFirstRow) {
    const Layout layout = layoutFrom(kListLayout);
    MemoryRowSource rows = accountRows(3);
    ASSERT_TRUE(compose(layout, rows).isOk());
    // The same source object is passed again without a rewind here, so compose itself has to go
    // back to the first row. Otherwise the second report would have no detail rows.
    Result<ComposedReport> again = compose(layout, rows);
    ASSERT_TRUE(again.isOk());
    EXPECT_EQ(textsOf(again->pages[0], BandKind::Detail),
              (std::vector<std::string>{"1000", "1", "1001", "2", "1002", "3"}));
}

// Keeps the pages handed on and how many rows the source had given when each came; refuses the
// page numbered `refuseAt` (0: none).
class PageRecorder : public PageSink {
  public:
    // Holds a reference to the caller's row counter and not a copy, since the count has to be read
    // at the moment each page arrives. The counter must therefore outlive the recorder.
    PageRecorder(const Layout& layout, const long& rowsRead, size_t refuseAt = 0)
        : m_rowsRead(rowsRead), m_refuseAt(refuseAt) {
        // The name and page setup are filled in from the layout because a sink receives pages
        // alone. With them the recorded report can be dumped and compared with the one compose
        // returns.
        pages.name = layout.fileName;
        pages.page = layout.page;
    }
    Status take(Page&& page) override {
        // The page is stored and its row count noted before the refusal is decided, so a refused
        // page is in the record as well. With refuseAt 0 the comparison cannot hold, as there is
        // at least one page by then.
        pages.pages.push_back(std::move(page));
        rowsAtPage.push_back(m_rowsRead);
        if (pages.pages.size() == m_refuseAt) return Status::error("the output is full");
        return Status::ok();
    }

    ComposedReport pages;
    std::vector<long> rowsAtPage;

  private:
    const long& m_rowsRead;
    size_t m_refuseAt;
};

TEST(ReportComposer, EachPageIsHandedOnWhenCompleteAndAllAreThePagesComposedWhole) {
    const Layout list = layoutFrom(kListLayout);
    // The layout name is given in capitals here and in small letters in the last test; both
    // spellings have to load.
    Result<Layout> ledger = loadLayout(testing::sampleFolder(), "SAMPLE_LEDGER");
    ASSERT_TRUE(ledger.isOk()) << ledger.message();
    // The same two parameters go to all the cases, though the list layout names neither: a
    // parameter that the layout does not use is no error.
    ReportParameters parameters;
    parameters.set("tencty", "Cong ty");
    parameters.set("kybc", "03/2007");
    struct Case {
        const char* name;
        // Only a reference is kept, so the layouts above must live as long as the cases. The rows
        // are held by value, which gives each case its own source to read through twice.
        const Layout& layout;
        MemoryRowSource rows;
        std::vector<long> rowsAtPage;  // empty: not checked
    };
    // The list's first page is complete when its 25th row does not fit under the 24 placed, the
    // second at the 51st, the last after every row.
    Case cases[] = {{"list", list, accountRows(60), {25, 51, 60}},
                    {"empty list", list, accountRows(0), {0}},
                    {"grouped ledger", *ledger, testing::sampleLedgerRows(3, 40), {}}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set by the callback below to the number of the row last read, and seen by the recorder
        // through its reference. It stays 0 for the empty list, which is the count expected with
        // that list's single page.
        long read = 0;
        testing::WatchedRows watched(c.rows, [&](long row) { read = row; });
        PageRecorder recorder(c.layout, read);
        ASSERT_TRUE(composePages(c.layout, watched, parameters, recorder).isOk());
        if (!c.rowsAtPage.empty()) EXPECT_EQ(recorder.rowsAtPage, c.rowsAtPage);
        // The last page can only be complete once the source is used up, so its count must equal
        // the number of rows. This also covers the ledger, whose other counts are not listed.
        EXPECT_EQ(recorder.rowsAtPage.back(), static_cast<long>(c.rows.rowCount()));
        // Pages go on while rows remain to be read.
        if (recorder.rowsAtPage.size() > 1)
            EXPECT_LT(recorder.rowsAtPage.front(), static_cast<long>(c.rows.rowCount()));
        // The whole report is composed from the rows just read by the first pass, which relies on
        // compose starting again at the first row. Equal dumps show that handing pages on one by
        // one changes nothing in them.
        Result<ComposedReport> whole = compose(c.layout, c.rows, parameters);
        ASSERT_TRUE(whole.isOk()) << whole.message();
        EXPECT_EQ(dumpPages(recorder.pages), dumpPages(*whole));
    }
}

TEST(ReportComposer, APageRefusedStopsTheCompositionWithTheRefusal) {
    const Layout layout = layoutFrom(kListLayout);
    MemoryRowSource rows = accountRows(200);
    long read = 0;
    testing::WatchedRows watched(rows, [&](long row) { read = row; });
    PageRecorder recorder(layout, read, 2);
    Status composed = composePages(layout, watched, {}, recorder);
    ASSERT_FALSE(composed.isOk());
    EXPECT_EQ(composed.message(), "the output is full");
    // Two entries although the second page was refused, because the recorder notes a page before
    // it refuses it. Row 25 did not fit on page one and row 51 did not fit on page two.
    EXPECT_EQ(recorder.rowsAtPage, (std::vector<long>{25, 51}));
    EXPECT_EQ(read, 51);  // nothing read past the row that waited for the third page
}

// Two nested groups, loai outside and sotk inside. The outer footer prints the group's sum and
// then its row count; the inner one prints the account and its sum. The record number in the
// detail band counts within the inner group, while the summary's sum has no scope and runs over
// the whole report.
const char* const kGroupedLayout = R"({
  "groups": [
    {"key": "loai",
     "header": {"height": 5, "items": [{"type": "field", "field": "loai"}]},
     "footer": {"height": 5, "items": [
       {"type": "sum", "field": "stno", "scope": "group", "decimals": 2},
       {"type": "recordNumber", "scope": "group", "x": 100, "width": 20}]}},
    {"key": "sotk",
     "header": {"height": 5, "items": [{"type": "field", "field": "sotk"}]},
     "footer": {"height": 5, "items": [
       {"type": "field", "field": "sotk", "width": 20},
       {"type": "sum", "field": "stno", "scope": "group", "decimals": 2, "x": 20, "width": 60}]}}
  ],
  "detail": {"height": 5, "items": [
    {"type": "recordNumber", "scope": "group", "width": 10},
    {"type": "field", "field": "stno", "format": "number", "decimals": 2, "x": 20, "width": 60}]},
  "summary": {"height": 5, "items": [{"type": "sum", "field": "stno", "decimals": 2}]}
})";

// Each band's texts in the order placed, as "band:text".
std::vector<std::string> bandTexts(const ComposedReport& report) {
    std::vector<std::string> all;
    // Picked by the numeric value of the band, so the order must be that of BandKind. A band added
    // or moved there would give wrong labels here, or an index past the end.
    const char* const names[] = {"title", "page", "gh", "d", "gf", "sum", "foot"};
    for (const Page& page : report.pages)
        for (const PageText& text : page.texts)
            all.push_back(std::string(names[static_cast<int>(text.band)]) + ":" + text.text);
    return all;
}

TEST(ReportComposer, GroupsPrintHeaderBeforeAndFooterWithSumsAfterTheirRows) {
    const Layout layout = layoutFrom(kGroupedLayout);
    // An outer change starts the inner group again even where its key stays the same.
    MemoryRowSource rows = rowsOf({"loai", "sotk", "stno"}, {{"A", "111", "10.5"},
                                                             {"A", "111", "20.25"},
                                                             {"A", "112", "5"},
                                                             {"B", "112", "1"},
                                                             {"B", "112", "2.1"}});
    Result<ComposedReport> report = compose(layout, rows);
    ASSERT_TRUE(report.isOk()) << report.message();
    // A change closes groups from the inside out and opens them from the outside in: after the
    // third row come the footer of 112 (5,00), the footer of A (35,75 over 3 rows), then the
    // headers of B and 112. The sums start afresh with their own group: 30,75 + 5,00 = 35,75 for
    // A, 1,00 + 2,10 = 3,10 for B, and 38,85 in all.
    EXPECT_EQ(bandTexts(*report),
              (std::vector<std::string>{
                  "gh:A",     "gh:111",  "d:1",     "d:10,50", "d:2",      "d:20,25", "gf:111",
                  "gf:30,75", "gh:112",  "d:1",     "d:5,00",  "gf:112",   "gf:5,00", "gf:35,75",
                  "gf:3",     "gh:B",    "gh:112",  "d:1",     "d:1,00",   "d:2",     "d:2,10",
                  "gf:112",   "gf:3,10", "gf:3,10", "gf:2",    "sum:38,85"}));
}

// A5 portrait, 10 mm margins: 190 mm of body, 180 below the page header, 160 on the first page.
TEST(ReportComposer, AGroupThatAsksForANewPageStartsOneUnlessThePageIsStillFresh) {
    // NEWPAGE is a placeholder, and the text is valid JSON only after it is replaced by true or
    // false. Both cases thus share every other setting, and a difference in pages can come from
    // that one alone.
    const char* const layoutText = R"({
      "page": {"paper": "A5", "margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
      "title": {"height": 20, "items": [{"type": "text", "text": "T"}]},
      "pageHeader": {"height": 10, "items": [{"type": "text", "text": "P"}]},
      "groups": [{"key": "so", "newPage": NEWPAGE,
        "header": {"height": 30, "items": [{"type": "field", "field": "so"}]},
        "footer": {"height": 30, "items": [{"type": "text", "text": "F"}]}}],
      "detail": {"height": 10, "items": [{"type": "field", "field": "tk"}]},
      "summary": {"height": 10, "items": [{"type": "text", "text": "S"}]}
    })";
    // Group 1 has 11 rows: 30 + 110 fills 140 of the first page's 160, so its footer (30) goes
    // over; groups 2 and 3 are short (30 + 10 + 30 each), so both fit beside it unless asked.
    MemoryRowSource rows({"so", "tk"});
    for (int i = 0; i < 11; ++i) rows.addRow({"1", std::to_string(100 + i)});
    rows.addRow({"2", "200"});
    rows.addRow({"3", "300"});
    struct Case {
        const char* newPage;
        std::vector<std::vector<std::string>> pages;  // each page's texts below the page header
    };
    std::vector<std::string> first = {"T", "1"};
    for (int i = 0; i < 11; ++i) first.push_back(std::to_string(100 + i));
    // Without new pages the second page is filled exactly: the footer carried over (30), two
    // groups of 70 and the summary (10) make 180. With them group 2 may not follow the carried
    // footer and group 3 may not follow group 2, which gives four pages. Group 1 stays under the
    // title in both cases, since no other group has used that page.
    const Case cases[] = {
        {"false", {first, {"F", "2", "200", "F", "3", "300", "F", "S"}}},
        {"true", {first, {"F"}, {"2", "200", "F"}, {"3", "300", "F", "S"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newPage);
        std::string text = layoutText;
        // The 7 is the length of the placeholder. The search is case-sensitive, so it passes over
        // the key newPage that stands before it.
        text.replace(text.find("NEWPAGE"), 7, c.newPage);
        const Layout layout = layoutFrom(text.c_str());
        EXPECT_EQ(layout.groups[0].newPage, std::string(c.newPage) == "true");
        rows.rewind();
        Result<ComposedReport> report = compose(layout, rows);
        ASSERT_TRUE(report.isOk()) << report.message();
        std::vector<std::vector<std::string>> pages;
        for (const Page& page : report->pages) {
            std::vector<std::string> texts;
            for (const PageText& placed : page.texts)
                if (placed.band != BandKind::PageHeader) texts.push_back(placed.text);
            pages.push_back(texts);
            // The page header is left out of the compared lists to keep them short, so its single
            // appearance on each page is checked here.
            EXPECT_EQ(textsOf(page, BandKind::PageHeader), std::vector<std::string>{"P"});
        }
        EXPECT_EQ(pages, c.pages);
    }
}

// A field blank unless another is filled: the heading lines of a statement show their text and
// no amount, the lines with an account their amounts, zeros included.
TEST(ReportComposer, AFieldBlankUnlessAnotherIsFilledShowsNothingOnRowsWhereThatOneIsBlank) {
    const Layout layout = layoutFrom(R"({
      "detail": {"height": 5, "items": [
        {"type": "field", "field": "chitieu", "width": 60},
        {"type": "field", "field": "sotien", "format": "number", "blankUnless": "socai",
         "x": 60, "width": 40}]}})");
    // The last row has an amount of 7 but an account of eight blanks, which counts as not filled,
    // so the 7 is hidden. The row Khac shows its 0 because it has an account: the rule looks at
    // the other field and not at the amount.
    MemoryRowSource rows = rowsOf({"chitieu", "socai", "sotien"}, {{"Thue", "", "0"},
                                                                   {"VAT", "33311   ", "1500"},
                                                                   {"Khac", "3339", "0"},
                                                                   {"Phi", "        ", "7"}});
    Result<ComposedReport> report = compose(layout, rows);
    ASSERT_TRUE(report.isOk()) << report.message();
    EXPECT_EQ(textsOf(report->pages[0], BandKind::Detail),
              (std::vector<std::string>{"Thue", "VAT", "1.500", "Khac", "0", "Phi"}));
}

TEST(ReportComposer, SumsAreExactDecimals) {
    const Layout layout = layoutFrom(R"({
      "detail": {"height": 5},
      "summary": {"height": 5, "items": [
        {"type": "sum", "field": "a", "decimals": 2, "width": 90},
        {"type": "sum", "field": "b", "decimals": 6, "x": 90, "width": 90}]}})");
    MemoryRowSource rows({"a", "b"});
    // The amounts are chosen so that binary floating point would be at risk of drifting: 1,000 x
    // 1,234,567,890,123.34 less 0.01 is 1,234,567,890,123,339.99, and 1,000 x 0.000001 less 0.1 is
    // -0.099. The detail band has a height but no items, so the rows take up pages without placing
    // any text, and the summary is looked for on the last page.
    for (int i = 0; i < 1000; ++i) rows.addRow({"1234567890123.34", "0.000001"});
    rows.addRow({"-0.01", "-0.1"});
    Result<ComposedReport> report = compose(layout, rows);
    ASSERT_TRUE(report.isOk()) << report.message();
    EXPECT_EQ(textsOf(report->pages.back(), BandKind::Summary),
              (std::vector<std::string>{"1.234.567.890.123.339,99", "-0,099000"}));
}

TEST(ReportComposer, PageFooterSumRunsUpToItsOwnPage) {
    const Layout layout = layoutFrom(R"({
      "page": {"margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
      "detail": {"height": 100, "items": [{"type": "field", "field": "stno"}]},
      "pageFooter": {"height": 10, "items": [{"type": "sum", "field": "stno"}]}})");
    // 267 mm of room: two rows a page.
    MemoryRowSource rows = rowsOf({"stno"}, {{"1"}, {"2"}, {"4"}, {"8"}, {"16"}});
    Result<ComposedReport> report = compose(layout, rows);
    ASSERT_TRUE(report.isOk()) << report.message();
    ASSERT_EQ(report->pages.size(), 3u);
    // The third row has to be read before it is found not to fit, yet the first footer must show 1
    // + 2 = 3 and not 7. The sum carries on over the pages: 3 + 4 + 8 = 15, then 31. As the
    // amounts are powers of two, each total tells exactly which rows went into it.
    EXPECT_EQ(textsOf(report->pages[0], BandKind::PageFooter), std::vector<std::string>{"3"});
    EXPECT_EQ(textsOf(report->pages[1], BandKind::PageFooter), std::vector<std::string>{"15"});
    EXPECT_EQ(textsOf(report->pages[2], BandKind::PageFooter), std::vector<std::string>{"31"});
}

TEST(ReportComposer, FieldsAreDecodedWithTheirCodeAndShownInTheirFormat) {
    const Layout layout = layoutFrom(R"({
      "detail": {"height": 5, "items": [
        {"type": "field", "field": "ten", "code": "VNI", "width": 40},
        {"type": "field", "field": "tieude", "code": "TCVN3", "x": 40, "width": 40},
        {"type": "field", "field": "ngay", "format": "date", "x": 80, "width": 30},
        {"type": "field", "field": "tien", "format": "number", "blankWhenZero": true, "x": 110,
         "width": 30},
        {"type": "field", "field": "tien", "format": "picture", "picture": "999,999,999,999",
         "x": 140, "width": 40}]}})");
    MemoryRowSource rows({"ten", "tieude", "ngay", "tien"});
    rows.addRow({*text::encode(text::Code::Vni, "Tiền mặt") + "   ",
                 *text::encode(text::Code::Tcvn3, "Sổ cái"), "20070305", "  1234567"});
    rows.addRow({"", "", "        ", "0"});
    Result<ComposedReport> report = compose(layout, rows);
    ASSERT_TRUE(report.isOk()) << report.message();
    const std::vector<std::string> texts = textsOf(report->pages[0], BandKind::Detail);
    // Guards the range taken below. The fifth text is the picture form of the amount; it is
    // counted but its wording is not compared.
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"Tiền mặt", "Sổ cái", "05/03/2007", "1.234.567"}));
    // The blank row shows only its picture zero: blank texts, a blank date, a blank zero.
    EXPECT_EQ(texts.size(), 6u);
}

TEST(ReportComposer, ParametersAreShownLikeFields) {
    const Layout layout = layoutFrom(R"({
      "title": {"height": 10, "items": [
        {"type": "parameter", "name": "TenCty", "code": "VNI", "width": 100},
        {"type": "parameter", "name": "tongtien", "format": "number", "x": 100, "width": 80}]}})");
    ReportParameters parameters;
    parameters.set("tencty", *text::encode(text::Code::Vni, "Công ty Hoà Bình"));
    // The case of the names differs on purpose from the layout in both parameters, so the lookup
    // has to ignore case. The source has a column but no rows, and the title is still composed.
    parameters.set("TONGTIEN", "1500000");
    MemoryRowSource rows({"x"});
    Result<ComposedReport> report = compose(layout, rows, parameters);
    ASSERT_TRUE(report.isOk()) << report.message();
    EXPECT_EQ(textsOf(report->pages[0], BandKind::Title),
              (std::vector<std::string>{"Công ty Hoà Bình", "1.500.000"}));
}

TEST(ReportComposer, RefusesWhatTheSourceOrTheCallerCannotGive) {
    struct Case {
        const char* layout;
        std::vector<std::vector<std::string>> rows;
        const char* message;
    };
    // The cases without rows show that missing fields, group keys and parameters are refused even
    // when there is nothing to print. The cases with rows fail on a value, and the message gives
    // the row, counted from 1, and the text found there. In the last case STNO matches the column
    // stno, and the message keeps the layout's spelling.
    const Case cases[] = {
        {R"({"detail": {"height": 5, "items": [{"type": "field", "field": "tentk2"}]}})",
         {},
         "Report layout TEST.json: the field \"tentk2\" in the detail band is not in the work "
         "table"},
        {R"({"groups": [{"key": "manhom"}], "detail": {"height": 5}})",
         {},
         "the group key \"manhom\" is not in the work table"},
        {R"({"detail": {"height": 5, "items": [{"type": "field", "field": "stno",
              "blankUnless": "socai"}]}})",
         {},
         "the field \"socai\" in the detail band is not in the work table"},
        {R"({"summary": {"height": 5, "items": [{"type": "sum", "field": "stco"}]}})",
         {},
         "the summed field \"stco\" in the summary band is not in the work table"},
        {R"({"title": {"height": 5, "items": [{"type": "parameter", "name": "tencty"}]}})",
         {},
         "the parameter \"tencty\" in the title band is not given"},
        {R"({"summary": {"height": 5, "items": [{"type": "sum", "field": "stno"}]}})",
         {{"111", "5"}, {"112", "5x"}},
         "the field \"stno\" of row 2 holds \"5x\", which is not a number"},
        {R"({"detail": {"height": 5, "items": [{"type": "field", "field": "sotk", "format": "date"}]}})",
         {{"20070230", "1"}},
         "the field \"sotk\" of row 1: \"20070230\" is not a date"},
        {R"({"detail": {"height": 5, "items": [{"type": "field", "field": "STNO", "format": "number"}]}})",
         {{"111", "1"}, {"112", "abc"}},
         "the field \"STNO\" of row 2: \"abc\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const Layout layout = layoutFrom(c.layout);
        MemoryRowSource rows({"sotk", "stno"});
        for (const auto& row : c.rows) rows.addRow(row);
        Result<ComposedReport> report = compose(layout, rows);
        ASSERT_FALSE(report.isOk());
        // Only a part of the message is looked for, as most cases leave out its beginning; the
        // first case also spells out the prefix with the layout's name.
        EXPECT_NE(report.message().find(c.message), std::string::npos) << report.message();
    }
}

TEST(ReportComposer, SampleLedgerOverManyAccounts) {
    Result<Layout> layout = loadLayout(testing::sampleFolder(), "sample_ledger");
    ASSERT_TRUE(layout.isOk()) << layout.message();
    MemoryRowSource rows = testing::sampleLedgerRows(3, 40);
    ReportParameters parameters;
    parameters.set("tencty", *text::encode(text::Code::Vni, "Công ty Hoà Bình"));
    parameters.set("kybc", "Thang 03 nam 2007");
    Result<ComposedReport> report = compose(*layout, rows, parameters);
    ASSERT_TRUE(report.isOk()) << report.message();
    ASSERT_GT(report->pages.size(), 3u);
    for (size_t p = 0; p < report->pages.size(); ++p) {
        EXPECT_TRUE(report->pages[p].contains("Diễn giải")) << p;
        EXPECT_TRUE(report->pages[p].contains("Trang " + std::to_string(p + 1))) << p;
        EXPECT_EQ(report->pages[p].boxes.size(), 1u);
    }
    EXPECT_TRUE(report->pages[0].contains("Công ty Hoà Bình"));
    // Account 111 holds rows 0..39: amounts 1000..1039, and 20 of them 12.50 on the credit side.
    const std::vector<std::string> footers = [&] {
        std::vector<std::string> all;
        for (const Page& page : report->pages)
            for (const std::string& text : textsOf(page, BandKind::GroupFooter))
                all.push_back(text);
        return all;
    }();
    // Three texts for each of the three accounts. Those at 1 and 2 are the sums of the first
    // account: 40 amounts from 1000 to 1039 average 1019.5 and make 40,780, and 20 x 12.50 makes
    // 250.
    ASSERT_EQ(footers.size(), 9u);
    EXPECT_EQ(footers[1], "40.780");
    EXPECT_EQ(footers[2], "250,00");
    EXPECT_TRUE(report->pages.back().contains("127.140"));  // 1000 + ... + 1119
    // The credit side of the three accounts together: 3 x 250.
    EXPECT_TRUE(report->pages.back().contains("750,00"));
}

}  // namespace
}  // namespace quvel::report
