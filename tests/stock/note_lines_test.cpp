/*
 * Tests the stock note lines without any form: opening one side's list, starting an edit, saving,
 * costing issues and deleting. A line passes from beginEdit, as a copy the test changes, to save,
 * which checks it, works out an issue's cost where needed and writes it. Tests that look at stored
 * values close the notes first and then read the month's tables. The costing tests depend on
 * order, since an issue saved earlier lowers the stock and value left for the next one.
 */
#include "stock/note_lines.h"

#include <gtest/gtest.h>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

using shell::EditMode;
using shell::EditResult;
using text::Decimal;
using text::vni;
using testing::Fields;

const data::Period kMonth{3, 2024};

// The text must be a valid number, because the parse result is dereferenced directly.
Decimal d(const char* text) { return *Decimal::parse(text); }

// Item A starts with 10 units worth 1000, or 100 a unit, and item B is in the catalog with nothing
// held. Codes such as C and GONE are left out of the catalog on purpose, for the refusal cases.
class NoteLinesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_month.add("NLDM", {{{"masp", "A"}, {"slt", "10"}, {"thanhtien", "1000"}},
                             {{"masp", "B"}, {"slt", "0"}, {"thanhtien", "0"}}});
    }
    std::unique_ptr<NoteLines> open(NoteSide side) {
        auto opened = NoteLines::open(m_month.dataFolder(), kMonth, side);
        EXPECT_TRUE(opened) << opened.status().message();
        return opened ? std::move(*opened) : nullptr;
    }
    // Positions the list on the line of note `sophieu` numbered `stt`.
    static void goToLine(NoteLines& notes, const char* sophieu, int stt) {
        table::Table& t = notes.lines();
        for (t.goTop(); !t.eof(); t.skip())
            if (text::trimRight(t.getString("sophieu")) == sophieu &&
                t.getNumber("stt") == Decimal(stt))
                return;
        ADD_FAILURE() << "no line " << sophieu << "/" << stt;
    }
    // The field's values over the month's table of `family`, without their blanks.
    std::vector<std::string> column(const char* family, const char* field) const {
        std::vector<std::string> values = m_month.column(family, field);
        for (std::string& value : values) value = text::trimmed(value);
        return values;
    }

    testing::VoucherMonth m_month{kMonth};
    testing::ScriptedPrompter m_prompter;
};

TEST_F(NoteLinesTest, ANewLineJoinsTheCurrentNoteAfterItsLine) {
    m_month.add("NLNK", {{{"sophieu", "0005"}, {"stt", "3"}, {"ngay", "20240312"}, {"no", "152"},
                          {"co", "331"}, {"nguoigiao", "An"}, {"cua", "Cong ty B"}, {"makh", "KH1"},
                          {"masp", "A"}, {"soluong", "2"}, {"thanhtien", "50"}},
                         {{"sophieu", "0005"}, {"stt", "1"}, {"ngay", "20240312"}, {"masp", "B"}},
                         {{"sophieu", "0004"}, {"stt", "1"}, {"ngay", "20240301"}, {"masp", " "}}});
    auto notes = open(NoteSide::Receipt);
    ASSERT_TRUE(notes);
    // The blank item's line is gone, and the list runs by note and line number.
    EXPECT_EQ(notes->lines().count(), 2u);
    notes->lines().goTop();
    EXPECT_EQ(notes->lines().getNumber("stt"), Decimal(1));

    goToLine(*notes, "0005", 3);
    const std::optional<LineEdit> added = notes->beginEdit(EditMode::Add);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->line.text("sophieu"), "0005");
    EXPECT_EQ(added->line.number("stt"), Decimal(4));
    EXPECT_EQ(added->line.date("ngay"), Date(2024, 3, 12));
    EXPECT_EQ(text::trimRight(added->line.text("nguoigiao")), "An");
    EXPECT_EQ(text::trimRight(added->line.text("makh")), "KH1");
    EXPECT_EQ(text::trimRight(added->line.text("masp")), "");
    EXPECT_EQ(added->line.number("thanhtien"), Decimal());
    EXPECT_EQ(added->caption, text::tcvn3("Thªm sè liÖu phiÕu nhËp kho"));
}

TEST_F(NoteLinesTest, OnAnEmptyListANewLineIsLineOneWithABlankHeader) {
    auto notes = open(NoteSide::Issue);
    ASSERT_TRUE(notes);
    // With no line to stand on there is nothing to edit, so the result is empty and callers have
    // to test it. Adding works all the same.
    EXPECT_FALSE(notes->beginEdit(EditMode::Edit));
    const std::optional<LineEdit> added = notes->beginEdit(EditMode::Add);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->line.number("stt"), Decimal(1));
    EXPECT_EQ(text::trimRight(added->line.text("sophieu")), "");
    EXPECT_TRUE(added->line.date("ngay").isBlank());
}

// A refusal leaves exactly one note and the table as it was, so the cases can share one stored
// line. The catalog is checked for a new or changed item only: the edit that keeps GONE is saved
// without a note, though the catalog lacks it. The long name is 41 bytes and goes with the valid
// item A, so the length is the sole reason for that refusal.
TEST_F(NoteLinesTest, TheSaveRefusesWithANoteAndWritesNothing) {
    m_month.add("NLNK", {{{"sophieu", "0001"}, {"stt", "1"}, {"masp", "GONE"}}});
    struct Case {
        const char* what;
        EditMode mode;
        const char* masp;
        const char* tensp;
        const char* note;  // VNI source text, or null when saved
    };
    const Case cases[] = {
        {"a blank item", EditMode::Add, "  ", "", "Chöa nhaäp maõ haøng"},
        {"an item the catalog lacks", EditMode::Add, "C", "", "Maõ haøng chöa coù trong danh muïc"},
        {"an edit that changes to an unknown item", EditMode::Edit, "C", "", "Maõ haøng chöa coù trong danh muïc"},
        {"an edit that keeps its item, gone from the catalog", EditMode::Edit, "GONE", "", nullptr},
        {"a name longer than its field", EditMode::Add, "A", "this name is much longer than forty bytes", "tensp"},
    };
    for (const Case& c : cases) {
        auto notes = open(NoteSide::Receipt);
        ASSERT_TRUE(notes);
        notes->lines().goTop();
        std::optional<LineEdit> edit = notes->beginEdit(c.mode);
        ASSERT_TRUE(edit) << c.what;
        edit->line.setText("masp", c.masp);
        // The name is set only where the case gives one, so an edit otherwise keeps the name it
        // had.
        if (*c.tensp) edit->line.setText("tensp", c.tensp);
        const size_t before = m_prompter.notes().size();
        const EditResult result = notes->save(*edit, m_prompter);
        ASSERT_TRUE(notes->close());
        // The count is 1 for the saved case as well, since that case edits the stored line and
        // adds none.
        EXPECT_EQ(m_month.recordCount("NLNK"), 1u) << c.what;
        if (!c.note) {
            EXPECT_EQ(result, EditResult::Saved) << c.what;
            EXPECT_EQ(m_prompter.notes().size(), before) << c.what;
            continue;
        }
        EXPECT_EQ(result, EditResult::Refused) << c.what;
        ASSERT_EQ(m_prompter.notes().size(), before + 1) << c.what;
        EXPECT_EQ(m_prompter.notes().back().mode, 301);
        const std::string shown = m_prompter.notes().back().text;
        if (std::string(c.note) == "tensp")
            EXPECT_NE(shown.find("field TENSP"), std::string::npos) << shown << " / " << c.what;
        else
            EXPECT_EQ(shown, vni(c.note)) << c.what;
        EXPECT_EQ(column("NLNK", "masp"), std::vector<std::string>{"GONE"}) << c.what;
    }
}

// On the 6th the stock is 10 + 10 = 20 units worth 1000 + 1200 = 2200, or 110 each. The first
// issue takes 15 for 1650, which leaves 5 units worth 550 for the second, so the first has to be
// saved before the second is worked out.
TEST_F(NoteLinesTest, IssuesAreCostedAtTheMovingAverageThroughTheSave) {
    m_month.add("NLNK", {{{"sophieu", "0001"}, {"stt", "1"}, {"ngay", "20240305"}, {"masp", "A"},
                          {"soluong", "10"}, {"thanhtien", "1200"}}});
    auto notes = open(NoteSide::Issue);
    ASSERT_TRUE(notes);
    // 15 of the 20 held on the 6th, then the last 5 on the 7th.
    std::optional<LineEdit> first = notes->beginEdit(EditMode::Add);
    first->line.setText("sophieu", "0001");
    first->line.setDate("ngay", Date(2024, 3, 6));
    first->line.setText("masp", "A");
    first->line.setNumber("soluong", 15);
    ASSERT_EQ(notes->save(*first, m_prompter), EditResult::Saved);  // never worked out: it is now
    std::optional<LineEdit> last = notes->beginEdit(EditMode::Add);
    // A new line would continue note 0001 with its date and the next line number, so number, line
    // and date are all set again to make it a separate note.
    last->line.setText("sophieu", "0002");
    last->line.setNumber("stt", 1);
    last->line.setDate("ngay", Date(2024, 3, 7));
    last->line.setText("masp", "A");
    last->line.setNumber("soluong", 5);
    const IssueCost shown = notes->workOutCost(*last);
    EXPECT_EQ(shown.dongia, d("110"));
    EXPECT_EQ(shown.thanhtien, d("550"));
    // A cost typed after it was worked out stays.
    last->line.setNumber("dongia", d("111"));
    // 5 * 111 = 555, so the typed pair agrees with itself but not with the average. The save keeps
    // it because item, date, number and quantity are the same as when workOutCost ran.
    last->line.setNumber("thanhtien", d("555"));
    ASSERT_EQ(notes->save(*last, m_prompter), EditResult::Saved);
    ASSERT_TRUE(notes->close());
    EXPECT_EQ(column("NLXK", "dongia"), (std::vector<std::string>{"110.00", "111.00"}));
    EXPECT_EQ(column("NLXK", "thanhtien"), (std::vector<std::string>{"1650", "555"}));
}

// The stored line costs 100 a unit while the average is 500 / 10 = 50, so a cost worked out again
// always differs from the stored 200. The edited line is not counted against itself: 3 units cost
// 3 * 50 = 150, whereas taking off its own 2 units and 200 first would leave 300 / 8 = 37.50 a
// unit.
TEST(NoteLines, AnOkAfterTheItemDateNumberOrQuantityChangedWorksTheCostOutAgain) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(shell::RecordVariables&);
        const char* thanhtien;
    };
    const Case cases[] = {
        {"only the name changed: the stored cost stays",
         [](shell::RecordVariables& l) { l.setText("tensp", "x"); }, "200"},
        {"the quantity changed", [](shell::RecordVariables& l) { l.setNumber("soluong", 3); }, "150"},
        {"the item changed to one with nothing held",
         [](shell::RecordVariables& l) { l.setText("masp", "B"); }, "0"},
        {"the date moved", [](shell::RecordVariables& l) { l.setDate("ngay", Date(2024, 3, 7)); },
         "100"},
        {"the number changed", [](shell::RecordVariables& l) { l.setText("sophieu", "0009"); },
         "100"},
    };
    for (const Case& c : cases) {
        // Each case saves a change to the same line, so each builds its own month and prompter
        // instead of using the fixture.
        testing::VoucherMonth month{kMonth};
        testing::ScriptedPrompter prompter;
        month.add("NLDM", {{{"masp", "A"}, {"slt", "10"}, {"thanhtien", "500"}}, {{"masp", "B"}}});
        month.add("NLXK", {{{"sophieu", "0001"}, {"stt", "1"}, {"ngay", "20240306"}, {"masp", "A"},
                            {"soluong", "2"}, {"dongia", "100"}, {"thanhtien", "200"}}});
        auto opened = NoteLines::open(month.dataFolder(), kMonth, NoteSide::Issue);
        ASSERT_TRUE(opened) << opened.status().message();
        // The first star opens the result and the second the pointer it holds. The result keeps
        // ownership, so it must outlive this reference.
        NoteLines& notes = **opened;
        notes.lines().goTop();
        std::optional<LineEdit> edit = notes.beginEdit(EditMode::Edit);
        ASSERT_TRUE(edit);
        c.change(edit->line);
        ASSERT_EQ(notes.save(*edit, prompter), EditResult::Saved) << c.what;
        ASSERT_TRUE(notes.close());
        std::vector<std::string> saved = month.column("NLXK", "thanhtien");
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(text::trimmed(saved[0]), c.thanhtien) << c.what;
    }
}

TEST_F(NoteLinesTest, DeletingMovesOnToTheNextLineOrTheOneBefore) {
    m_month.add("NLNK", {{{"sophieu", "0001"}, {"stt", "1"}, {"masp", "A"}},
                         {{"sophieu", "0001"}, {"stt", "2"}, {"masp", "B"}},
                         {{"sophieu", "0001"}, {"stt", "3"}, {"masp", "A"}}});
    auto notes = open(NoteSide::Receipt);
    ASSERT_TRUE(notes);
    goToLine(*notes, "0001", 2);
    // Each call to remove asks one question, so one answer is queued before each call.
    m_prompter.queueAnswer(kAnswerNo);
    EXPECT_FALSE(notes->remove(m_prompter, "t"));
    EXPECT_EQ(m_prompter.boxes().back().text,
              vni("Baïn coù chaéc chaén muoán xoùa maõ haøng B khoâng?"));
    m_prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(notes->remove(m_prompter, "t"));
    EXPECT_EQ(notes->lines().getNumber("stt"), Decimal(3));
    m_prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(notes->remove(m_prompter, "t"));
    EXPECT_EQ(notes->lines().getNumber("stt"), Decimal(1));  // the last went: the one before
    EXPECT_EQ(notes->lines().count(), 1u);
}

// A day after the closing day moves the date into the next month, and that month alone is compared
// with the working one. With 25 as closing day, 25 March still counts as March while 26 March
// counts as April. A blank date gives no warning.
TEST(NoteDate, WarnsOfADateOutsideTheWorkingMonthButNotOfAnotherYear) {
    struct Case {
        Date ngay;
        const char* workingMonth;
        bool warns;
    };
    const Case cases[] = {
        {Date(2024, 2, 26), "03", false},  // past the closing day: March
        {Date(2024, 3, 26), "03", true},   // April
        {Date(2024, 3, 25), "03", false},
        {Date(2019, 3, 10), "03", false},  // the year is not compared
        {Date(2024, 12, 26), "12", false}, // December never moves on
        {Date(), "03", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateWarning(c.ngay, 25, c.workingMonth).has_value(), c.warns)
            << c.ngay.toStored() << " in " << c.workingMonth;
    // The result holds a message only when there is something to warn of. It is dereferenced here
    // because the loop has the same date among its warning cases.
    EXPECT_EQ(*dateWarning(Date(2024, 3, 26), 25, "03"),
              vni("Ngaøy khoâng hôïp vôùi thaùng hieän haønh"));
}

}  // namespace
}  // namespace quvel::stock
