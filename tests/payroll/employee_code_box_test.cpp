// The payroll code box on leaving it: which typed texts are taken at once, where the list opens
// for the others, and what a blank box does, under the employee filter's rule (blank opens
// nothing, letters in any case) and the range dialogs' rule (blank opens on the first code,
// typed text in capitals).
#include "payroll/employee_code_box.h"

#include <gtest/gtest.h>

#include "data/payroll_tables.h"
#include "platform/text/compare.h"
#include "shell/catalog/catalog_fixture.h"

namespace quvel::payroll {
namespace {

using shell::LookupOutcome;

class EmployeeCodeBoxTest : public shell::testing::CatalogFixture {
protected:
    void SetUp() override {
        CatalogFixture::SetUp();
        ASSERT_TRUE(table::Table::create(month(data::employeeLayout()), data::employeeLayout())
                        .isOk());
        // Stored out of code order; one code holds a small letter, as an import may leave it.
        for (const char* code : {"X1a", "B10", "A01", "BA2"})
            addRow(month(data::employeeLayout()), data::employeeLayout(), {{"manv", code}});
    }
};

TEST_F(EmployeeCodeBoxTest, EachRuleTakesOrPlacesAsItSays) {
    const CodeBoxRule filter{"manv", BlankBox::OpensNothing, LetterCase::Any};
    const CodeBoxRule range{"manv", BlankBox::OpensOnFirst, LetterCase::Capitals};
    struct Case {
        const char* typed;
        const CodeBoxRule* rule;
        LookupOutcome outcome;
        const char* current;  // the code the table stands on; empty for no matter
    };
    const Case cases[] = {
        {"", &filter, LookupOutcome::StayEmpty, ""},
        {"   ", &filter, LookupOutcome::StayEmpty, ""},
        {"A", &filter, LookupOutcome::Found, "A01"},
        {" b1 ", &filter, LookupOutcome::Found, "B10"},
        {"A2", &filter, LookupOutcome::OpenList, "BA2"},
        {"1A", &filter, LookupOutcome::OpenList, "X1a"},
        {"ZZ", &filter, LookupOutcome::OpenList, "A01"},
        {"", &range, LookupOutcome::OpenList, "A01"},
        {"  ", &range, LookupOutcome::OpenList, "A01"},
        {"a", &range, LookupOutcome::Found, "A01"},
        {"x1", &range, LookupOutcome::Found, "X1a"},
        {"1a", &range, LookupOutcome::OpenList, "A01"},
        {"10", &range, LookupOutcome::OpenList, "B10"},
        {"B", &range, LookupOutcome::Found, "B10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "' " +
                     (c.rule == &filter ? "filter" : "range"));
        auto employees = openTable(month(data::employeeLayout()), data::employeeLayout(), "MANV");
        employees->goBottom();
        EXPECT_EQ(positionForCodeBox(*employees, c.typed, *c.rule), c.outcome);
        if (*c.current) {
            ASSERT_FALSE(employees->eof());
            EXPECT_EQ(text::trimRight(employees->getString("manv")), c.current);
        }
    }
}

TEST_F(EmployeeCodeBoxTest, AnEmptyTableOpensTheListOnNoRow) {
    const auto file = data::periodFile(m_dir.path(), "NV", {6, 2007});
    ASSERT_TRUE(table::Table::create(file, data::employeeLayout()).isOk());
    auto employees = openTable(file, data::employeeLayout(), "MANV");
    EXPECT_EQ(positionForCodeBox(*employees, "A", {}), LookupOutcome::OpenList);
    EXPECT_TRUE(employees->eof());
}

}  // namespace
}  // namespace quvel::payroll
