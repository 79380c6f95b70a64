#include "shell/command_registry.h"

#include <gtest/gtest.h>

#include "shell/start/launch_targets.h"

namespace quvel::shell {
namespace {

struct ParseCase {
    const char* command;
    bool parsed;
    CommandKind kind;
    const char* name;
};

TEST(ParseCommandText, TakesTheNameAfterTheFolder) {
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
    registry.add(CommandKind::Program, "KIEMTRA", [&] { ran = "second"; });
    (*registry.find(CommandKind::Program, "kiemtra"))();
    EXPECT_EQ(ran, "second");
}

}  // namespace
}  // namespace quvel::shell
