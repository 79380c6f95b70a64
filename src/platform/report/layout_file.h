// Finds a report's layout file in a report folder: the report called "DMTK" is the file
// "DMTK.json" of the folder, its name matched without regard to case.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/base/status.h"
#include "platform/report/layout.h"

namespace quvel::report {

Result<std::filesystem::path> findLayoutFile(const std::filesystem::path& folder,
                                             std::string_view reportName);
Result<Layout> loadLayout(const std::filesystem::path& folder, std::string_view reportName);

}  // namespace quvel::report
