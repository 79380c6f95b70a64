// The employee filter: which employees each condition lets through, worked out by hand over a
// small month, and trichloc over the screen's tables with the dialog answered by a script: the
// dialog's starting values, Cancel, the note when nobody passes, filter mode when somebody does.
#include "payroll/employee_filter.h"

#include <gtest/gtest.h>

#include "data/payroll_tables.h"
#include "platform/base/clock.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/command_registry.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/test_program_host.h"
#include "support/voucher_month.h"

namespace quvel::payroll {
namespace {

using Codes = std::vector<std::string>;

// The same month is given to the session in SetUp as the texts "03" and "2024", so a change here
// must be made there too.
const data::Period kMonth{3, 2024};
// Kept as VNI source text, so a comparison with a shown note must pass it through text::vni first.
const char* const kNobody = "Khoâng coù phieáu thoûa ñieàu kieän!";

// Six employees, written out of code order, and a row without a code. NV01 and NV02 share the
// first nine characters of their identity numbers; An and Anh share a beginning.
void addStaff(testing::VoucherMonth& month) {
    // The rows differ just enough to tell exact matches from partial ones: department "1" beside
    // "01", position KTT beside KT, and TV01 with the identity number of NV01. The row without a
    // code has the name An and department 01, so it would turn up in those cases if the filter did
    // not also demand a code.
    month.add("NV", {
        {{"manv", "NV03"}, {"honv", "Le Van"}, {"tennv", "Anh"}, {"ngaysinh", "19900105"},
         {"mabophan", "02"}, {"machucvu", "KT"}, {"cmnd", "111222333"}},
        {{"manv", "NV01"}, {"honv", "Tran Thi"}, {"tennv", "An"}, {"ngaysinh", "19850720"},
         {"mabophan", "01"}, {"machucvu", "GD"}, {"cmnd", "0123456789"}},
        {{"manv", ""}, {"tennv", "An"}, {"mabophan", "01"}},
        {{"manv", "NV02"}, {"honv", "Pham Van"}, {"tennv", "Binh"}, {"ngaysinh", "19900105"},
         {"mabophan", "01"}, {"machucvu", "KT"}, {"cmnd", "0123456780"}},
        {{"manv", "NV10"}, {"honv", "Do Thi"}, {"tennv", "An"}, {"ngaysinh", "19921111"},
         {"mabophan", "1"}, {"machucvu", "KTT"}},
        {{"manv", "TV01"}, {"honv", "Vu Van"}, {"tennv", "Cuong"}, {"mabophan", "02"},
         {"machucvu", "GD"}, {"cmnd", "0123456789"}},
    });
}

// The dialog's values with the given members typed and the rest blank.
using Member = std::string TrichLocNv::*;
// Pointers to members let a case name just the fields it types. A default born leaves the date
// blank, which puts no condition on the date of birth.
TrichLocNv typed(std::initializer_list<std::pair<Member, const char*>> members, Date born = {}) {
    TrichLocNv values;
    for (const auto& [member, text] : members) values.*member = text;
    values.ngaysinh1 = born;
    return values;
}
// The date of birth has no constant here because Member points to strings only; it goes through
// the second parameter of typed.
constexpr Member kFrom = &TrichLocNv::manv1, kTo = &TrichLocNv::manv2, kName = &TrichLocNv::ten1,
                 kDepartment = &TrichLocNv::mabophan1, kPosition = &TrichLocNv::machucvu1,
                 kIdentity = &TrichLocNv::cmnd1;

// The codes the filter lets through, in code order.
Codes passing(table::Table& nv) {
    // Walks whatever filter and order are in force and leaves the table at its end, so a check of
    // the current row has to come before this call. Codes are trimmed to compare with short
    // literals, and a blank code comes back as "".
    Codes codes;
    for (nv.goTop(); !nv.eof(); nv.skip()) codes.push_back(text::trimmed(nv.getString("manv")));
    return codes;
}

// Reads the row without moving the table; the end is tested first because there is no row to read
// there.
std::string current(table::Table& nv) {
    return nv.eof() ? "<end>" : text::trimmed(nv.getString("manv"));
}

// Runs trichloc on real month tables with a scripted dialog and prompter. The fields are built in
// the order declared: the context refers to the five objects before it, and the hosted program to
// the context. m_staff comes last, so it is destroyed first, while the month still exists.
class EmployeeFilterTest : public ::testing::Test {
  protected:
    // The rows are written before the tables are opened, and the session is pointed at the same
    // folder and month. The assertion stops the setup before a failed open is dereferenced.
    void SetUp() override {
        addStaff(m_month);
        m_session.ddata1 = m_month.dataFolder();
        m_session._th = "03";
        m_session._nm = "2024";
        auto opened = Employees::open(m_month.dataFolder(), kMonth);
        ASSERT_TRUE(opened) << opened.status().message();
        m_staff = std::move(*opened);
    }
    // The very table that trichloc filters, so tests can set a filter beforehand, read the result
    // afterwards and compare its address.
    table::Table& nv() { return m_staff->employees(); }

    testing::VoucherMonth m_month{kMonth};
    shell::Session m_session;
    testing::ScriptedPrompter m_prompter;
    testing::RecordingFrame m_frame;
    shell::CommandRegistry m_registry;
    FixedClock m_clock{Date()};
    shell::ShellContext m_context{m_session, m_prompter, m_frame, m_registry, m_clock};
    testing::TestProgramHost m_hosted{m_context};
    std::unique_ptr<Employees> m_staff;
};

// Tests the filter alone, without the dialog. Typed values carry trailing blanks in some cases, as
// fixed-width fields would give them.
TEST_F(EmployeeFilterTest, EachConditionLetsThroughWhatItSays) {
    struct Case {
        const char* what;
        TrichLocNv values;
        Codes passing;
    };
    // Five codes for six rows: even with every field blank the filter drops the row without a
    // code.
    const Codes everybody{"NV01", "NV02", "NV03", "NV10", "TV01"};
    const Date born(1990, 1, 5);
    // The range NV to NV1 shows how the ends compare: NV03 sorts before NV1 and passes, while NV10
    // sorts after it and stays out, so the last end is not matched as a beginning. For the
    // identity number, 012345678 begins three stored numbers yet finds none, while 111222333
    // passes because it is the whole stored number.
    const std::vector<Case> cases{
        {"all blank: every employee with a code", {}, everybody},
        {"a range of two codes, both included", typed({{kFrom, "NV02        "}, {kTo, "NV10"}}),
         {"NV02", "NV03", "NV10"}},
        {"a range typed as beginnings", typed({{kFrom, "NV"}, {kTo, "NV1"}}),
         {"NV01", "NV02", "NV03"}},
        {"only the first end: ignored", typed({{kFrom, "NV03"}}), everybody},
        {"only the last end: ignored", typed({{kTo, "NV01"}}), everybody},
        {"a range upside down", typed({{kFrom, "NV10"}, {kTo, "NV01"}}), {}},
        {"a two-letter name is exact", typed({{kName, "An       "}}), {"NV01", "NV10"}},
        {"a name in other letters", typed({{kName, "an"}}), {}},
        {"a date of birth", typed({}, born), {"NV02", "NV03"}},
        {"a date of birth and a department", typed({{kDepartment, "01  "}}, born), {"NV02"}},
        {"a department, trailing blanks aside", typed({{kDepartment, "01"}}), {"NV01", "NV02"}},
        {"a one-letter department", typed({{kDepartment, "1"}}), {"NV10"}},
        {"a position is exact", typed({{kPosition, "KT  "}}), {"NV02", "NV03"}},
        {"the whole identity number", typed({{kIdentity, "0123456789"}}), {"NV01", "TV01"}},
        {"a nine-character beginning of it", typed({{kIdentity, "012345678"}}), {}},
        {"a number of nine characters", typed({{kIdentity, "111222333"}}), {"NV03"}},
        {"a range and a position", typed({{kFrom, "NV01"}, {kTo, "NV03"}, {kPosition, "GD"}}),
         {"NV01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each filter replaces the one of the case before, so nothing is cleared between cases.
        nv().setFilter(employeeFilter(c.values));
        EXPECT_EQ(passing(nv()), c.passing);
        // The count has to respect the filter as the walk does.
        EXPECT_EQ(nv().count(), c.passing.size());
    }
}

TEST_F(EmployeeFilterTest, TheDialogOpensBlankOverTheScreensEmployeesWithNoFilterInForce) {
    // A filter is put in force first; otherwise the full list after Cancel would prove nothing.
    nv().setFilter(employeeFilter(typed({{kName, "Binh"}})));
    // The answer is queued before the call because trichloc opens the dialog and reads its result
    // in one go.
    m_hosted.dialogs.then(testing::cancel());
    EXPECT_TRUE(trichloc(m_hosted.host, *m_staff));
    const auto opened = m_hosted.dialogs.openedAs<TrichLocNv>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(m_hosted.dialogs.opened[0].dialog, "trich_loc_nv");
    const TrichLocNv& start = opened[0];
    // The fields start as blanks of their full width, not as empty strings: 12 for a code, 9 for
    // the name, 4 for department and position, 10 for the identity number.
    EXPECT_EQ(start.manv1, std::string(12, ' '));
    EXPECT_EQ(start.manv2, std::string(12, ' '));
    EXPECT_EQ(start.ten1, std::string(9, ' '));
    EXPECT_TRUE(start.ngaysinh1.isBlank());
    EXPECT_EQ(start.mabophan1, std::string(4, ' '));
    EXPECT_EQ(start.machucvu1, std::string(4, ' '));
    EXPECT_EQ(start.cmnd1, std::string(10, ' '));
    // Compares addresses: the dialog must work on the screen's own table, not on a second opening
    // of it.
    EXPECT_EQ(start.employees, &nv());
    // Cancel leaves filter mode: every row is listed again, the one without a code too, and
    // there is no note.
    EXPECT_EQ(passing(nv()), (Codes{"", "NV01", "NV02", "NV03", "NV10", "TV01"}));
    EXPECT_TRUE(m_prompter.notes().empty());
}

// Follows an accepted dialog through to the screen: the returned flag, the row stood on, the rows
// listed and the note.
TEST_F(EmployeeFilterTest, WhatOkGivesTheScreen) {
    struct Case {
        const char* what;
        // Keyed by the dialog's field names; a field left out stays blank.
        std::map<std::string, std::string> typed;
        bool them;         // the screen's add allowed
        Codes listed;      // the employees listed afterwards
        const char* on;    // the employee the list stands on
        bool note;
    };
    const Codes everybody{"NV01", "NV02", "NV03", "NV10", "TV01"};
    // No filter: the row without a code too (the screen purges such rows when it opens).
    const Codes unfiltered{"", "NV01", "NV02", "NV03", "NV10", "TV01"};
    // Blank fields still give filter mode, seen by the missing codeless row and the false result.
    // The name Dung matches nobody, so the filter is dropped, adding is allowed again, and the
    // list stands on TV01, the last in code order.
    const std::vector<Case> cases{
        {"every field blank: everybody, in filter mode", {}, false, everybody, "NV01", false},
        {"one end only: everybody, in filter mode", {{"manv1", "NV02"}}, false, everybody, "NV01",
         false},
        {"a range", {{"manv1", "NV02"}, {"manv2", "NV03"}}, false, {"NV02", "NV03"}, "NV02",
         false},
        {"a two-letter name", {{"ten1", "An"}}, false, {"NV01", "NV10"}, "NV01", false},
        {"a department", {{"mabophan1", "02"}}, false, {"NV03", "TV01"}, "NV03", false},
        {"a ten-character identity number", {{"cmnd1", "0123456780"}}, false, {"NV02"}, "NV02",
         false},
        {"nobody: the note, no filter, on the last employee", {{"ten1", "Dung"}}, true, unfiltered,
         "TV01", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The prompter serves all the cases and keeps its notes, so each case counts from here.
        const size_t notesBefore = m_prompter.notes().size();
        nv().goTop();
        m_hosted.dialogs.then(testing::accept(c.typed));
        EXPECT_EQ(trichloc(m_hosted.host, *m_staff), c.them);
        EXPECT_TRUE(m_hosted.dialogs.refusals.empty());
        // Checked before passing, which moves the table to its end.
        EXPECT_EQ(current(nv()), c.on);
        EXPECT_EQ(passing(nv()), c.listed);
        // An assertion, since the last note is read next.
        ASSERT_EQ(m_prompter.notes().size(), notesBefore + (c.note ? 1 : 0));
        if (c.note) {
            const auto& note = m_prompter.notes().back();
            EXPECT_EQ(note.text, text::vni(kNobody));
            EXPECT_EQ(note.mode, 300);
            EXPECT_EQ(note.timeoutMs, 1000);
        }
    }
}

// The scripted answers above address fields by these names, so renaming one breaks them too. The
// employees table is a member of the dialog's values but not one of its fields.
TEST_F(EmployeeFilterTest, TheDialogsFieldsInScreenOrder) {
    EXPECT_EQ(shell::dialogFieldNames<TrichLocNv>(),
              (std::vector<std::string>{"manv1", "manv2", "ten1", "ngaysinh1", "mabophan1",
                                        "machucvu1", "cmnd1"}));
}

}  // namespace
}  // namespace quvel::payroll
