// The leave reasons and the leave entries, table side: the reason catalog's saves and refusals,
// a changed code carried into the entries holding exactly the old one, the delete refused while
// an entry holds the reason, the lookup list without a title; the entries, any number per
// employee, with a blank code refused and half days kept.
#include <gtest/gtest.h>

#include <vector>

#include "data/leave_tables.h"
#include "data/payroll_tables.h"
#include "payroll/employee_notes.h"
#include "payroll/leave_reasons.h"
#include "payroll/leave_records.h"
#include "platform/text/compare.h"
#include "shell/catalog/catalog_fixture.h"

namespace quvel::payroll {
namespace {

using shell::EditMode;
using shell::EditResult;
using Strings = std::vector<std::string>;

// Every test starts from the folder set up by CatalogFixture, with three reasons, two employees
// and no leave entries. The helpers below write rows straight into the tables and read them back
// through tables of their own, so a check sees what was stored and not what an open catalog holds.
// LeaveEntryTest builds on the same data.
class LeaveCatalogTest : public shell::testing::CatalogFixture {
  protected:
    void SetUp() override {
        CatalogFixture::SetUp();
        // The reasons and the entries have plain paths, the employees a path of the month. The
        // tables have to exist before addRow is called on them below.
        for (const auto& [file, layout] :
             {std::pair{plain(data::leaveReasonLayout()), &data::leaveReasonLayout()},
              std::pair{plain(data::leaveLayout()), &data::leaveLayout()},
              std::pair{month(data::employeeLayout()), &data::employeeLayout()}})
            ASSERT_TRUE(table::Table::create(file, *layout).isOk());
        // OM is the beginning of OM1, so a change or a delete that matched by prefix would show up
        // in the tests. The names follow from the codes: OM gets "Ly do OM".
        for (const char* code : {"OM", "OM1", "PN"})
            addRow(plain(data::leaveReasonLayout()), data::leaveReasonLayout(),
                   {{"malydo", code}, {"tenlydo", std::string("Ly do ") + code}});
        for (const char* code : {"A01", "A02"})
            addRow(month(data::employeeLayout()), data::employeeLayout(), {{"manv", code}});
    }
    // Leaves tungay and denngay unset, which is why entryRows shows eight blanks for each of them
    // in rows made here.
    void addEntry(const char* manv, const char* reason) {
        addRow(plain(data::leaveLayout()), data::leaveLayout(),
               {{"manv", manv}, {"ngay", "20070510"}, {"songay", "1"}, {"malydo", reason}});
    }
    // No index is named, so the rows come in the order they were added, each as "manv|malydo".
    // Tests that compare the result depend on the order of their addEntry calls.
    Strings entryReasons() {
        auto t = openTable(plain(data::leaveLayout()), data::leaveLayout());
        Strings codes;
        for (t->goTop(); !t->eof(); t->skip(1))
            codes.push_back(text::trimRight(t->getString("manv")) + "|" +
                            text::trimRight(t->getString("malydo")));
        return codes;
    }
    // Read through the MALYDO index, so the rows come by code whatever the order of adding: OM1
    // before OMD, and both before PN.
    Strings reasonRows() {
        auto t = openTable(plain(data::leaveReasonLayout()), data::leaveReasonLayout(), "MALYDO");
        Strings rows;
        for (t->goTop(); !t->eof(); t->skip(1))
            rows.push_back(text::trimRight(t->getString("malydo")) + "|" +
                           text::trimRight(t->getString("tenlydo")));
        return rows;
    }
    // The helper returns a value, so it uses EXPECT: the ASSERT macros of gtest work only in
    // functions returning void. The list is started before the catalog is handed over, so tests
    // can seek and edit at once.
    std::unique_ptr<shell::CatalogPattern> reasons() {
        auto catalog = openLydoCatalog(m_place, m_prompter);
        EXPECT_TRUE(catalog.isOk()) << catalog.message();
        EXPECT_TRUE((*catalog)->startList(shell::ListMode::Maintenance).isOk());
        return std::move(catalog.value());
    }
    // Gives an empty text when there is no note, so a comparison fails plainly and back() is not
    // called on an empty vector.
    std::string lastNote() const {
        return m_prompter.notes().empty() ? "" : m_prompter.notes().back().text;
    }
};

// A blank code and a repeated one are told apart by their results, Refused and RefusedKey, as well
// as by their notes.
TEST_F(LeaveCatalogTest, AddingARepeatedOrBlankReasonIsRefusedWithItsNote) {
    struct Case {
        const char* code;
        EditResult result;
        const char* note;  // VNI as shown; empty when saved
    };
    // " PN " counts as the stored PN, so blanks around a code don't make it a new one.
    const Case cases[] = {
        {"", EditResult::Refused, "Chöa nhaäp maõ lyù do"},
        {"OM", EditResult::RefusedKey, "Lyù do ñaõ coù trong danh muïc"},
        {" PN ", EditResult::RefusedKey, "Lyù do ñaõ coù trong danh muïc"},
        {"OMDAIHAN1234", EditResult::Saved, ""},  // all twelve characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The prompter is shared by all the cases and its notes add up, so each case checks the
        // growth from here and not a fixed total.
        const size_t notesBefore = m_prompter.notes().size();
        auto catalog = reasons();
        auto edit = catalog->beginEdit(EditMode::Add);
        ASSERT_TRUE(edit.has_value());
        EXPECT_EQ(edit->caption, text::tcvn3("Thªm lý do"));
        edit->variables.setText("malydo", c.code);
        edit->variables.setText("tenlydo", "Moi");
        EXPECT_EQ(catalog->save(*edit), c.result);
        // An ASSERT, because lastNote() would otherwise read the note of an earlier case.
        ASSERT_EQ(m_prompter.notes().size(), notesBefore + (*c.note ? 1 : 0));
        if (*c.note) EXPECT_EQ(lastNote(), text::vni(c.note));
    }
    EXPECT_EQ(reasonRows(),
              (Strings{"OM|Ly do OM", "OM1|Ly do OM1", "OMDAIHAN1234|Moi", "PN|Ly do PN"}));
}

// OM becomes OMD: the entries holding exactly OM follow; OM1's stays.
TEST_F(LeaveCatalogTest, ACodeChangeReachesOnlyTheEntriesWithTheWholeCode) {
    // The two OM entries belong to different employees and have an OM1 entry between them.
    // Changing only the first match, or stopping at the first other code, would fail the check
    // below.
    addEntry("A01", "OM");
    addEntry("A02", "OM1");
    addEntry("A02", "OM");
    addEntry("A01", "PN");
    auto catalog = reasons();
    // The code is padded to the twelve characters of the field so that the exact seek compares
    // whole codes: "OM" with ten blanks is not "OM1".
    ASSERT_TRUE(catalog->table().seek(text::padRight("OM", 12), table::SeekMode::Exact));
    auto edit = catalog->beginEdit(EditMode::Edit);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->caption, text::tcvn3("Söa ly do"));
    edit->variables.setText("malydo", "OMD");
    EXPECT_EQ(catalog->save(*edit), EditResult::Saved);
    EXPECT_EQ(entryReasons(), (Strings{"A01|OMD", "A02|OM1", "A02|OMD", "A01|PN"}));
    // Only malydo was set in the edit, so the renamed row keeps its old name "Ly do OM".
    EXPECT_EQ(reasonRows(), (Strings{"OM1|Ly do OM1", "OMD|Ly do OM", "PN|Ly do PN"}));
}

TEST_F(LeaveCatalogTest, AReasonHeldByAnEntryIsNotDeleted) {
    addEntry("A01", "OM1");
    auto catalog = reasons();
    catalog->setProgramTitle(text::tcvn3("Danh môc lý do"));
    ASSERT_TRUE(catalog->table().seek(text::padRight("OM1", 12), table::SeekMode::Exact));
    // The refusal comes before any question: a note is shown and no box is opened.
    EXPECT_FALSE(catalog->remove());
    EXPECT_EQ(lastNote(), text::vni("Maõ lyù do ñaõ coù maët trong baûng nghæ pheùp"));
    EXPECT_TRUE(m_prompter.boxes().empty());

    // OM is held by no entry (OM1 is another code): asked, then deleted.
    ASSERT_TRUE(catalog->table().seek(text::padRight("OM", 12), table::SeekMode::Exact));
    // The answer must be queued before remove(), which asks during the call. Answer 1 lets the
    // delete go ahead.
    m_prompter.queueAnswer(1);
    EXPECT_TRUE(catalog->remove());
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Baïn coù chaéc chaén muoán xoùa lyù do OM naøy khoâng?"));
    EXPECT_EQ(reasonRows(), (Strings{"OM1|Ly do OM1", "PN|Ly do PN"}));
    // The test opened the entries and closed them again: they can be written now.
    auto entries = table::Table::open(plain(data::leaveLayout()), &data::leaveLayout(),
                                      table::OpenMode::ReadWrite);
    EXPECT_TRUE(entries.isOk()) << entries.message();
}

TEST_F(LeaveCatalogTest, TheListHasItsTitleOnlyInMaintenanceMode) {
    // Without a mode argument the definition is the maintenance one, whose title carries the key
    // hints.
    const shell::CatalogDefinition maintenance = lydoDefinition(m_place);
    EXPECT_EQ(maintenance.title, text::tcvn3("Danh môc lý do (F2-Thªm | F3-Söa | F8-Xãa)"));
    EXPECT_EQ(maintenance.columns.at(0).header, text::vni("Maõ lyù do"));
    EXPECT_EQ(maintenance.columns.at(1).header, text::vni("Teân lyù do"));
    const shell::CatalogDefinition lookup = lydoDefinition(m_place, shell::ListMode::Lookup);
    EXPECT_EQ(lookup.title, "");
    EXPECT_EQ(lookup.columns.at(0).header, text::vni("M·aõ lyù do"));
}

TEST_F(LeaveCatalogTest, ADataFolderWithoutTheLeaveTablesGetsThemEmpty) {
    // Both files are gone before the catalog opens, and both are read afterwards, the entries too,
    // although the catalog lists only reasons.
    std::filesystem::remove(plain(data::leaveLayout()));
    std::filesystem::remove(plain(data::leaveReasonLayout()));
    auto catalog = reasons();
    EXPECT_EQ(reasonRows(), Strings{});
    EXPECT_EQ(entryReasons(), Strings{});
}

// ---- The leave entries ----

class LeaveEntryTest : public LeaveCatalogTest {
  protected:
    // Moves the month's employees to manv, opens the entries with that table, then narrows the
    // list to the same code. The walk is linear and ends at eof when no employee has the code, so
    // pass one that SetUp added.
    std::unique_ptr<shell::CatalogPattern> entriesOf(const char* manv) {
        auto employees = openMonthEmployees(m_dir.path(), m_place.period);
        EXPECT_TRUE(employees.isOk()) << employees.message();
        m_employees = std::move(employees.value());
        while (!m_employees->eof() && text::trimRight(m_employees->getString("manv")) != manv)
            m_employees->skip(1);
        auto opened = openLeaveEntries(m_place, m_prompter, *m_employees);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        showNotesOfEmployee((*opened)->table(), manv);
        return std::move(opened.value());
    }
    // One text per entry in the order of adding, with the days to one decimal and the dates as
    // stored; an empty date gives eight blanks.
    Strings entryRows() {
        auto t = openTable(plain(data::leaveLayout()), data::leaveLayout());
        Strings rows;
        for (t->goTop(); !t->eof(); t->skip(1))
            rows.push_back(
                text::trimRight(t->getString("manv")) + "|" + t->getDate("ngay").toStored() + "|" +
                t->getNumber("songay").toFixed(1) + "|" + t->getDate("tungay").toStored() + "|" +
                t->getDate("denngay").toStored() + "|" + text::trimRight(t->getString("malydo")));
        return rows;
    }
    // Kept in the fixture so that the employees stay open while a test uses the pattern from
    // entriesOf: the locals of a test body are destroyed before the fixture's members. A second
    // call to entriesOf replaces this table.
    std::unique_ptr<table::Table> m_employees;
};

TEST_F(LeaveEntryTest, AnEmployeeTakesAnyNumberOfEntriesAndHalfDaysAreKept) {
    auto entries = entriesOf("A02");
    // Both rounds save the same employee, dates and reason, so none of these has to be unique. 3
    // to 5 May is three days counting both ends, yet 2.5 and 1 are kept as entered: saving does
    // not recompute songay from the dates.
    for (const char* days : {"2.5", "1"}) {
        auto edit = entries->beginEdit(EditMode::Add);
        ASSERT_TRUE(edit.has_value());
        EXPECT_EQ(edit->caption, text::tcvn3("Thªm nghØ phÐp"));
        EXPECT_EQ(text::trimRight(edit->variables.text("manv")), "A02");
        edit->variables.setDate("ngay", Date(2024, 5, 3));
        edit->variables.setDate("tungay", Date(2024, 5, 3));
        edit->variables.setDate("denngay", Date(2024, 5, 5));
        edit->variables.setNumber("songay", *text::Decimal::parse(days));
        edit->variables.setText("malydo", "PN");
        EXPECT_EQ(entries->save(*edit), EditResult::Saved);
    }
    EXPECT_TRUE(m_prompter.notes().empty());
    EXPECT_EQ(entryRows(), (Strings{"A02|20240503|2.5|20240503|20240505|PN",
                                    "A02|20240503|1.0|20240503|20240505|PN"}));
}

TEST_F(LeaveEntryTest, AnEditChangesTheCurrentEntryAndABlankCodeIsRefused) {
    // The two entries differ only in the employee, so an edit that landed on the wrong row would
    // change A01's 1.0.
    addEntry("A01", "OM");
    addEntry("A02", "OM");
    auto entries = entriesOf("A02");
    auto edit = entries->beginEdit(EditMode::Edit);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->caption, text::tcvn3("Söa nghØ phÐp"));
    edit->variables.setNumber("songay", *text::Decimal::parse("0.5"));
    EXPECT_EQ(entries->save(*edit), EditResult::Saved);

    auto blank = entries->beginEdit(EditMode::Add);
    ASSERT_TRUE(blank.has_value());
    // An added entry starts with the employee's code already filled in, so it has to be
    // overwritten to reach the refusal. Blanks alone count as no code.
    blank->variables.setText("manv", "   ");
    EXPECT_EQ(entries->save(*blank), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Chöa nhaäp maõ nhaân vieân"));
    // Still two rows: the refused add left nothing behind, and the edit reached only A02.
    EXPECT_EQ(entryRows(), (Strings{"A01|20070510|1.0|        |        |OM",
                                    "A02|20070510|0.5|        |        |OM"}));
}

TEST_F(LeaveEntryTest, ADeleteAsksWithTheTwoSpacesAndTakesOnlyTheCurrentEntry) {
    addEntry("A01", "OM");
    addEntry("A02", "PN");
    auto entries = entriesOf("A02");
    m_prompter.queueAnswer(1);
    EXPECT_TRUE(entries->remove());
    // The box text is compared exactly, including the two blanks before its last words, so they
    // must not be collapsed into one.
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Baïn coù chaéc chaén muoán xoùa nghæ pheùp  naøy khoâng?"));
    EXPECT_EQ(entryRows(), (Strings{"A01|20070510|1.0|        |        |OM"}));
}

}  // namespace
}  // namespace quvel::payroll
