/*
 * Feeds prepared entries to the login loop and checks how often it asks, what it returns and which
 * boxes it shows. The loop gets its entries from a callback, so no dialog is needed, and compares
 * them with the stored form in the session. A wrong entry with tries left brings the retry box;
 * the third wrong one brings the final box instead.
 */
#include "shell/start/login.h"

#include <gtest/gtest.h>

#include <deque>

#include "platform/text/literal.h"
#include "shell/start/password.h"
#include "support/scripted_prompter.h"

namespace quvel::shell {
namespace {

// One run of the login: what is entered and what must follow. There must be at least as many
// entries as the loop asks for, because the callback takes the front of the queue without checking
// that one is left.
struct LoginCase {
    const char* what;
    std::vector<std::string> entries;
    bool loggedIn;
    int stopBoxes;  // "wrong password, please enter it again"
    bool finalBox;  // "sorry, wrong password", before the program ends
};

TEST(Login, AsksUntilRightAtMostThreeTimes) {
    Session session;
    session.m_tenct = text::tcvn3("PhÇn mÒm kÕ to¸n Visual Quvel 1.0");
    // The session holds the stored form, not the password itself, as it does after start-up.
    session.m_matkhau = MAHOA("quvel2007");
    const LoginCase cases[] = {
        {"right at once", {"quvel2007"}, true, 0, false},
        {"blanks around it", {"  quvel2007 "}, true, 0, false},
        {"two wrong, then right", {"x", "quvel", "quvel2007"}, true, 2, false},
        {"three wrong", {"wrong1", "wrong2", "wrong3"}, false, 2, true},
        {"a beginning of it", {"quve", "quvel200", "quvel2007x"}, false, 2, true},
        {"empty", {"", "", ""}, false, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ScriptedPrompter prompter;
        std::deque<std::string> entries(c.entries.begin(), c.entries.end());
        int asked = 0;
        const bool result = runLogin(session, prompter, [&] {
            ++asked;
            std::string entry = entries.front();
            entries.pop_front();
            return entry;
        });
        EXPECT_EQ(result, c.loggedIn);
        // Every prepared entry must be used up and no more: a right one ends the loop at once, so
        // the case that is right the third time asks three times and shows two boxes.
        EXPECT_EQ(asked, static_cast<int>(c.entries.size()));
        const auto& boxes = prompter.boxes();
        // Three wrong entries give 2 retry boxes and 1 final box, 3 in all, since the last failure
        // does not also bring a retry box.
        ASSERT_EQ(boxes.size(), static_cast<size_t>(c.stopBoxes + (c.finalBox ? 1 : 0)));
        for (int i = 0; i < c.stopBoxes; ++i) {
            EXPECT_EQ(boxes[i].text,
                      text::vni("Maät khaåu khoâng chính xaùc, xin haõy nhaäp laïi"));
            EXPECT_EQ(boxes[i].title, session.m_tenct);
            EXPECT_EQ(boxes[i].mode, 101);
        }
        if (c.finalBox) {
            EXPECT_EQ(boxes.back().text, text::vni("Xin loãi, maät khaåu khoâng chính xaùc!"));
            // The final box has the default title and not the session's, unlike the retry boxes.
            EXPECT_EQ(boxes.back().title, kDefaultTitle);
            EXPECT_EQ(boxes.back().mode, 1);
        }
    }
}

}  // namespace
}  // namespace quvel::shell
