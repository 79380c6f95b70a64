/*
 * Builds one shell command line from a program and its arguments, runs it through popen and
 * collects what it prints until end of file.
 */
#include "support/command_output.h"

#include <sys/wait.h>

#include <cstdio>

namespace quvel::testing {
namespace {

// One shell word: the text in single quotes, each quote inside closed, escaped and reopened.
std::string quoted(const std::string& word) {
    // For example, it's becomes 'it'\''s'.
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

CommandOutcome runCommand(const std::string& program, const std::vector<std::string>& arguments) {
    std::string command = quoted(program);
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    command += " 2>&1";
    CommandOutcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, n);
    // pclose gives a wait status and not the exit code itself, so a script's exit 3 has to be
    // unpacked with WEXITSTATUS.
    const int status = pclose(pipe);
    outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

}  // namespace quvel::testing
