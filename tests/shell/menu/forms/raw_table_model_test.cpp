/*
 * Checks a Qt table model laid over one open table: what it displays for stored records and which
 * typed values it accepts. The fixture builds a three-record table and deletes the middle one, so
 * model rows and record numbers differ from there on. The model and the assertions share that
 * table, so an edit made through the model is read back directly from the record.
 */
#include "shell/menu/forms/raw_table_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "data/field_builders.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "support/temp_dir.h"

namespace quvel::shell::forms {
namespace {

namespace fields = data::fields;

class RawTableModelTest : public ::testing::Test {
  protected:
    // Stores three records with the same number, date and logical value but different prompts. The
    // memo field is left unfilled.
    RawTableModelTest() {
        table::RecordLayout layout;
        layout.stem = "MENU";
        layout.fields = {fields::text("bar", 10), fields::number("hotkey", 2), fields::date("ngay"),
                         fields::logical("visible"), fields::memo("ghichu")};
        auto created = table::Table::create(m_dir / "MENU.DBF", layout);
        EXPECT_TRUE(created);
        m_table = std::move(*created);
        for (const char* prompt : {"CËp nhËt", "Xãa", "B¸o c¸o"}) {
            EXPECT_TRUE(m_table->append());
            EXPECT_TRUE(m_table->replace("bar", text::tcvn3(prompt)));
            EXPECT_TRUE(m_table->replace("hotkey", text::Decimal(3)));
            EXPECT_TRUE(m_table->replace("ngay", Date(2007, 3, 5)));
            EXPECT_TRUE(m_table->replace("visible", true));
        }
        // Deleting record 2 leaves records 1 and 3, which the model shows as rows 0 and 1. Record
        // 3 keeps its number, so tests reach it in the table with go(3).
        m_table->go(2);
        EXPECT_TRUE(m_table->deleteCurrent());
    }
    QVariant at(RawTableModel& model, int row, int column) {
        return model.data(model.index(row, column));
    }

    testing::TempDir m_dir;
    std::unique_ptr<table::Table> m_table;
};

TEST_F(RawTableModelTest, ShowsEveryByteOfTheRowsThatAreNotDeleted) {
    RawTableModel model(*m_table);
    // In Warning mode the tester only logs a broken model rule; the test fails through its own
    // expectations.
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "BAR");
    // The text field is 10 bytes wide and the prompt has 8, so two padding blanks must still be
    // shown.
    EXPECT_EQ(at(model, 0, 0).toString(), QString::fromUtf8("CËp nhËt  "));  // as stored
    EXPECT_EQ(at(model, 1, 0).toString(), QString::fromUtf8("B¸o c¸o   "));
    EXPECT_EQ(at(model, 0, 1).toString(), "3");
    EXPECT_EQ(at(model, 0, 2).toString(), "05/03/2007");
    EXPECT_EQ(at(model, 0, 3).toString(), "T");
    EXPECT_FALSE(model.flags(model.index(0, 4)) & Qt::ItemIsEditable);
}

TEST_F(RawTableModelTest, AnEditWritesTheTypedBytesOrIsRefused) {
    RawTableModel model(*m_table);
    EXPECT_TRUE(model.setData(model.index(1, 0), QString::fromUtf8("Sæ c¸i")));
    EXPECT_TRUE(model.setData(model.index(1, 1), "12"));
    EXPECT_TRUE(model.setData(model.index(1, 2), "31/12/2026"));
    EXPECT_TRUE(model.setData(model.index(1, 3), "F"));
    // Model row 1 is record 3, because record 2 is deleted.
    m_table->go(3);
    EXPECT_EQ(m_table->getString("bar"), text::tcvn3("Sæ c¸i    "));
    EXPECT_EQ(m_table->getNumber("hotkey"), text::Decimal(12));
    EXPECT_EQ(m_table->getDate("ngay"), Date(2026, 12, 31));
    EXPECT_FALSE(m_table->getLogical("visible"));

    // Text is refused when it exceeds the 10 bytes of its field or holds a letter outside the
    // stored character set. The number field takes neither letters nor 3 digits in its width of 2.
    // A date must exist in the calendar, a logical value typed as a word is refused, and the memo
    // column takes no edit.
    const struct {
        int column;
        const char* typed;
    } refused[] = {{0, "much too long text"}, {0, "tiếng"}, {1, "abc"}, {1, "123"},
                   {2, "31/02/2026"},         {3, "yes"},   {4, "memo"}};
    for (const auto& r : refused)
        EXPECT_FALSE(model.setData(model.index(1, r.column), QString::fromUtf8(r.typed)))
            << r.typed;
    // Read without another go(3), so the refused edits must leave both the values and the current
    // record as they were.
    EXPECT_EQ(m_table->getString("bar"), text::tcvn3("Sæ c¸i    "));
    EXPECT_EQ(m_table->getNumber("hotkey"), text::Decimal(12));
}

}  // namespace
}  // namespace quvel::shell::forms
