/*
 * Tests a password change at two levels: passwordChangeRefusal, which judges only the typed
 * entries, and DoiMatKhau, which also checks the old password and updates the settings table. The
 * fixture puts the same stored form of "oldpass" in the session and in the table, and a callback
 * stands in for the form. Outcomes are read from the reopened table, the prompter's boxes and the
 * frame's calls, a true and a false for each run.
 */
#include "shell/start/doi_mat_khau.h"

#include <gtest/gtest.h>

#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/start/password.h"
#include "shell/start/start_fixture.h"

namespace quvel::shell {
namespace {

const std::string kTooShort = text::vni("Maät khaåu phaûi coù ít nhaát 5 kyù töï");
const std::string kNotConfirmed = text::vni("Maät khaåu khoâng chính xaùc");

TEST(PasswordChangeRefusal, TestsLengthFirstThenTheExactConfirmation) {
    struct Case {
        const char* fresh;
        const char* confirmation;
        const std::string* refusal;  // null: the form closes
    };
    // The first row breaks both rules and expects the length message, which fixes the order of the
    // tests. Blanks around an entry do not count: "  abcd  " is four characters and refused, while
    // "  abcde " matches "abcde  ". Length is counted in characters: "mậtk" is six bytes in UTF-8
    // but four characters, so it is too short.
    const Case cases[] = {
        {"abcd", "x", &kTooShort},
        {"  abcd  ", "abcd", &kTooShort},
        {"", "", &kTooShort},
        {"abcde", "", &kNotConfirmed},
        {"abcdef", "abc", &kNotConfirmed},
        {"abcde", "abcdef", &kNotConfirmed},
        {"abcde", "ABCDE", &kNotConfirmed},
        {"abcde", "abcde", nullptr},
        {"  abcde ", "abcde  ", nullptr},
        {"mật khẩu", "mật khẩu", nullptr},
        {"mậtk", "mậtk", &kTooShort},
    };
    for (const auto& c : cases) {
        const auto refusal = passwordChangeRefusal({"old", c.fresh, c.confirmation});
        if (!c.refusal)
            EXPECT_FALSE(refusal) << c.fresh << "/" << c.confirmation;
        else
            EXPECT_EQ(refusal.value_or("none"), *c.refusal) << c.fresh << "/" << c.confirmation;
    }
}

class DoiMatKhauTest : public ::testing::Test {
  protected:
    DoiMatKhauTest() {
        testing::SettingsValues values;
        values.matkhau = MAHOA("oldpass");
        f.session.m_matkhau = values.matkhau;
        testing::writeSettings(f.data(), values);
    }
    std::string stored() {
        // Opened anew on each call, so the result is what the table holds now and not what the
        // session remembers.
        auto settings = table::Table::open(f.data() / "BIENCHUNG.DBF", &data::settingsLayout());
        EXPECT_TRUE(settings);
        (*settings)->goTop();
        return text::trimmed((*settings)->getString("matkhau"));
    }
    // An empty optional stands for a form that was cancelled.
    void change(std::optional<PasswordChange> entries) {
        DoiMatKhau(f.context, [&] { return entries; });
    }
    testing::ShellFixture f;
};

TEST_F(DoiMatKhauTest, TheRightOldPasswordStoresTheNewOnesHashedForm) {
    const std::string before = stored();
    // The new password is typed with blanks around it, yet the plain "newpass" is accepted below,
    // so the blanks are dropped before hashing.
    change(PasswordChange{"oldpass", "  newpass ", "newpass"});
    const std::string after = stored();
    EXPECT_NE(after, before);
    EXPECT_EQ(after.size(), kStoredLength);
    EXPECT_EQ(after.find("newpass"), std::string::npos);  // never the password itself
    EXPECT_TRUE(checkPassword("newpass", after));
    EXPECT_FALSE(checkPassword("oldpass", after));
    EXPECT_EQ(f.session.m_matkhau, before);  // the running program keeps its login
    ASSERT_EQ(f.prompter.boxes().size(), 1u);
    EXPECT_EQ(f.prompter.boxes()[0].text, text::vni("Ñoåi maät khaåu thaønh coâng! "));
    EXPECT_EQ(f.prompter.boxes()[0].title, kDefaultTitle);
    EXPECT_EQ(f.prompter.boxes()[0].mode, 1000);
    EXPECT_EQ(f.frame.calls, (std::vector<bool>{true, false}));
}

TEST_F(DoiMatKhauTest, AWrongOldPasswordChangesNothing) {
    const std::string before = stored();
    // One character short, one too many, wrong case and empty. The new entries are valid each
    // time, so only the old password can cause the refusal.
    for (const char* old : {"oldpas", "oldpassx", "OLDPASS", ""}) {
        change(PasswordChange{old, "newpass", "newpass"});
        EXPECT_EQ(stored(), before) << old;
    }
    ASSERT_EQ(f.prompter.boxes().size(), 4u);
    EXPECT_EQ(f.prompter.boxes()[0].text, text::vni("Maät khaåu cuõ khoâng chính xaùc! "));
    EXPECT_EQ(f.prompter.boxes()[0].title, f.session.m_tenct);
    EXPECT_EQ(f.prompter.boxes()[0].mode, 101);
    // Four attempts with two frame calls each: a refusal brings the menu back just as a success
    // does.
    EXPECT_EQ(f.frame.calls.size(), 8u);
}

TEST_F(DoiMatKhauTest, ACancelledFormChangesNothingAndSaysNothing) {
    const std::string before = stored();
    change(std::nullopt);
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(f.prompter.boxes().empty());
    EXPECT_EQ(f.frame.calls, (std::vector<bool>{true, false}));
}

TEST_F(DoiMatKhauTest, ASettingsTableInUseIsReportedAndTheMenuComesBack) {
    // This handle stays open for the whole test, which is what makes the settings table count as
    // in use.
    auto held = table::Table::open(f.data() / "BIENCHUNG.DBF", nullptr, table::OpenMode::ReadWrite);
    ASSERT_TRUE(held);
    bool asked = false;
    DoiMatKhau(f.context, [&] {
        asked = true;
        return std::optional<PasswordChange>();
    });
    // The table is opened before the form is asked, so nobody types a password that could not be
    // stored.
    EXPECT_FALSE(asked);
    ASSERT_EQ(f.prompter.boxes().size(), 1u);
    EXPECT_NE(f.prompter.boxes()[0].text.find("BIENCHUNG.DBF"), std::string::npos);
    EXPECT_EQ(f.frame.calls, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace quvel::shell
