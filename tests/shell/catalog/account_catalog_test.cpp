/*
 * Checks how the account catalog adds, renames, deletes and totals accounts, and what it tells the
 * user when it refuses. Tests that need data fill the chart and the month's lines through the
 * fixture, then open() starts the list and the test drives beginEdit, save, remove or afterForm.
 * Results are read from the return value, from the notes and boxes the prompter recorded, and from
 * the table itself. The current record is shared state: goTo moves it, and edits and deletions act
 * on it, so the seek comes first. Answers to a question must be queued before the call that asks
 * it.
 */
#include "shell/catalog/account_catalog.h"

#include <gtest/gtest.h>

#include "catalog_fixture.h"
#include "platform/text/compare.h"

namespace quvel::shell::testing {
namespace {

class AccountCatalogTest : public CatalogFixture {
protected:
    // Gives nullptr when the catalog cannot be opened, with the failure already recorded;
    // otherwise the list is started, so the catalog is ready for edits.
    std::unique_ptr<CatalogPattern> open() {
        auto opened = openTaikhoanCatalog(m_place, m_prompter);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        if (!opened) return nullptr;
        auto catalog = std::move(opened.value());
        EXPECT_TRUE(catalog->startList(ListMode::Maintenance).isOk());
        return catalog;
    }
    // The number is filled to the field's width of 8 because the seek is exact: "111" is sought as
    // "111" and five blanks. A hit becomes the current record.
    static bool goTo(CatalogPattern& catalog, const std::string& number) {
        return catalog.table().seek(text::padRight(number, 8), table::SeekMode::Exact);
    }
    static long long balance(CatalogPattern& catalog, const std::string& number,
                             const char* field) {
        // The position is kept and restored, so reading a balance does not change which account is
        // current for the checks that follow.
        const uint32_t keep = catalog.table().recno();
        EXPECT_TRUE(goTo(catalog, number)) << number;
        const long long value = catalog.table().getNumber(field).wholePart();
        catalog.table().go(keep);
        return value;
    }
    // Gives an empty text when nothing was noted, as back() may not be called on an empty list.
    std::string lastNote() const {
        return m_prompter.notes().empty() ? "" : m_prompter.notes().back().text;
    }
};

TEST_F(AccountCatalogTest, AddProposesTheCurrentAccountAndRefusesItUnchanged) {
    addAccount("111", "Con");
    auto catalog = open();
    ASSERT_TRUE(goTo(*catalog, "111"));
    auto edit = catalog->beginEdit(EditMode::Add);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(text::trimRight(edit->variables.text("sotk")), "111");
    EXPECT_EQ(text::trimRight(edit->variables.text("tentk")), "Tai khoan 111");
    EXPECT_EQ(text::trimRight(edit->variables.text("maxl")), "");  // not copied
    // A blank kind is a reason for refusal by itself; with it filled in, the note must come from
    // the number already being in the chart.
    edit->variables.setText("maxl", leafKind());
    EXPECT_EQ(catalog->save(*edit), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Soá taøi khoaûn ñaõ coù trong danh muïc"));
    EXPECT_EQ(m_prompter.notes().back().mode, 301);
    // The refused save must leave no second record behind.
    EXPECT_EQ(catalog->table().count(), 1u);
}

TEST_F(AccountCatalogTest, SaveRefusesAnEmptyNumberThenAnEmptyKind) {
    auto catalog = open();
    auto edit = catalog->beginEdit(EditMode::Add);
    ASSERT_TRUE(edit.has_value());
    // Number and kind are both blank here, and only the number is complained of. The same edit is
    // then saved again with a number, which brings up the kind: a refused edit stays usable.
    edit->variables.setText("sotk", "   ");
    EXPECT_EQ(catalog->save(*edit), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Chöa nhaäp soá taøi khoaûn"));
    edit->variables.setText("sotk", "111");
    EXPECT_EQ(catalog->save(*edit), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Chöa nhaäp maõ xöû lyù!"));
    EXPECT_EQ(catalog->table().count(), 0u);
}

TEST_F(AccountCatalogTest, NumberLosesItsLeadingBlanks) {
    auto catalog = open();
    auto edit = catalog->beginEdit(EditMode::Add);
    edit->variables.setText("sotk", " 111");
    edit->variables.setText("maxl", leafKind());
    ASSERT_EQ(catalog->save(*edit), EditResult::Saved);
    EXPECT_EQ(catalog->table().getString("sotk"), "111     ");
}

// 111 is debited and 112 credited by this month's lines; 114 only has a longer number 1141 on a
// line, which is not a use of 114.
TEST_F(AccountCatalogTest, RenamingAnAccountOfThisMonthsPostingsIsRefused) {
    // 999 stands on the lines but not in the chart; it only fills the other side.
    for (const char* number : {"111", "112", "114"}) addAccount(number, "Con");
    addPosting({{"tkno", "111"}, {"tkco", "999"}});
    addPosting({{"tkno", "999"}, {"tkco", "112"}});
    addPosting({{"tkno", "1141"}, {"tkco", "999"}});
    struct Case {
        const char* from;
        const char* to;
        bool refused;
    } cases[] = {{"111", "121", true}, {"112", "122", true}, {"114", "124", false}};
    auto catalog = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        ASSERT_TRUE(goTo(*catalog, c.from));
        auto edit = catalog->beginEdit(EditMode::Edit);
        ASSERT_TRUE(edit.has_value());
        edit->variables.setText("sotk", c.to);
        EXPECT_EQ(catalog->save(*edit), c.refused ? EditResult::Refused : EditResult::Saved);
        // Checked for refusals only: the notes pile up, so after the rename of 114 the last one
        // would still be that of 112.
        if (c.refused) {
            EXPECT_EQ(lastNote(), text::vni("Taøi khoaûn ñaõ coù maët trong chöùng töø"));
        }
        // A saved rename moves the record, so the new number is found and the old one gone; a
        // refused one leaves it the other way round.
        EXPECT_EQ(goTo(*catalog, c.to), !c.refused);
        EXPECT_EQ(goTo(*catalog, c.from), c.refused);
    }
}

TEST_F(AccountCatalogTest, EditingWithTheSameNumberSavesWithoutInUseTest) {
    addAccount("111", "Con");
    // The account is in use, so the save below succeeds only because the in-use test applies to a
    // changed number.
    addPosting({{"tkno", "111"}});
    auto catalog = open();
    ASSERT_TRUE(goTo(*catalog, "111"));
    auto edit = catalog->beginEdit(EditMode::Edit);
    edit->variables.setText("tentk", text::vni("Tieàn maët"));
    ASSERT_EQ(catalog->save(*edit), EditResult::Saved);
    EXPECT_EQ(text::trimRight(catalog->table().getString("tentk")), text::vni("Tieàn maët"));
}

TEST_F(AccountCatalogTest, AnAccountWithPostingsCannotBecomeAParent) {
    addAccount("111", "Con");
    addAccount("112", "Con");
    addPosting({{"tkno", "112"}, {"tkco", "111"}});
    auto catalog = open();
    ASSERT_TRUE(goTo(*catalog, "111"));
    auto edit = catalog->beginEdit(EditMode::Edit);
    edit->variables.setText("maxl", parentKind());
    EXPECT_EQ(catalog->save(*edit), EditResult::Refused);
    EXPECT_EQ(lastNote(), vniNote("Tài khoản đã có định khoản, không thể là tài khoản mẹ"));
    // The stored record is sought again and read, to show that the refused kind did not reach the
    // table.
    ASSERT_TRUE(goTo(*catalog, "111"));
    EXPECT_EQ(text::trimRight(catalog->table().getString("maxl")), leafKind());
}

TEST_F(AccountCatalogTest, DeleteRefusesAnAccountInUseNamingTheSide) {
    addAccount("111", "Con");
    addAccount("112", "Con");
    addPosting({{"tkno", "111"}, {"tkco", "112"}});
    auto catalog = open();
    ASSERT_TRUE(goTo(*catalog, "111"));
    EXPECT_FALSE(catalog->remove());
    EXPECT_EQ(lastNote(), text::vni("Taøi khoaûn ñaõ coù maët trong ñònh khoaûn nôï"));
    ASSERT_TRUE(goTo(*catalog, "112"));
    EXPECT_FALSE(catalog->remove());
    EXPECT_EQ(lastNote(), text::vni("Taøi khoaûn ñaõ coù maët trong ñònh khoaûn coù"));
    // The refusal comes before any question, which is why no answer is queued in this test.
    EXPECT_TRUE(m_prompter.boxes().empty());
    EXPECT_EQ(catalog->table().count(), 2u);
}

TEST_F(AccountCatalogTest, DeleteAsksAndMovesToTheNextAccount) {
    addAccount("111", "Con");
    addAccount("112", "Con");
    addAccount("113", "Con");
    auto catalog = open();
    ASSERT_TRUE(goTo(*catalog, "112"));
    m_prompter.queueAnswer(kAnswerNo);
    // Answering no gives false just as an account in use does; the recorded box shows that the
    // question was really asked.
    EXPECT_FALSE(catalog->remove());
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Baïn coù chaéc chaén muoán xoùa taøi khoaûn 112 khoâng?"));
    EXPECT_EQ(m_prompter.boxes()[0].mode, 222);
    EXPECT_EQ(catalog->table().count(), 3u);

    m_prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(catalog->remove());
    // With 111, 112 and 113, deleting 112 makes 113 current. Deleting 113 has no next account to
    // move to, so 111 follows, and the third deletion empties the chart.
    EXPECT_EQ(text::trimRight(catalog->table().getString("sotk")), "113");
    m_prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(catalog->remove());  // the last one: the new last becomes current
    EXPECT_EQ(text::trimRight(catalog->table().getString("sotk")), "111");
    m_prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(catalog->remove());
    EXPECT_EQ(catalog->table().count(), 0u);
}

TEST_F(AccountCatalogTest, EmptyChartHasNothingToEditOrDelete) {
    auto catalog = open();
    EXPECT_FALSE(catalog->beginEdit(EditMode::Edit).has_value());
    EXPECT_FALSE(catalog->remove());
    // Adding has to work without a current account to propose from, and cancelling must leave no
    // blank record in the table.
    auto added = catalog->beginEdit(EditMode::Add);
    ASSERT_TRUE(added.has_value());
    catalog->afterForm();  // cancelled
    EXPECT_EQ(catalog->table().count(), 0u);
    EXPECT_TRUE(m_prompter.boxes().empty());
}

// Parents 1 and 11 over leaves 111 (debit 1,000,000) and 112 (credit 300,000); 13 over 131 and
// 133; 2 has no leaves. Typed parent balances are replaced by the sums of the leaves.
TEST_F(AccountCatalogTest, RollUpSumsEverySideOfEveryLeafBelowEachParent) {
    addAccount("1", "Meï", 7, 7);
    addAccount("11", "Meï", 5, 0);
    addAccount("111", "Con", 1000000, 0);
    addAccount("112", "Con", 0, 300000);
    addAccount("13", "Meï");
    addAccount("131", "Con", 200000, 50000);
    addAccount("133", "Con", 10000, 0);
    addAccount("2", "Meï", 9, 9);
    auto catalog = open();
    ASSERT_TRUE(goTo(*catalog, "112"));
    // afterForm does the summing here with no save before it, and has to return to the account
    // that was current.
    catalog->afterForm();
    EXPECT_EQ(text::trimRight(catalog->table().getString("sotk")), "112");  // still current
    struct Expected {
        const char* account;
        long long debit;
        long long credit;
    } expected[] = {{"11", 1000000, 300000}, {"13", 210000, 50000}, {"1", 1210000, 350000},
                    {"2", 0, 0},             {"111", 1000000, 0},   {"112", 0, 300000}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.account);
        EXPECT_EQ(balance(*catalog, e.account, "sdno"), e.debit);
        EXPECT_EQ(balance(*catalog, e.account, "sdco"), e.credit);
    }
}

TEST_F(AccountCatalogTest, SavingALeafRollsItsParentsUp) {
    addAccount("11", "Meï");
    addAccount("111", "Con", 100, 0);
    auto catalog = open();
    ASSERT_TRUE(goTo(*catalog, "111"));
    auto edit = catalog->beginEdit(EditMode::Edit);
    edit->variables.setNumber("sdno", text::Decimal(250));
    // The save alone must bring the parent up to date, without a call to afterForm: 111 goes from
    // 100 to 250, and 11 with it.
    ASSERT_EQ(catalog->save(*edit), EditResult::Saved);
    EXPECT_EQ(text::trimRight(catalog->table().getString("sotk")), "111");
    EXPECT_EQ(balance(*catalog, "11", "sdno"), 250);
}

TEST_F(AccountCatalogTest, TheProgramDropsEveryBlankNumberWhereverItStands) {
    // Blanks stand at the start, side by side, between accounts and at the end, so a pass that
    // skipped the record after a deletion would leave one behind.
    for (const char* number : {"", "", "111", "", "112", ""}) addAccount(number, "Con");
    auto catalog = open();
    ASSERT_TRUE(catalog->purgeBlankKeys().isOk());
    EXPECT_EQ(catalog->table().recordCount(), 2u);
    catalog->table().goTop();
    EXPECT_EQ(text::trimRight(catalog->table().getString("sotk")), "111");
}

}  // namespace
}  // namespace quvel::shell::testing
