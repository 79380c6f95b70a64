// The employee notes over the month's employees and the notes table every month shares: one note
// row per employee code, the whole code compared, the particulars saved without touching the
// note text or the photo.
#include "payroll/employee_notes.h"

#include <gtest/gtest.h>

#include "data/payroll_tables.h"
#include "platform/text/compare.h"
#include "shell/catalog/catalog_fixture.h"

namespace quvel::payroll {
namespace {

using shell::EditMode;
using shell::EditResult;

class EmployeeNotesTest : public shell::testing::CatalogFixture {
protected:
    void SetUp() override {
        CatalogFixture::SetUp();
        ASSERT_TRUE(table::Table::create(month(data::employeeLayout()), data::employeeLayout())
                        .isOk());
        ASSERT_TRUE(table::Table::create(plain(data::employeeNotesLayout()),
                                         data::employeeNotesLayout())
                        .isOk());
        for (const char* code : {"A10", "A1", "B2"})
            addRow(month(data::employeeLayout()), data::employeeLayout(),
                   {{"manv", code}, {"honv", "Nguyen Van"}, {"tennv", code}});
        addRow(plain(data::employeeNotesLayout()), data::employeeNotesLayout(),
               {{"manv", "A10"}, {"sinhtai", "Hue"}});
        auto opened = openMonthEmployees(m_dir.path(), m_place.period);
        ASSERT_TRUE(opened.isOk()) << opened.message();
        m_employees = std::move(opened.value());
    }
    std::unique_ptr<shell::CatalogPattern> notesOf(const char* manv) {
        EXPECT_TRUE(m_employees->seek(text::padRight(manv, 12), table::SeekMode::Exact));
        auto notes = openEmployeeNotes(m_place, m_prompter, *m_employees);
        EXPECT_TRUE(notes.isOk()) << notes.message();
        showNotesOfEmployee((*notes)->table(), manv);
        return std::move(notes.value());
    }
    // Every note row as stored: code, place of birth, occupation, note text, photo bytes.
    std::vector<std::string> storedNotes() {
        auto t = openTable(plain(data::employeeNotesLayout()), data::employeeNotesLayout());
        std::vector<std::string> rows;
        for (t->goTop(); !t->eof(); t->skip(1))
            rows.push_back(text::trimRight(t->getString("manv")) + "|" +
                           text::trimRight(t->getString("sinhtai")) + "|" +
                           text::trimRight(t->getString("nghenghiep")) + "|" +
                           t->getMemo("ghichu") + "|" + t->getMemo("photo"));
        return rows;
    }
    size_t shownRows(shell::CatalogPattern& notes) {
        size_t rows = 0;
        for (notes.table().goTop(); !notes.table().eof(); notes.table().skip(1)) ++rows;
        return rows;
    }
    std::string lastNote() const {
        return m_prompter.notes().empty() ? "" : m_prompter.notes().back().text;
    }

    std::unique_ptr<table::Table> m_employees;
};

// A1 gets its row while A10 has one; its list never shows A10's; a second row for A1 is refused.
TEST_F(EmployeeNotesTest, OneRowPerWholeCode) {
    auto notes = notesOf("A1");
    EXPECT_EQ(shownRows(*notes), 0u);
    EXPECT_FALSE(notes->beginEdit(EditMode::Edit).has_value());
    auto edit = notes->beginEdit(EditMode::Add);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->caption, text::tcvn3("Thªm ghi chó"));
    EXPECT_EQ(text::trimRight(edit->variables.text("manv")), "A1");
    edit->variables.setText("sinhtai", "Da Nang");
    EXPECT_EQ(notes->save(*edit), EditResult::Saved);
    EXPECT_EQ(shownRows(*notes), 1u);

    auto second = notes->beginEdit(EditMode::Add);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(notes->save(*second), EditResult::RefusedKey);
    EXPECT_EQ(lastNote(), text::vni("Ghi chuù nhaân vieân  ñaõ coù"));
    EXPECT_EQ(storedNotes(), (std::vector<std::string>{"A10|Hue|||", "A1|Da Nang|||"}));
}

// A note row without an employee (an empty month) is refused for its blank code.
TEST_F(EmployeeNotesTest, ABlankCodeIsRefused) {
    m_employees->goBottom();
    m_employees->skip(1);
    auto notes = openEmployeeNotes(m_place, m_prompter, *m_employees);
    ASSERT_TRUE(notes.isOk());
    auto edit = (*notes)->beginEdit(EditMode::Add);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ((*notes)->save(*edit), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Chöa nhaäp maõ nhaân vieân"));
    EXPECT_EQ(storedNotes(), (std::vector<std::string>{"A10|Hue|||"}));
}

// The form saves the particulars; the note text and photo typed in the list stay.
TEST_F(EmployeeNotesTest, SavingTheFormKeepsTheNoteAndThePhoto) {
    {
        auto notes = table::Table::open(plain(data::employeeNotesLayout()),
                                        &data::employeeNotesLayout(), table::OpenMode::ReadWrite);
        ASSERT_TRUE(notes.isOk());
        (*notes)->goTop();
        ASSERT_TRUE((*notes)->replace("ghichu", std::string("Lam viec tot")).isOk());
        ASSERT_TRUE((*notes)->replace("photo", std::string("\x89PNG-bytes", 10)).isOk());
    }
    auto notes = notesOf("A10");
    ASSERT_EQ(shownRows(*notes), 1u);
    notes->table().goTop();
    auto edit = notes->beginEdit(EditMode::Edit);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->caption, text::tcvn3("Söa ghi chó"));
    edit->variables.setText("nghenghiep", "Ke toan");
    EXPECT_EQ(notes->save(*edit), EditResult::Saved);
    EXPECT_EQ(storedNotes(), (std::vector<std::string>{
                                 "A10|Hue|Ke toan|Lam viec tot|" + std::string("\x89PNG-bytes", 10)}));
}

// The delete asks its question and keeps the row on any answer but 1.
TEST_F(EmployeeNotesTest, TheDeleteAsksFirst) {
    auto notes = notesOf("A10");
    notes->table().goTop();
    m_prompter.queueAnswers({2, 1});
    EXPECT_FALSE(notes->remove());
    EXPECT_EQ(storedNotes().size(), 1u);
    EXPECT_TRUE(notes->remove());
    ASSERT_EQ(m_prompter.boxes().size(), 2u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Baïn coù chaéc chaén muoán xoùa ghi chuù  naøy khoâng?"));
    EXPECT_TRUE(storedNotes().empty());
}

}  // namespace
}  // namespace quvel::payroll
