/*
 * Rebuilds a Windows path below the root one folder at a time, so that text in the input cannot
 * replace the root itself.
 */
#include "shell/drive_path.h"

#include <cctype>
#include <string>

namespace quvel::shell {

std::filesystem::path mapDrivePath(const std::filesystem::path& root, std::string_view windowsPath) {
    std::filesystem::path result = root;
    std::string_view rest = windowsPath;
    // The casts matter: isalpha and tolower are undefined for negative char values.
    if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        const char drive = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
        result /= std::string("drive_") + drive;
        rest.remove_prefix(2);
    }
    while (!rest.empty()) {
        const size_t end = rest.find_first_of("\\/");
        const std::string_view part = rest.substr(0, end);
        // "\a\\b" splits into "", "a", "" and "b"; only "a" and "b" are appended.
        if (!part.empty() && part != "." && part != "..") result /= std::string(part);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return result;
}

}  // namespace quvel::shell
