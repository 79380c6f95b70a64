// Where a drive-letter path of the program's own folders lies on this system: under the program
// root, in a folder named after the drive ("d:\qv2007\bc_xls" -> <root>/drive_d/qv2007/bc_xls).
// Every fixed Windows path the program names goes through this one function.
#pragma once

#include <filesystem>
#include <string_view>

namespace quvel::shell {

// The drive letter is folded to lower case; either slash separates the folders. Empty, "." and
// ".." parts are dropped, so the result never leaves <root>. A path without a drive letter
// lies directly under the root.
std::filesystem::path mapDrivePath(const std::filesystem::path& root, std::string_view windowsPath);

}  // namespace quvel::shell
