// Writes a composed report as a PDF file with its text kept as text (it can be searched and
// extracted). The file is written beside its final name and renamed over it when complete.
#pragma once

#include <filesystem>

#include "platform/base/status.h"
#include "platform/report/composed_report.h"

namespace quvel::report {

// Requires: a QGuiApplication exists (fonts).
Status writePdf(const ComposedReport& report, const std::filesystem::path& file);

}  // namespace quvel::report
