/*
 * Fills work tables in a temporary folder, reads them through a table row source and composes
 * reports from them. The checks look at the texts and images placed on the first page, so they
 * cover the whole path from stored bytes to printed form. One test is about row order, deleted
 * rows and repeated passes, the other about memo and picture contents.
 */
#include "platform/report/table_row_source.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "platform/report/composer.h"
#include "platform/text/codec.h"
#include "report_fixture.h"
#include "support/temp_dir.h"

namespace quvel::report {
namespace {

using table::FieldDef;
using table::FieldType;

TEST(ReportTableRowSource, ComposesTheVisibleRowsOfAWorkTableInItsOrder) {
    // Declared before the table, so it is destroyed after it.
    quvel::testing::TempDir folder;
    table::RecordLayout layout;
    layout.stem = "DMTK";
    layout.fields = {FieldDef{"stt", FieldType::Numeric, 5, 0},
                     FieldDef{"sotk", FieldType::Character, 8, 0},
                     FieldDef{"tentk", FieldType::Character, 40, 0},
                     FieldDef{"sodu", FieldType::Numeric, 15, 2}};
    auto created = table::Table::create(folder / "DMTK.DBF", layout);
    ASSERT_TRUE(created.isOk()) << created.message();
    // A reference into `created`, which must stay alive as long as `work` is used.
    table::Table& work = **created;
    struct Row {
        int stt;
        const char* sotk;
        const char* tentk;
        long long sodu;
    };
    for (const Row& row :
         {Row{1, "111", "Tiền mặt", 1500}, Row{2, "131", "Phải thu của khách hàng", 250},
          Row{3, "331", "Phải trả người bán", 99}}) {
        ASSERT_TRUE(work.append().isOk());
        ASSERT_TRUE(work.replace("stt", text::Decimal(row.stt)).isOk());
        ASSERT_TRUE(work.replace("sotk", row.sotk).isOk());
        // The table stores VNI bytes; the page is expected to give the same name back in Unicode.
        ASSERT_TRUE(work.replace("tentk", *text::encode(text::Code::Vni, row.tentk)).isOk());
        ASSERT_TRUE(work.replace("sodu", text::Decimal(row.sodu)).isOk());
    }
    // This leaves the table standing on record 3, yet composing below has to begin with record 1.
    ASSERT_TRUE(work.go(3));
    ASSERT_TRUE(work.deleteCurrent().isOk());  // deleted rows are not printed

    // The layout asks for "STT" while the table's field is "stt": fields are matched without
    // regard to case.
    const Layout report = testing::layoutFrom(R"({
      "detail": {"height": 5, "items": [
        {"type": "field", "field": "STT", "format": "number", "width": 10},
        {"type": "field", "field": "sotk", "x": 10, "width": 20},
        {"type": "field", "field": "tentk", "x": 30, "width": 80},
        {"type": "field", "field": "sodu", "format": "number", "decimals": 2, "x": 110, "width": 40}]},
      "summary": {"height": 5, "items": [{"type": "sum", "field": "sodu", "decimals": 2}]}})");
    TableRowSource rows(work);
    // The first pass reads the source to its end, so equal results from the second show that
    // composing starts the rows over.
    for (int pass = 0; pass < 2; ++pass) {
        Result<ComposedReport> composed = compose(report, rows);
        ASSERT_TRUE(composed.isOk()) << composed.message();
        EXPECT_EQ(testing::textsOf(composed->pages[0], BandKind::Detail),
                  (std::vector<std::string>{"1", "111", "Tiền mặt", "1.500,00", "2", "131",
                                            "Phải thu của khách hàng", "250,00"}));
        // 1500 + 250 = 1750: the 99 of the deleted row stays out of the sum as well as out of the
        // detail lines.
        EXPECT_EQ(testing::textsOf(composed->pages[0], BandKind::Summary),
                  std::vector<std::string>{"1.750,00"});
    }
    EXPECT_FALSE(rows.next());  // stays at the end
}

// A work table's memo and picture fields print what their blocks hold: the note as text, the
// photo as an image; a row without them prints neither.
TEST(ReportTableRowSource, MemoAndPictureFieldsGiveTheirBlocksNotTheirPointers) {
    quvel::testing::TempDir folder;
    table::RecordLayout layout;
    layout.stem = "HOSO";
    layout.fields = {FieldDef{"mahoso", FieldType::Character, 4, 0},
                     FieldDef{"ghichu", FieldType::Memo, 10, 0},
                     FieldDef{"hinhanh", FieldType::Picture, 10, 0}};
    auto created = table::Table::create(folder / "HOSO.DBF", layout);
    ASSERT_TRUE(created.isOk()) << created.message();
    table::Table& work = **created;
    // Twice as wide as high, like the 40 by 20 box in the layout, so the picture can fill the box
    // without changing shape.
    const std::string photo = testing::pictureFile(60, 30, "PNG");
    ASSERT_TRUE(work.appendRow({{"mahoso", "ghichu", "hinhanh"},
                                {"0001", *text::encode(text::Code::Vni, "Máy mới mua"), photo}})
                    .isOk());
    // Names only `mahoso`, leaving the memo and picture of this row empty.
    ASSERT_TRUE(work.appendRow({{"mahoso"}, {"0002"}}).isOk());

    const Layout report = testing::layoutFrom(R"({
      "detail": {"height": 30, "items": [
        {"type": "field", "field": "mahoso", "width": 20, "height": 5},
        {"type": "field", "field": "ghichu", "x": 20, "width": 60, "height": 5},
        {"type": "image", "field": "hinhanh", "x": 80, "width": 40, "height": 20}]}})");
    TableRowSource rows(work);
    Result<ComposedReport> composed = compose(report, rows);
    ASSERT_TRUE(composed.isOk()) << composed.message();
    const Page& page = composed->pages[0];
    // Three texts for two rows: the empty memo places no text, not even a blank one.
    EXPECT_EQ(testing::textsOf(page, BandKind::Detail),
              (std::vector<std::string>{"0001", "Máy mới mua", "0002"}));
    ASSERT_EQ(page.images.size(), 1u);
    // The image keeps its own 60 by 30 pixels; the placed width and height checked next are in
    // layout units.
    EXPECT_EQ(page.images[0].image->size(), QSize(60, 30));
    EXPECT_NEAR(page.images[0].width, 40, 1e-6);
    EXPECT_NEAR(page.images[0].height, 20, 1e-6);
}

}  // namespace
}  // namespace quvel::report
