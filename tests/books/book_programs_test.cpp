// The book programs in the command registry: each under its name with its dialog's
// variables (how the headless runner names its answers), run through the registry.
#include "books/book_programs.h"

#include <gtest/gtest.h>

#include "books/book_fixture.h"
#include "support/scripted_dialog_service.h"

namespace quvel::books {
namespace {

TEST(BookPrograms, AreRegisteredWithTheirDialogsVariablesAndRunFromTheRegistry) {
    testing::BookDataSet set;
    // The host's dialogs, closed as they were opened unless a script answers.
    testing::ScriptedDialogService dialogs{set.session};
    shell::ProgramHost host(set.context, set.reports, dialogs);
    registerBookPrograms(host);

    const std::vector<std::string> khoangTk = {"sotk1", "sotk2", "cap1", "cap2", "bcnt1", "bcnt2"};
    const std::vector<std::string> soquy = {"sotk1", "bcnt1", "bcnt2"};
    const std::vector<std::string> cn = {"loaicn1", "makh1", "makh2", "bcnt1", "bcnt2"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"socai_chitiet", khoangTk}, {"socai_tonghop", khoangTk}, {"so_quy", soquy},
        {"so_tiengoi", soquy},       {"chitiet_cn", cn},          {"tonghop_cn", cn},
        {"bangke_ct", {"ngay1", "ngay2", "pt1", "pc1", "bc1", "bn1", "bt1", "mt1", "pk1"}}};
    for (const auto& [name, fields] : expected) {
        SCOPED_TRACE(name);
        const auto* runnable = set.registry.runnable(name);
        ASSERT_NE(runnable, nullptr);
        EXPECT_EQ(runnable->fields, fields);
        EXPECT_TRUE(set.registry.contains(shell::CommandKind::Program, name));
    }

    set.setOpening("1111", "700", "0");
    dialogs.then<ledger::ChitietSoquy>(testing::acceptAsIs<ledger::ChitietSoquy>);
    ASSERT_TRUE(set.registry.runnable("SO_QUY")->run());
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "soquy");
}

}  // namespace
}  // namespace quvel::books
