// The disposals' procedures over a month's asset register: the saves that keep a file's disposal
// rows within what it holds, each refusal naming its field; the proration; and what the real
// month roll makes of the rows saved.
#include "fixedassets/disposals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixedassets/asset_month.h"
#include "fixedassets/rolled_depreciation.h"
#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/roll/month_roll.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::fixedassets {
namespace {

using data::Period;
using shell::EditMode;
using shell::EditResult;
using testing::Fields;
using text::Decimal;
using text::vni;

// The working month of every test here; the roll leads into April 2025, still the same year, which
// the year-based amounts below depend on.
const Period kMonth{3, 2025};
constexpr int kNoteMode = 301;

// 0001: one unit of 120,000,000, 40,000,000 depreciated, 30,000,000 at the start of its year,
// 2,000,000 this month. 0002: four units of 80,000,000 with a cost change of 20,000,000 this month.
constexpr long long kOneCost = 120'000'000, kOneH = 40'000'000, kOneHy = 30'000'000,
                    kOneM = 2'000'000;
// With the change the file holds 100,000,000 for four units. That sum, and not the 80,000,000, is
// the limit the disposals are checked against.
constexpr long long kFourCost = 80'000'000, kFourChange = 20'000'000, kFourH = 30'000'000,
                    kFourHy = 20'000'000, kFourM = 1'500'000;

// Builds a register row whose two derived values agree with its amounts. gtcl leaves the month's
// change out and gtclcks includes it: for 0002 they are 80,000,000 - 30,000,000 = 50,000,000 and
// 80,000,000 + 20,000,000 - 30,000,000 - 1,500,000 = 68,500,000.
Fields file(const char* mahoso, long long quantity, long long cost, long long change, long long h,
            long long hy, long long m, int charged) {
    const auto n = [](long long v) { return std::to_string(v); };
    return {{"mahoso", mahoso},
            {"matscd", std::string("TS") + mahoso},
            {"tentscd", std::string("Tai san ") + mahoso},
            {"dvt", "cai"},
            {"mabophan", "PX"},
            {"mappkh", "01"},
            {"soluong", n(quantity)},
            {"thanhtien", n(cost)},
            {"dc_ng", n(change)},
            {"sothangkh", "60"},
            {"tgdakh", std::to_string(charged)},
            {"hmlkktcq", n(h)},
            {"hmlk_dn", n(hy)},
            {"khkn", n(m)},
            {"gtcl", n(cost - h)},
            {"gtclcks", n(cost + change - h - m)}};
}

using Row = std::map<std::string, std::string>;

// An empty field counts as 0. A missing one is reported as a failure and also gives 0, so the test
// goes on without touching the end iterator; a function that returns a value cannot use ASSERT.
// The rolled rows are read with upper-case field names.
long long number(const Row& row, const char* field) {
    const auto it = row.find(field);
    EXPECT_NE(it, row.end()) << field;
    return it == row.end() || it->second.empty() ? 0 : std::stoll(it->second);
}

class DisposalsTest : public ::testing::Test {
  protected:
    // Writes the month to disk without opening it. A test that needs earlier disposals adds them
    // with addRows and calls open() afterwards.
    void SetUp() override {
        testing::makeAssetMonth(m_dir.path(), kMonth);
        testing::addRows(m_dir.path(), "KHTS", kMonth,
                         {file("0001", 1, kOneCost, 0, kOneH, kOneHy, kOneM, 20),
                          file("0002", 4, kFourCost, kFourChange, kFourH, kFourHy, kFourM, 30)});
        // The session is needed by the month roll alone; opening and saving disposals work from
        // the folder and the month.
        m_session.ddata1 = m_dir.path();
        m_session._th = data::monthText(kMonth);
        m_session._nm = data::yearText(kMonth);
        m_session.m_ngaykhoaso = 31;
        m_session.m_tenct = "Quvel";
    }

    // m_assets and m_disposals are plain pointers into m_opened, which owns both objects. They are
    // null until this has been called.
    void open() {
        m_opened.open(m_dir.path(), kMonth);
        m_assets = m_opened.assets.get();
        m_disposals = m_opened.disposals.get();
    }
    // The two pointers are not reset, so nothing may use them after this until open() is called
    // again.
    void close() { m_opened.close(); }

    // A new disposal of `mahoso` with its quantity, cost and depreciation as given.
    DisposalEdit adding(const char* mahoso, long long soluong, long long thanhtien,
                        long long hmlkktcq = 0, long long hmlk_dn = 0, long long khkn = 0) {
        // Starts from the edit the program itself prepares and overwrites its fields. If beginEdit
        // fails, the failure is recorded and an empty edit is used, so the helper does not
        // dereference an empty optional.
        std::optional<DisposalEdit> edit = m_disposals->beginEdit(EditMode::Add);
        EXPECT_TRUE(edit);
        DisposalEdit e = edit ? *edit : DisposalEdit{};
        e.disposal.setText("mahoso", mahoso);
        e.disposal.setNumber("soluong", soluong);
        e.disposal.setNumber("thanhtien", thanhtien);
        e.disposal.setNumber("hmlkktcq", hmlkktcq);
        e.disposal.setNumber("hmlk_dn", hmlk_dn);
        e.disposal.setNumber("khkn", khkn);
        // Kept consistent with the cost and depreciation given, as the dialog's own copy of a file
        // would be.
        e.disposal.setNumber("gtcl", thanhtien - hmlkktcq);
        return e;
    }
    // Takes the edit by value, so the caller's object stays as it was, whatever the save does to
    // its argument. One test relies on this to change and save the same edit twice.
    EditResult save(DisposalEdit edit) { return m_disposals->save(edit, m_prompter); }

    // The month roll into the next month, which it makes.
    testing::RowsByKey rolledRegister() {
        // The tables are closed before the roll works on the same folder; every check that follows
        // must therefore read from disk.
        close();
        const Period next = data::nextPeriod(kMonth);
        testing::ScriptedPrompter prompter;
        // The answer has to be queued before the roll asks its question.
        prompter.queueAnswer(kAnswerYes);
        // A fixed date, the first day of the new month, keeps the result independent of the day
        // the test is run.
        const FixedClock clock(Date(next.year, next.month, 1));
        const auto rolled = shell::rollForward(m_session, prompter, clock, {}, rolledDepreciation);
        EXPECT_EQ(rolled.outcome, shell::MonthRollResult::Outcome::Moved);
        return testing::rowsByKey(data::periodFile(m_dir.path(), "KHTS", next));
    }
    // Counts the rows on disk, apart from what the open object believes it holds. Used after
    // close().
    size_t disposalRows() const {
        return testing::allRows(data::periodFile(m_dir.path(), "GIAM", kMonth)).size();
    }

    // Declared first and so destroyed last: the tables held by m_opened are gone before their
    // folder is removed.
    testing::TempDir m_dir;
    shell::Session m_session;
    testing::ScriptedPrompter m_prompter;
    testing::OpenDisposals m_opened;
    AssetRegister* m_assets = nullptr;
    Disposals* m_disposals = nullptr;
};

// Each case breaks one rule, and the label in the note shows which one stopped it. The other row,
// 1 unit and 25,000,000, leaves 0002 with 3 units and 75,000,000 to give.
TEST_F(DisposalsTest, ASaveOutsideWhatTheFileHoldsIsRefusedNamingItsField) {
    // 0002 already gives up one unit and 25,000,000 of its cost with the change this month.
    const long long cost = kFourCost + kFourChange;
    const long long otherCost = 25'000'000;
    testing::addRows(
        m_dir.path(), "GIAM", kMonth,
        {{{"mahoso", "0002"}, {"soluong", "1"}, {"thanhtien", std::to_string(otherCost)}}});
    open();
    struct Case {
        const char* mahoso;
        long long soluong, thanhtien;
        const char* field;  // the label the note names (VNI)
    };
    // In order: no number, an unknown number, negative values and a cost of zero. Zero units alone
    // are not an error, so 0001 with 0 and 0 is refused for its cost. In the last two cases the
    // units run out while cost remains: 1 for 0002, 30,000,000 for 0001, which would leave a file
    // with a cost but no unit.
    const Case cases[] = {
        {"", 1, 1'000'000, "Maõ hoà sô"},  // "Chöa nhaäp maõ hoà sô"
        {"0009", 1, 1'000'000, "Maõ hoà sô"},
        {"0002", -1, 10'000'000, "Soá löôïng"},
        {"0002", 1, -5'000'000, "Thaønh tieàn"},
        {"0002", 1, 0, "Thaønh tieàn"},
        {"0001", 0, 0, "Thaønh tieàn"},
        // Beyond the file with its other row: 1 + 4 units of 4; 25,000,000 + 75,000,001 of
        // 100,000,000 (the cost change counts, so only one unit above it is refused).
        {"0002", 4, 50'000'000, "Soá löôïng"},
        {"0002", 1, cost - otherCost + 1, "Thaønh tieàn"},
        {"0001", 2, kOneCost, "Soá löôïng"},
        {"0001", 0, kOneCost + 1, "Thaønh tieàn"},
        // The last units without the whole cost that remains.
        {"0002", 3, cost - otherCost - 1, "Thaønh tieàn"},
        {"0001", 1, kOneCost - 30'000'000, "Thaønh tieàn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mahoso) + ": " + std::to_string(c.soluong) + " / " +
                     std::to_string(c.thanhtien));
        // The notes pile up over the cases, so each case checks for exactly one more than before.
        const size_t notes = m_prompter.notes().size();
        EXPECT_EQ(save(adding(c.mahoso, c.soluong, c.thanhtien)), EditResult::Refused);
        ASSERT_EQ(m_prompter.notes().size(), notes + 1);
        const auto& note = m_prompter.notes().back();
        EXPECT_EQ(note.mode, kNoteMode);
        // Both sides are folded to ASCII upper case, so the label may begin with a capital or not
        // inside the note.
        EXPECT_NE(text::upperAscii(note.text).find(text::upperAscii(vni(c.field))),
                  std::string::npos)
            << note.text;
        // A refusal is given as a note, not as a box that waits for an answer.
        EXPECT_TRUE(m_prompter.boxes().empty());
        // Still the one row written in the setup: a refused add leaves nothing behind.
        EXPECT_EQ(m_disposals->rows().count(), 1u);
    }
    close();
    // The same count once more from disk, in case a row reached the file without showing in the
    // open table.
    EXPECT_EQ(disposalRows(), 1u);
}

TEST_F(DisposalsTest, RowsWithinTheFileAreSavedTheOtherRowsOfTheMonthCounted) {
    const long long cost = kFourCost + kFourChange;
    testing::addRows(m_dir.path(), "GIAM", kMonth,
                     {{{"mahoso", "0002"}, {"soluong", "1"}, {"thanhtien", "25000000"}}});
    open();
    // The edited row is not counted twice: it may take the whole file.
    m_disposals->rows().goTop();
    // Edits the row the table stands on, here the single row with 1 unit and 25,000,000.
    std::optional<DisposalEdit> edit = m_disposals->beginEdit(EditMode::Edit);
    ASSERT_TRUE(edit);
    // Counting the stored row as well would make 1 + 4 = 5 units of 4 and 125,000,000 of
    // 100,000,000, and the save would be refused.
    edit->disposal.setNumber("soluong", 4);
    edit->disposal.setNumber("thanhtien", cost);
    EXPECT_EQ(save(*edit), EditResult::Saved);
    // The warning about a file already disposed of looks at other rows; editing the sole row must
    // not set it off.
    EXPECT_TRUE(m_prompter.boxes().empty());
    // Back to one unit, then the three left with the rest of the cost: warned, and saved.
    edit->disposal.setNumber("soluong", 1);
    edit->disposal.setNumber("thanhtien", 25'000'000);
    EXPECT_EQ(save(*edit), EditResult::Saved);
    // The leading blank is deliberate: the number must still be matched to file 0002 and its other
    // row. 1 + 3 units and 25,000,000 + 75,000,000 use the file up exactly, which is allowed.
    EXPECT_EQ(save(adding(" 0002", 3, cost - 25'000'000)), EditResult::Saved);
    // The warning is a box and does not prevent the save; the rules that do prevent it use notes,
    // and there are none.
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes().back().text, vni("Hoà sô naøy ñaõ giaûm roài!"));
    EXPECT_TRUE(m_prompter.notes().empty());
    close();
    // Two rows: both edits changed the existing row in place, and the add appended one.
    EXPECT_EQ(disposalRows(), 2u);
}

TEST_F(DisposalsTest, AValueThatDoesNotFitItsFieldRefusesTheWholeRowNamingTheField) {
    open();
    struct Case {
        const char* field;
        std::function<void(DisposalEdit&)> set;
    };
    // A text of 61 characters and an amount of 16 digits, one case for each kind of field.
    const Case cases[] = {
        {"lydogiam", [](DisposalEdit& e) { e.disposal.setText("lydogiam", std::string(61, 'x')); }},
        {"hmlkktcq",
         [](DisposalEdit& e) {
             e.disposal.setNumber("hmlkktcq", Decimal(1'000'000'000'000'000LL));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Acceptable as it stands, a quarter of the cost and no unit, so the one value changed
        // afterwards is the sole reason for a refusal.
        DisposalEdit edit = adding("0001", 0, 30'000'000);
        c.set(edit);
        const size_t notes = m_prompter.notes().size();
        EXPECT_EQ(save(edit), EditResult::Refused);
        ASSERT_EQ(m_prompter.notes().size(), notes + 1);
        // Here the note names the field by its table name, where the checks on quantity and cost
        // use the dialog's label.
        EXPECT_NE(text::upperAscii(m_prompter.notes().back().text).find(text::upperAscii(c.field)),
                  std::string::npos)
            << m_prompter.notes().back().text;
        // The values that did fit must not be stored without the one that did not.
        EXPECT_EQ(m_disposals->rows().count(), 0u);
    }
}

TEST_F(DisposalsTest, APartOfASingleUnitLeavesTheFileItsUnitAndTheRestOfItsCounters) {
    open();
    // A quarter of the cost goes, with a quarter of each amount, worked out here.
    const long long part = 30'000'000;
    // 30,000,000 of 120,000,000 gives 10,000,000, 7,500,000 and 500,000. Multiplying before
    // dividing keeps the integer result exact; the largest product, 1.2 * 10^15, fits easily.
    const long long h = kOneH * part / kOneCost, hy = kOneHy * part / kOneCost,
                    m = kOneM * part / kOneCost;
    EXPECT_EQ(save(adding("0001", 0, part, h, hy, m)), EditResult::Saved);
    EXPECT_TRUE(m_prompter.notes().empty());
    const testing::RowsByKey next = rolledRegister();
    const Row& one = next.at("0001");
    // The disposal gave up no unit, so the file keeps its one, with the smaller cost.
    EXPECT_EQ(number(one, "SOLUONG"), 1);
    EXPECT_EQ(number(one, "THANHTIEN"), kOneCost - part);
    EXPECT_EQ(number(one, "THANHTIEN"), 90'000'000);
    EXPECT_EQ(number(one, "SOTHANGKH"), 60);
    // One more than the 20 it began with: the roll counts March as charged even though part of the
    // cost was disposed of.
    EXPECT_EQ(number(one, "TGDAKH"), 21);
    // The month's charge is added and both disposed shares are taken off: 40,000,000 + 2,000,000 -
    // 10,000,000 - 500,000 = 31,500,000.
    EXPECT_EQ(number(one, "HMLKKTCQ"), kOneH + kOneM - h - m);
    // 30,000,000 - 7,500,000 = 22,500,000. The month's charge is not added, as the amount refers
    // to the start of the year and April is in the same year.
    EXPECT_EQ(number(one, "HMLK_DN"), kOneHy - hy);
    // The remaining cost less the new depreciation: 90,000,000 - 31,500,000 = 58,500,000.
    EXPECT_EQ(number(one, "GTCL"), kOneCost - part - (kOneH + kOneM - h - m));
}

// Nothing is typed in: both files are disposed of exactly as takeFile fills them in, so the copied
// amounts themselves must satisfy the save and cancel out in the roll. 0002 adds a cost change to
// that.
TEST_F(DisposalsTest, AWholeDisposalAsCopiedLeavesNothingNextMonthAlsoWithACostChange) {
    open();
    for (const char* mahoso : {"0001", "0002"}) {
        std::optional<DisposalEdit> edit = m_disposals->beginEdit(EditMode::Add);
        ASSERT_TRUE(edit);
        // takeFile copies the file the register stands on, so the seek has to come before it.
        ASSERT_TRUE(m_assets->files().seek(mahoso, table::SeekMode::Exact));
        m_disposals->takeFile(*edit);
        EXPECT_EQ(edit->disposal.text("mahoso"), mahoso);
        EXPECT_EQ(save(*edit), EditResult::Saved);
    }
    EXPECT_TRUE(m_prompter.notes().empty());
    const testing::RowsByKey next = rolledRegister();
    for (const char* mahoso : {"0001", "0002"}) {
        SCOPED_TRACE(mahoso);
        // The row itself is still there next month, with every counter at zero; at() would throw
        // if the roll had dropped it.
        const Row& row = next.at(mahoso);
        for (const char* field : {"SOLUONG", "THANHTIEN", "SOTHANGKH", "TGDAKH", "HMLKKTCQ",
                                  "HMLK_DN", "GTCL", "KHKN", "GTCLCKS"})
            EXPECT_EQ(number(row, field), 0) << field;
    }
}

TEST_F(DisposalsTest, TheFileCopiedTakesItsCostWithTheMonthsChange) {
    open();
    std::optional<DisposalEdit> edit = m_disposals->beginEdit(EditMode::Add);
    ASSERT_TRUE(edit);
    ASSERT_TRUE(m_assets->files().seek("0002", table::SeekMode::Exact));
    m_disposals->takeFile(*edit);
    const shell::RecordVariables& d = edit->disposal;
    EXPECT_EQ(text::trimRight(d.text("matscd")), "TS0002");
    EXPECT_EQ(d.number("soluong"), Decimal(4));
    // The copied cost is 100,000,000, with the change, because that is what the file has to give
    // up.
    EXPECT_EQ(d.number("thanhtien"), Decimal(kFourCost + kFourChange));
    EXPECT_EQ(d.number("hmlkktcq"), Decimal(kFourH));
    // Unlike the cost, this value is copied without the change: 80,000,000 - 30,000,000 =
    // 50,000,000.
    EXPECT_EQ(d.number("gtcl"), Decimal(kFourCost - kFourH));
    EXPECT_EQ(d.number("hmlk_dn"), Decimal(kFourHy));
    EXPECT_EQ(d.number("khkn"), Decimal(kFourM));
    // The edit also carries the file's figures, with the cost including the change, the same limit
    // the save is held to.
    ASSERT_TRUE(edit->file);
    EXPECT_EQ(edit->file->cost, Decimal(kFourCost + kFourChange));
}

// Each share is the file's amount times the disposed cost over the file's cost. At the full cost
// or above there is no result at all, rather than zeros. The closing check uses a file cost of 0
// with -5, which is below it, so comparing the two costs alone would not prevent a division by
// zero.
TEST_F(DisposalsTest, TheProrationRoundsEachShareHalfAwayFromZeroOnlyBelowTheFilesCost) {
    const DisposedFile one{kOneCost, kOneH, kOneHy, kOneM};
    struct Case {
        long long cost;
        bool prorated;
        long long h, hy, m;
    };
    const Case cases[] = {
        {30'000'000, true, 10'000'000, 7'500'000, 500'000},
        // The shares of a cost of 1: 0.33, 0.25 and 0.017.
        {1, true, 0, 0, 0},
        // Of 2: 0.67, 0.5 (half rounds away from zero) and 0.033.
        {2, true, 1, 1, 0},
        // Of 3: 1, 0.75 and 0.05.
        {3, true, 1, 1, 0},
        {kOneCost, false, 0, 0, 0},
        {kOneCost + 1, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        const auto amounts = prorated(one, c.cost);
        // Stops the test on a mismatch, because the amounts are dereferenced below.
        ASSERT_EQ(amounts.has_value(), c.prorated);
        if (!amounts) continue;
        EXPECT_EQ(amounts->hmlkktcq, Decimal(c.h));
        EXPECT_EQ(amounts->hmlk_dn, Decimal(c.hy));
        EXPECT_EQ(amounts->khkn, Decimal(c.m));
    }
    // Nothing to divide by.
    EXPECT_FALSE(prorated(DisposedFile{0, 1, 1, 1}, -5));
}

// Both disposals are for zero units, so the single unit survives them, and the cost falls twice:
// 120,000,000 - 60,000,000 = 60,000,000.
TEST_F(DisposalsTest, TwoDisposalsOfAFileAreWarnedAboutAndTheRollTakesBoth) {
    open();
    EXPECT_EQ(save(adding("0001", 0, 30'000'000)), EditResult::Saved);
    // The first disposal of a file gives no warning; the box must come from the second.
    EXPECT_TRUE(m_prompter.boxes().empty());
    EXPECT_EQ(save(adding("0001", 0, 30'000'000)), EditResult::Saved);
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes().back().text, vni("Hoà sô naøy ñaõ giaûm roài!"));
    const testing::RowsByKey next = rolledRegister();
    EXPECT_EQ(number(next.at("0001"), "THANHTIEN"), kOneCost - 2 * 30'000'000);
    EXPECT_EQ(number(next.at("0001"), "SOLUONG"), 1);
}

TEST_F(DisposalsTest, EditingAndDeletingNeedARowAndTheDeleteAsksFirst) {
    // The middle row has a blank number and is written straight to the table, as a save would
    // refuse it.
    testing::addRows(m_dir.path(), "GIAM", kMonth,
                     {{{"mahoso", "0001"}, {"soluong", "0"}, {"thanhtien", "1000"}},
                      {{"mahoso", "    "}, {"soluong", "1"}, {"thanhtien", "5"}},
                      {{"mahoso", "0002"}, {"soluong", "1"}, {"thanhtien", "2000"}}});
    open();
    // The blank-numbered row is gone for good.
    EXPECT_EQ(m_disposals->rows().count(), 2u);
    m_disposals->rows().goTop();
    std::optional<DisposalEdit> edit = m_disposals->beginEdit(EditMode::Edit);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->caption, "Sua ho so giam tai san");
    EXPECT_EQ(edit->storedMahoso, "0001");
    // Opening an existing disposal also looks up its file, so the limits are known before anything
    // is typed.
    ASSERT_TRUE(edit->file);
    EXPECT_EQ(edit->file->cost, Decimal(kOneCost));
    // Starting a new disposal and dropping it must not move the table: the delete that follows
    // still asks about 0001.
    EXPECT_EQ(m_disposals->beginEdit(EditMode::Add)->caption, "Giam ho so tscd");

    // Any answer but yes keeps the row; 0 stands for that here.
    m_prompter.queueAnswer(0);
    EXPECT_FALSE(m_disposals->remove(m_prompter, "Quvel"));
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              vni("Baïn coù chaéc chaén muoán xoùa hoà sô ") + "0001" + vni(" khoâng?"));
    EXPECT_EQ(m_prompter.boxes()[0].mode, 222);
    m_prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(m_disposals->remove(m_prompter, "Quvel"));
    // After a delete the table stands on the row that followed, so a repeated delete goes on with
    // 0002.
    EXPECT_EQ(m_disposals->rows().getString("mahoso"), "0002");
    m_prompter.queueAnswer(kAnswerYes);
    EXPECT_TRUE(m_disposals->remove(m_prompter, "Quvel"));
    EXPECT_TRUE(m_disposals->rows().eof());
    // With no row left there is nothing to edit or delete, and both calls say so by their result
    // instead of failing.
    EXPECT_FALSE(m_disposals->beginEdit(EditMode::Edit));
    EXPECT_FALSE(m_disposals->remove(m_prompter, "Quvel"));
    close();
    EXPECT_EQ(disposalRows(), 0u);
}

}  // namespace
}  // namespace quvel::fixedassets
