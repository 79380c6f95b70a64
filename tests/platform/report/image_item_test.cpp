// The image item: a picture field's bytes drawn into the item's box, its proportions kept, and
// nothing drawn for bytes that are no picture.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <cstring>
#include <string>
#include <vector>

#include "platform/report/composer.h"
#include "platform/report/picture_decoder.h"
#include "report_fixture.h"

namespace quvel::report {
namespace {

// Margins of 15 left and 12 top: the detail band of the first row starts at (15, 12).
std::string pictureLayout(double x, double y, double width, double height) {
    return R"({"page": {"margins": {"left": 15, "top": 12, "right": 15, "bottom": 12}},
      "detail": {"height": 50, "items": [
        {"type": "field", "field": "mahs", "width": 20},
        {"type": "image", "field": "hinh", "x": )" +
           std::to_string(x) + R"(, "y": )" + std::to_string(y) + R"(, "width": )" +
           std::to_string(width) + R"(, "height": )" + std::to_string(height) + "}]}}";
}

Result<ComposedReport> composeOne(const std::string& layoutJson, const std::string& picture) {
    const Layout layout = testing::layoutFrom(layoutJson);
    MemoryRowSource rows = testing::rowsOf({"mahs", "hinh"}, {{"TS001", picture}});
    return compose(layout, rows);
}

TEST(ReportImageItem, APictureFillsItsBoxAsFarAsItsProportionsAllowCentredInIt) {
    const struct {
        const char* format;
        int pixelsWide, pixelsHigh;
        double x, y, width, height;             // the item's box within the band
        double drawnX, drawnY, drawnW, drawnH;  // on the paper
    } cases[] = {
        {"PNG", 200, 100, 10, 2, 40, 40, 25, 24, 40, 20},
        {"JPEG", 100, 300, 30, 0, 30, 30, 55, 12, 10, 30},
        {"BMP", 50, 50, 0, 5, 40, 20, 25, 17, 20, 20},
        {"PNG", 40, 10, 100, 0, 60, 15, 115, 12, 60, 15},  // a small picture is made larger
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.pixelsWide) + "x" +
                     std::to_string(c.pixelsHigh));
        Result<ComposedReport> report =
            composeOne(pictureLayout(c.x, c.y, c.width, c.height),
                       testing::pictureFile(c.pixelsWide, c.pixelsHigh, c.format));
        ASSERT_TRUE(report.isOk()) << report.message();
        ASSERT_EQ(report->pages.size(), 1u);
        const Page& page = report->pages[0];
        ASSERT_EQ(page.images.size(), 1u);
        const PageImage& image = page.images[0];
        EXPECT_NEAR(image.x, c.drawnX, 1e-6);
        EXPECT_NEAR(image.y, c.drawnY, 1e-6);
        EXPECT_NEAR(image.width, c.drawnW, 1e-6);
        EXPECT_NEAR(image.height, c.drawnH, 1e-6);
        EXPECT_EQ(image.image->size(), QSize(c.pixelsWide, c.pixelsHigh));
        EXPECT_EQ(image.band, BandKind::Detail);
        EXPECT_EQ(testing::textsOf(page, BandKind::Detail), std::vector<std::string>{"TS001"});
    }
}

// A photo of 3000 by 1500 pixels in a box of 20 mm is decoded at no more than the 237 pixels
// that 20 mm need at 300 dots an inch.
TEST(ReportImageItem, ALargePictureIsDecodedAtNoMorePixelsThanItsBoxPrintsWith) {
    Result<ComposedReport> report =
        composeOne(pictureLayout(0, 0, 20, 20), testing::pictureFile(3000, 1500, "PNG"));
    ASSERT_TRUE(report.isOk()) << report.message();
    ASSERT_EQ(report->pages[0].images.size(), 1u);
    const PageImage& image = report->pages[0].images[0];
    EXPECT_LE(image.image->width(), 237);
    EXPECT_GE(image.image->width(), 230);
    EXPECT_NEAR(image.width, 20, 1e-6);
    EXPECT_NEAR(image.height, 10, 0.1);
}

// A BMP file whose header claims `width` by `height` pixels, with the pixels of a small one.
std::string bmpClaiming(int width, int height) {
    std::string bytes = testing::pictureFile(8, 8, "BMP");
    std::memcpy(bytes.data() + 18, &width, 4);  // the file's own little-endian header fields
    std::memcpy(bytes.data() + 22, &height, 4);
    return bytes;
}

// A GIF of one pixel, which Qt reads but a picture field does not take.
const std::string kGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01"
    "\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
    42);

QImage qtReads(const std::string& bytes) {
    return QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

TEST(ReportImageItem, BytesThatAreNoPictureWithinTheBoundsDrawNothingAndStopNothing) {
    const std::string png = testing::pictureFile(60, 40, "PNG");
    std::string padded = png;
    padded.resize(kMaxPictureBytes + 1, '\0');  // a picture with more bytes than are read
    // Qt alone would draw these two.
    ASSERT_FALSE(qtReads(kGif).isNull());
    ASSERT_FALSE(qtReads(padded).isNull());
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"blank", ""},
        {"blanks", std::string(10, ' ')},
        {"a text", "khong co hinh"},
        {"a GIF file", kGif},
        {"a PNG cut short", png.substr(0, png.size() / 2)},
        {"a BMP claiming 6000 x 5000 pixels", bmpClaiming(6000, 5000)},
        {"a PNG of more bytes than are read", padded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Result<ComposedReport> report = composeOne(pictureLayout(0, 0, 40, 40), c.bytes);
        ASSERT_TRUE(report.isOk()) << report.message();
        EXPECT_TRUE(report->pages[0].images.empty());
        EXPECT_EQ(testing::textsOf(report->pages[0], BandKind::Detail),
                  std::vector<std::string>{"TS001"});
    }
    // Within the bounds the same pictures show.
    EXPECT_EQ(composeOne(pictureLayout(0, 0, 40, 40), png)->pages[0].images.size(), 1u);
    EXPECT_EQ(composeOne(pictureLayout(0, 0, 40, 40), bmpClaiming(8, 8))->pages[0].images.size(),
              1u);
}

TEST(ReportImageItem, APictureFieldTheWorkTableLacksStopsTheReportNamingIt) {
    const Layout layout = testing::layoutFrom(pictureLayout(0, 0, 40, 40));
    MemoryRowSource rows = testing::rowsOf({"mahs"}, {{"TS001"}});
    Result<ComposedReport> report = compose(layout, rows);
    ASSERT_FALSE(report.isOk());
    EXPECT_NE(
        report.message().find("the field \"hinh\" in the detail band is not in the work table"),
        std::string::npos)
        << report.message();
}

}  // namespace
}  // namespace quvel::report
