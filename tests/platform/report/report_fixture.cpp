/*
 * Makes the inputs report tests share (layouts, row sources, encoded pictures) and reads results
 * back as plain texts or sizes. Vietnamese sample text is turned into VNI bytes before it enters a
 * row source, as stored data would be.
 */
#include "report_fixture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <system_error>

#include "platform/report/layout_reader.h"
#include "platform/text/codec.h"
#include "support/temp_dir.h"

namespace quvel::report::testing {

Layout layoutFrom(const std::string& json) {
    Result<Layout> layout = parseLayout(json, "TEST.json");
    // EXPECT, since gtest's ASSERT macros can't be used in a function returning a value; the
    // caller goes on with an empty layout.
    EXPECT_TRUE(layout.isOk()) << layout.message();
    return layout ? *layout : Layout{};
}

MemoryRowSource rowsOf(std::vector<std::string> fields,
                       std::initializer_list<std::vector<std::string>> rows) {
    MemoryRowSource source(std::move(fields));
    for (const auto& row : rows) source.addRow(row);
    return source;
}

std::vector<std::string> textsOf(const Page& page, BandKind band) {
    std::vector<std::string> texts;
    for (const PageText* text : page.textsOf(band)) texts.push_back(text->text);
    return texts;
}

std::filesystem::path sampleFolder() {
    return quvel::testing::sourceDir() / "tests" / "platform" / "report";
}

MemoryRowSource sampleLedgerRows(int accounts, int linesEach) {
    static const char* const kNames[] = {"Tiền mặt", "Phải thu của khách hàng",
                                         "Tiền gửi ngân hàng"};
    MemoryRowSource source({"sotk", "tentk", "ngayct", "soct", "diengiai", "stno", "stco"});
    int row = 0;
    for (int a = 0; a < accounts; ++a) {
        const std::string account = std::to_string(111 + a);
        const std::string name = *text::encode(text::Code::Vni, kNames[a % 3]);
        // `row` runs on across accounts: with two lines each, the second account starts at row 2,
        // with 1002 as both `soct` and `stno`.
        for (int l = 0; l < linesEach; ++l, ++row) {
            const std::string day = std::to_string(10 + l % 18);
            source.addRow({account, name, "200703" + day, std::to_string(1000 + row % 9000),
                           *text::encode(text::Code::Vni, "Thu tiền bán hàng"),
                           std::to_string(1000 + row), row % 2 ? "12.50" : "0"});
        }
    }
    return source;
}

void WatchedRows::rewind() {
    m_rows.rewind();
    // Each pass numbers its rows from 1 again.
    m_read = 0;
}

bool WatchedRows::next() {
    if (!m_rows.next()) return false;
    // Called after the source has moved, so the callback finds the row already current; the end of
    // the rows triggers no call.
    m_onRow(++m_read);
    return true;
}

std::uintmax_t sizeOrZero(const std::filesystem::path& file) {
    std::error_code error;
    // This overload reports failure through `error` instead of throwing, and its return value is
    // then the largest integer, hence the check.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

std::string pictureFile(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before the image is saved into it.
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes.toStdString();
}

}  // namespace quvel::report::testing
