// A report service for tests of procedures: it opens no window and only writes down what it was
// asked to show, with a copy of the rows as they stood, and runs the between-copies step of a
// two-copy preview as the real service does.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/report_service.h"

namespace quvel::report {

struct ShownReport {
    std::filesystem::path folder;
    std::string name;
    ShowMode mode = ShowMode::PreviewThenPrint;
    std::string title;
    ReportParameters parameters;
    std::vector<std::string> fieldNames;
    std::vector<std::vector<std::string>> rows;  // stored bytes, in the source's order
};

class RecordingReportService : public ReportService {
  public:
    Status show(const std::filesystem::path& reportFolder, std::string_view reportName,
                RowSource& rows, const ShowOptions& options) override;

    const std::vector<ShownReport>& shown() const { return m_shown; }
    // What later calls return, after writing them down; ok at first.
    void setResult(Status result) { m_result = std::move(result); }

  private:
    std::vector<ShownReport> m_shown;
    Status m_result;
};

}  // namespace quvel::report
