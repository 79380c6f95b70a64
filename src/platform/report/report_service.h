// The one way procedures show a report: a named layout of a report folder over a source of rows,
// previewed, printed or written as PDF as the options say. The program uses the Qt service
// (preview/qt_report_service.h); tests of procedures use RecordingReportService.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "platform/report/report_parameters.h"
#include "platform/report/row_source.h"

namespace quvel::report {

inline constexpr std::string_view kPreviewTitle = "XEM TRUOC KHI IN,  ESC THOAT";

enum class ShowMode {
    PreviewThenPrint,  // the preview, then the printer prompt
    PreviewOnly,       // printing only from the preview's own print button
    PreviewTwice,      // the same preview twice, once for each copy
    Pdf,               // no window: the report written to `pdfFile`
};

struct ShowOptions {
    ShowMode mode = ShowMode::PreviewThenPrint;
    std::string title{kPreviewTitle};  // of the preview window
    ReportParameters parameters;
    std::function<void()> betweenCopies;  // PreviewTwice: run when the first preview closes
    std::filesystem::path pdfFile;        // Pdf
};

class ReportService {
  public:
    virtual ~ReportService() = default;
    // `reportFolder` is the component's report folder (DREPORT, DREPORT_tscd, ...). Closing a
    // preview or cancelling the printer prompt is not a failure.
    virtual Status show(const std::filesystem::path& reportFolder, std::string_view reportName,
                        RowSource& rows, const ShowOptions& options) = 0;
};

}  // namespace quvel::report
