/*
 * Checks the notes catalog as it is used beside the customer list: the customer table is moved to
 * a row, and the notes list is then narrowed to that customer's code. The tests count, add, refuse
 * and delete notes within that narrowed list, and a separate handle on the file shows what lies
 * outside it.
 */
#include "shell/catalog/customer_notes.h"

#include <gtest/gtest.h>

#include "catalog_fixture.h"
#include "platform/text/compare.h"

namespace quvel::shell::testing {
namespace {

class CustomerNotesTest : public CatalogFixture {
protected:
    void SetUp() override {
        CatalogFixture::SetUp();
        for (const char* code : {"A1", "A10"})
            addRow(month(data::customerLayout()), data::customerLayout(), {{"makh", code}});
        addRow(plain(data::notesLayout()), data::notesLayout(), {{"makh", "A10"}});
        // This row has a mahoso and no customer, so it must not appear in any customer's list or
        // go with a customer's note.
        addRow(plain(data::notesLayout()), data::notesLayout(), {{"mahoso", "0001"}});
        m_customers = openTable(month(data::customerLayout()), data::customerLayout(), "makh");
        auto opened = openGhichuCatalog(m_place, m_prompter, *m_customers);
        ASSERT_TRUE(opened.isOk()) << opened.message();
        m_notes = std::move(opened.value());
        ASSERT_TRUE(m_notes->startList(ListMode::Maintenance).isOk());
    }
    // Moves the customer table first and hands on the code as read from its row, not the short
    // text typed in the test.
    void listNotesOf(const char* code) {
        ASSERT_TRUE(m_customers->seek(text::padRight(code, 15), table::SeekMode::Exact));
        showNotesOf(m_notes->table(), m_customers->getString("makh"));
    }
    // Declared before m_notes, which was opened on it, so it is destroyed after it.
    std::unique_ptr<table::Table> m_customers;
    std::unique_ptr<CatalogPattern> m_notes;
};

TEST_F(CustomerNotesTest, ACustomerWhoseCodeBeginsAnotherGetsANoteOfItsOwn) {
    listNotesOf("A1");
    // The only customer note belongs to A10. Matching by beginning would count it for A1 as well.
    EXPECT_EQ(m_notes->table().count(), 0u);
    EXPECT_FALSE(m_notes->beginEdit(EditMode::Edit).has_value());
    auto edit = m_notes->beginEdit(EditMode::Add);
    ASSERT_TRUE(edit.has_value());
    // A new note takes over the code of the customer whose notes are listed.
    EXPECT_EQ(text::trimRight(edit->variables.text("makh")), "A1");
    EXPECT_EQ(m_notes->save(*edit), EditResult::Saved);
    EXPECT_EQ(m_notes->table().count(), 1u);
    // A second note for the same customer is refused with the focus on the code.
    auto second = m_notes->beginEdit(EditMode::Add);
    EXPECT_EQ(m_notes->save(*second), EditResult::RefusedKey);
    EXPECT_EQ(m_prompter.notes().back().text, text::vni("Khaùch haøng ñaõ coù ghi chuù"));
}

TEST_F(CustomerNotesTest, TheNoteTextIsKeptAndDeletedWithTheRowOnly) {
    listNotesOf("A10");
    ASSERT_EQ(m_notes->table().count(), 1u);
    const std::string note = text::vni("Khaùch haøng traû chaäm");
    ASSERT_TRUE(m_notes->table().replace("ghichu", note).isOk());
    m_prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(m_notes->remove());
    EXPECT_EQ(m_prompter.boxes().back().text,
              text::vni("Baïn coù chaéc chaén muoán xoùa ghi chuù naøy khoâng ?"));
    // Opened without an order or narrowing, so the count covers the whole file: two rows before,
    // one left.
    auto all = openTable(plain(data::notesLayout()), data::notesLayout());
    EXPECT_EQ(all->count(), 1u);  // the asset note stays
    all->goTop();
    EXPECT_EQ(all->getString("mahoso"), "0001");
}

}  // namespace
}  // namespace quvel::shell::testing
