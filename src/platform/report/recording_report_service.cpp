/*
 * Stands in for a real report service by copying each request and its rows' bytes into a list,
 * then returning a preset status.
 */
#include "platform/report/recording_report_service.h"

namespace quvel::report {

Status RecordingReportService::show(const std::filesystem::path& reportFolder,
                                    std::string_view reportName, RowSource& rows,
                                    const ShowOptions& options) {
    ShownReport shown{reportFolder,
                      std::string(reportName),
                      options.mode,
                      options.title,
                      options.parameters,
                      rows.fieldNames(),
                      {}};
    // Copying starts at the first row wherever the caller left the source, and leaves it
    // exhausted.
    rows.rewind();
    while (rows.next()) {
        std::vector<std::string> values;
        for (size_t i = 0; i < shown.fieldNames.size(); ++i)
            values.emplace_back(rows.raw(static_cast<int>(i)));
        shown.rows.push_back(std::move(values));
    }
    // Stored before the step below, so betweenCopies already finds this report in shown().
    m_shown.push_back(std::move(shown));
    if (options.mode == ShowMode::PreviewTwice && options.betweenCopies) options.betweenCopies();
    return m_result;
}

}  // namespace quvel::report
