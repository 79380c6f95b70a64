// The departments: the catalog that the asset register and the employees of the working month
// share, a changed code carried into both of them and nowhere else, all or nothing.
#include "shell/catalog/department_catalog.h"

#include <gtest/gtest.h>

#include <vector>

#include "catalog_fixture.h"
#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "platform/text/compare.h"
#include "shell/staged_tables.h"
#include "support/file_bytes.h"

namespace quvel::shell::testing {
namespace {

// Holds the same tables as the working month, so the tests can show that another month is neither
// changed nor counted.
const data::Period kLastMonth{4, 2007};

// Adds the department table and, for two months, the asset register and the employees. Tests put
// department codes into those tables, work on the catalog and then read either the codes or the
// raw bytes of the files.
class DepartmentCatalogTest : public CatalogFixture {
protected:
    void SetUp() override {
        CatalogFixture::SetUp();
        for (const data::Period period : {m_place.period, kLastMonth})
            for (const auto* layout : {&data::assetRegisterLayout(), &data::employeeLayout()})
                ASSERT_TRUE(table::Table::create(
                                data::periodFile(m_dir.path(), layout->stem, period), *layout)
                                .isOk());
        ASSERT_TRUE(table::Table::create(plain(data::departmentLayout()), data::departmentLayout())
                        .isOk());
        // Three departments to start with. The code is part of the name, so a renamed row can
        // still be recognised by the name it keeps.
        for (const char* code : {"KD", "QL", "SX"})
            addRow(plain(data::departmentLayout()), data::departmentLayout(),
                   {{"mabophan", code}, {"tenbophan", std::string("Bo phan ") + code}});
    }
    void addFile(data::Period period, const char* number, const char* department) {
        addRow(data::periodFile(m_dir.path(), "KHTS", period), data::assetRegisterLayout(),
               {{"mahoso", number}, {"mabophan", department}});
    }
    void addEmployee(data::Period period, const char* code, const char* department) {
        addRow(data::periodFile(m_dir.path(), "NV", period), data::employeeLayout(),
               {{"manv", code}, {"mabophan", department}});
    }
    // The department of every row of a month's table, in the order stored.
    std::vector<std::string> departments(const char* stem, const table::RecordLayout& layout,
                                         data::Period period) {
        auto t = openTable(data::periodFile(m_dir.path(), stem, period), layout);
        std::vector<std::string> codes;
        // The codes are compared as read, without trimming, so stray blanks around a carried code
        // would fail the comparison.
        for (t->goTop(); !t->eof(); t->skip(1)) codes.push_back(t->getString("mabophan"));
        return codes;
    }
    std::unique_ptr<CatalogPattern> opened() {
        auto catalog = openBophanCatalog(m_place, m_prompter);
        EXPECT_TRUE(catalog.isOk()) << catalog.message();
        EXPECT_TRUE((*catalog)->startList(ListMode::Maintenance).isOk());
        return std::move(catalog.value());
    }
    // Goes through the same steps as a user's edit: find the row, begin the edit, change the code,
    // save. The result is handed back unchecked, because some tests expect a refusal.
    EditResult rename(CatalogPattern& catalog, const char* from, const char* to) {
        EXPECT_TRUE(catalog.table().seek(from));
        auto edit = catalog.beginEdit(EditMode::Edit);
        EXPECT_TRUE(edit.has_value());
        edit->variables.setText("mabophan", to);
        return catalog.save(*edit);
    }
    // Empty when nothing has been noted yet, as back() must not be called on an empty list.
    std::string lastNote() const {
        return m_prompter.notes().empty() ? "" : m_prompter.notes().back().text;
    }
    // The bytes of the catalog and of both months' tables.
    std::vector<std::string> allBytes() {
        std::vector<std::string> bytes{quvel::testing::fileBytes(plain(data::departmentLayout()))};
        for (const data::Period period : {m_place.period, kLastMonth})
            for (const char* stem : {"KHTS", "NV"})
                bytes.push_back(
                    quvel::testing::fileBytes(data::periodFile(m_dir.path(), stem, period)));
        return bytes;
    }
};

// Both departments renamed here are in use, SX in three rows of this month and QL in one. KD in
// the employees is there to show that rows with other codes are left alone.
TEST_F(DepartmentCatalogTest, ACodeChangeReachesOnlyThisMonthsRegisterAndEmployees) {
    addFile(m_place.period, "0001", "SX");
    addFile(m_place.period, "0002", "QL");
    addFile(m_place.period, "0003", "SX");
    addEmployee(m_place.period, "NV01", "SX");
    addEmployee(m_place.period, "NV02", "KD");
    addFile(kLastMonth, "0001", "SX");
    addEmployee(kLastMonth, "NV01", "SX");
    auto catalog = opened();
    EXPECT_EQ(rename(*catalog, "SX", "xs"), EditResult::Saved);  // as the form gives it: trimmed
    // The second rename runs on the same open catalog, so it also shows that the list can still be
    // used after a carry.
    EXPECT_EQ(rename(*catalog, "QL", " QA "), EditResult::Saved);

    using Codes = std::vector<std::string>;
    EXPECT_EQ(departments("KHTS", data::assetRegisterLayout(), m_place.period),
              (Codes{"xs", "QA", "xs"}));
    EXPECT_EQ(departments("NV", data::employeeLayout(), m_place.period), (Codes{"xs", "KD"}));
    // The previous month holds the same file number, employee and department as the working month,
    // and its rows must still say SX.
    EXPECT_EQ(departments("KHTS", data::assetRegisterLayout(), kLastMonth), (Codes{"SX"}));
    EXPECT_EQ(departments("NV", data::employeeLayout(), kLastMonth), (Codes{"SX"}));
    auto stored = openTable(plain(data::departmentLayout()), data::departmentLayout(), "MABOPHAN");
    Codes codes;
    for (stored->goTop(); !stored->eof(); stored->skip(1))
        codes.push_back(stored->getString("mabophan") + "=" +
                        text::trimRight(stored->getString("tenbophan")));
    // In code order the lower-case xs comes after the capitals. Each name stays with its row, so
    // QA still reads "Bo phan QL".
    EXPECT_EQ(codes, (Codes{"KD=Bo phan KD", "QA=Bo phan QL", "xs=Bo phan SX"}));
}

TEST_F(DepartmentCatalogTest, RefusalsNameTheirReasonAndChangeNothing) {
    addFile(m_place.period, "0001", "SX");
    addEmployee(m_place.period, "NV01", "KD");
    auto catalog = opened();
    // Taken once, before the first case. Since every case is refused, the files must match this
    // one picture after each of them.
    const std::vector<std::string> before = allBytes();

    // One attempt to save a code. The result separates RefusedKey, for a code that is already
    // there, from Refused, for the other reasons.
    struct Case {
        const char* from;  // nullptr: a new department
        const char* to;
        EditResult result;
        const char* note;
    } cases[] = {
        {nullptr, "  ", EditResult::Refused, "Chöa nhaäp maõ boä phaän"},
        {nullptr, "KD", EditResult::RefusedKey, "Boä phaän ñaõ coù trong danh muïc"},
        {nullptr, " QL", EditResult::RefusedKey, "Boä phaän ñaõ coù trong danh muïc"},
        {"SX", "KD", EditResult::RefusedKey, "Boä phaän ñaõ coù trong danh muïc"},
        {"SX", "", EditResult::Refused, "Chöa nhaäp maõ boä phaän"},
        {"SX", "SXX", EditResult::Refused, nullptr},  // longer than the field: the store's words
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from ? c.from : "new") + " -> '" + c.to + "'");
        // The prompter keeps its notes across cases, so the count is taken first; the case must
        // then add exactly one.
        const size_t notes = m_prompter.notes().size();
        EditResult result;
        if (c.from) {
            result = rename(*catalog, c.from, c.to);
        } else {
            // A new department starts from an add edit and needs no row to be found first, unlike
            // rename.
            auto edit = catalog->beginEdit(EditMode::Add);
            ASSERT_TRUE(edit.has_value());
            edit->variables.setText("mabophan", c.to);
            result = catalog->save(*edit);
        }
        EXPECT_EQ(result, c.result);
        ASSERT_EQ(m_prompter.notes().size(), notes + 1);
        // The last case gives no wording to compare, so only its result, the single note and the
        // unchanged files are checked.
        if (c.note) {
            EXPECT_EQ(lastNote(), text::vni(c.note));
        }
        EXPECT_EQ(allBytes(), before);
    }
}

TEST_F(DepartmentCatalogTest, ADepartmentInUseThisMonthIsNotDeleted) {
    addFile(m_place.period, "0001", "SX");
    addEmployee(m_place.period, "NV01", "SX");
    addEmployee(m_place.period, "NV02", "KD");
    // QL is used in the previous month only, so it stays free to be deleted here.
    addFile(kLastMonth, "0001", "QL");  // another month's use does not count
    auto catalog = opened();
    // SX is used in both tables and must be refused with the register's note; KD is used only by
    // an employee and brings up the other one.
    struct Case {
        const char* code;
        const char* note;
    } refused[] = {
        {"SX", "Maõ boä phaän ñaõ söû duïng trong baûng khaáu hao"},  // the register first
        {"KD", "Maõ boä phaän ñaõ coù hoà sô nhaân vieân!"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(catalog->table().seek(c.code));
        EXPECT_FALSE(catalog->remove());
        EXPECT_EQ(lastNote(), text::vni(c.note));
    }
    // A department in use is refused by a note alone, so no confirmation has been shown up to this
    // point.
    EXPECT_TRUE(m_prompter.boxes().empty());
    ASSERT_TRUE(catalog->table().seek("QL"));
    // A refused confirmation keeps the row, which the seek after it proves before the second try
    // is answered with yes.
    m_prompter.queueAnswer(0);  // "Khoâng"
    EXPECT_FALSE(catalog->remove());
    ASSERT_TRUE(catalog->table().seek("QL"));
    m_prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(catalog->remove());
    EXPECT_EQ(m_prompter.boxes().back().text,
              text::vni("Baïn coù chaéc chaén muoán xoùa maõ boä phaän QL naøy khoâng?"));
    EXPECT_EQ(m_prompter.boxes().back().mode, kConfirmMode);
    // Of the three departments only QL is gone; the two refused ones are still listed.
    EXPECT_EQ(catalog->table().count(), 2u);
}

// A rename touches three files, so a fault part of the way through could leave them disagreeing.
// Each fault is tried on a freshly opened catalog, and all files must come out with the bytes they
// had before.
TEST_F(DepartmentCatalogTest, AFaultInTheCarryLeavesTheCatalogAndBothTablesAsTheyWere) {
    addFile(m_place.period, "0001", "SX");
    addEmployee(m_place.period, "NV01", "SX");
    const std::vector<std::string> before = allBytes();
    // A full disk at the first write, and a refused rename of the second table moved.
    for (const StagingFaults faults : {StagingFaults{1, 0, 0}, StagingFaults{0, 2, 0}}) {
        // Names the fault in a failure message: the first of the pair has a checkpoint set, the
        // second has only the move.
        SCOPED_TRACE(faults.failAtCheckpoint ? "checkpoint" : "move");
        auto catalog = opened();
        // Planted after the catalog is open and taken back straight after the rename, so that the
        // fault strikes only the carry under test.
        StagedTables::plantInEveryStaging(faults);
        const EditResult result = rename(*catalog, "SX", "XS");
        // The empty value clears the plan, which would otherwise apply to later stagings too,
        // including the rename at the end.
        StagedTables::plantInEveryStaging({});
        EXPECT_EQ(result, EditResult::Refused);
        EXPECT_FALSE(m_prompter.boxes().empty());  // the failure is told
        ASSERT_TRUE(catalog->table().seek("SX"));  // the list still shows the old code
        // Closes the catalog before the bytes are read, so the comparison is made with none of its
        // handles open.
        catalog.reset();
        EXPECT_EQ(allBytes(), before);
    }
    // The same rename on the same data now succeeds, which shows that the planted faults caused
    // the refusals and left nothing behind that blocks a later try.
    auto catalog = opened();
    EXPECT_EQ(rename(*catalog, "SX", "XS"), EditResult::Saved);  // and without the fault it goes
    EXPECT_EQ(departments("NV", data::employeeLayout(), m_place.period),
              std::vector<std::string>{"XS"});
}

}  // namespace
}  // namespace quvel::shell::testing
