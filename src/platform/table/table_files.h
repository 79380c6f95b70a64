// Table files by name in a folder: the name matched without regard to case, the memo file that
// belongs to a table, and whole-file copies. The public forms (resolveTableFile, tableExists,
// copyTableFile) are declared in table.h; these are the pieces the store itself uses.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace quvel::table {

// The entry of `folder` named `name` without regard to case (an exact match first).
std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name);
// The memo file of `table`: the one there is, else its stem with .FPT (.fpt when the table's
// extension is lower case).
std::filesystem::path memoFileFor(const std::filesystem::path& table);

}  // namespace quvel::table
