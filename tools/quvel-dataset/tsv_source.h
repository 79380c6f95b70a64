// The text sources of the installed data: UTF-8 files of tab-separated columns. A line that
// begins with '#' is a comment and blank lines are skipped; the first other line names the
// columns, each following line is one row. Cells are trimmed of blanks; a row may leave its last
// cells out (they read as empty) but may not have more cells than the header.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/status.h"

namespace quvel::dataset {

struct TsvRow {
    int line = 0;                    // in the file, from 1, for messages
    std::vector<std::string> cells;  // as many as the header has columns
};

class TsvSource {
  public:
    // Reads and checks the whole file; the message of a failure names the file and the line.
    static Result<TsvSource> read(const std::filesystem::path& file);
    static Result<TsvSource> parse(std::string_view content, std::filesystem::path file);

    const std::filesystem::path& file() const { return m_file; }
    const std::vector<std::string>& header() const { return m_header; }
    const std::vector<TsvRow>& rows() const { return m_rows; }
    int column(std::string_view name) const;  // -1 when the header has no such column

    // "chart_of_accounts.tsv line 12: " for messages about one row.
    std::string where(const TsvRow& row) const;

  private:
    std::filesystem::path m_file;
    std::vector<std::string> m_header;
    std::vector<TsvRow> m_rows;
};

}  // namespace quvel::dataset
