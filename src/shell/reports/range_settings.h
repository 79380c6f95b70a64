// The last-used ranges of the report dialogs, read from and written to the one row of the
// settings table BienChung in the data folder. Each call opens the table, works on its first row
// and closes it again.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/status.h"

namespace quvel::shell {

// The stored bytes of a text field (trailing blanks kept).
Result<std::string> readSettingText(const std::filesystem::path& dataFolder, std::string_view field);
Result<Date> readSettingDate(const std::filesystem::path& dataFolder, std::string_view field);

struct SettingValue {
    std::string field;
    std::variant<std::string, Date> value;
};
// Writes all values into the first row, or none when the table cannot be opened for writing.
Status writeSettings(const std::filesystem::path& dataFolder, const std::vector<SettingValue>& values);

}  // namespace quvel::shell
