// The program frame: the menu and the keys are taken for the run and given back, in that order,
// on every way out; the working month is read once, as the run starts.
#include "shell/program_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/codec.h"
#include "platform/text/literal.h"
#include "support/scripted_prompter.h"

namespace quvel::shell {
namespace {

// Writes down, in order, what the frame is asked to do.
class JournalFrame : public MainFrame {
  public:
    class Suspension : public KeySuspension {
      public:
        explicit Suspension(std::vector<std::string>& journal) : m_journal(journal) {}
        ~Suspension() override { m_journal.push_back("keys back"); }

      private:
        std::vector<std::string>& m_journal;
    };

    void RefreshMenu(bool disable) override {
        journal.push_back(disable ? "menu off" : "menu rebuilt");
    }
    void refreshCaption() override {}
    std::unique_ptr<KeySuspension> suspendKeys() override {
        journal.push_back("keys rest");
        return std::make_unique<Suspension>(journal);
    }

    std::vector<std::string> journal;
};

class ProgramRunTest : public ::testing::Test {
  protected:
    ProgramRunTest() {
        session._th = "05";
        session._nm = "2026";
    }

    Session session;
    testing::ScriptedPrompter prompter;
    JournalFrame frame;
    CommandRegistry registry;
    FixedClock clock{Date(2026, 5, 20)};
    ShellContext context{session, prompter, frame, registry, clock};
};

TEST_F(ProgramRunTest, TheKeysComeBackBeforeTheMenuOnEveryWayOut) {
    const auto program = [&](bool early) {
        ProgramRun run(context);
        frame.journal.push_back("work");
        if (early) return;
        frame.journal.push_back("more work");
    };
    program(true);
    EXPECT_EQ(frame.journal, (std::vector<std::string>{"menu off", "keys rest", "work", "keys back",
                                                       "menu rebuilt"}));
    frame.journal.clear();
    program(false);
    EXPECT_EQ(frame.journal, (std::vector<std::string>{"menu off", "keys rest", "work", "more work",
                                                       "keys back", "menu rebuilt"}));
}

TEST_F(ProgramRunTest, AProgramThatLeavesTheMenuOnlyRestsTheKeys) {
    { ProgramRun run(context, ProgramRun::Menu::Left); }
    EXPECT_EQ(frame.journal, (std::vector<std::string>{"keys rest", "keys back"}));
}

TEST_F(ProgramRunTest, TheWorkingMonthIsReadOnceAsTheRunStarts) {
    ProgramRun run(context);
    session._th = "06";  // a step of the program moves the month: the run keeps its own
    ASSERT_TRUE(run.month());
    EXPECT_EQ(*run.month(), (data::Period{5, 2026}));

    session._th = " 5";
    ProgramRun refused(context);
    EXPECT_FALSE(refused.month());
}

TEST(TellFailure, ShowsAFailureAndPassesItOn) {
    testing::ScriptedPrompter prompter;
    EXPECT_TRUE(tellFailure(prompter, Status::ok()));
    EXPECT_TRUE(prompter.boxes().empty());

    const Status failed =
        tellFailure(prompter, Status::error("CT052026.DBF: không mở được"), "Quvel");
    EXPECT_EQ(failed.message(), "CT052026.DBF: không mở được");
    ASSERT_EQ(prompter.boxes().size(), 1u);
    EXPECT_EQ(prompter.boxes()[0].text, text::vni("CT052026.DBF: khoâng môû ñöôïc"));  // stored VNI
    EXPECT_EQ(prompter.boxes()[0].title, "Quvel");
    EXPECT_EQ(prompter.boxes()[0].mode, 1);
}

TEST(TellFailure, AValueVniCannotHoldLeavesTheRestOfTheMessageReadable) {
    // A workbook cell in Cyrillic, echoed by the refusal: the box shows the whole message, the
    // value as its code point, never its UTF-8 bytes read as VNI letters.
    testing::ScriptedPrompter prompter;
    (void)tellFailure(prompter, Status::error("Không cập nhật được mẫu: ô A2 \"Жук\""), "Quvel");
    ASSERT_EQ(prompter.boxes().size(), 1u);
    EXPECT_EQ(text::decode(text::Code::Vni, prompter.boxes()[0].text),
              "Không cập nhật được mẫu: ô A2 \"<U+0416><U+0443><U+043A>\"");
}

}  // namespace
}  // namespace quvel::shell
