/*
 * Checks how command texts reach registered functions through ChayChucNang and PCommand, with the
 * session's m_dachay1cn as the busy flag. The fixture registers one program that counts its runs
 * and copies the flag while it runs. Tests then tell from runs, busyDuringRun and the prompter's
 * boxes whether a call ran, was refused or found nothing.
 */
#include "shell/run_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/text/literal.h"
#include "shell/start/start_fixture.h"

namespace quvel::shell {
namespace {

class RunCommandTest : public ::testing::Test {
  protected:
    RunCommandTest() {
        f.registry.add(CommandKind::Program, "CN_phieuthu", [this] {
            ++runs;
            // The flag has to be sampled inside the function, because ChayChucNang has lowered it
            // again by the time it returns.
            busyDuringRun = f.session.m_dachay1cn;
        });
    }
    std::string command(std::string_view name) const {
        return programCommand(f.session.dcode, name);
    }

    testing::ShellFixture f;
    int runs = 0;
    bool busyDuringRun = false;
};

TEST_F(RunCommandTest, ChayChucNangRunsTheRegisteredFunctionWhileBusy) {
    // The name is in lower case while the registration says CN_phieuthu, so this also proves that
    // lookup ignores case.
    EXPECT_TRUE(ChayChucNang(f.context, command("cn_phieuthu")));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(busyDuringRun);
    EXPECT_FALSE(f.session.m_dachay1cn);
    EXPECT_TRUE(f.prompter.boxes().empty());
}

TEST_F(RunCommandTest, ChayChucNangRefusesWhileAFunctionRuns) {
    f.session.m_dachay1cn = true;
    EXPECT_FALSE(ChayChucNang(f.context, command("CN_phieuthu")));
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(f.prompter.boxes().size(), 1u);
    EXPECT_EQ(f.prompter.boxes()[0].text, "Chuong Trinh dang chay mot chuc nang");
    // A refusal must leave the flag up: it belongs to the function still running, and lowering it
    // would let a second one start beside it.
    EXPECT_TRUE(f.session.m_dachay1cn);
}

// Nothing named by a command text is taken from a folder: a file of that name beside the
// program is not run, the name is simply not available.
TEST_F(RunCommandTest, AnUnregisteredNameIsNotAvailableEvenWhenAFileHasIt) {
    const auto script = f.session.dcode / "kiemtra";
    // If run, the script leaves kiemtra.ran beside itself, so the absence of that file at the end
    // proves it was not started. The permissions set next make it executable, so a missing right
    // cannot be the reason.
    std::ofstream(script) << "#!/bin/sh\ntouch \"$0.ran\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    // The first text names nothing registered. The other two name the registered function, once as
    // a form and once without a verb, and still fail: the name alone is not enough.
    for (const std::string& text :
         {command("kiemtra"), std::string("DO FORM CN_phieuthu"), std::string("CN_phieuthu")}) {
        SCOPED_TRACE(text);
        // Boxes pile up over the loop, so each text is measured against the count before it and
        // must add exactly one.
        const size_t before = f.prompter.boxes().size();
        EXPECT_FALSE(ChayChucNang(f.context, text));
        ASSERT_EQ(f.prompter.boxes().size(), before + 1);
        EXPECT_EQ(f.prompter.boxes().back().title, f.session.m_tenct);
    }
    EXPECT_EQ(f.prompter.boxes()[0].text, notAvailableMessage("kiemtra"));
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(std::filesystem::exists(f.session.dcode / "kiemtra.ran"));
    EXPECT_FALSE(f.session.m_dachay1cn);
}

TEST_F(RunCommandTest, PCommandRunsABarsCommandThroughTheRegistry) {
    PCommand(f.context, "DO CN_PHIEUTHU");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(busyDuringRun);
    // An unregistered name leaves runs at 1 and gives one box, which spells the name as the
    // command did.
    PCommand(f.context, "DO CN_phieuchi");
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(f.prompter.boxes().size(), 1u);
    EXPECT_EQ(f.prompter.boxes()[0].text, notAvailableMessage("CN_phieuchi"));
}

// A launch screen is no function: it is open without the busy flag, so that its own buttons can
// start functions, whichever runner opened it; a function it starts holds the flag as any other.
TEST_F(RunCommandTest, ALaunchScreenIsOpenWithoutTheBusyFlagAndItsFunctionsRunWithIt) {
    const std::string screen = formCommand(f.session.dform, "main_m1");
    // Starts as true so that a later false can only come from the screen reading the flag; the
    // loop resets it for each runner for the same reason.
    bool busyWhileOpen = true;
    bool started = false;
    f.registry.addLaunchScreen(CommandKind::Form, "main_m1", [&] {
        busyWhileOpen = f.session.m_dachay1cn;
        started = ChayChucNang(f.context, command("CN_phieuthu"));
        f.session.m_dachay1cn = false;  // as the screen does after each function
    });
    const std::function<void()> runners[] = {
        [&] { PCommand(f.context, screen); },
        [&] { EXPECT_TRUE(ChayChucNang(f.context, screen)); },
    };
    for (const auto& runner : runners) {
        runs = 0;
        busyWhileOpen = true;
        started = false;
        runner();
        EXPECT_FALSE(busyWhileOpen);
        EXPECT_TRUE(started);
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(busyDuringRun);
        EXPECT_FALSE(f.session.m_dachay1cn);
    }
    EXPECT_TRUE(f.prompter.boxes().empty());
    EXPECT_TRUE(f.registry.isLaunchScreen(CommandKind::Form, "MAIN_M1"));
    // The kind is part of the key: the same name is a launch screen as a form but not as a
    // program.
    EXPECT_FALSE(f.registry.isLaunchScreen(CommandKind::Program, "main_m1"));
    EXPECT_FALSE(f.registry.isLaunchScreen(CommandKind::Program, "CN_phieuthu"));
}

TEST(NotAvailableMessage, NamesTheFunctionInVni) {
    EXPECT_EQ(notAvailableMessage("BCTC"),
              text::vni("Chöùc naêng BCTC chöa coù trong chöông trình!"));
}

}  // namespace
}  // namespace quvel::shell
