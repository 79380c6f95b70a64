// Making the data folder of a new company from the installed data's text sources: the settings
// row, the plain catalogs and work tables, the first working month's period tables (its chart of
// accounts filled, the others empty), the statement templates' workbooks (template_workbooks.h)
// and the backup and moved-out folders.
//
// The folder is written under a temporary name beside its final place and then renamed into it,
// so a failure leaves no half-made data set; the settings table, whose presence makes a data
// folder usable, always arrives last.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/base/status.h"
#include "quvel-dataset/command_line.h"
#include "quvel-dataset/data_sources.h"

namespace quvel::dataset {

inline constexpr std::string_view kDataFolder = "DDATA1";
inline constexpr std::string_view kBackupFolder = "BAK";     // inside the data folder
inline constexpr std::string_view kMovedOutFolder = "TEMP";  // inside the data folder
inline constexpr std::string_view kSettingsFile = "BienChung.dbf";

// Writes a complete data folder into `folder`, which must exist and be empty.
Status writeDataFolder(const std::filesystem::path& folder, const CreateOptions& options,
                       const DataSources& sources);

// Makes options.root/DDATA1 (and options.root when missing). Refuses, changing nothing, when the
// data folder already holds a settings table or a file that the new data set would replace.
Status createDataSet(const CreateOptions& options);

}  // namespace quvel::dataset
