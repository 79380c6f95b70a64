// The whole of quvel-dataset behind its main(): parses the command line, runs the command (the
// command run in run_program.h) and turns the outcome into a message and an exit status.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quvel::dataset {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;      // the command failed (the message says why)
inline constexpr int kExitBadCommand = 2;  // the command line is wrong

// `args` without the program name. Messages go to `err`, the usage on --help to `out`.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const std::filesystem::path& defaultResources);

// The text sources of the source tree this program was built from.
std::filesystem::path builtInResources();

}  // namespace quvel::dataset
