// A work or template table of the data folder opened by its layout, made empty from the layout
// first when the folder lacks it (a data folder made before the table was installed).
#pragma once

#include <filesystem>
#include <memory>

#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "platform/table/table.h"

namespace quvel::statements {

Result<std::unique_ptr<table::Table>> openOrMakeTable(const std::filesystem::path& dataFolder,
                                                      const table::RecordLayout& layout,
                                                      table::OpenMode mode);

}  // namespace quvel::statements
