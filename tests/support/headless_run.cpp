/*
 * Calls the data-set tool in this process, with string streams standing in for its output and
 * error, and runs pdftotext as a command. runHeadless only builds a command line for runDataset,
 * so both report a run alike.
 */
#include "support/headless_run.h"

#include <sstream>

#include "quvel-dataset/run_tool.h"
#include "support/command_output.h"

namespace quvel::testing {

HeadlessOutcome runDataset(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    HeadlessOutcome outcome;
    outcome.status = dataset::runTool(args, out, err, dataset::builtInResources());
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

HeadlessOutcome runHeadless(const std::filesystem::path& root, std::vector<std::string> args) {
    std::vector<std::string> line{"run", "--root", root.string()};
    line.insert(line.end(), args.begin(), args.end());
    return runDataset(line);
}

std::string pdfText(const std::filesystem::path& file, bool layout) {
    std::vector<std::string> arguments{"-enc", "UTF-8"};
    if (layout) arguments.push_back("-layout");
    // The options come before the file name, and the closing "-" sends the text to standard output
    // instead of a file.
    arguments.insert(arguments.end(), {file.string(), "-"});
    const CommandOutcome read = runCommand("pdftotext", arguments);
    return read.exitStatus == 0 ? read.output : std::string();
}

}  // namespace quvel::testing
