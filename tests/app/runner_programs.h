// The programs the headless runner can start, as quvel-dataset run registers them (over a
// session of no data folder: registering opens nothing).
#pragma once

#include <string>
#include <vector>

namespace quvel::testing {

// In the registry's order (case folded), as written.
std::vector<std::string> runnerPrograms();
// The names the registry refused as given a second time, as written, in the order given.
std::vector<std::string> runnerRefusedPrograms();

}  // namespace quvel::testing
