// Runs an outside program for a test's oracle or reader (python3 scripts over the tables,
// pdftotext over a report) and gives back what it printed: the tests compare our figures with
// what a program written apart from ours reads from the same files.
#pragma once

#include <string>
#include <vector>

namespace quvel::testing {

struct CommandOutcome {
    int exitStatus = -1;  // -1 when the program could not be started or did not exit
    std::string output;   // standard output and standard error together
};

// `program` with `arguments`, each passed as one word whatever it holds.
CommandOutcome runCommand(const std::string& program, const std::vector<std::string>& arguments);

// The exit status our python scripts give when the python3-dbf package is missing.
inline constexpr int kPythonPackageMissing = 3;

}  // namespace quvel::testing
