// The closing-entry catalog through the shared catalog pattern: the save's refusals in their
// order, the duplicate test that compares the debit accounts whole and the credit accounts as a
// beginning, leaving the edited row out, the in-place edit, the delete question, the purge of
// blank pairs; and the installed catalog, every pair of which names leaves and fits a rule.
#include "closing/closing_entry_catalog.h"

#include <gtest/gtest.h>

#include "closing/closing_entry_table.h"
#include "closing/closing_fixture.h"
#include "closing/closing_rules.h"
#include "data/account_table.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::closing {
namespace {

using shell::EditMode;
using shell::EditResult;
using testing::CatalogRow;

// Each test that calls open() works through the returned pattern on the catalog file of m, whose
// prompter receives the notes and questions. The pattern is a local of the test body, so it is
// gone before m is destroyed.
class ClosingCatalogTest : public ::testing::Test {
  protected:
    // setCatalog() closes the file before the pattern opens it. The purge comes before the list
    // starts, so a test does not meet the blank pairs it wrote.
    std::unique_ptr<shell::CatalogPattern> open(const std::vector<CatalogRow>& rows) {
        m.setCatalog(rows);
        auto opened = openButtoankcCatalog({m.dataFolder(), {3, 2024}}, m.prompter);
        EXPECT_TRUE(opened) << opened.message();
        if (!opened) return nullptr;
        EXPECT_TRUE((*opened)->purgeBlankKeys());
        EXPECT_TRUE((*opened)->startList(shell::ListMode::Maintenance));
        return std::move(opened.value());
    }
    // The key is both accounts padded to 8 characters, 16 in all: 5111 and 911 are sought as 5111,
    // four blanks, 911, five blanks. Without the padding the credit account would not start at its
    // place in the key.
    static bool goTo(shell::CatalogPattern& c, const std::string& tkno, const std::string& tkco) {
        return c.table().seek(text::padRight(tkno, 8) + text::padRight(tkco, 8),
                              table::SeekMode::Exact);
    }
    // Only these three variables are set; the description stays as beginEdit() filled it. The
    // default note is a filled one, so a refusal comes from the pair unless the test passes a
    // blank note.
    EditResult add(shell::CatalogPattern& c, const std::string& tkno, const std::string& tkco,
                   const std::string& loaikc = "KQKD") {
        auto edit = c.beginEdit(EditMode::Add);
        EXPECT_TRUE(edit.has_value());
        edit->variables.setText("tkno", tkno);
        edit->variables.setText("tkco", tkco);
        edit->variables.setText("loaikc", loaikc);
        return c.save(*edit);
    }
    // back() on an empty list is undefined, so the case of no note yet is answered apart.
    std::string lastNote() const {
        return m.prompter.notes().empty() ? "" : m.prompter.notes().back().text;
    }
    // Reads the file through a second table of its own, so the result is what the saves put on
    // disk rather than what the pattern holds. A file that does not open gives an empty list.
    std::vector<std::string> pairs() const {
        std::vector<std::string> out;
        auto opened = table::Table::open(m.catalogFile());
        if (!opened) return out;
        for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip(1))
            out.push_back(text::trimmed((*opened)->getString("tkno")) + "/" +
                          text::trimmed((*opened)->getString("tkco")));
        return out;
    }

    testing::ClosingMonth m;
};

// Two blanks count as missing just as empty text does. The closing comparison also shows that none
// of the refused saves left a row behind.
TEST_F(ClosingCatalogTest, TheSaveRefusesAMissingPairThenAMissingNote) {
    auto c = open({});
    EXPECT_EQ(add(*c, "", "911"), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Chöa nhaäp ñoái öùng taøi khoaûn"));
    EXPECT_EQ(add(*c, "5111", "  "), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Chöa nhaäp ñoái öùng taøi khoaûn"));
    EXPECT_EQ(add(*c, "5111", "911", " "), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Chöa nhaäp ghi chuù! "));
    EXPECT_EQ(m.prompter.notes().back().mode, 301);
    EXPECT_EQ(add(*c, "5111", "911"), EditResult::Saved);
    EXPECT_EQ(pairs(), std::vector<std::string>{"5111/911"});
}

// One new pair tried against the two fixed rows, and whether the save must refuse it.
struct DuplicateCase {
    const char* name;
    const char* tkno;
    const char* tkco;
    bool refused;
};

class ClosingDuplicateTest : public ClosingCatalogTest,
                             public ::testing::WithParamInterface<DuplicateCase> {};

// The beginning is tested in one direction. With 5111/9111 stored, the new credit 911 begins 9111
// and is refused, while 91111 does not begin it and is saved. The debit must match whole, so 511
// against 5111 is no duplicate even with the same credit.
TEST_P(ClosingDuplicateTest, TheDebitAccountsCompareWholeAndTheCreditAsABeginning) {
    auto c = open({{"5111", "9111"}, {"1315", "111"}});
    const DuplicateCase& p = GetParam();
    EXPECT_EQ(add(*c, p.tkno, p.tkco), p.refused ? EditResult::Refused : EditResult::Saved);
    if (p.refused)
        EXPECT_EQ(lastNote(), text::vni("Ñoái öùng taøi khoaûn ñaõ coù trong danh muïc"));
}

// The last argument names each instance after its case; googletest needs those names unique and
// free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ClosingDuplicateTest,
    ::testing::Values(DuplicateCase{"SamePair", "5111", "9111", true},
                      DuplicateCase{"CreditBeginsAnExistingOne", "5111", "911", true},
                      // Joined, 131 + 5111 would begin 1315 + 111: the accounts compare apart.
                      DuplicateCase{"JoinedCodesNoLongerCollide", "131", "5111", false},
                      DuplicateCase{"DebitIsAParentOfAnExistingOne", "511", "9111", false},
                      DuplicateCase{"LongerCreditIsNew", "5111", "91111", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClosingCatalogTest, EditingLeavesTheEditedRowOutOfTheDuplicateTest) {
    auto c = open({{"5111", "9111"}, {"5113", "911"}});
    // Shortening the row's own credit account to a beginning of it is no duplicate.
    ASSERT_TRUE(goTo(*c, "5111", "9111"));
    auto edit = c->beginEdit(EditMode::Edit);
    ASSERT_TRUE(edit.has_value());
    edit->variables.setText("tkco", "911");
    EXPECT_EQ(c->save(*edit), EditResult::Saved);
    // Another row still counts.
    ASSERT_TRUE(goTo(*c, "5111", "911"));
    // The row had to be sought as 5111/911, its key since the first save. Changing the debit to
    // 5113 now makes it equal to the second row, which is not the one being edited.
    edit = c->beginEdit(EditMode::Edit);
    edit->variables.setText("tkno", "5113");
    EXPECT_EQ(c->save(*edit), EditResult::Refused);
    EXPECT_EQ(pairs(), (std::vector<std::string>{"5111/911", "5113/911"}));
}

TEST_F(ClosingCatalogTest, EditingOnlyTheDescriptionOrTheNoteSavesInPlace) {
    auto c = open({{"5111", "911", "Cu", "KQKD"}});
    ASSERT_TRUE(goTo(*c, "5111", "911"));
    auto edit = c->beginEdit(EditMode::Edit);
    ASSERT_TRUE(edit.has_value());
    edit->variables.setText("diengiai", "Moi");
    edit->variables.setText("loaikc", "GTSX");
    EXPECT_EQ(c->save(*edit), EditResult::Saved);
    // One row means the save wrote over the old one. The fields are then read without a new seek,
    // so the save must also leave the table on the edited row.
    EXPECT_EQ(c->table().count(), 1u);
    EXPECT_EQ(text::trimRight(c->table().getString("diengiai")), "Moi");
    EXPECT_EQ(text::trimRight(c->table().getString("loaikc")), "GTSX");
}

TEST_F(ClosingCatalogTest, AddCopiesThePairAndTheDescriptionButNotTheNote) {
    auto c = open({{"5111", "911", "Ket chuyen doanh thu", "KQKD"}});
    auto edit = c->beginEdit(EditMode::Add);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(text::trimRight(edit->variables.text("tkno")), "5111");
    EXPECT_EQ(text::trimRight(edit->variables.text("tkco")), "911");
    EXPECT_EQ(text::trimRight(edit->variables.text("diengiai")), "Ket chuyen doanh thu");
    EXPECT_EQ(text::trimmed(edit->variables.text("loaikc")), "");
    // This pair is a duplicate as well, yet the note is what gets reported: the test for a missing
    // note comes before the duplicate test.
    EXPECT_EQ(c->save(*edit), EditResult::Refused);  // no note
    EXPECT_EQ(lastNote(), text::vni("Chöa nhaäp ghi chuù! "));
    edit->variables.setText("loaikc", "KQKD");
    EXPECT_EQ(c->save(*edit), EditResult::Refused);  // the same pair
    EXPECT_EQ(lastNote(), text::vni("Ñoái öùng taøi khoaûn ñaõ coù trong danh muïc"));
}

TEST_F(ClosingCatalogTest, DeleteAsksWithThePairAndBlankPairsGoWhenTheListOpens) {
    auto c = open({{"", ""}, {"911", "632"}});
    // Two rows were written; open() has already purged the blank one.
    EXPECT_EQ(c->table().count(), 1u);
    // The answer is queued first because remove() asks during the call.
    m.prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(c->remove());
    ASSERT_EQ(m.prompter.boxes().size(), 1u);
    EXPECT_EQ(m.prompter.boxes()[0].text,
              text::vni("Baïn coù chaéc chaén muoán xoùa buùt toaùn taøi khoaûn 911/632 khoâng?"));
    EXPECT_EQ(m.prompter.boxes()[0].mode, 222);
    EXPECT_FALSE(c->remove());  // nothing left: nothing asked
    EXPECT_EQ(m.prompter.boxes().size(), 1u);
}

// Uses neither setCatalog() nor open(), so the rows checked are those the fixture's month came
// with. A pair passes with a closing rule or as a result transfer.
TEST_F(ClosingCatalogTest, TheInstalledCatalogNamesLeavesAndEveryPairFitsARule) {
    auto chart = table::Table::open(m.month.file("TK"), &data::accountLayout());
    ASSERT_TRUE(chart) << chart.message();
    ASSERT_TRUE((*chart)->setOrder("sotk"));
    auto catalog = table::Table::open(m.catalogFile(), &closingEntryLayout());
    ASSERT_TRUE(catalog) << catalog.message();
    int rows = 0;
    for ((*catalog)->goTop(); !(*catalog)->eof(); (*catalog)->skip(1), ++rows) {
        const std::string tkno = (*catalog)->getString("tkno");
        const std::string tkco = (*catalog)->getString("tkco");
        SCOPED_TRACE(tkno + "/" + tkco);
        EXPECT_TRUE(closingRule(tkno, tkco).has_value() || isResultTransfer(tkno, tkco));
        for (const std::string& account : {tkno, tkco}) {
            // Stops the test when the account is missing, as the next line would otherwise read
            // maxl from a row that is not the account's.
            ASSERT_TRUE((*chart)->seek(account, table::SeekMode::Exact)) << account;
            EXPECT_EQ(text::trimRight((*chart)->getString("maxl")), text::vni("Con")) << account;
        }
        const std::string note = text::trimRight((*catalog)->getString("loaikc"));
        // The debit account decides the note: one beginning with 154 must carry GTSX, any other
        // KQKD.
        EXPECT_EQ(note, tkno.starts_with("154") ? "GTSX" : "KQKD");
    }
    // Without the count, an empty or shortened catalog would pass with nothing checked in the
    // loop.
    EXPECT_EQ(rows, 40);
}

}  // namespace
}  // namespace quvel::closing
