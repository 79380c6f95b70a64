// The programs the headless runner can start, as quvel-dataset run registers them (over a
// session of no data folder: registering opens nothing).
#pragma once

#include <string>
#include <vector>

namespace quvel::testing {

// In the registry's order (case folded), as written.
std::vector<std::string> runnerPrograms();

}  // namespace quvel::testing
