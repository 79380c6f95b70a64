#include "quvel-dataset/run_tool.h"

#include "quvel-dataset/command_line.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/demo_vouchers.h"
#include "quvel-dataset/run_program.h"

namespace quvel::dataset {

int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const std::filesystem::path& defaultResources) {
    if (!args.empty() && args[0] == "run") {
        auto run = parseRunCommand(args);
        if (!run) {
            err << "quvel-dataset: " << run.message() << "\n\n" << usageText();
            return kExitBadCommand;
        }
        if (run->help) {
            out << usageText();
            return kExitOk;
        }
        return runRegisteredProgram(*run, out, err, builtInReports());
    }
    auto command = parseCommandLine(args, defaultResources);
    if (!command) {
        err << "quvel-dataset: " << command.message() << "\n\n" << usageText();
        return kExitBadCommand;
    }
    if (command->help) {
        out << usageText();
        return kExitOk;
    }
    if (command->demo) {
        if (auto status = fillDemoMonth(command->fill.root, command->fill.vouchers); !status) {
            err << "quvel-dataset: " << status.message() << "\n";
            return kExitFailed;
        }
        out << "quvel-dataset: added " << command->fill.vouchers << " vouchers\n";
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
