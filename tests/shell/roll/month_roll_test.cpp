/*
 * Runs the whole month roll, forward and back, on real table files in a temporary folder. Each
 * test begins with start(), which makes the company, session and clock agree on a working month,
 * then queues the answers the roll will ask for and calls it. Results are read from the outcome,
 * the recorded boxes and notes, the session, the settings file and the tables. Tests of a roll
 * that must not go through compare snapshot() before and after, so a stray write to any file of
 * the folder shows up.
 */
#include "shell/roll/month_roll.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/period_files.h"
#include "shell/roll/roll_fixture.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::shell {
namespace {

using data::Period;
using Outcome = MonthRollResult::Outcome;

const std::string kLeaf = testing::vniText("Con");

// Binary mode keeps the bytes as they are on disk, without newline translation. A file that cannot
// be opened gives an empty string.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class MonthRoll : public ::testing::Test {
  protected:
    // Must run before anything else in a test, as the session is blank until then. The closing day
    // goes both into the company's files and into the session, so the two agree.
    void start(Period working, int closingDay, Date today) {
        testing::makeCompany(m_dir.path(), working, closingDay);
        m_session.ddata1 = m_dir.path();
        m_session._th = data::monthText(working);
        m_session._nm = data::yearText(working);
        m_session.m_ngaykhoaso = closingDay;
        m_session.m_tenct = text::tcvn3("PhÇn mÒm kÕ to¸n");
        m_clock.set(today);
        // Account 111 opens with 1000 and the voucher below debits it with 250, so the next month
        // must open with 1250.
        testing::addRows(m_dir.path(), "TK", working,
                         {{{"sotk", "111"}, {"maxl", kLeaf}, {"sdno", "1000"}}});
        testing::addRows(m_dir.path(), "CTCT", working,
                         {{{"tkno", "111"}, {"tkco", "511"}, {"stno", "250"}, {"stco", "250"}}});
        // The asset's value of 500 and its change of 50 must give 550 in the next month.
        testing::addRows(m_dir.path(), "KHTS", working,
                         {{{"mahoso", "0001"},
                           {"soluong", "1"},
                           {"thanhtien", "500"},
                           {"dctgkh", "3"},
                           {"dc_ng", "50"},
                           {"khkn", "10"}}});
        // An invoice of the working month, there to show that invoices are not carried over.
        testing::addRows(m_dir.path(), "HDDV", working, {{{"sohd", "0000123"}}});
    }
    MonthRollResult forward() { return rollForward(m_session, m_prompter, m_clock); }
    // Asks FTT rather than looking for files, since a month can have some of its files and still
    // not count as made.
    bool made(Period month) const {
        return FTT(m_dir.path(), data::monthText(month), data::yearText(month));
    }
    // Gives the month as "MM/YYYY" from the first settings row, which must exist. Field names are
    // compared in upper case, so their spelling in the file does not matter.
    std::string settingsMonth() {
        auto rows = testing::allRows(table::resolveTableFile(m_dir.path(), "BienChung.dbf"));
        std::string month, year;
        for (size_t i = 0; i < rows[0].names.size(); ++i) {
            if (text::upperAscii(rows[0].names[i]) == "THANG") month = rows[0].values[i];
            if (text::upperAscii(rows[0].names[i]) == "NAM") year = rows[0].values[i];
        }
        return month + "/" + year;
    }
    std::string fieldOf(std::string_view family, Period month, const char* field) {
        auto t = testing::openPeriod(m_dir.path(), family, month);
        t->goTop();
        return t->eof() ? "<none>"
                        : text::trimmed(t->getString(field).empty() ? t->getNumber(field).toFixed(0)
                                                                    : t->getString(field));
    }
    size_t rowCount(std::string_view family, Period month) {
        return testing::allRows(data::periodFile(m_dir.path(), family, month)).size();
    }
    // Every file of the data folder with its bytes.
    std::map<std::string, std::string> snapshot() {
        // Keys are the exact names on disk, so a renamed, added or deleted file makes two
        // snapshots differ, as does a staging folder left behind.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.path()))
            files[entry.path().filename().string()] = bytesOf(entry.path());
        return files;
    }
    // The roll builds the new month in a folder whose name starts with ".roll"; after a finished
    // roll none may remain.
    bool stagingLeft() const {
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.path()))
            if (entry.path().filename().string().starts_with(".roll")) return true;
        return false;
    }

    testing::TempDir m_dir;
    Session m_session;
    testing::ScriptedPrompter m_prompter;
    // A placeholder date until start() sets the one the test needs.
    FixedClock m_clock{Date(2027, 1, 1)};
};

TEST_F(MonthRoll, DecemberToJanuaryAsksMakesCarriesAndMoves) {
    // 20 January is not past closing day 25, so January is the current month by both measures; it
    // has no tables yet, hence one question and then the move.
    start({12, 2026}, 25, Date(2027, 1, 20));
    m_prompter.queueAnswer(kAnswerYes);
    std::string caption;
    const MonthRollResult result =
        rollForward(m_session, m_prompter, m_clock, [&](const std::string& c) { caption = c; });

    EXPECT_EQ(result.outcome, Outcome::Moved);
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Thaùng 01/2027 chöa coù soá lieäu. Baïn coù chaéc chaén muoán taïo thaùng "
                        "môùi naøy khoâng?"));
    EXPECT_EQ(m_prompter.boxes()[0].title, m_session.m_tenct);
    EXPECT_EQ(m_prompter.boxes()[0].mode, 202);

    const Period january{1, 2027};
    for (const std::string& family : data::monthFamilies())
        EXPECT_TRUE(std::filesystem::exists(data::periodFile(m_dir.path(), family, january)))
            << family;
    // Vouchers and invoices belong to their own month, so the new files exist but are empty.
    EXPECT_EQ(rowCount("CTCT", january), 0u);
    EXPECT_EQ(rowCount("HDDV", january), 0u);
    EXPECT_EQ(fieldOf("TK", january, "sdno"), "1250");
    EXPECT_EQ(fieldOf("KHTS", january, "thanhtien"), "550");
    EXPECT_EQ(fieldOf("KHTS", january, "dc_ng"), "0");  // the month's changes start at 0
    EXPECT_EQ(fieldOf("KHTS", january, "dctgkh"), "0");
    EXPECT_FALSE(stagingLeft());

    // The settings file and the session must change together; otherwise the running program and
    // the next start would work in different months.
    EXPECT_EQ(settingsMonth(), "01/2027");
    EXPECT_EQ(m_session._th, "01");
    EXPECT_EQ(m_session._nm, "2027");
    // The caption reads as at start-up: the title, the dash, the new month.
    EXPECT_EQ(caption, m_session.m_tenct + text::tcvn3("- Th¸ng ®ang lµm viÖc:") + "01/2027");
    EXPECT_EQ(result.caption, caption);
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    // The two blanks at the end are part of the note's text.
    EXPECT_EQ(m_prompter.notes()[0].text,
              text::vni("Thaùng laøm vieäc hieän haønh ") + "01/2027  ");
    EXPECT_EQ(m_prompter.notes()[0].mode, 400);
    EXPECT_EQ(m_prompter.notes()[0].timeoutMs, 1000);
    EXPECT_EQ(m_prompter.progresses().size(), 5u);  // accounts, customers, assets, staff, stock
}

TEST_F(MonthRoll, TheMonthNotOverChangesNothing) {
    // The next month would be December 2027, a year ahead of the clock.
    start({11, 2027}, 15, Date(2026, 12, 20));
    const auto before = snapshot();
    EXPECT_EQ(forward().outcome, Outcome::Refused);
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(
        m_prompter.boxes()[0].text,
        text::vni("Chöông trình khoâng thöïc hieän do chöa heát thaùng! Hoâm nay laø ngaøy: ") +
            "20/12/2026");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(MonthRoll, AnyAnswerButYesCreatesNothing) {
    start({12, 2026}, 25, Date(2027, 1, 20));
    const auto before = snapshot();
    // Both answers run against the same folder, so the second pass also depends on the first
    // having changed nothing.
    for (int answer : {kAnswerNo, kAnswerSkip}) {
        m_prompter.queueAnswer(answer);
        EXPECT_EQ(forward().outcome, Outcome::Declined);
        EXPECT_EQ(snapshot(), before) << answer;
        EXPECT_EQ(m_session._th, "12");
    }
}

TEST_F(MonthRoll, PreparedThenEnteredOnTheFirstOfTheMonth) {
    // 26 January is past closing day 25, so February may be made, but the calendar is still in
    // January and the roll must not enter it.
    start({1, 2027}, 25, Date(2027, 1, 26));
    m_prompter.queueAnswer(kAnswerYes);
    EXPECT_EQ(forward().outcome, Outcome::Prepared);
    const Period february{2, 2027};
    EXPECT_TRUE(made(february));
    // February has its tables, yet the settings and the session stay in January.
    EXPECT_EQ(settingsMonth(), "01/2027");
    EXPECT_EQ(m_session._th, "01");
    // The first box is the question and the second tells the user that the month was prepared.
    ASSERT_EQ(m_prompter.boxes().size(), 2u);
    EXPECT_EQ(m_prompter.boxes()[1].text,
              text::vni("Thaùng 02/2027 ñaõ ñöôïc chuaån bò: ñaõ taïo vaø chuyeån soá dö. Thaùng "
                        "laøm vieäc vaãn laø 01/2027 vì theo ngaøy heä thoáng chöa ñeán thaùng "
                        "02/2027."));

    // A correction in January, then the first of February: no question, carried again, moved.
    testing::addRows(m_dir.path(), "CTCT", {1, 2027},
                     {{{"tkno", "111"}, {"tkco", "511"}, {"stno", "5"}, {"stco", "5"}}});
    m_clock.set(Date(2027, 2, 1));
    EXPECT_EQ(forward().outcome, Outcome::Moved);
    // Still the two boxes from before: February exists now, so there is nothing to ask.
    EXPECT_EQ(m_prompter.boxes().size(), 2u);
    // 1000 + 250 + 5 = 1255. The opening is worked out again from January; adding January's
    // movements to the 1250 already in February would count the 250 twice.
    EXPECT_EQ(fieldOf("TK", february, "sdno"), "1255");
    EXPECT_EQ(settingsMonth(), "02/2027");
}

TEST_F(MonthRoll, AnExistingNextMonthIsCarriedAgainWithoutAQuestion) {
    // By 10 April the calendar has reached the target, so the roll both carries and moves.
    start({3, 2027}, 31, Date(2027, 4, 10));
    const Period april{4, 2027};
    testing::makeEmptyMonth(m_dir.path(), april);
    // An opening balance typed by hand, different from the carried 1250, so that replacing it can
    // be seen.
    testing::addRows(m_dir.path(), "TK", april,
                     {{{"sotk", "111"}, {"maxl", kLeaf}, {"sdno", "9"}}});
    testing::addRows(m_dir.path(), "CTCT", april, {{{"tkno", "111"}, {"stno", "7"}}});
    EXPECT_EQ(forward().outcome, Outcome::Moved);
    EXPECT_TRUE(m_prompter.boxes().empty());
    EXPECT_EQ(fieldOf("TK", april, "sdno"), "1250");  // the typed opening is replaced
    EXPECT_EQ(rowCount("CTCT", april), 1u);           // April's own vouchers are kept
}

TEST_F(MonthRoll, AMissingTableStopsTheRollBeforeAnyQuestionOrWrite) {
    start({12, 2026}, 25, Date(2027, 1, 20));
    // One table of the working month and one without a month in its name, so the check must cover
    // both kinds.
    std::filesystem::remove(data::periodFile(m_dir.path(), "NLXK", {12, 2026}));
    std::filesystem::remove(table::resolveTableFile(m_dir.path(), "DLNX.DBF"));
    const auto before = snapshot();
    EXPECT_EQ(forward().outcome, Outcome::Failed);
    // The only box is the error, and it names both files at once rather than stopping at the
    // first.
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Chöông trình khoâng thöïc hieän do thieáu taäp tin: ") +
                  "NLXK122026.DBF, DLNX.DBF");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(MonthRoll, BlankSettingsAccountsStopTheRoll) {
    start({12, 2026}, 25, Date(2027, 1, 20));
    {
        // The block closes the settings table before the snapshot is taken and the roll opens the
        // file itself.
        auto settings =
            testing::openTable(table::resolveTableFile(m_dir.path(), "BienChung.dbf"), true);
        settings->goTop();
        ASSERT_TRUE(settings->replace("tk_phaitra", "").isOk());
    }
    const auto before = snapshot();
    EXPECT_EQ(forward().outcome, Outcome::Failed);
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    // The message must name the blank field, so the user knows which account to fill in.
    EXPECT_NE(m_prompter.boxes()[0].text.find("tk_phaitra"), std::string::npos);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(MonthRoll, AFailingCarryLeavesNoHalfMadeMonth) {
    start({12, 2026}, 25, Date(2027, 1, 20));
    // The last carry cannot read the item catalog.
    std::ofstream(data::periodFile(m_dir.path(), "NLDM", {12, 2026}), std::ios::trunc) << "damaged";
    // Taken after the damage, so the damaged catalog is part of the expected state.
    const auto before = snapshot();
    m_prompter.queueAnswer(kAnswerYes);
    EXPECT_EQ(forward().outcome, Outcome::Failed);
    // The damage is found only after the user has agreed: the first box is the question, the
    // second the error.
    ASSERT_EQ(m_prompter.boxes().size(), 2u);
    EXPECT_TRUE(m_prompter.boxes()[1].text.starts_with(
        text::vni("Chöông trình khoâng thöïc hieän do loãi: ")));
    auto after = snapshot();
    after.erase("DLNX.DBF");  // the journal is rebuilt before the stock carry reads the catalog
    auto expected = before;
    expected.erase("DLNX.DBF");
    EXPECT_EQ(after, expected);
    // Although the carries before the stock carry went through, January must not count as made.
    EXPECT_FALSE(made({1, 2027}));
    EXPECT_EQ(settingsMonth(), "12/2026");
}

TEST_F(MonthRoll, AFailingCarryLeavesAnExistingNextMonthAsItWas) {
    start({3, 2027}, 31, Date(2027, 4, 10));
    const Period april{4, 2027};
    testing::makeEmptyMonth(m_dir.path(), april);
    testing::addRows(m_dir.path(), "TK", april,
                     {{{"sotk", "111"}, {"maxl", kLeaf}, {"sdno", "9"}}});
    // The staff table comes after accounts, customers and assets in the order of the carries, so
    // the account carry has already run when this one fails.
    std::ofstream(data::periodFile(m_dir.path(), "NV", {3, 2027}), std::ios::trunc) << "damaged";
    const auto before = snapshot();
    EXPECT_EQ(forward().outcome, Outcome::Failed);
    EXPECT_EQ(snapshot(), before);
    // The typed 9 is still there: carried figures must not reach the live month until the whole
    // roll has succeeded.
    EXPECT_EQ(fieldOf("TK", april, "sdno"), "9");
}

TEST_F(MonthRoll, FilesOfAnUnmadeMonthAreReplacedOnlyAfterAskingAgain) {
    start({12, 2026}, 25, Date(2027, 1, 20));
    const Period january{1, 2027};
    // A lone January file: it exists, but January as a whole still counts as not made.
    testing::addRows(m_dir.path(), "NV", january, {{{"manv", "KEEP"}}});
    const auto before = snapshot();
    // The first answer agrees to make the month, the second refuses to overwrite the file found
    // there.
    m_prompter.queueAnswers({kAnswerYes, kAnswerNo});
    EXPECT_EQ(forward().outcome, Outcome::Declined);
    ASSERT_EQ(m_prompter.boxes().size(), 2u);
    EXPECT_EQ(
        m_prompter.boxes()[1].text,
        text::vni("Thaùng 01/2027 chöa coù soá lieäu nhöng ñaõ coù caùc taäp tin: ") +
            "NV012027.DBF" +
            text::vni(". Taïo thaùng môùi seõ ghi ñeø caùc taäp tin naøy. Baïn coù chaéc chaén "
                      "muoán ghi ñeø khoâng?"));
    EXPECT_EQ(m_prompter.boxes()[1].mode, 202);
    EXPECT_EQ(snapshot(), before);

    // The refused try left everything as it was, so the same two questions come again.
    m_prompter.queueAnswers({kAnswerYes, kAnswerYes});
    EXPECT_EQ(forward().outcome, Outcome::Moved);
    // The KEEP row is gone, which shows that the file was really replaced.
    EXPECT_EQ(rowCount("NV", january), 0u);  // the working month's staff, which has none
}

TEST_F(MonthRoll, ForwardThenBackLeavesEveryTableAsItWas) {
    start({12, 2026}, 25, Date(2027, 1, 20));
    // One row each for customers, staff and stock, so that these carries have something to read
    // and could disturb the source month.
    testing::addRows(m_dir.path(), "KHDM", {12, 2026}, {{{"makh", "KH01"}, {"sdno131", "40"}}});
    testing::addRows(m_dir.path(), "NV", {12, 2026}, {{{"manv", "NV01"}, {"sothanglv", "2"}}});
    testing::addRows(m_dir.path(), "NLDM", {12, 2026}, {{{"masp", "A"}, {"slt", "1"}}});
    const auto settingsBefore =
        testing::allRows(table::resolveTableFile(m_dir.path(), "BienChung.dbf"));
    auto before = snapshot();
    // The journal is rebuilt by the roll, and the settings are compared by value further down, so
    // neither is held to its bytes. The names must match the spelling on disk, or erase would do
    // nothing.
    before.erase("BienChung.DBF");
    before.erase("DLNX.DBF");

    m_prompter.queueAnswer(kAnswerYes);
    ASSERT_EQ(forward().outcome, Outcome::Moved);
    std::string caption;
    // No answer is queued, as going back asks nothing.
    const MonthRollResult back =
        rollBack(m_session, m_prompter, [&](const std::string& c) { caption = c; });
    EXPECT_EQ(back.outcome, Outcome::Moved);
    EXPECT_EQ(caption, m_session.m_tenct + text::tcvn3("- Th¸ng ®ang lµm viÖc:") + "12/2026");
    EXPECT_EQ(m_session._th, "12");
    EXPECT_EQ(m_session._nm, "2026");

    auto after = snapshot();
    // Walks the old files only, because January's new tables stay after the way back. A file that
    // has vanished reads as empty bytes and fails here.
    for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes) << name;
    const auto settingsAfter =
        testing::allRows(table::resolveTableFile(m_dir.path(), "BienChung.dbf"));
    ASSERT_EQ(settingsAfter.size(), 1u);
    // Forward and back rewrite the month in the settings; afterwards every value must be the old
    // one again.
    EXPECT_EQ(settingsAfter[0].values, settingsBefore[0].values);
}

TEST_F(MonthRoll, CarriedTablesReplaceTheirFilesWhateverTheCaseOfTheNames) {
    start({3, 2027}, 31, Date(2027, 4, 10));
    const Period april{4, 2027};
    testing::makeEmptyMonth(m_dir.path(), april);
    const auto upper = data::periodFile(m_dir.path(), "TK", april);
    const auto lower = m_dir.path() / "tk042027.dbf";
    // Where file names are case-sensitive, writing to the upper-case name would leave two account
    // tables for April, and the old one could still be read.
    std::filesystem::rename(upper, lower);
    // Left behind by a run that stopped half-way: not part of the new month.
    std::filesystem::create_directory(m_dir.path() / ".roll-042027");
    std::ofstream(m_dir.path() / ".roll-042027" / "CT042027.DBF") << "stale";

    EXPECT_EQ(forward().outcome, Outcome::Moved);
    EXPECT_TRUE(std::filesystem::exists(lower));
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "TK042027.DBF"));
    EXPECT_EQ(fieldOf("TK", april, "sdno"), "1250");
    // The stale CT from the old staging folder must not find its way into April.
    EXPECT_EQ(rowCount("CT", april), 0u);
    EXPECT_FALSE(stagingLeft());
}

TEST_F(MonthRoll, BackWithoutAPreviousMonthShowsTheNoteAndStays) {
    // December 2026 was never made, so there is no month to go back to.
    start({1, 2027}, 25, Date(2027, 1, 20));
    const auto before = snapshot();
    EXPECT_EQ(rollBack(m_session, m_prompter).outcome, Outcome::Refused);
    // The refusal is a note that times out, not a box the user has to answer.
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(m_prompter.notes()[0].text, text::vni("Thaùng tröôùc khoâng soá lieäu!"));
    EXPECT_EQ(m_prompter.notes()[0].mode, 100);
    EXPECT_EQ(m_prompter.notes()[0].timeoutMs, 1000);
    EXPECT_EQ(m_session._th, "01");
    EXPECT_EQ(snapshot(), before);
}

using RecordingFrame = quvel::testing::RecordingFrame;

TEST_F(MonthRoll, TheProgramsBracketTheMenuAndHandOverTheCaption) {
    start({12, 2026}, 25, Date(2027, 1, 20));
    RecordingFrame frame;
    CommandRegistry registry;
    ShellContext context{m_session, m_prompter, frame, registry, m_clock};
    std::vector<std::string> captions;
    // Collects captions from both programs in the order they are sent.
    auto sink = [&](const std::string& c) { captions.push_back(c); };

    m_prompter.queueAnswer(kAnswerYes);
    ThangTiep(context, sink);
    // The menu is switched once before and once after the roll, so it does not stay in its
    // in-between state.
    EXPECT_EQ(frame.calls, (std::vector<bool>{true, false}));
    ThangTruoc(context, sink);
    EXPECT_EQ(frame.calls.size(), 2u);  // moving back leaves the menu alone
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_TRUE(captions[0].ends_with("01/2027"));
    EXPECT_TRUE(captions[1].ends_with("12/2026"));
}

}  // namespace
}  // namespace quvel::shell
