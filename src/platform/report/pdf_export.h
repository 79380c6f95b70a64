// Writes a report as a PDF file with its text kept as text (it can be searched and extracted).
// The file is written beside its final name and renamed over it when complete; a report that
// fails leaves no file.
#pragma once

#include <filesystem>

#include "platform/base/status.h"
#include "platform/report/composed_report.h"
#include "platform/report/layout.h"
#include "platform/report/report_parameters.h"
#include "platform/report/row_source.h"

namespace quvel::report {

// Pages already composed. Requires: a QGuiApplication exists (fonts).
Status writePdf(const ComposedReport& report, const std::filesystem::path& file);

// Composes the layout over the rows and paints each page as it is completed, holding one page
// at a time: the same file as composing first, in the memory of one page. A failure of the
// composition is returned as compose returns it. Requires: a QGuiApplication exists (fonts).
Status writePdf(const Layout& layout, RowSource& rows, const ReportParameters& parameters,
                const std::filesystem::path& file);

}  // namespace quvel::report
