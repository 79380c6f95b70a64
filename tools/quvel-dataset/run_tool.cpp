/*
 * Chooses the command by the first word and turns its result into text and an exit code. `run`
 * goes through its own parser and its runner's exit code is passed on; any other command line goes
 * through parseCommandLine and ends in filling a demo month or creating a data set. A line that
 * does not parse gets the usage and kExitBadCommand, a failed command only its message and
 * kExitFailed.
 */
#include "quvel-dataset/run_tool.h"

#include "quvel-dataset/command_line.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/demo_vouchers.h"
#include "quvel-dataset/run_program.h"

namespace quvel::dataset {

namespace {

// A command line refused: the usage, then what was wrong as the last line, where a terminal or a
// log's tail shows it (before the usage it scrolled away).
int refuse(std::ostream& err, const std::string& message) {
    err << usageText() << "\nquvel-dataset: " << message << "\n";
    return kExitBadCommand;
}

}  // namespace

int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const std::filesystem::path& defaultResources) {
    // The test for empty keeps `args[0]` valid; an empty command line is left to parseCommandLine.
    // The words are passed on whole because parseRunCommand skips the first itself.
    if (!args.empty() && args[0] == "run") {
        auto run = parseRunCommand(args);
        if (!run) return refuse(err, run.message());
        if (run->help) {
            out << usageText();
            return kExitOk;
        }
        return runRegisteredProgram(*run, out, err, builtInReports());
    }
    auto command = parseCommandLine(args, defaultResources);
    if (!command) return refuse(err, command.message());
    if (command->help) {
        out << usageText();
        return kExitOk;
    }
    if (command->demo) {
        if (auto status = fillDemoMonth(
                command->fill.root, command->fill.vouchers,
                {command->fill.stockLines, command->fill.stockItems, command->fill.goodsInvoices},
                command->fill.assets, command->fill.employees);
            !status) {
            err << "quvel-dataset: " << status.message() << "\n";
            return kExitFailed;
        }
        out << "quvel-dataset: added " << command->fill.vouchers << " vouchers";
        // Counts of zero are left out: 40 vouchers, no assets and 5 employees print "added 40
        // vouchers and 5 employees".
        if (command->fill.assets > 0) out << " and the asset files";
        if (command->fill.employees > 0) out << " and " << command->fill.employees << " employees";
        out << "\n";
        return kExitOk;
    }
    if (auto status = createDataSet(command->create); !status) {
        err << "quvel-dataset: " << status.message() << "\n";
        return kExitFailed;
    }
    out << "quvel-dataset: made " << (command->create.root / kDataFolder).string() << "\n";
    return kExitOk;
}

std::filesystem::path builtInResources() { return QUVEL_DATASET_RESOURCES; }

}  // namespace quvel::dataset
