/*
 * Checks the way from a menu's command text to the function it runs. parseCommandText splits the
 * text into a kind and a name, and the registry holds functions under that pair, ignoring the
 * name's case. The two ways of registering differ on a repeated name: add replaces what was there,
 * while addProgram keeps the earlier entry and lists the later one as refused. Programs that came
 * in through addProgram can also be fetched with their field names for a headless run.
 */
#include "shell/command_registry.h"

#include <gtest/gtest.h>

#include "shell/start/launch_targets.h"

namespace quvel::shell {
namespace {

// The kind and name count only where parsed is true; the rows that must fail fill them with
// neutral values.
struct ParseCase {
    const char* command;
    bool parsed;
    CommandKind kind;
    const char* name;
};

TEST(ParseCommandText, TakesTheNameAfterTheFolder) {
    // The name is what follows the last slash or backslash, so a folder with a blank in it does no
    // harm. FORM is a keyword only when a name follows: "DO Form" is a program called Form. A text
    // that ends in a separator has no name and fails, as does "DOS x", where DO is not a word of
    // its own.
    const ParseCase cases[] = {
        {"DO d:\\acc\\DCODE\\CN_phieuthu", true, CommandKind::Program, "CN_phieuthu"},
        {"DO /home/acc/DCODE/CN_phieuthu", true, CommandKind::Program, "CN_phieuthu"},
        {"do Form d:\\acc\\DFORM\\CauHinh", true, CommandKind::Form, "CauHinh"},
        {"DO FORM /acc/My Forms/CauHinh", true, CommandKind::Form, "CauHinh"},
        {"  DO   sapxep_menu  ", true, CommandKind::Program, "sapxep_menu"},
        {"DO About.app", true, CommandKind::Program, "About.app"},
        {"DO Form", true, CommandKind::Program, "Form"},
        {"DO", false, CommandKind::Program, ""},
        {"DO d:\\acc\\DCODE\\", false, CommandKind::Program, ""},
        {"", false, CommandKind::Program, ""},
        {"DOS x", false, CommandKind::Program, ""},
        {"RUN /bin/rm -rf /", false, CommandKind::Program, ""},
    };
    for (const auto& c : cases) {
        const auto name = parseCommandText(c.command);
        ASSERT_EQ(name.has_value(), c.parsed) << c.command;
        if (!name) continue;
        EXPECT_EQ(name->kind, c.kind) << c.command;
        EXPECT_EQ(name->name, c.name) << c.command;
    }
}

TEST(ParseCommandText, EveryLaunchCommandNamesItsTarget) {
    Session session;
    // The folder holds a blank on purpose, so the commands built from it must survive being parsed
    // again.
    setFolders(session, "/home/user/Ke toan/ACC");
    for (const auto& target : allLaunchTargets()) {
        const auto name = parseCommandText(launchCommand(session, target));
        ASSERT_TRUE(name) << target.name;
        EXPECT_EQ(name->name, target.name);
        EXPECT_EQ(name->kind, target.form ? CommandKind::Form : CommandKind::Program);
    }
}

TEST(CommandRegistry, FindsANameWhateverItsCaseAndKeepsKindsApart) {
    CommandRegistry registry;
    int runs = 0;
    registry.add(CommandKind::Program, "CN_phieuthu", [&] { ++runs; });
    registry.add(CommandKind::Form, "CauHinh", [] {});

    const auto* found = registry.find(CommandKind::Program, "cn_PHIEUTHU");
    // Stops the test here on a null pointer, which is called next.
    ASSERT_NE(found, nullptr);
    (*found)();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(registry.contains(CommandKind::Form, "CN_phieuthu"));
    EXPECT_FALSE(registry.contains(CommandKind::Program, "CauHinh"));
    EXPECT_FALSE(registry.contains(CommandKind::Program, "CN_phieuchi"));
}

TEST(CommandRegistry, AddingANameAgainReplacesItsFunction) {
    CommandRegistry registry;
    std::string ran;
    registry.add(CommandKind::Program, "kiemtra", [&] { ran = "first"; });
    // Differs from the first name in case alone, so it reaches the same entry.
    registry.add(CommandKind::Program, "KIEMTRA", [&] { ran = "second"; });
    (*registry.find(CommandKind::Program, "kiemtra"))();
    EXPECT_EQ(ran, "second");
}

TEST(CommandRegistry, AProgramForTheHeadlessRunnerAlsoRunsFromTheMenus) {
    CommandRegistry registry;
    int runs = 0;
    // One call registers the program twice over: with its fields and status for the headless
    // runner, and as a plain function for the menus.
    registry.addProgram("dmkh", {"makh1", "makh2"}, [&] {
        ++runs;
        return Status::error("DMKH.DBF: cannot be written");
    });
    registry.add(CommandKind::Program, "cn_phieuthu", [] {});

    const auto* runnable = registry.runnable("DMKH");
    ASSERT_NE(runnable, nullptr);
    EXPECT_EQ(runnable->fields, (std::vector<std::string>{"makh1", "makh2"}));
    EXPECT_EQ(runnable->run().message(), "DMKH.DBF: cannot be written");
    // The menus' function runs the same program and lets the shown failure go.
    (*registry.find(CommandKind::Program, "dmkh"))();
    // One run came through runnable() and one through find().
    EXPECT_EQ(runs, 2);
    // A form program is not runnable headless; the names are as written.
    EXPECT_EQ(registry.runnable("cn_phieuthu"), nullptr);
    EXPECT_EQ(registry.runnableNames(), std::vector<std::string>{"dmkh"});
    // Added again by add, it is a menu function only.
    registry.add(CommandKind::Program, "DMKH", [] {});
    // The replacement was given in capitals and still took the headless entry of dmkh away.
    EXPECT_EQ(registry.runnable("dmkh"), nullptr);
}

// A program name given twice, whatever its case and however the first came in, keeps the first
// program for the menus and the headless runner; the second is written down and reported.
TEST(CommandRegistry, AProgramNameGivenTwiceKeepsTheFirstAndReportsTheSecond) {
    CommandRegistry registry;
    std::vector<std::string> ran;
    // With nothing refused the status is ok, so a caller can test it directly.
    EXPECT_TRUE(registry.refusals());
    registry.addProgram("BC51_khac", {"sophieut"}, [&] {
        ran.push_back("voucher print");
        return Status::ok();
    });
    registry.addProgram("bc51_KHAC", {"manv"}, [&] {
        ran.push_back("pay slip");
        return Status::ok();
    });
    // This name comes in first as a menu function. The program that follows is refused all the
    // same, and the name does not become runnable.
    registry.add(CommandKind::Program, "cn_nhanvien", [&] { ran.push_back("screen"); });
    registry.addProgram("CN_NHANVIEN", {}, [&] {
        ran.push_back("second screen");
        return Status::ok();
    });

    const auto* runnable = registry.runnable("bc51_khac");
    ASSERT_NE(runnable, nullptr);
    EXPECT_EQ(runnable->fields, std::vector<std::string>{"sophieut"});
    EXPECT_TRUE(runnable->run());
    (*registry.find(CommandKind::Program, "BC51_KHAC"))();
    (*registry.find(CommandKind::Program, "cn_nhanvien"))();
    // The voucher print ran once headless and once from the menus; neither refused program left a
    // trace.
    EXPECT_EQ(ran, (std::vector<std::string>{"voucher print", "voucher print", "screen"}));
    EXPECT_EQ(registry.runnable("cn_nhanvien"), nullptr);
    EXPECT_EQ(registry.runnableNames(), std::vector<std::string>{"BC51_khac"});

    // Refused names are kept in the order and spelling of the second registration.
    EXPECT_EQ(registry.refusedPrograms(), (std::vector<std::string>{"bc51_KHAC", "CN_NHANVIEN"}));
    const Status refused = registry.refusals();
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message(),
              "programs registered twice, the second registration refused: bc51_KHAC, "
              "CN_NHANVIEN");
    // A form of the same name is another command.
    registry.add(CommandKind::Form, "BC51_khac", [] {});
    EXPECT_EQ(registry.refusedPrograms().size(), 2u);
}

}  // namespace
}  // namespace quvel::shell
