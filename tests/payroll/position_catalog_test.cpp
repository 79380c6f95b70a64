// The positions: saves and their refusals, a changed code carried into the working month's
// employees alone and only where the code is the whole code, and the delete refused while an
// employee of the working month holds the position.
#include "payroll/position_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/payroll_tables.h"
#include "platform/text/compare.h"
#include "shell/catalog/catalog_fixture.h"
#include "support/file_bytes.h"

namespace quvel::payroll {
namespace {

using shell::EditMode;
using shell::EditResult;

// The second month has an employee file of its own, so the tests can show that a rename and the
// check before a delete look at m_place.period and not at other months.
const data::Period kLastMonth{4, 2007};

class PositionCatalogTest : public shell::testing::CatalogFixture {
protected:
    // The base version is called explicitly because gtest calls just the override. Both months get
    // an empty employee file, and the catalog gets KT and KT1, of which one is the beginning of
    // the other, so that a comparison by prefix would be caught.
    void SetUp() override {
        CatalogFixture::SetUp();
        for (const data::Period period : {m_place.period, kLastMonth})
            ASSERT_TRUE(table::Table::create(data::periodFile(m_dir.path(), "NV", period),
                                             data::employeeLayout())
                            .isOk());
        ASSERT_TRUE(
            table::Table::create(plain(data::positionLayout()), data::positionLayout()).isOk());
        for (const char* code : {"GD", "KT", "KT1"})
            addRow(plain(data::positionLayout()), data::positionLayout(),
                   {{"machucvu", code}, {"tenchucvu", std::string("Chuc vu ") + code}});
    }
    // Only the employee's code and position are filled; the same employee code can be entered in
    // both months, since each month has its own file.
    void addEmployee(data::Period period, const char* code, const char* position) {
        addRow(data::periodFile(m_dir.path(), "NV", period), data::employeeLayout(),
               {{"manv", code}, {"machucvu", position}});
    }
    // The table is opened without an index tag, so the codes come in the order the employees were
    // added, and the expected lists are written in that order.
    std::vector<std::string> positionsOf(data::Period period) {
        auto t = openTable(data::periodFile(m_dir.path(), "NV", period), data::employeeLayout());
        std::vector<std::string> codes;
        for (t->goTop(); !t->eof(); t->skip(1))
            codes.push_back(text::trimRight(t->getString("machucvu")));
        return codes;
    }
    // The catalog's rows in code order: code and name, trimmed.
    std::vector<std::string> catalogRows() {
        // The tag MACHUCVU makes the walk follow the codes, which is why KTT is expected after KT1
        // although it takes the place of KT.
        auto t = openTable(plain(data::positionLayout()), data::positionLayout(), "MACHUCVU");
        std::vector<std::string> rows;
        for (t->goTop(); !t->eof(); t->skip(1))
            rows.push_back(text::trimRight(t->getString("machucvu")) + "|" +
                           text::trimRight(t->getString("tenchucvu")));
        return rows;
    }
    // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns one. The list is started in maintenance mode before the catalog is
    // handed to a test.
    std::unique_ptr<shell::CatalogPattern> opened() {
        auto catalog = openChucvuCatalog(m_place, m_prompter);
        EXPECT_TRUE(catalog.isOk()) << catalog.message();
        EXPECT_TRUE((*catalog)->startList(shell::ListMode::Maintenance).isOk());
        return std::move(catalog.value());
    }
    std::string lastNote() const {
        return m_prompter.notes().empty() ? "" : m_prompter.notes().back().text;
    }
};

// Adding: what is typed (the form has made it capitals), what is refused with which note and
// result, and the rows after.
TEST_F(PositionCatalogTest, AddingRefusesABlankOrRepeatedCodeAfterTrimming) {
    struct Case {
        const char* code;
        EditResult result;
        const char* note;  // VNI as shown; empty when saved
        const char* stored;
    };
    // The codes with blanks show that trimming comes before both checks: four blanks count as no
    // code, "  KT" repeats KT, and " TP" is stored as TP. K is accepted although KT and KT1 begin
    // with it, so a repeat means the whole code.
    const Case cases[] = {
        {"", EditResult::Refused, "Chöa nhaäp maõ chöùc vuï", nullptr},
        {"    ", EditResult::Refused, "Chöa nhaäp maõ chöùc vuï", nullptr},
        {"KT", EditResult::RefusedKey, "Chöùc vuï ñaõ coù trong danh muïc", nullptr},
        {"  KT", EditResult::RefusedKey, "Chöùc vuï ñaõ coù trong danh muïc", nullptr},
        {" GD ", EditResult::RefusedKey, "Chöùc vuï ñaõ coù trong danh muïc", nullptr},
        {" TP", EditResult::Saved, "", "TP"},
        {"K", EditResult::Saved, "", "K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The prompter belongs to the fixture and keeps its notes over the whole loop, so each
        // case checks how many were added and not the total.
        const size_t notesBefore = m_prompter.notes().size();
        auto catalog = opened();
        auto edit = catalog->beginEdit(EditMode::Add);
        ASSERT_TRUE(edit.has_value());
        EXPECT_EQ(edit->caption, text::tcvn3("Thªm chøc vô"));
        edit->variables.setText("machucvu", c.code);
        edit->variables.setText("tenchucvu", "Moi");
        // The rows are read anew in each turn because saved cases stay in the catalog: when K is
        // added, TP is already there.
        const auto before = catalogRows();
        EXPECT_EQ(catalog->save(*edit), c.result);
        ASSERT_EQ(m_prompter.notes().size(), notesBefore + (*c.note ? 1 : 0));
        if (*c.note) {
            EXPECT_EQ(lastNote(), text::vni(c.note));
        }
        auto after = catalogRows();
        // A null stored code stands for a refusal, after which the rows must be the same as
        // before. For a saved code the new row is appended to the old list and both sides are
        // sorted, since the index puts K between GD and KT and not at the end.
        if (c.stored) {
            auto expected = before;
            expected.push_back(std::string(c.stored) + "|Moi");
            std::sort(expected.begin(), expected.end());
            std::sort(after.begin(), after.end());
            EXPECT_EQ(after, expected);
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

// KT becomes KTT: this month's employees holding exactly KT follow; KT1 and last month stay.
TEST_F(PositionCatalogTest, ACodeChangeReachesOnlyThisMonthsEmployeesWithTheWholeCode) {
    // KT is held by two employees with another between them, so the change must go on past the
    // first match. KT1 tests the whole code and last month's KT tests the choice of file.
    addEmployee(m_place.period, "NV01", "KT");
    addEmployee(m_place.period, "NV02", "KT1");
    addEmployee(m_place.period, "NV03", "KT");
    addEmployee(m_place.period, "NV04", "GD");
    addEmployee(kLastMonth, "NV01", "KT");
    auto catalog = opened();
    // The key carries its trailing blanks up to four characters, as the other seeks do. The
    // position matters, because beginEdit in Edit mode takes the row the table stands on.
    ASSERT_TRUE(catalog->table().seek("KT  ", table::SeekMode::Exact));
    auto edit = catalog->beginEdit(EditMode::Edit);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->caption, text::tcvn3("Söa chøc vô"));
    edit->variables.setText("machucvu", "KTT");
    EXPECT_EQ(catalog->save(*edit), EditResult::Saved);
    EXPECT_EQ(positionsOf(m_place.period), (std::vector<std::string>{"KTT", "KT1", "KTT", "GD"}));
    EXPECT_EQ(positionsOf(kLastMonth), (std::vector<std::string>{"KT"}));
    // The name still reads "Chuc vu KT": the edit changed the code alone, and the other variable
    // kept the value loaded from the row.
    EXPECT_EQ(catalogRows(), (std::vector<std::string>{"GD|Chuc vu GD", "KT1|Chuc vu KT1",
                                                       "KTT|Chuc vu KT"}));
}

// A new name under the same code changes the row and no employee file.
TEST_F(PositionCatalogTest, ANewNameAloneWritesOnlyTheName) {
    addEmployee(m_place.period, "NV01", "KT");
    // The employee file is compared as bytes, so a change outside the position field would be
    // noticed too.
    const std::string employees =
        quvel::testing::fileBytes(data::periodFile(m_dir.path(), "NV", m_place.period));
    auto catalog = opened();
    ASSERT_TRUE(catalog->table().seek("KT  ", table::SeekMode::Exact));
    auto edit = catalog->beginEdit(EditMode::Edit);
    ASSERT_TRUE(edit.has_value());
    edit->variables.setText("tenchucvu", "Ke toan");
    EXPECT_EQ(catalog->save(*edit), EditResult::Saved);
    EXPECT_TRUE(m_prompter.notes().empty());
    EXPECT_EQ(catalogRows(),
              (std::vector<std::string>{"GD|Chuc vu GD", "KT|Ke toan", "KT1|Chuc vu KT1"}));
    EXPECT_EQ(quvel::testing::fileBytes(data::periodFile(m_dir.path(), "NV", m_place.period)),
              employees);
}

// Renaming onto a code in the catalog is refused, the focus back in the code box.
TEST_F(PositionCatalogTest, RenamingOntoAnotherCodeIsRefused) {
    addEmployee(m_place.period, "NV01", "KT");
    auto catalog = opened();
    ASSERT_TRUE(catalog->table().seek("KT  ", table::SeekMode::Exact));
    auto edit = catalog->beginEdit(EditMode::Edit);
    // The trailing blank is trimmed before the search for a repeat, so "KT1 " meets the existing
    // KT1. The refusal must come before the employees are touched, and NV01 still holds KT.
    edit->variables.setText("machucvu", "KT1 ");
    EXPECT_EQ(catalog->save(*edit), EditResult::RefusedKey);
    EXPECT_EQ(lastNote(), text::vni("Chöùc vuï ñaõ coù trong danh muïc"));
    EXPECT_EQ(positionsOf(m_place.period), (std::vector<std::string>{"KT"}));
}

// A position held in this month cannot go; one held only last month can, after the question.
TEST_F(PositionCatalogTest, ADeleteIsRefusedOnlyForAPositionHeldThisMonth) {
    addEmployee(m_place.period, "NV01", "KT1");
    addEmployee(kLastMonth, "NV01", "KT");
    auto catalog = opened();
    // The title set here is expected on the question box further down.
    catalog->setProgramTitle(text::tcvn3("Danh môc chøc vô"));

    ASSERT_TRUE(catalog->table().seek("KT1 ", table::SeekMode::Exact));
    // An employee of this month holds KT1, so the refusal comes as a note and the user is not
    // asked; the list of boxes is still empty.
    EXPECT_FALSE(catalog->remove());
    EXPECT_EQ(lastNote(), text::vni("M·aõ chöùc vuï ñaõ coù nhaân vieân"));
    EXPECT_TRUE(m_prompter.boxes().empty());

    ASSERT_TRUE(catalog->table().seek("KT  ", table::SeekMode::Exact));
    // Answer 2 declines and answer 1 confirms. There is no new seek between the two, so a declined
    // delete must leave the table standing on KT. Last month's employee with KT does not prevent
    // the delete.
    m_prompter.queueAnswer(2);
    EXPECT_FALSE(catalog->remove());
    m_prompter.queueAnswer(1);
    EXPECT_TRUE(catalog->remove());
    ASSERT_EQ(m_prompter.boxes().size(), 2u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Baïn coù chaéc chaén muoán xoùa chöùc vuï KT naøy khoâng?"));
    EXPECT_EQ(m_prompter.boxes()[0].title, text::tcvn3("Danh môc chøc vô"));
    EXPECT_EQ(catalogRows(), (std::vector<std::string>{"GD|Chuc vu GD", "KT1|Chuc vu KT1"}));

    // The deleted code can be entered again.
    auto edit = catalog->beginEdit(EditMode::Add);
    // The check for repeated codes must not count the deleted row, or KT would be refused here.
    edit->variables.setText("machucvu", "KT");
    EXPECT_EQ(catalog->save(*edit), EditResult::Saved);
}

}  // namespace
}  // namespace quvel::payroll
