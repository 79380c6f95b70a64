/*
 * Turns a report name into a layout: the folder is searched for the matching file, and the path
 * found goes on to the layout reader. A failed search comes back as its own status, so the reader
 * is never called without a file.
 */
#include "platform/report/layout_file.h"

#include <string>
#include <system_error>

#include "platform/report/layout_reader.h"
#include "platform/text/compare.h"

namespace quvel::report {
namespace {

constexpr std::string_view kExtension = ".json";

}  // namespace

Result<std::filesystem::path> findLayoutFile(const std::filesystem::path& folder,
                                             std::string_view reportName) {
    const std::string wanted = text::upperAscii(std::string(reportName) + std::string(kExtension));
    std::error_code error;
    // Stepped with an error code: a folder that vanishes or cannot be read gives a message.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // Both sides are in upper case, so "dmtk" finds "DMTK.json". Of two files differing only
        // in case, the one the directory happens to list first wins.
        if (text::upperAscii(it->path().filename().string()) == wanted &&
            it->is_regular_file(error))
            return it->path();
    }
    // A folder that could not be opened ends the loop before its first step and is told apart here
    // from a missing layout.
    if (error)
        return Status::error("Report folder " + folder.string() +
                             " cannot be read: " + error.message());
    return Status::error("Report layout " + std::string(reportName) + " is not in the folder " +
                         folder.string());
}

Result<Layout> loadLayout(const std::filesystem::path& folder, std::string_view reportName) {
    Result<std::filesystem::path> file = findLayoutFile(folder, reportName);
    if (!file) return file.status();
    return readLayoutFile(*file);
}

}  // namespace quvel::report
