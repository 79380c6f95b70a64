/*
 * Checks two maintenance jobs on stored tables: renumbering the menu rows and filling an activity
 * code field. Each test builds a table file, may delete a record in it, runs the job on the closed
 * file and then compares one whole column by record number. The interactive form of the second job
 * is run with a function that stands in for the user's choice of file, and its effects are read
 * from the fixture's frame and prompter.
 */
#include "shell/menu/menu_maintenance.h"

#include <gtest/gtest.h>

#include "data/field_builders.h"
#include "data/menu_table.h"
#include "platform/table/table.h"
#include "shell/start/start_fixture.h"

namespace quvel::shell {
namespace {

namespace fs = std::filesystem;
using testing::barRow;
using testing::padRow;

// The values of one text field, row by row in stored order, deleted rows included.
std::vector<std::string> column(const fs::path& file, std::string_view field) {
    std::vector<std::string> values;
    auto table = table::Table::open(file);
    EXPECT_TRUE(table);
    if (!table) return values;
    // Walks by record number rather than with skip, so the result keeps one place per record. A
    // record that go() refuses becomes "deleted", and value i always belongs to record i + 1.
    for (uint32_t recno = 1; recno <= (*table)->recordCount(); ++recno)
        values.push_back((*table)->go(recno) ? (*table)->getString(field) : "deleted");
    return values;
}

// Opens a handle of its own and closes it on return, so the job under test opens the file afresh.
Status deleteRow(const fs::path& file, uint32_t recno) {
    auto table = table::Table::open(file, nullptr, table::OpenMode::ReadWrite);
    if (!table) return table.status();
    (*table)->go(recno);
    return (*table)->deleteCurrent();
}

TEST(SapxepMenu, NumbersTheRowsInStoredOrderLeavingDeletedOnesOut) {
    testing::ShellFixture f;
    // The pad row is record 1, bars 1 to 10 are records 2 to 11 and pad 1 is record 12. Deleting
    // record 4 takes out bar 3.
    std::vector<MenuRowSource> rows = {padRow(2, "Q")};  // stored out of pad order
    for (int bar = 1; bar <= 10; ++bar) rows.push_back(barRow(2, bar, "B", "DO b"));
    rows.push_back(padRow(1, "P"));
    testing::writeMenu(f.data(), rows);
    const fs::path file = f.data() / "MENU.DBF";
    ASSERT_TRUE(deleteRow(file, 4));
    {  // scramble the numbers the source gave
        auto menu = table::Table::open(file, nullptr, table::OpenMode::ReadWrite);
        // Without this step, numbers left over from writing the menu could pass for the result of
        // the renumbering.
        for ((*menu)->goTop(); !(*menu)->eof(); (*menu)->skip())
            ASSERT_TRUE((*menu)->replace("sapxep", "999"));
    }

    ASSERT_TRUE(sapxep_menu(f.data()));
    // The deleted record uses up no number: record 3 has "003" and record 5 goes on with "004".
    // Pad 1 gets "011" as the last record, so pad order plays no part.
    EXPECT_EQ(column(file, "sapxep"),
              (std::vector<std::string>{"001", "002", "003", "deleted", "004", "005", "006", "007",
                                        "008", "009", "010", "011"}));
}

class ActivityCodeTest : public ::testing::Test {
  protected:
    // The caller chooses the definition of the second field, which is what the tests vary. That
    // field is left unfilled in all three records, and the table is closed when the path is
    // returned.
    fs::path makeTable(const table::FieldDef& code) {
        table::RecordLayout layout;
        layout.stem = "CTCT";
        layout.fields = {data::fields::text("tkno", 8), code};
        const fs::path file = f.data() / "CTCT052007.DBF";
        auto created = table::Table::create(file, layout);
        EXPECT_TRUE(created);
        for (const char* account : {"111", "131", "331"}) {
            EXPECT_TRUE((*created)->append());
            EXPECT_TRUE((*created)->replace("tkno", account));
        }
        return file;
    }
    testing::ShellFixture f;
};

TEST_F(ActivityCodeTest, EveryRowThatIsNotDeletedGets01) {
    const fs::path file = makeTable(data::fields::text("mahd", 2));
    ASSERT_TRUE(deleteRow(file, 2));
    ASSERT_TRUE(replaceActivityCode(file));
    EXPECT_EQ(column(file, "mahd"), (std::vector<std::string>{"01", "deleted", "01"}));
}

TEST_F(ActivityCodeTest, ATableWithoutATextFieldMahdIsLeftAsItWas) {
    // Three ways to miss the needed field: another name, the right name with a number type, and
    // the right name as text of width 1, too short for the two characters "01".
    for (const auto& field : {data::fields::text("maxl", 2), data::fields::number("mahd", 2),
                              data::fields::text("mahd", 1)}) {
        testing::ShellFixture local;
        f.session.ddata1 = local.data();
        const fs::path file = makeTable(field);
        // Taken before the call, so the last check proves that a refused table keeps its column
        // unchanged.
        const auto before = column(file, field.name);
        const Status status = replaceActivityCode(file);
        EXPECT_FALSE(status) << field.name;
        EXPECT_NE(status.message().find("mahd"), std::string::npos);
        EXPECT_EQ(column(file, field.name), before);
    }
}

TEST_F(ActivityCodeTest, LenhReplaceBracketsItselfAndShowsARefusal) {
    const fs::path file = makeTable(data::fields::text("maxl", 2));
    // The table has no field mahd, so the job refuses it. The frame must still get its closing
    // call (false) after the opening one (true), and the reason appears in one box.
    lenh_replace(f.context, [&] { return std::optional<fs::path>(file); });
    EXPECT_EQ(f.frame.calls, (std::vector<bool>{true, false}));
    ASSERT_EQ(f.prompter.boxes().size(), 1u);
    EXPECT_NE(f.prompter.boxes()[0].text.find("mahd"), std::string::npos);

    // An empty choice is no error: the pair of frame calls is made again, but the number of boxes
    // stays at one.
    lenh_replace(f.context, [] { return std::optional<fs::path>(); });  // the user gave up
    EXPECT_EQ(f.frame.calls, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(f.prompter.boxes().size(), 1u);
}

}  // namespace
}  // namespace quvel::shell
