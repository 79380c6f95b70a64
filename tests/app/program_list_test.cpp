// Every program of the procedure libraries' one list, as the headless runner registers it,
// started by the quvel-dataset tool itself on three demo months (each program on a copy of its
// own), its dialogs left as they open and every question answered "Khong": each stops cleanly,
// or refuses for the reason the table below gives. And a program the runner does not know is
// refused with every name it can start.
#include "app/programs/program_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/runner_programs.h"
#include "quvel-dataset/run_tool.h"
#include "support/command_output.h"
#include "support/demo_months.h"

namespace quvel::programs {
namespace {

namespace fs = std::filesystem;

// quvel-dataset run PROGRAM --root ROOT --answer 0 --today 31/03/2024, the demo's last day.
testing::CommandOutcome runTool(const fs::path& root, const std::string& program) {
    return testing::runCommand(QUVEL_DATASET_TOOL, {"run", program, "--root", root.string(),
                                                    "--answer", "0", "--today", "31/03/2024"});
}

// The programs that refuse on the demo months when nothing is answered, and why.
struct Refusal {
    std::string_view name;
    int status;
    std::string_view told;  // in what the tool prints
    std::string_view why;
};
constexpr Refusal kRefusals[] = {
    {"BC51_khac", dataset::kExitFailed, "name the voucher by its kind's number field",
     "the voucher print is told its voucher by a number field, and none is given"},
    {"NL_nhapkho_in", dataset::kExitFailed, "name the note by its number",
     "the receipt note print is told its note by its number, and none is given"},
    {"NL_xuatkho_in", dataset::kExitFailed, "name the note by its number",
     "the issue note print is told its note by its number, and none is given"},
    {"hh_nhapkho_in", dataset::kExitFailed, "name the invoice by its number",
     "the purchase invoice print is told its invoice by its number, and none is given"},
    {"hh_xuatkho_in", dataset::kExitFailed, "name the invoice by its number",
     "the sales invoice print is told its invoice by its number, and none is given"},
    {"phieuluong_nv", dataset::kExitFailed, "name the employee by its code",
     "the pay slip is told its employee by the code, and none is given"},
};

const Refusal* refusalOf(std::string_view name) {
    for (const Refusal& refusal : kRefusals)
        if (refusal.name == name) return &refusal;
    return nullptr;
}

TEST(ProgramListTest, EveryProgramTheRunnerCanStartStopsCleanlyOnDemoMonths) {
    const std::vector<std::string> names = testing::runnerPrograms();
    // The shell's, the books', the closing's, the statements' and the range reports' programs.
    ASSERT_GT(names.size(), 30u);
    for (const Refusal& refusal : kRefusals)
        EXPECT_NE(std::find(names.begin(), names.end(), refusal.name), names.end())
            << refusal.name << " is no program of the runner";

    std::vector<std::unique_ptr<testing::DemoMonths>> months;
    for (size_t i = 0; i < names.size(); ++i)
        months.push_back(std::make_unique<testing::DemoMonths>(data::Period{1, 2024}, 3, 35));
    ASSERT_FALSE(::testing::Test::HasFailure());

    // A few tools at a time, each over its own copy.
    std::vector<testing::CommandOutcome> outcomes(names.size());
    std::atomic<size_t> next = 0;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker)
        workers.emplace_back([&] {
            for (size_t i = next++; i < names.size(); i = next++)
                outcomes[i] = runTool(months[i]->root(), names[i]);
        });
    for (std::thread& worker : workers) worker.join();

    for (size_t i = 0; i < names.size(); ++i) {
        const Refusal* refusal = refusalOf(names[i]);
        const testing::CommandOutcome& outcome = outcomes[i];
        EXPECT_EQ(outcome.exitStatus, refusal ? refusal->status : dataset::kExitOk)
            << names[i] << (refusal ? std::string(" (") + std::string(refusal->why) + ")" : "")
            << ":\n"
            << outcome.output;
        if (refusal)
            EXPECT_NE(outcome.output.find(refusal->told), std::string::npos)
                << names[i] << ":\n"
                << outcome.output;
    }
}

TEST(ProgramListTest, AnUnknownProgramIsRefusedWithEveryProgramTheRunnerCanStart) {
    const testing::DemoMonths months({1, 2024}, 3, 35);
    const testing::CommandOutcome refused = runTool(months.root(), "socai");
    EXPECT_EQ(refused.exitStatus, dataset::kExitBadCommand) << refused.output;
    EXPECT_NE(refused.output.find("no program \"socai\""), std::string::npos) << refused.output;
    const std::vector<std::string> names = testing::runnerPrograms();
    ASSERT_GT(names.size(), 30u);
    // Each name as a whole item of the list, which ends the message.
    const std::string told = refused.output.substr(0, refused.output.find_last_not_of('\n') + 1);
    const size_t listStart = told.find("the programs are ");
    ASSERT_NE(listStart, std::string::npos) << told;
    const std::string list = told.substr(listStart + 17);
    std::vector<std::string> listed;
    for (size_t start = 0; start <= list.size();) {
        const size_t comma = std::min(list.find(", ", start), list.size());
        listed.push_back(list.substr(start, comma - start));
        start = comma + 2;
    }
    EXPECT_EQ(listed, names);
}

}  // namespace
}  // namespace quvel::programs
