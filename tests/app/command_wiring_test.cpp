// The program's command registry, built as the program builds it (its wiring over a main window
// off screen, on a data set as quvel-dataset create installs it), against what a user can start:
// every bar of the installed Menu table and every button of the two launch screens names a
// registered function, or is on the one list below of the commands the program does not have.
// And the programs the program can run headless are the headless runner's, both from one list,
// no name given twice.
#include "app/command_wiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/runner_programs.h"
#include "platform/base/clock.h"
#include "platform/text/compare.h"
#include "shell/command_registry.h"
#include "shell/menu/forms/menu_bar.h"
#include "shell/menu/menu_definition.h"
#include "shell/start/forms/main_window.h"
#include "shell/start/khoi_tao.h"
#include "shell/start/launch_targets.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::app {
namespace {

namespace fs = std::filesystem;

// The commands the menu or a launch screen starts that the program does not register: the one
// outside the system, and those of the stock, fixed asset, payroll and workstation programs still
// to be written. A command registered while it is here fails the test: take it off as it lands.
struct NotRegistered {
    std::string_view name;
    std::string_view why;
};
constexpr NotRegistered kNotRegistered[] = {
    {"Suaso_chietkhau", "outside the system: the discount mend is no function of it"},
    {"capnhat_solieu", "not yet built: the merge of a workstation's data"},
    {"copy_file", "not yet built: the copy of the data for a workstation"},
};

bool notRegisteredListed(std::string_view name) {
    return std::any_of(std::begin(kNotRegistered), std::end(kNotRegistered),
                       [name](const NotRegistered& listed) {
                           return text::upperAscii(std::string(listed.name)) ==
                                  text::upperAscii(std::string(name));
                       });
}

std::set<std::string> foldedSet(const std::vector<std::string>& names) {
    std::set<std::string> folded;
    for (const std::string& name : names) folded.insert(text::upperAscii(name));
    return folded;
}

// A command a user can start, and where it is started from (for the messages).
struct Started {
    shell::CommandKind kind = shell::CommandKind::Program;
    std::string name;
    std::string from;
};

void addBars(const std::vector<shell::MenuEntry>& entries, const std::string& pad,
             std::vector<Started>& started) {
    for (const shell::MenuEntry& entry : entries) {
        const std::string from = "menu pad " + pad + " bar " + std::to_string(entry.barnum);
        if (entry.kind == shell::MenuEntry::Kind::SubPopup) {
            addBars(entry.entries, pad, started);
        } else if (entry.kind == shell::MenuEntry::Kind::Bar ||
                   entry.kind == shell::MenuEntry::Kind::About) {
            const std::string_view text = entry.kind == shell::MenuEntry::Kind::About
                                              ? shell::forms::kAboutCommand
                                              : std::string_view(entry.command);
            const auto command = shell::parseCommandText(text);
            if (!command) {
                ADD_FAILURE() << from << ": \"" << text << "\" names no program or form";
                continue;
            }
            started.push_back({command->kind, command->name, from + " (" + std::string(text) + ")"});
        }
    }
}

class CommandWiringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path root = m_month.dataFolder().parent_path();
        shell::StartupOutcome started = shell::KhoiTao(root / "DCODE" / "quvel", {});
        ASSERT_TRUE(started.session) << started.reason;
        m_session.emplace(std::move(*started.session));
        m_window = std::make_unique<shell::forms::MainWindow>(*m_session);
        m_context.emplace(shell::ShellContext{*m_session, m_prompter, *m_window, m_registry, m_clock});
        wireCommands(*m_context, *m_window);
    }

    // What the installed menu's bars and the launch screens' buttons start.
    std::vector<Started> startedByAUser() const {
        std::vector<Started> started;
        auto menu = shell::readMenuDefinition(m_session->ddata1, true);
        EXPECT_TRUE(menu) << menu.message();
        if (menu)
            for (const shell::MenuPad& pad : menu->pads)
                addBars(pad.entries, std::to_string(pad.padnum), started);
        for (const shell::LaunchTarget& target : shell::allLaunchTargets())
            started.push_back({target.form ? shell::CommandKind::Form : shell::CommandKind::Program,
                               std::string(target.name),
                               "launch button " + std::string(target.control)});
        return started;
    }

    testing::VoucherMonth m_month;  // the installed data, March 2024
    std::optional<shell::Session> m_session;
    testing::ScriptedPrompter m_prompter;
    shell::CommandRegistry m_registry;
    const FixedClock m_clock{Date(2024, 3, 31)};
    std::unique_ptr<shell::forms::MainWindow> m_window;
    std::optional<shell::ShellContext> m_context;
};

TEST_F(CommandWiringTest, EveryCommandOfTheMenuAndTheLaunchScreensIsRegisteredOrListed) {
    const std::vector<Started> started = startedByAUser();
    // The installed menu and both screens hold dozens of commands; a reading that found few
    // would make the check below empty.
    ASSERT_GT(started.size(), 60u);
    std::set<std::string> names;
    for (const Started& command : started) {
        names.insert(text::upperAscii(command.name));
        const bool registered = m_registry.contains(command.kind, command.name);
        const bool listed = notRegisteredListed(command.name);
        if (listed) {
            EXPECT_FALSE(registered) << command.name << " (" << command.from
                                     << ") is registered now: take it off the list of commands "
                                        "the program does not have";
            EXPECT_EQ(command.kind, shell::CommandKind::Program) << command.name;
        } else {
            EXPECT_TRUE(registered) << command.from << " starts " << command.name
                                    << ", which nothing registers";
        }
    }
    // The list holds only commands a user can start.
    for (const NotRegistered& listed : kNotRegistered)
        EXPECT_TRUE(names.contains(text::upperAscii(std::string(listed.name))))
            << listed.name << " is started by no menu bar and no launch button";
}

TEST_F(CommandWiringTest, TheProgramRunsHeadlessWhatTheRunnerStartsButTheListKeysPrint) {
    std::vector<std::string> program = m_registry.runnableNames();
    const std::vector<std::string> runner = testing::runnerPrograms();
    // The voucher, stock note and goods invoice prints are list keys (F12) in the program, no
    // commands of their own.
    for (const char* print : {"BC51_khac", "NL_nhapkho_in", "NL_xuatkho_in", "hh_nhapkho_in",
                              "hh_xuatkho_in", "phieuluong_nv"}) {
        EXPECT_FALSE(m_registry.contains(shell::CommandKind::Program, print)) << print;
        EXPECT_NE(std::find(runner.begin(), runner.end(), print), runner.end()) << print;
        program.push_back(print);
    }
    EXPECT_EQ(foldedSet(program), foldedSet(runner));
    EXPECT_EQ(program.size(), runner.size());
}

// No program name of the program's lists is given twice: the registry keeps the first and
// refuses the second, which would then never run.
TEST_F(CommandWiringTest, NoProgramNameIsGivenTwiceInTheProgramOrTheRunner) {
    EXPECT_EQ(m_registry.refusedPrograms(), std::vector<std::string>{});
    EXPECT_EQ(testing::runnerRefusedPrograms(), std::vector<std::string>{});
    EXPECT_TRUE(m_prompter.boxes().empty());
    // The voucher print keeps its name and its number fields in the runner.
    const std::vector<std::string> runner = testing::runnerPrograms();
    EXPECT_NE(std::find(runner.begin(), runner.end(), "BC51_khac"), runner.end());
}

}  // namespace
}  // namespace quvel::app
