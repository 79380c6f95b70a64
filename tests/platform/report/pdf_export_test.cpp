/*
 * Writes reports to PDF files and reads them back with command line tools to compare texts,
 * positions, pictures and page counts. Two ways of writing are covered: from a report composed
 * beforehand, and straight from a layout and its rows, where pages reach the file while rows are
 * still being read. Both must give the same text and the same errors. Output grows in a file
 * ending in .part beside the target, which must be gone once writing has succeeded or failed.
 * Tests that need pdftotext skip themselves when it is not installed.
 */
#include "platform/report/pdf_export.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/report/composer.h"
#include "platform/report/layout_file.h"
#include "platform/text/codec.h"
#include "report_fixture.h"
#include "support/temp_dir.h"

namespace quvel::report {
namespace {

// The shell's command -v ends with status 0 when the program is found; its output is thrown away.
// The label test also runs pdfimages, which belongs to the same poppler-utils package.
bool havePdfToText() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

// Binary mode keeps the bytes of a PDF as they are. A file that cannot be opened gives an empty
// string, so it is the caller's check that fails.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Result<ComposedReport> sampleReport(int accounts, int linesEach) {
    // The rows end with this call, so the returned report has to hold by itself what painting
    // needs later.
    MemoryRowSource rows = testing::sampleLedgerRows(accounts, linesEach);
    ReportParameters parameters;
    // The company name is passed in the VNI code; dereferencing the result relies on the text
    // having a VNI form. The period below is plain ASCII and needs no conversion.
    parameters.set("tencty", *text::encode(text::Code::Vni, "Công ty Hoà Bình"));
    parameters.set("kybc", "Thang 03 nam 2007");
    return composeNamed(testing::sampleFolder(), "SAMPLE_LEDGER", rows, parameters);
}

TEST(ReportPdfExport, VietnameseTextOfThePagesCanBeExtractedAgain) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Result<ComposedReport> report = sampleReport(3, 30);
    ASSERT_TRUE(report.isOk()) << report.message();
    // The search for the second page's number further down needs at least two pages.
    ASSERT_GE(report->pages.size(), 2u);

    quvel::testing::TempDir folder;
    const auto pdf = folder / "socai.pdf";
    ASSERT_TRUE(writePdf(*report, pdf).isOk());
    EXPECT_FALSE(std::filesystem::exists(folder / "socai.pdf.part"));
    EXPECT_EQ(readAll(pdf).rfind("%PDF", 0), 0u);

    const auto text = folder / "socai.txt";
    const std::string command =
        "pdftotext -enc UTF-8 '" + pdf.string() + "' '" + text.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string extracted = readAll(text);
    // These words are UTF-8, while the company name went in as VNI bytes. Finding them shows that
    // the text was converted on the way and that the PDF's glyphs can be mapped back to Unicode.
    for (const char* word :
         {"SỔ CHI TIẾT TÀI KHOẢN", "Công ty Hoà Bình", "Tiền mặt", "Phải thu của khách hàng",
          "Thu tiền bán hàng", "Diễn giải", "Trang 1", "Trang 2", "10/03/2007"})
        EXPECT_NE(extracted.find(word), std::string::npos) << word << "\n" << extracted;
    // One sheet per composed page.
    size_t sheets = 0;
    // pdftotext ends a page with a form feed, so their number is the number of pages; the
    // comparison adds 1 or 0.
    for (char c : extracted) sheets += c == '\f';
    EXPECT_EQ(sheets, report->pages.size());
}

// A word as pdftotext places it on the page, in points.
struct PlacedWord {
    std::string text;
    // Measured from the page's left and top edges, with heights running downwards, so top is
    // smaller than bottom.
    double left, top, right, bottom;
};

// Runs pdftotext with -bbox, which writes an element with four edges for a word, and collects the
// words in the order listed. Pages are not told apart, so it suits a report of one page: words at
// the same place on two sheets would look alike. Escaped characters such as an ampersand stay in
// their escaped form.
std::vector<PlacedWord> pdfWords(const std::filesystem::path& pdf) {
    const auto html = std::filesystem::path(pdf.string() + ".html");
    const std::string command =
        "pdftotext -bbox -enc UTF-8 '" + pdf.string() + "' '" + html.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string page = readAll(html);
    std::vector<PlacedWord> words;
    const std::string open = "<word ";
    // Searching on from one character past the last find reaches the next element; one whose four
    // edges do not parse is left out.
    for (size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
        PlacedWord word{};
        if (std::sscanf(page.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">",
                        &word.left, &word.top, &word.right, &word.bottom) != 4)
            continue;
        const size_t start = page.find('>', at) + 1;
        word.text = page.substr(start, page.find("</word>", start) - start);
        words.push_back(word);
    }
    return words;
}

// A description longer than its narrow column's line prints whole inside the column: it breaks
// into lines within the row's box, every word between the column's edges; one that fits stays
// on one line.
TEST(ReportPdfExport, AWrappedDescriptionPrintsWholeInsideItsBox) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // With no title or page header the first row starts at the top margin of 12 and the second at
    // 18. The wrapped column runs from 15 + 48.8 = 63.8 to 129.2 mm; the other column ends at 25
    // mm, well to its left.
    const Layout layout = testing::layoutFrom(R"({
        "page": {"margins": {"left": 15, "top": 12, "right": 10, "bottom": 12}},
        "font": {"family": "serif", "size": 8},
        "detail": {"height": 6, "items": [
            {"type": "field", "field": "diengiai", "x": 48.8, "width": 65.4, "height": 6,
             "wrap": true},
            {"type": "field", "field": "stt", "x": 0, "width": 10, "height": 6}]}})");
    const std::string longText =
        "Thu tiền bán hàng theo hóa đơn 0001234 ngày 05/03/2024 của Công ty Hoà Bình, "
        "phố Hàng Bạc, Hà Nội";
    const std::string shortText = "Chi phí ngân hàng";
    const std::string longBytes = *text::encode(text::Code::Vni, longText);
    // The length is counted in VNI bytes, where an accented letter can take more than one, so
    // neither the letters nor the UTF-8 size would do.
    ASSERT_LE(longBytes.size(), 114u);  // a description the ledger's field holds
    MemoryRowSource rows = testing::rowsOf(
        {"diengiai", "stt"},
        {{longBytes, "1"}, {*text::encode(text::Code::Vni, shortText), "2"}});
    Result<ComposedReport> report = compose(layout, rows, ReportParameters());
    ASSERT_TRUE(report.isOk()) << report.message();
    quvel::testing::TempDir folder;
    const auto pdf = folder / "wrapped.pdf";
    ASSERT_TRUE(writePdf(*report, pdf).isOk());

    constexpr double kPoints = 72 / 25.4;
    // 63.8 and 129.2 mm are about 180.9 and 366.2 points.
    const double left = (15 + 48.8) * kPoints, right = (15 + 48.8 + 65.4) * kPoints;
    const std::vector<PlacedWord> words = pdfWords(pdf);
    const struct {
        std::string text;
        double top;  // the row's box, in points from the page's top
        // Number of different heights at which words start: 2 shows that the long text was
        // wrapped, 1 that the short one was not.
        size_t lines;
    } expected[] = {{longText, 12 * kPoints, 2}, {shortText, 18 * kPoints, 1}};
    for (const auto& row : expected) {
        SCOPED_TRACE(row.text);
        std::string joined;
        std::vector<double> lineTops;
        for (const PlacedWord& word : words) {
            // Picks the words in this row's column, with a point of slack for rounding. The other
            // column drops out on the left and the other row by its height: the first box spans
            // about 34 to 51 points, the second 51 to 68. The right edge is not part of the
            // filter, so a word running over it is reported below instead of skipped.
            if (word.left < left - 1 || word.top < row.top - 1 || word.bottom > row.top + 6 * kPoints + 1)
                continue;
            joined += (joined.empty() ? "" : " ") + word.text;
            EXPECT_LE(word.right, right + 0.5) << word.text;
            // Words on one line share their top to within a point; a top farther from those seen
            // so far counts as a new line.
            if (std::none_of(lineTops.begin(), lineTops.end(),
                             [&](double top) { return std::abs(top - word.top) < 1; }))
                lineTops.push_back(word.top);
        }
        // A word that was cut, lost or pushed below the box is missing from the joined text, so
        // this comparison catches it. The order of the words counts too.
        EXPECT_EQ(joined, row.text);
        EXPECT_EQ(lineTops.size(), row.lines);
    }
}

TEST(ReportPdfExport, UnwritableFileIsAnErrorNamingIt) {
    Result<ComposedReport> report = sampleReport(1, 1);
    ASSERT_TRUE(report.isOk()) << report.message();
    quvel::testing::TempDir folder;
    // The folder in between does not exist, and the export is expected to report that instead of
    // creating it.
    const auto pdf = folder / "missing" / "out.pdf";
    Status written = writePdf(*report, pdf);
    ASSERT_FALSE(written.isOk());
    EXPECT_NE(written.message().find(pdf.string()), std::string::npos) << written.message();
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Goes through a .txt file beside the PDF. EXPECT lets the test run on when the tool fails; if no
// text file was made, the result is empty.
std::string pdfText(const std::filesystem::path& pdf) {
    const auto text = std::filesystem::path(pdf.string() + ".txt");
    const std::string command =
        "pdftotext -enc UTF-8 '" + pdf.string() + "' '" + text.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readAll(text);
}

// Both ways of writing get these same values, so a difference between their PDFs cannot come from
// the parameters.
ReportParameters sampleParameters() {
    ReportParameters parameters;
    parameters.set("tencty", *text::encode(text::Code::Vni, "Công ty Hoà Bình"));
    parameters.set("kybc", "Thang 03 nam 2007");
    return parameters;
}

// The pictures drawn on each page of a PDF, as pdfimages lists them: page number and pixels.
std::vector<std::vector<int>> pdfPictures(const std::filesystem::path& pdf) {
    const auto list = std::filesystem::path(pdf.string() + ".images");
    const std::string command = "pdfimages -list '" + pdf.string() + "' > '" + list.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::istringstream lines(readAll(list));
    std::vector<std::vector<int>> pictures;
    for (std::string line; std::getline(lines, line);) {
        int page = 0, number = 0, width = 0, height = 0;
        char type[16] = {};
        // The heading and the dashed line of the list do not begin with numbers and drop out here.
        // %15s leaves room for the closing null in 16 characters; number and type are read just to
        // reach the sizes behind them.
        if (std::sscanf(line.c_str(), "%d %d %15s %d %d", &page, &number, type, &width,
                        &height) == 5)
            pictures.push_back({page, width, height});
    }
    return pictures;
}

// Cards of 90 by 60 mm, two across and two down on an A5 turned landscape: five rows give two
// sheets, each card's text and picture on its sheet; a row whose picture field is no picture
// prints its card without one.
TEST(ReportPdfExport, LabelsWithTheirPicturesPrintSeveralToASheet) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const Layout layout = testing::layoutFrom(R"({
      "page": {"paper": "A5", "orientation": "landscape",
               "margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
      "labels": {"width": 90, "height": 60, "gapAcross": 5, "gapDown": 5, "items": [
        {"type": "box", "width": 90, "height": 60},
        {"type": "text", "text": "Thẻ tài sản", "x": 3, "y": 3, "height": 6},
        {"type": "field", "field": "mahs", "x": 3, "y": 10, "height": 6},
        {"type": "image", "field": "hinh", "x": 50, "y": 20, "width": 35, "height": 35}]}})");
    // The body is 190 by 128 mm: two cards across take 90 + 5 + 90 = 185 and two down 60 + 5 + 60
    // = 125, with no room for a third either way.
    ASSERT_EQ(layout.labels.across, 2);
    ASSERT_EQ(layout.labels.down, 2);
    const std::string picture = testing::pictureFile(64, 48, "JPEG");
    MemoryRowSource rows = testing::rowsOf(
        {"mahs", "hinh"},
        {{"TS001", picture}, {"TS002", picture}, {"TS003", "hong"}, {"TS004", picture},
         {"TS005", picture}});
    Result<ComposedReport> report = compose(layout, rows);
    ASSERT_TRUE(report.isOk()) << report.message();
    quvel::testing::TempDir folder;
    const auto pdf = folder / "the_ts.pdf";
    ASSERT_TRUE(writePdf(*report, pdf).isOk());

    const std::string extracted = pdfText(pdf);
    for (const char* code : {"TS001", "TS002", "TS003", "TS004", "TS005"})
        EXPECT_NE(extracted.find(code), std::string::npos) << code << "\n" << extracted;
    EXPECT_EQ(std::count(extracted.begin(), extracted.end(), '\f'), 2);
    size_t cards = 0;
    // The caption prints once per card, so five of them show that the card without a picture is
    // there and that the three free places on the second sheet stay empty.
    for (size_t at = extracted.find("Thẻ tài sản"); at != std::string::npos;
         at = extracted.find("Thẻ tài sản", at + 1))
        ++cards;
    EXPECT_EQ(cards, 5u);
    // Four cards fill the first sheet, so the first form feed must stand between TS004 and TS005.
    EXPECT_LT(extracted.find("TS004"), extracted.find('\f'));
    EXPECT_GT(extracted.find("TS005"), extracted.find('\f'));

    const std::vector<std::vector<int>> pictures = pdfPictures(pdf);
    // Page 1 lists three pictures for four cards, as TS003 has none. The sizes are the 64 by 48
    // pixels of the source and not scaled to the box of 35 by 35 mm.
    const std::vector<std::vector<int>> expected = {
        {1, 64, 48}, {1, 64, 48}, {1, 64, 48}, {2, 64, 48}};
    EXPECT_EQ(pictures, expected);
}

TEST(ReportPdfExport, PagesPaintedAsTheyAreComposedGiveTheTextOfThePagesComposedFirst) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Result<Layout> layout = loadLayout(testing::sampleFolder(), "SAMPLE_LEDGER");
    ASSERT_TRUE(layout.isOk()) << layout.message();
    quvel::testing::TempDir folder;
    // From no rows at all to a report of several pages. The first pair spells out its type so that
    // the others can take it over.
    for (const auto& [accounts, linesEach] : {std::pair{0, 0}, {1, 1}, {3, 60}}) {
        SCOPED_TRACE(std::to_string(accounts) + " x " + std::to_string(linesEach));
        MemoryRowSource rows = testing::sampleLedgerRows(accounts, linesEach);
        Result<ComposedReport> whole = compose(*layout, rows, sampleParameters());
        ASSERT_TRUE(whole.isOk()) << whole.message();
        const auto composedFirst = folder / "whole.pdf";
        const auto streamed = folder / "streamed.pdf";
        ASSERT_TRUE(writePdf(*whole, composedFirst).isOk());
        // Composing has just read these rows and they are not rewound here, so the texts can agree
        // only if this call starts from the first row by itself.
        ASSERT_TRUE(writePdf(*layout, rows, sampleParameters(), streamed).isOk());
        EXPECT_FALSE(std::filesystem::exists(folder / "streamed.pdf.part"));
        const std::string expected = pdfText(composedFirst);
        EXPECT_EQ(pdfText(streamed), expected);
        EXPECT_EQ(static_cast<size_t>(std::count(expected.begin(), expected.end(), '\f')),
                  whole->pages.size());
    }
}

TEST(ReportPdfExport, EarlierPagesAreInTheFileWhileLaterRowsAreStillRead) {
    Result<Layout> layout = loadLayout(testing::sampleFolder(), "SAMPLE_LEDGER");
    ASSERT_TRUE(layout.isOk()) << layout.message();
    MemoryRowSource rows = testing::sampleLedgerRows(3, 400);
    quvel::testing::TempDir folder;
    const auto pdf = folder / "socai.pdf";
    // Stays 0 if the last row is not reached or the file is not there yet, and the first check
    // below then fails.
    std::uintmax_t sizeAtLastRow = 0;
    // The wrapper passes the number of the row being read; rows count from 1, so the last one's
    // number equals rowCount.
    testing::WatchedRows watched(rows, [&](long row) {
        if (row == static_cast<long>(rows.rowCount()))
            sizeAtLastRow = testing::sizeOrZero(folder / "socai.pdf.part");
    });
    ASSERT_TRUE(writePdf(*layout, watched, sampleParameters(), pdf).isOk());
    EXPECT_GT(sizeAtLastRow, 0u);
    // The finished file must be larger still: writing went on after the last row was read.
    EXPECT_LT(sizeAtLastRow, std::filesystem::file_size(pdf));
}

TEST(ReportPdfExport, AReportThatStopsHalfwayLeavesNoFileAndSaysWhatComposingSays) {
    Result<Layout> layout = loadLayout(testing::sampleFolder(), "SAMPLE_LEDGER");
    ASSERT_TRUE(layout.isOk()) << layout.message();
    MemoryRowSource rows = testing::sampleLedgerRows(3, 400);
    // No accounts and no lines give a source with the ledger's fields but without rows, to be
    // filled with a copy of the rows above.
    MemoryRowSource broken = testing::sampleLedgerRows(0, 0);
    const std::vector<std::string> names = rows.fieldNames();
    rows.rewind();
    for (long row = 1; rows.next(); ++row) {
        std::vector<std::string> values;
        // Values follow the order of the field names, so they land under their own fields again.
        // In row 1000 stno becomes 12a, which is no number.
        for (size_t f = 0; f < names.size(); ++f)
            values.emplace_back(row == 1000 && names[f] == "stno" ? "12a" : rows.raw(static_cast<int>(f)));
        broken.addRow(values);
    }
    // Composing the same broken rows first gives the message that the streamed export is held to.
    Result<ComposedReport> whole = compose(*layout, broken, sampleParameters());
    ASSERT_FALSE(whole.isOk());
    ASSERT_NE(whole.message().find("of row 1000"), std::string::npos) << whole.message();
    quvel::testing::TempDir folder;
    const auto pdf = folder / "socai.pdf";
    Status written = writePdf(*layout, broken, sampleParameters(), pdf);
    ASSERT_FALSE(written.isOk());
    EXPECT_EQ(written.message(), whole.message());
    // By row 1000 earlier pages may already be painted, so failing must also clear away the
    // half-written file, not just withhold the target.
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_FALSE(std::filesystem::exists(folder / "socai.pdf.part"));
}

}  // namespace
}  // namespace quvel::report
