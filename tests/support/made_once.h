// Folders that tests fill the same way, made once per build of a test program and copied into
// each test's own folder. Making the installed data (let alone demo months and their rolls)
// costs far more than copying it, and ctest starts every case as a process of its own, so a made
// folder is kept under the build tree. It is keyed by the recipe (everything the caller's making
// reads: the options, the sources' bytes), by the test program's file (a changed maker means a
// relinked program) and by the day (every table header carries the date it was written), so a
// copy is byte for byte what making the folder afresh writes, but for what the making draws at
// random (a password's salt), drawn once per kept tree.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/status.h"

namespace quvel::testing {

// Writes a tree into an existing empty folder.
using MakeFolder = std::function<Status(const std::filesystem::path& folder)>;

// Fills `folder` (made when missing; none of the made tree's entries may be in it) with a copy
// of what `make` writes into an empty folder for `recipe`. The first use of a recipe makes it in
// a temporary folder renamed into place, so programs started together never copy a half-made
// tree; a recipe made by an older build of the program, or on another day, is removed. When the
// kept tree cannot be made or copied, `make` writes into `folder` itself.
Status copyMadeOnce(std::string_view recipe, const std::filesystem::path& folder,
                    const MakeFolder& make);

// The recipe's part for a folder of sources: every file's name below it and its bytes.
std::string folderContents(const std::filesystem::path& folder);

}  // namespace quvel::testing
