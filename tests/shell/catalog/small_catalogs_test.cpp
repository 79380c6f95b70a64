// The goods groups, activities, standard entries and help topics: what each adds to the
// catalog pattern.
#include <gtest/gtest.h>

#include "catalog_fixture.h"
#include "platform/text/compare.h"
#include "shell/catalog/activity_catalog.h"
#include "shell/catalog/goods_group_catalog.h"
#include "shell/catalog/help_topic_catalog.h"
#include "shell/catalog/standard_entry_catalog.h"

namespace quvel::shell::testing {
namespace {

// Gives the tests below a common course: rows go into the tables first, then started() opens a
// catalog over them, and what the catalog said is read back from the prompter.
class SmallCatalogsTest : public CatalogFixture {
protected:
    // Brings an opened catalog to the state the tests work in: blank keys purged, then the list
    // started for maintenance. The result comes by value so that the catalog can be moved out of
    // it; a failed open is recorded with its message and gives null.
    std::unique_ptr<CatalogPattern> started(Result<std::unique_ptr<CatalogPattern>> opened) {
        EXPECT_TRUE(opened.isOk()) << opened.message();
        if (!opened) return nullptr;
        EXPECT_TRUE(opened.value()->purgeBlankKeys().isOk());
        EXPECT_TRUE(opened.value()->startList(ListMode::Maintenance).isOk());
        return std::move(opened.value());
    }
    // An empty string stands for "nothing noted yet", because back() may not be called on an empty
    // list.
    std::string lastNote() const {
        return m_prompter.notes().empty() ? "" : m_prompter.notes().back().text;
    }
    // Works on the row the table stands on, so a test seeks first. One field changes and the
    // others keep what beginEdit loaded, which lets a test tell a changed key from a changed
    // description.
    EditResult renameCurrent(CatalogPattern& catalog, const char* field, const char* to) {
        auto edit = catalog.beginEdit(EditMode::Edit);
        EXPECT_TRUE(edit.has_value());
        edit->variables.setText(field, to);
        return catalog.save(*edit);
    }
};

TEST_F(SmallCatalogsTest, AGroupOnThisMonthsInvoicesKeepsItsCodeAndPurchasesAreNamedFirst) {
    addRow(plain(data::goodsGroupLayout()), data::goodsGroupLayout(), {{"manhom", "BOTH"}});
    addRow(plain(data::goodsGroupLayout()), data::goodsGroupLayout(), {{"manhom", "SALE"}});
    addRow(month(data::salesInvoiceLayout()), data::salesInvoiceLayout(), {{"manhom", "SALE"}});
    addRow(month(data::salesInvoiceLayout()), data::salesInvoiceLayout(), {{"manhom", "BOTH"}});
    addRow(month(data::purchaseInvoiceLayout()), data::purchaseInvoiceLayout(), {{"manhom", "BOTH"}});
    auto catalog = started(openNhomCatalog(m_place, m_prompter));
    ASSERT_TRUE(catalog->table().seek("SALE"));
    // SALE is on a sales invoice only, so the check has to get past the purchases to find it.
    EXPECT_EQ(renameCurrent(*catalog, "manhom", "SALE2"), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Maõ nhoùm haøng ñaõ coù maët trong hoùa ñôn ñaàu ra"));
    // No new seek is needed: the refused rename left the table on SALE.
    EXPECT_EQ(renameCurrent(*catalog, "tennhom", "Ten moi"), EditResult::Saved);  // code unchanged
    ASSERT_TRUE(catalog->table().seek("BOTH"));
    // BOTH is on an invoice of either kind, so either text would be true; getting the purchase
    // text shows which check comes first.
    EXPECT_FALSE(catalog->remove());
    EXPECT_EQ(lastNote(), text::vni("Maõ nhoùm haøng ñaõ coù maët trong hoùa ñôn ñaàu vaøo"));
    EXPECT_EQ(catalog->table().count(), 2u);
}

TEST_F(SmallCatalogsTest, AnActivityIsDeletedAfterTheQuestionUnlessALineCarriesIt) {
    addRow(plain(data::activityLayout()), data::activityLayout(), {{"mahd", "01"}});
    addRow(plain(data::activityLayout()), data::activityLayout(), {{"mahd", "02"}});
    addRow(plain(data::activityLayout()), data::activityLayout(), {{"mahd", "  "}});
    // Code 02 is now in use and 01 is not, which separates the two removals below.
    addPosting({{"mahd", "02"}});
    auto catalog = started(openHoatdongCatalog(m_place, m_prompter));
    EXPECT_EQ(catalog->table().count(), 2u);  // the blank code went at the start
    ASSERT_TRUE(catalog->table().seek("02"));
    EXPECT_FALSE(catalog->remove());
    EXPECT_EQ(lastNote(), text::vni("Maõ hoaït ñoäng ñaõ coù maët trong chöùng töø"));
    ASSERT_TRUE(catalog->table().seek("01"));
    // The answer has to wait in the queue beforehand, since remove() asks its question before it
    // returns.
    m_prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(catalog->remove());
    EXPECT_EQ(m_prompter.boxes().back().text,
              text::vni("Baïn coù chaéc chaén muoán xoùa maõ hoaït ñoäng 01 khoâng?"));
    EXPECT_EQ(catalog->table().count(), 1u);
}

TEST_F(SmallCatalogsTest, StandardEntriesAreKeyedByTheirAccountPair) {
    const auto& layout = data::standardEntryLayout();
    addRow(plain(layout), layout, {{"tkno", "111"}, {"tkco", "511"}, {"diengiai", "Thu tien"}});
    // A pair with one half filled is not a blank key. Of the three rows only the one with both
    // halves empty is purged, which leaves two.
    addRow(plain(layout), layout, {{"tkno", ""}, {"tkco", "711"}});  // survives the start
    addRow(plain(layout), layout, {{"tkno", ""}, {"tkco", ""}});
    addPosting({{"tkno", "111"}, {"tkco", "511"}});
    auto catalog = started(openButtoanCatalog(m_place, m_prompter));
    EXPECT_EQ(catalog->table().count(), 2u);

    // The first account fills eight places in the key, so the sought text is 111, five blanks,
    // then 511. Without the padding the second account would begin in the wrong place.
    ASSERT_TRUE(catalog->table().seek(text::padRight("111", 8) + "511"));
    // A new entry starts as a copy of the current row, here 111/511 with its description.
    auto proposed = catalog->beginEdit(EditMode::Add);
    EXPECT_EQ(text::trimRight(proposed->variables.text("diengiai")), "Thu tien");
    proposed->variables.setText("diengiai", "Khac");
    // The pair is still 111/511, so another description does not make the entry new.
    EXPECT_EQ(catalog->save(*proposed), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Ñoái öùng taøi khoaûn ñaõ coù trong danh muïc"));
    // The same edit is used again after its refusal. Changing one half is enough, as 111/512 is
    // not in the table.
    proposed->variables.setText("tkco", "512");
    EXPECT_EQ(catalog->save(*proposed), EditResult::Saved);

    // Back to 111/511, the pair the posting carries: its description may change, its accounts may
    // not.
    ASSERT_TRUE(catalog->table().seek(text::padRight("111", 8) + "511"));
    EXPECT_EQ(renameCurrent(*catalog, "diengiai", "Mo ta moi"), EditResult::Saved);
    EXPECT_EQ(renameCurrent(*catalog, "tkco", "515"), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Ñoái öùng taøi khoaûn ñaõ coù maët trong chöùng töø"));

    ASSERT_TRUE(catalog->table().seek(text::padRight("", 8) + "711"));
    // The row survived the start, but it cannot be saved with half a pair, even when only the
    // description was touched.
    EXPECT_EQ(renameCurrent(*catalog, "diengiai", "x"), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Chöa nhaäp ñoái öùng taøi khoaûn"));

    ASSERT_TRUE(catalog->table().seek(text::padRight("111", 8) + "512"));
    m_prompter.queueAnswer(kAnswerNo);
    EXPECT_FALSE(catalog->remove());
    EXPECT_EQ(m_prompter.boxes().back().text,
              text::vni("Baïn coù chaéc chaén muoán xoùa buùt toaùn taøi khoaûn 111/512 khoâng?"));
}

// started() purges blank keys here too, yet the topic with the empty muc stays and the count
// remains two.
TEST_F(SmallCatalogsTest, HelpTopicsKeepBlankKeysAndRefuseDuplicates) {
    const auto& layout = data::helpTopicLayout();
    addRow(plain(layout), layout, {{"muc", "A"}, {"tieude", "Mot"}});
    addRow(plain(layout), layout, {{"muc", ""}, {"tieude", "Trong"}});
    auto catalog = started(openMucCatalog(m_place, m_prompter));
    EXPECT_EQ(catalog->table().count(), 2u);
    auto edit = catalog->beginEdit(EditMode::Add);
    // The added topic begins with a blank muc, which is refused before any question of duplicates.
    EXPECT_EQ(catalog->save(*edit), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Chöa nhaäp muïc giuùp ñôõ"));
    edit->variables.setText("muc", "A");
    EXPECT_EQ(catalog->save(*edit), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Muïc giuùp ñôõ ñaõ coù trong danh muïc"));
    edit->variables.setText("muc", "B");
    EXPECT_EQ(catalog->save(*edit), EditResult::Saved);
    m_prompter.queueAnswer(kAnswerYes);
    // There is no seek before this removal: the question names B, so saving left the table on the
    // new topic.
    EXPECT_TRUE(catalog->remove());
    EXPECT_EQ(m_prompter.boxes().back().text,
              text::vni("Baïn coù chaéc chaén muoán xoùa muïc giuùp ñôõ B khoâng?"));
}

}  // namespace
}  // namespace quvel::shell::testing
