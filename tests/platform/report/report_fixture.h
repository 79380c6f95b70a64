// Small builders for the report tests: layouts written in the test as JSON, rows of stored
// bytes, the Qt application the painting needs, and the sample layout kept beside the tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/composed_report.h"
#include "platform/report/layout.h"
#include "platform/report/memory_row_source.h"
#include "platform/report/row_source.h"

namespace quvel::report::testing {

// Requires: the JSON is a valid layout (the test fails otherwise).
Layout layoutFrom(const std::string& json);

// Rows of stored bytes under the given field names.
MemoryRowSource rowsOf(std::vector<std::string> fields,
                       std::initializer_list<std::vector<std::string>> rows = {});

// The texts of one band on a page, in the order they were placed.
std::vector<std::string> textsOf(const Page& page, BandKind band);

// The folder that holds the sample layout "SAMPLE_LEDGER.json" (a ledger grouped by account).
std::filesystem::path sampleFolder();
// Rows for the sample layout: `accounts` accounts of `linesEach` lines; amounts 1000 + row.
MemoryRowSource sampleLedgerRows(int accounts, int linesEach);

// The rows of another source, telling `onRow` the number of each row (from 1) as it is read: a
// test sees what a report has already done when it reaches a row.
class WatchedRows : public RowSource {
  public:
    WatchedRows(RowSource& rows, std::function<void(long)> onRow)
        : m_rows(rows), m_onRow(std::move(onRow)) {}

    std::vector<std::string> fieldNames() const override { return m_rows.fieldNames(); }
    int fieldIndex(std::string_view name) const override { return m_rows.fieldIndex(name); }
    void rewind() override;
    bool next() override;
    std::string_view raw(int field) const override { return m_rows.raw(field); }

  private:
    RowSource& m_rows;
    std::function<void(long)> m_onRow;
    long m_read = 0;
};

// A picture file of `width` by `height` pixels in one colour, as a picture field stores it: the
// bytes of a PNG, JPEG, BMP or GIF file (`format` as Qt's image writer names it).
std::string pictureFile(int width, int height, const char* format);

// The size of a file, 0 when there is none.
std::uintmax_t sizeOrZero(const std::filesystem::path& file);

}  // namespace quvel::report::testing
