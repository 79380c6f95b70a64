// The employee form's table side over a small month: the saves and their refusals, a code change
// carried into the month's pay lines and the shared notes all or nothing, the delete that keeps
// the notes, and the base salary offered from the minimum wage.
#include "payroll/employees.h"

#include <gtest/gtest.h>

#include "data/payroll_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

using shell::EditMode;
using shell::EditResult;
using testing::Fields;
using text::Decimal;
using text::vni;
using Strings = std::vector<std::string>;

const data::Period kMonth{3, 2024};
// A second month in the same folder, there to show that a code change stays within the month that
// is open.
const data::Period kOtherMonth{2, 2024};

// For literals only: the parse result is dereferenced without a check, so the text must be a valid
// number.
Decimal d(const char* text) { return *Decimal::parse(text); }

// The messages are VNI source text and are compared whole after vni(), so the trailing blanks in
// some of them count.
const char* const kNoCode = "Chöa nhaäp maõ nhaân vieân! ";
const char* const kDuplicate = "Maõ nhaân vieân naøy ñaõ toàn taïi! ";
// Shown in two ways: as a note when a save is refused, and as a box when an add is begun under a
// filter.
const char* const kFiltered = "Maøn hình ñang ôû cheá ñoä trích loïc!";
const char* const kHasLines = "Nhaân vieân naøy ñaõ coù chi tieát tieàn löông! ";

// The name is built from the layout's stem without a month, which is why one notes file serves all
// the months of the folder.
std::filesystem::path notesFile(const testing::VoucherMonth& month) {
    return table::resolveTableFile(month.dataFolder(), data::employeeNotesLayout().stem + ".DBF");
}

// Employees NV02 (two pay lines, a notes row) and NV01 (none), written out of code order; a line
// and a notes row of NV03, and NV02's line of another month.
void addStaff(testing::VoucherMonth& month) {
    // NV02 is written first, so physical order (NV02, NV01) differs from code order (NV01, NV02)
    // and an expectation shows which of the two it follows.
    month.add("NV", {{{"manv", "NV02"}, {"honv", "Tran Van"}, {"lcb", "5000000"}},
                     {{"manv", "NV01"}, {"honv", "Le Thi"}, {"lcb", "4000000"}}});
    // NV03's line lies between the two of NV02, so a carry that stopped at the first line, or at
    // the first line of another code, would leave 200 under the old code.
    month.add("LG", {{{"manv", "NV02"}, {"luongnc", "100"}},
                     {{"manv", "NV03"}, {"luongnc", "300"}},
                     {{"manv", "NV02"}, {"luongnc", "200"}}});
    // NV03 has a line and a notes row but no employee, which lets a later case give that code to
    // NV01.
    testing::appendRows(notesFile(month), data::employeeNotesLayout(),
                        {{{"manv", "NV03"}}, {{"manv", "NV02"}}});
    // The same code in another month's pay lines; a carry must not reach it.
    testing::appendRows(data::periodFile(month.dataFolder(), "LG", kOtherMonth),
                        data::payLineLayout(), {{{"manv", "NV02"}, {"luongnc", "9"}}});
}

// Reports a failed open without ending the test, since a function that returns a value cannot use
// ASSERT; callers get null and must check for it.
std::unique_ptr<Employees> openStaff(const testing::VoucherMonth& month) {
    auto opened = Employees::open(month.dataFolder(), kMonth);
    EXPECT_TRUE(opened) << opened.status().message();
    return opened ? std::move(*opened) : nullptr;
}

// Leaves the table where it stands, so it can be called between steps.
std::string current(Employees& staff) {
    return staff.employees().eof() ? "<end>" : text::trimmed(staff.employees().getString("manv"));
}

// The key is padded to 12 characters for the exact seek. A failed ASSERT here returns from this
// helper only: the test is marked failed but the caller runs on.
void goTo(Employees& staff, const char* manv) {
    ASSERT_TRUE(staff.employees().seek(text::padRight(manv, 12), table::SeekMode::Exact)) << manv;
}

// Each case runs one edit from beginEdit to save, then checks the answer, the current employee
// and, once the tables are closed, the stored rows. A refusal has to leave all of them as they
// were.
TEST(EmployeeSave, SavesAndRefusals) {
    struct Case {
        const char* what;
        EditMode mode;
        // Null for an add, which needs no current employee.
        const char* edited;  // the current employee for an edit
        bool filtered;       // the screen shows a filter
        const char* manv;    // the code typed
        const char* honv;    // the family names typed
        // Tells the outcomes apart: null expects a save, HONV or MANV a message that contains the
        // field's name, and anything else the whole message.
        const char* note;    // VNI source text, a field's name, or null when saved
        Strings employees;   // manv/honv of NV afterwards, in physical order
        Strings lines;       // manv/luongnc of LG afterwards
        Strings notes;       // manv of ghichu_nv afterwards
    };
    // The rows as addStaff writes them; a refused case expects these three lists unchanged.
    const Strings staff{"NV02/Tran Van", "NV01/Le Thi"};
    const Strings lines{"NV02/100", "NV03/300", "NV02/200"};
    const Strings notes{"NV03", "NV02"};
    const char* const tooLong = "Nguyen Thi Thanh Huong Xuan";  // 27 characters
    // Two cases fix the order of the refusals. Under a filter, NV02 changed to NV01 is refused as
    // a duplicate, while NV02 changed to the free code NV09 is refused for the filter, so the
    // duplicate is looked for first. An edit that keeps its code is saved even under a filter.
    // When NV01 becomes NV03, the line and notes already under NV03 stay as they are.
    const Case cases[] = {
        {"a blank code", EditMode::Add, nullptr, false, "  ", "X", kNoCode, staff, lines, notes},
        {"a new employee under a code NV holds", EditMode::Add, nullptr, false, "NV01", "X",
         kDuplicate, staff, lines, notes},
        {"a new employee",
         EditMode::Add,
         nullptr,
         false,
         "NV05",
         "Pham",
         nullptr,
         {"NV02/Tran Van", "NV01/Le Thi", "NV05/Pham"},
         lines,
         notes},
        {"a new employee with names wider than their field", EditMode::Add, nullptr, false, "NV05",
         tooLong, "HONV", staff, lines, notes},
        {"a code wider than its field", EditMode::Add, nullptr, false, "NV0123456789X", "X", "MANV",
         staff, lines, notes},
        {"an edit keeping its code, filtered",
         EditMode::Edit,
         "NV02",
         true,
         "NV02",
         "Tran Thi",
         nullptr,
         {"NV02/Tran Thi", "NV01/Le Thi"},
         lines,
         notes},
        {"an edit keeping its code, names too wide", EditMode::Edit, "NV02", false, "NV02", tooLong,
         "HONV", staff, lines, notes},
        {"an edit changing its code, filtered", EditMode::Edit, "NV02", true, "NV09", "Tran Van",
         kFiltered, staff, lines, notes},
        {"an edit changing to a code NV holds, filtered", EditMode::Edit, "NV02", true, "NV01",
         "Tran Van", kDuplicate, staff, lines, notes},
        {"an edit changing the code of an employee without lines or notes",
         EditMode::Edit,
         "NV01",
         false,
         "NV00",
         "Le Thi",
         nullptr,
         {"NV02/Tran Van", "NV00/Le Thi"},
         lines,
         notes},
        {"an edit changing its code carries it into the lines and notes",
         EditMode::Edit,
         "NV02",
         false,
         "NV09",
         "Tran Van",
         nullptr,
         {"NV09/Tran Van", "NV01/Le Thi"},
         {"NV09/100", "NV03/300", "NV09/200"},
         {"NV03", "NV09"}},
        {"an edit changing its code to that of another's line and notes",
         EditMode::Edit,
         "NV01",
         false,
         "NV03",
         "Le Thi",
         nullptr,
         {"NV02/Tran Van", "NV03/Le Thi"},
         lines,
         notes},
        {"a code change with names too wide", EditMode::Edit, "NV02", false, "NV09", tooLong,
         "HONV", staff, lines, notes},
    };
    for (const Case& c : cases) {
        // A fresh month for each case, so no save carries over into the next.
        testing::VoucherMonth month(kMonth);
        addStaff(month);
        auto staffTables = openStaff(month);
        ASSERT_TRUE(staffTables) << c.what;
        Employees& employees = *staffTables;
        if (c.edited) goTo(employees, c.edited);
        testing::ScriptedPrompter prompter;
        // The filter flag is false even in the filtered cases, because the refusal under test is
        // the one made by save, which gets c.filtered.
        std::optional<EmployeeEdit> edit = employees.beginEdit(c.mode, false, prompter);
        ASSERT_TRUE(edit) << c.what;
        edit->employee.setText("manv", c.manv);
        edit->employee.setText("honv", c.honv);
        // The typed values live in the edit alone until this call, so a refusal has nothing to
        // undo in the form.
        const EditResult result = employees.save(*edit, c.filtered, prompter);
        if (!c.note) {
            EXPECT_EQ(result, EditResult::Saved) << c.what;
            EXPECT_TRUE(prompter.notes().empty()) << c.what;
            // After a save the table stands on the saved employee, under its new code if that
            // changed.
            EXPECT_EQ(current(employees), c.manv) << c.what;
            EXPECT_EQ(text::trimmed(employees.employees().getString("honv")), c.honv) << c.what;
        } else {
            EXPECT_EQ(result, EditResult::Refused) << c.what;
            // A refusal gives exactly one note; the assertion also guards the read of the last
            // note below.
            ASSERT_EQ(prompter.notes().size(), 1u) << c.what;
            EXPECT_EQ(prompter.notes().back().mode, 301) << c.what;
            const std::string shown = prompter.notes().back().text;
            // A text too wide for its field is reported by the field's name, so only the name is
            // looked for and the rest of the wording is left open.
            if (std::string(c.note) == "HONV" || std::string(c.note) == "MANV")
                EXPECT_NE(shown.find(c.note), std::string::npos) << shown << " / " << c.what;
            else
                EXPECT_EQ(shown, vni(c.note)) << c.what;
            // A refused edit keeps the list on its employee. An add has no such employee, so
            // nothing is checked for it.
            if (c.edited) EXPECT_EQ(current(employees), c.edited) << c.what;
        }
        // The tables are closed before their files are read back below.
        ASSERT_TRUE(employees.close()) << c.what;
        EXPECT_EQ(testing::tableRows(month.file("NV"), {"manv", "honv"}), c.employees) << c.what;
        EXPECT_EQ(testing::tableRows(month.file("LG"), {"manv", "luongnc"}), c.lines) << c.what;
        EXPECT_EQ(testing::tableRows(notesFile(month), {"manv"}), c.notes) << c.what;
        // The other month's lines keep the old code whatever happened.
        EXPECT_EQ(
            testing::tableRows(data::periodFile(month.dataFolder(), "LG", kOtherMonth), {"manv"}),
            Strings{"NV02"})
            << c.what;
    }
}

// After a code change the tables held by Employees must serve at once, without a new open: lines
// and notes are found under the new code, and a second change starts from it.
TEST(EmployeeSave, TheCarriedCodeIsReadInTheOpenTablesAndCarriedBack) {
    testing::VoucherMonth month(kMonth);
    addStaff(month);
    auto staff = openStaff(month);
    ASSERT_TRUE(staff);
    testing::ScriptedPrompter prompter;
    goTo(*staff, "NV02");
    std::optional<EmployeeEdit> edit = staff->beginEdit(EditMode::Edit, false, prompter);
    ASSERT_TRUE(edit);
    edit->employee.setText("manv", "NV09");
    ASSERT_EQ(staff->save(*edit, false, prompter), EditResult::Saved);
    // The lines read under the new code in the key order; the old code holds none.
    EXPECT_FALSE(staff->payLines().seek(text::padRight("NV02", 12), table::SeekMode::Exact));
    // NV02 had two lines, 100 and 200; the exact seek lands on the first of them, now under NV09.
    ASSERT_TRUE(staff->payLines().seek(text::padRight("NV09", 12), table::SeekMode::Exact));
    EXPECT_EQ(staff->payLines().getNumber("luongnc"), Decimal(100));
    EXPECT_TRUE(staff->notes().seek(text::padRight("NV09", 12), table::SeekMode::Exact));
    // Saved again from the tables opened in place: back to the old code, everything following.
    std::optional<EmployeeEdit> again = staff->beginEdit(EditMode::Edit, false, prompter);
    ASSERT_TRUE(again);
    // The new edit starts from the code as now stored. Were it still NV02, the change back would
    // not look like a change and the lines would stay under NV09.
    EXPECT_EQ(text::trimmed(again->storedManv), "NV09");
    again->employee.setText("manv", "NV02");
    ASSERT_EQ(staff->save(*again, false, prompter), EditResult::Saved);
    EXPECT_EQ(current(*staff), "NV02");
    ASSERT_TRUE(staff->close());
    // Both lines are back under NV02 in their old places, and NV03's line between them was never
    // touched.
    EXPECT_EQ(testing::tableRows(month.file("LG"), {"manv"}), (Strings{"NV02", "NV03", "NV02"}));
    EXPECT_EQ(testing::tableRows(notesFile(month), {"manv"}), (Strings{"NV03", "NV02"}));
}

// The code change spans three files, so a failure at any stage must leave the old contents in all
// of them. Each fault gets a month of its own and is followed by a save without a fault.
TEST(EmployeeSave, AFaultInTheCodeCarryLeavesEveryTableAsItWas) {
    // The writes of the three copies (NV, LG, ghichu_nv) and their three moves.
    const shell::StagingFaults faults[] = {{.failAtCheckpoint = 1}, {.failAtCheckpoint = 2},
                                           {.failAtCheckpoint = 3}, {.failAtMove = 1},
                                           {.failAtMove = 2},       {.failAtMove = 3}};
    // A failed checkpoint strikes while the copies are being written. The second and third moves
    // strike later, when earlier files have already been moved, so those have to be put back.
    for (const shell::StagingFaults& fault : faults) {
        const std::string what = "checkpoint " + std::to_string(fault.failAtCheckpoint) +
                                 ", move " + std::to_string(fault.failAtMove);
        testing::VoucherMonth month(kMonth);
        addStaff(month);
        // Whole files are kept, not rows, so that a change outside the field values would show
        // too. They are read before the tables are opened.
        const std::string employees = testing::fileBytes(month.file("NV"));
        const std::string lines = testing::fileBytes(month.file("LG"));
        const std::string notes = testing::fileBytes(notesFile(month));
        auto staff = openStaff(month);
        ASSERT_TRUE(staff) << what;
        goTo(*staff, "NV02");
        testing::ScriptedPrompter prompter;
        std::optional<EmployeeEdit> edit = staff->beginEdit(EditMode::Edit, false, prompter);
        ASSERT_TRUE(edit) << what;
        edit->employee.setText("manv", "NV09");
        // The fault is the last argument; the other saves leave it out and so run without one.
        EXPECT_EQ(staff->save(*edit, false, prompter, fault), EditResult::Refused) << what;
        ASSERT_EQ(prompter.notes().size(), 1u) << what;
        EXPECT_EQ(prompter.notes().back().mode, 301) << what;
        EXPECT_EQ(current(*staff), "NV02") << what;
        // Compared while the tables are still open: the files must be whole again when save
        // returns, not only after a close.
        EXPECT_EQ(testing::fileBytes(month.file("NV")), employees) << what;
        EXPECT_EQ(testing::fileBytes(month.file("LG")), lines) << what;
        EXPECT_EQ(testing::fileBytes(notesFile(month)), notes) << what;
        // The form kept its values, and the tables still held serve the save once more.
        EXPECT_EQ(staff->save(*edit, false, prompter), EditResult::Saved) << what;
        ASSERT_TRUE(staff->close()) << what;
        // The second save carries both lines, so the failed attempt left nothing behind that
        // hinders a later one.
        EXPECT_EQ(testing::tableRows(month.file("LG"), {"manv"}), (Strings{"NV09", "NV03", "NV09"}))
            << what;
        EXPECT_EQ(testing::tableRows(notesFile(month), {"manv"}), (Strings{"NV03", "NV09"}))
            << what;
    }
}

// The month has no employees at all. An edit then gives no form and says nothing, while an add
// under a filter gives no form but shows a box.
TEST(EmployeeForm, AddingWhileFilteredOpensNothingAndAnEmptyListEditsNothing) {
    testing::VoucherMonth month(kMonth);
    auto staff = openStaff(month);
    ASSERT_TRUE(staff);
    testing::ScriptedPrompter prompter;
    EXPECT_FALSE(staff->beginEdit(EditMode::Edit, false, prompter));
    EXPECT_TRUE(prompter.boxes().empty());
    EXPECT_FALSE(staff->beginEdit(EditMode::Add, true, prompter));
    // One box in total, since the edit before it showed none.
    ASSERT_EQ(prompter.boxes().size(), 1u);
    EXPECT_EQ(prompter.boxes()[0].text, vni(kFiltered));
    // The same add without the filter gives a form with a blank code and a base salary of zero,
    // even though the table is empty.
    std::optional<EmployeeEdit> added = staff->beginEdit(EditMode::Add, false, prompter);
    ASSERT_TRUE(added);
    EXPECT_EQ(text::trimmed(added->employee.text("manv")), "");
    EXPECT_TRUE(added->employee.number("lcb").isZero());
    ASSERT_TRUE(staff->close());
}

// Pay lines block the delete before the question is put; otherwise only the answer 1 deletes.
// Either way the shared notes file stays byte for byte the same.
TEST(EmployeeDelete, AnEmployeeWithLinesStaysAnotherGoesKeepingItsNotes) {
    struct Case {
        const char* what;
        const char* current;
        // Queued in every case, even where the delete is refused first; there the expected count
        // of boxes shows that it was not used.
        int answer;        // to the question, when asked
        const char* note;  // the refusal, or null
        bool asked, deleted;
        const char* after;  // the employee current afterwards
        Strings employees;  // manv of NV afterwards
    };
    // The row stood on afterwards follows code order. With NV02, NV01, NV04 stored, deleting NV02
    // lands on NV04, the next code, though NV01 is next in the file. Deleting NV04 leaves no later
    // code, so the list falls back to NV02.
    const Case cases[] = {
        {"an employee with pay lines",
         "NV02",
         1,
         kHasLines,
         false,
         false,
         "NV02",
         {"NV02", "NV01", "NV04"}},
        {"an employee without lines, declined",
         "NV01",
         2,
         nullptr,
         true,
         false,
         "NV01",
         {"NV02", "NV01", "NV04"}},
        {"an employee without lines, in the middle",
         "NV02",
         1,
         nullptr,
         true,
         true,
         "NV04",
         {"NV01", "NV04"}},
        {"the last employee", "NV04", 1, nullptr, true, true, "NV02", {"NV02", "NV01"}},
    };
    for (const Case& c : cases) {
        testing::VoucherMonth month(kMonth);
        month.add("NV", {{{"manv", "NV02"}}, {{"manv", "NV01"}}, {{"manv", "NV04"}}});
        // Only the first case's employee has lines; the notes row is NV02's and NV04's.
        if (c.note) month.add("LG", {{{"manv", "NV02"}}});
        testing::appendRows(notesFile(month), data::employeeNotesLayout(),
                            {{{"manv", "NV02"}}, {{"manv", "NV04"}}});
        // Taken after the rows are added and before the tables are opened, to be compared once the
        // delete is over.
        const std::string notes = testing::fileBytes(notesFile(month));
        auto staff = openStaff(month);
        ASSERT_TRUE(staff) << c.what;
        goTo(*staff, c.current);
        testing::ScriptedPrompter prompter;
        prompter.queueAnswer(c.answer);
        EXPECT_EQ(staff->remove(prompter, "Xoa"), c.deleted) << c.what;
        if (c.note) {
            ASSERT_EQ(prompter.notes().size(), 1u) << c.what;
            EXPECT_EQ(prompter.notes()[0].text, vni(c.note)) << c.what;
            EXPECT_EQ(prompter.notes()[0].mode, 301) << c.what;
        }
        // No box at all when pay lines exist: the refusal comes as a note and the question is
        // skipped.
        ASSERT_EQ(prompter.boxes().size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked) {
            EXPECT_EQ(
                prompter.boxes()[0].text,
                vni("Baïn coù chaéc chaén muoán xoùa nhaân vieân: ") + c.current + vni(" khoâng?"))
                << c.what;
            EXPECT_EQ(prompter.boxes()[0].mode, 222) << c.what;
        }
        EXPECT_EQ(current(*staff), c.after) << c.what;
        ASSERT_TRUE(staff->close()) << c.what;
        EXPECT_EQ(testing::tableRows(month.file("NV"), {"manv"}), c.employees) << c.what;
        // The notes are every month's: the employee's row and photo outlive the delete.
        EXPECT_EQ(testing::fileBytes(notesFile(month)), notes) << c.what;
    }
}

// Rows without a code are dropped by purgeBlankEmployees, which the test calls itself after
// opening the tables.
TEST(EmployeeForm, BlankCodedEmployeesAreGoneAfterTheScreenStarts) {
    testing::VoucherMonth month(kMonth);
    // Two kinds of blank code, a space and an empty text. The first row also has a name, which
    // does not save it.
    month.add("NV", {{{"manv", " "}, {"honv", "half typed"}},
                     {{"manv", "NV07"}, {"honv", "kept"}},
                     {{"manv", ""}}});
    auto staff = openStaff(month);
    ASSERT_TRUE(staff);
    ASSERT_TRUE(staff->purgeBlankEmployees());
    // The blank rows lay on both sides of NV07; after the purge the table stands on the one that
    // is left.
    EXPECT_EQ(current(*staff), "NV07");
    ASSERT_TRUE(staff->close());
    EXPECT_EQ(month.recordCount("NV"), 1u);
    EXPECT_EQ(testing::tableRows(month.file("NV"), {"manv", "honv"}), Strings{"NV07/kept"});
}

// The offers are worked out from the form's values alone, so no month or table is opened here.
TEST(EmployeeRules, TheOffersOfTheBaseSalaryAndTheInsurance) {
    struct Case {
        const char* luongtt;
        const char* hesoluong;
        // No value means that nothing is offered, which is not the same as an offer of zero.
        std::optional<Decimal> offered;
    };
    // The offer is luongtt times hesoluong, rounded to a whole number: 1,050,000 x 2.34 =
    // 2,457,000 exactly, while 1,000,003 x 0.5 = 500,001.5 becomes 500,002. A zero in either
    // factor gives no offer.
    const Case cases[] = {
        {"1050000", "2.34", d("2457000")},
        {"1000001", "1.5", d("1500002")},  // 1,500,001.5: half away from zero
        {"1000003", "0.5", d("500002")},   // 500,001.5
        {"0", "2.34", std::nullopt},
        {"1050000", "0", std::nullopt},
    };
    for (const Case& c : cases) {
        auto employee = shell::RecordVariables::blank(data::employeeLayout().fields);
        employee.setNumber("luongtt", d(c.luongtt));
        employee.setNumber("hesoluong", d(c.hesoluong));
        EXPECT_EQ(employee_rules::baseSalaryOffer(employee), c.offered)
            << c.luongtt << " x " << c.hesoluong;
    }
    auto employee = shell::RecordVariables::blank(data::employeeLayout().fields);
    employee.setText("phainopbh", "K");
    // With ngaydkhdld blank, the offer is the value the form already holds.
    EXPECT_EQ(employee_rules::insuranceOffer(employee), "K");
    employee.setDate("ngaydkhdld", *Date::fromStored("20230502"));
    // A date in ngaydkhdld outweighs the K still held in phainopbh, and the offer becomes C.
    EXPECT_EQ(employee_rules::insuranceOffer(employee), "C");
}

}  // namespace
}  // namespace quvel::payroll
