// The increases and decreases list and one file's history over a range of months, on months the
// month roll made: a register of March 2024 rolled to July, a file first entered in May, its
// cost changed in June, another file disposed of in April and in June. The programs run in
// process (the report's rows recorded) and headless (the PDFs read back); every figure expected
// is read from the month tables themselves, not from the consolidation.
#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "data/fixed_asset_tables.h"
#include "data/period.h"
#include "fixedassets/depreciation_range_dialogs.h"
#include "fixedassets/fixed_asset_programs.h"
#include "fixedassets/rolled_depreciation.h"
#include "platform/base/clock.h"
#include "platform/report/recording_report_service.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/command_registry.h"
#include "shell/program_host.h"
#include "shell/roll/month_roll.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "fixedassets/asset_report_month.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/recording_frame.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::fixedassets {
namespace {

namespace fs = std::filesystem;
using data::Period;
using testing::Fields;
using testing::FieldRow;
using testing::wholeNumber;
using Strings = std::vector<std::string>;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Encodes UTF-8 text as VNI, the code the tables and message boxes hold it in. The result is
// dereferenced at once, so the text passed must be representable in VNI.
std::string vni(std::string_view utf8) { return *text::encode(text::Code::Vni, utf8); }

// Builds one register row whose value fields agree with each other: gtcl is the cost less the
// accumulated amount, and gtclcks also takes off the month's charge. For 0001 that is 120,000,000
// - 24,000,000 = 96,000,000 and then 95,000,000. The quantity is fixed at 2, so two one-unit
// disposals use a file up. Without ngaygs the booking date is the invoice date.
Fields file(const char* mahoso, const char* matscd, const char* tentscd, const char* ngayhd,
            long long cost, long long life, long long done, long long accumulated,
            long long charge, const char* ngaygs = nullptr) {
    return {{"mahoso", mahoso},
            {"matscd", matscd},
            {"tentscd", vni(tentscd)},
            {"dvt", vni("cái")},
            {"sohd", std::string("HD") + mahoso},
            {"ngayhd", ngayhd},
            {"ngaygs", ngaygs ? ngaygs : ngayhd},
            {"ngaydvsd", ngayhd},
            {"mabophan", "01"},
            {"mappkh", "01"},
            {"soluong", "2"},
            {"thanhtien", std::to_string(cost)},
            {"sothangkh", std::to_string(life)},
            {"tgdakh", std::to_string(done)},
            {"hmlkktcq", std::to_string(accumulated)},
            {"hmlk_dn", std::to_string(accumulated)},
            {"khkn", std::to_string(charge)},
            {"gtcl", std::to_string(cost - accumulated)},
            {"gtclcks", std::to_string(cost - accumulated - charge)}};
}

// Builds the disposal of a single unit. The April one has gtcl 60,000,000 - 12,500,000 =
// 47,500,000. Amounts are stored positive here; the list is expected to show them negated.
Fields disposal(const char* mahoso, long long cost, long long accumulated, long long charge) {
    return {{"mahoso", mahoso},
            {"soluong", "1"},
            {"thanhtien", std::to_string(cost)},
            {"hmlkktcq", std::to_string(accumulated)},
            {"gtcl", std::to_string(cost - accumulated)},
            {"hmlk_dn", std::to_string(accumulated)},
            {"khkn", std::to_string(charge)}};
}

// Entered in June's dc_ng for 0005, so its cost of 36,000,000 is expected to read 42,000,000 from
// July on.
constexpr long long kCostChange = 6'000'000;

// Prepares five consecutive months, March to July 2024, by running the real month roll and editing
// tables between rolls. A test first queues its dialog answers, then starts a program by name
// through run(), and afterwards compares the recorded report and the work tables with rows read
// straight from the month tables.
class RangeListRun : public ::testing::Test, protected testing::AssetMonthFiles {
  protected:
    void SetUp() override {
        // The month and the session (m_ngaykhoaso) are given the same closing day. It decides
        // where 0009 belongs: 28 March is after the 25th, so the list over April to July counts it
        // as new.
        m_month.setClosingDay(25);
        testing::appendRows(plain(data::assetGroupLayout()), data::assetGroupLayout(),
                            {{{"manhom", "01"}, {"tennhom", vni("Nhà cửa")}},
                             {{"manhom", "02"}, {"tennhom", vni("Máy móc")}}});
        testing::appendRows(plain(data::assetCodeLayout()), data::assetCodeLayout(),
                            {{{"matscd", "NHA01"}, {"tentscd", vni("Nhà kho")}, {"manhom", "01"}},
                             {{"matscd", "MAY01"}, {"tentscd", vni("Máy tiện")}, {"manhom", "02"}}});
        shell::setFolders(m_session, root());
        m_session._th = "03";
        m_session._nm = "2024";
        m_session.m_ngaykhoaso = 25;
        m_session.m_tenct = "Quvel";
        // The host's context holds m_registry, and that is where run() looks the programs up, so
        // this has to come before a test starts one.
        registerFixedAssetPrograms(m_host);

        // March: 0001 (two units, bought long ago), 0002 booked in March for a February
        // invoice, 0009 invoiced on 28 March, past the closing day (so in April).
        m_month.add("KHTS",
                    {file("0001", "NHA01", "Nhà kho", "20220110", 120'000'000, 120, 24,
                          24'000'000, 1'000'000),
                     file("0002", "MAY01", "Máy tiện", "20240220", 60'000'000, 60, 0, 0,
                          1'000'000, "20240405"),
                     file("0009", "MAY01", "Máy phay", "20240328", 24'000'000, 24, 0, 0, 0)});
        // Each edit below has to follow the roll that opens its month and precede the next one.
        // The roll builds the new month from the previous one, so a change made later would not
        // reach the months after it.
        roll();  // April: one unit of 0001 leaves
        addRows("GIAM", {4, 2024}, {disposal("0001", 60'000'000, 12'500'000, 500'000)});
        roll();  // May: 0005 comes in
        addRows("KHTS", {5, 2024},
                {file("0005", "MAY01", "Máy hàn", "20240506", 36'000'000, 36, 0, 0, 0)});
        roll();  // June: 0005's cost goes up, the rest of 0001 leaves
        // Only dc_ng is set, not thanhtien. June therefore still shows the old cost of 36,000,000,
        // and it is the next roll that brings the change into July's cost.
        setField("KHTS", {6, 2024}, "0005", "dc_ng", kCostChange);
        addRows("GIAM", {6, 2024}, {disposal("0001", 60'000'000, 13'000'000, 500'000)});
        roll();  // July
    }

    // Moves the data one month on: the prompter already holds the yes the roll asks for, and the
    // clock stands on the first day of the month being opened, 1 April 2024 for the first call.
    // m_working advances only once the outcome is Moved, so it keeps naming the latest month that
    // was really opened.
    void roll() {
        const Period next = data::nextPeriod(m_working);
        testing::ScriptedPrompter prompter;
        prompter.queueAnswer(kAnswerYes);
        const FixedClock clock(Date(next.year, next.month, 1));
        const auto rolled = shell::rollForward(m_session, prompter, clock, {}, rolledDepreciation);
        ASSERT_EQ(rolled.outcome, shell::MonthRollResult::Outcome::Moved);
        m_working = next;
    }
    fs::path monthFile(const char* family, Period month) const {
        return data::periodFile(folder(), family, month);
    }
    // The family picks both the table and its layout. KHTS gets the register layout and anything
    // else the disposal layout, so a third family would need its own branch. The std::string is
    // needed because comparing two const char* would compare addresses.
    void addRows(const char* family, Period month, const std::vector<Fields>& rows) {
        const table::RecordLayout& layout = std::string(family) == "KHTS"
                                                ? data::assetRegisterLayout()
                                                : data::assetDisposalLayout();
        testing::appendRows(monthFile(family, month), layout, rows);
    }
    // Overwrites one numeric field of one file's row. The table is opened with the register layout
    // whatever the family, so this suits KHTS only.
    void setField(const char* family, Period month, const char* mahoso, const char* field,
                  long long value) {
        auto opened = table::Table::open(monthFile(family, month), &data::assetRegisterLayout(),
                                         table::OpenMode::ReadWrite);
        ASSERT_TRUE(opened) << opened.status().message();
        // The order must be set before the seek, which looks the code up in the current order. An
        // exact seek makes a missing file fail the test instead of changing a neighbouring row.
        ASSERT_TRUE((*opened)->setOrder("MAHOSO").isOk());
        ASSERT_TRUE((*opened)->seek(mahoso, table::SeekMode::Exact)) << mahoso;
        ASSERT_TRUE((*opened)->replace(field, text::Decimal(value)).isOk());
        // Closing is checked as well, since the next roll and the later reads open the same table
        // again.
        ASSERT_TRUE((*opened)->close().isOk());
    }
    // The file's row of a month's register, read from the month table.
    FieldRow monthRow(Period month, const char* mahoso) const {
        for (const FieldRow& row : testing::fieldRows(monthFile("KHTS", month)))
            if (row.at("mahoso") == mahoso) return row;
        // The function returns a value, so a fatal assertion cannot be used here. The failure is
        // recorded and the caller gets an empty row, on which at() throws.
        ADD_FAILURE() << mahoso << " not in " << data::monthText(month);
        return {};
    }
    std::vector<FieldRow> disposalsOf(Period month) const {
        return testing::fieldRows(monthFile("GIAM", month));
    }


    // Starts a program the way the shell finds it, by its registered name. An unknown name records
    // a failure and also returns an error status, so the caller's ASSERT_TRUE stops the test. The
    // dialog answers must be queued beforehand, in the order the program asks for them.
    Status run(const char* program) {
        const shell::CommandRegistry::Runnable* runnable = m_registry.runnable(program);
        EXPECT_NE(runnable, nullptr) << program;
        return runnable ? runnable->run() : Status::error("not registered");
    }
    // Queues the answer to the month dialog, with both years fixed at 2024. The programs ask for
    // the months first, so the answer for the file dialog has to be queued after this one.
    void answerMonths(const char* th1, const char* th2) {
        m_dialogs.then(testing::accept({{"th1", th1}, {"nm1", "2024"}, {"th2", th2}, {"nm2", "2024"}}));
    }
    // The shown report's rows as field -> value without blanks around it.
    std::vector<std::map<std::string, std::string>> shownRows(size_t index = 0) const {
        std::vector<std::map<std::string, std::string>> out;
        // An index past the last report records a failure and gives no rows, so callers check the
        // row count before they index the result.
        if (m_reports.shown().size() <= index) {
            ADD_FAILURE() << "no report " << index;
            return out;
        }
        const report::ShownReport& shown = m_reports.shown()[index];
        for (const auto& values : shown.rows) {
            std::map<std::string, std::string> row;
            for (size_t i = 0; i < shown.fieldNames.size(); ++i) {
                std::string name = shown.fieldNames[i];
                // Keys are lower-cased so that tests can use one spelling whatever case the
                // report's field names have. The cast to unsigned char is required because tolower
                // is undefined for negative char values.
                for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
                row[name] = std::string(text::trimmed(values[i]));
            }
            out.push_back(std::move(row));
        }
        return out;
    }

    // The latest month opened, starting at the month the session is given in SetUp. Only roll()
    // moves it.
    Period m_working{3, 2024};
    shell::Session m_session;
    testing::ScriptedPrompter m_prompter;
    testing::RecordingFrame m_frame;
    shell::CommandRegistry m_registry;
    // Stands on the last day of July, the month the rolls end in. The rolls use clocks of their
    // own.
    FixedClock m_clock{Date(2024, 7, 31)};
    // The context is built from the five members above it, and m_host from the context, the
    // reports and the dialogs. Members are initialised in declaration order, so this sequence has
    // to stay.
    shell::ShellContext m_context{m_session, m_prompter, m_frame, m_registry, m_clock};
    report::RecordingReportService m_reports;
    testing::ScriptedDialogService m_dialogs{m_session};
    shell::ProgramHost m_host{m_context, m_reports, m_dialogs};
};

// Reads a report value as a whole number. stoll keeps the sign and stops at the first character
// that is not a digit, so a decimal part would be dropped. A blank value counts as 0; a field the
// report lacks also gives 0 but fails the test.
long long number(const std::map<std::string, std::string>& row, const char* field) {
    const auto it = row.find(field);
    EXPECT_NE(it, row.end()) << field;
    return it == row.end() || it->second.empty() ? 0 : std::stoll(it->second);
}

TEST_F(RangeListRun, TheHistoryOfAFileHasARowForEachMonthFromItsFirstWithTheMonthsFigures) {
    answerMonths("03", "07");
    // Only mahoso1 is answered. mahoso2 keeps the value the dialog opened with, which is why the
    // settings below read 0005/0009.
    m_dialogs.then(testing::accept({{"mahoso1", "0005"}}));
    ASSERT_TRUE(run("quatrinh_kh_hoso"));
    EXPECT_TRUE(m_prompter.boxes().empty());

    // The dialog opened on the first file of the range and kept the last one aside.
    const auto opened = m_dialogs.openedAs<KhoangHosoNt1>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].mahoso1, "0001");
    EXPECT_EQ(opened[0].mahoso2, "0009");
    EXPECT_EQ(settings({"tumahoso", "denmahoso"}), (Strings{"0005/0009"}));

    ASSERT_EQ(m_reports.shown().size(), 1u);
    EXPECT_EQ(m_reports.shown()[0].name, "quatrinh_kh_hoso");
    EXPECT_EQ(m_reports.shown()[0].mode, report::ShowMode::PreviewOnly);
    const auto rows = shownRows();
    ASSERT_EQ(rows.size(), 3u);  // May, June, July of March..July
    const std::vector<Period> months{{5, 2024}, {6, 2024}, {7, 2024}};
    for (size_t i = 0; i < months.size(); ++i) {
        SCOPED_TRACE(data::monthText(months[i]));
        const FieldRow stored = monthRow(months[i], "0005");
        const auto& row = rows[i];
        // The numbering starts at the file's first month in the range, not at the start of the
        // range: May is 1 although the range begins in March.
        EXPECT_EQ(number(row, "stt"), long(i) + 1);
        EXPECT_EQ(row.at("thang"), data::monthText(months[i]) + "/2024");
        // Numeric fields are compared as numbers, so blanks or a different number format in the
        // report do not matter. The text fields below must match exactly.
        for (const char* field : {"soluong", "thanhtien", "sothangkh", "tgdakh", "dctgkh",
                                  "hmlkktcq", "khkn", "dc_ng"})
            EXPECT_EQ(number(row, field), wholeNumber(stored, field)) << field;
        for (const char* field : {"mahoso", "matscd", "tentscd", "ngayhd", "sohd", "mappkh"})
            EXPECT_EQ(row.at(field), stored.at(field)) << field;
        const long long t = wholeNumber(stored, "thanhtien"), h = wholeNumber(stored, "hmlkktcq"),
                        k = wholeNumber(stored, "khkn"), dc = wholeNumber(stored, "dc_ng");
        EXPECT_EQ(number(row, "gtcl"), t - h);
        // What the month leaves includes its cost change. For May this is 0 + 36,000,000 - 0 - 0 =
        // 36,000,000; for June it is 6,000,000 + 36,000,000 less the accumulated amount and the
        // charge.
        EXPECT_EQ(number(row, "gtclcks"), dc + t - h - k);
        // Months left are the life plus its adjustment less the months already done, for May 36 +
        // 0 - 0 = 36.
        EXPECT_EQ(number(row, "tgsdcl"), wholeNumber(stored, "sothangkh") +
                                             wholeNumber(stored, "dctgkh") -
                                             wholeNumber(stored, "tgdakh"));
    }
    // The month of entry was not depreciated, the later ones were.
    EXPECT_EQ(number(rows[0], "khkn"), 0);
    EXPECT_GT(number(rows[1], "khkn"), 0);
    // The June change shows in June's dc_ng and what June leaves; the cost itself moves in July.
    EXPECT_EQ(number(rows[1], "dc_ng"), kCostChange);
    EXPECT_EQ(number(rows[1], "thanhtien"), number(rows[0], "thanhtien"));
    EXPECT_EQ(number(rows[2], "thanhtien"), number(rows[1], "thanhtien") + kCostChange);
    // The months must chain: what one leaves is what the next starts with. From June to July this
    // holds only because June's gtclcks already counts dc_ng, while the cost itself rises a month
    // later.
    EXPECT_EQ(number(rows[0], "gtclcks"), number(rows[1], "gtcl"));
    EXPECT_EQ(number(rows[1], "gtclcks"), number(rows[2], "gtcl"));

    // The fields are joined with slashes and thang contains one itself, so 1/05/2024/0 reads as
    // stt 1, thang 05/2024 and dc_ng 0.
    EXPECT_EQ(testing::tableRows(work("QTRINH_KH.DBF"), {"stt", "thang", "dc_ng"}),
              (Strings{"1/05/2024/0", "2/06/2024/" + std::to_string(kCostChange),
                       "3/07/2024/0"}));
    // The consolidated register is left holding the chosen file alone.
    EXPECT_EQ(testing::tableRows(work("KHTSTH.DBF"), {"mahoso"}), (Strings{"0005"}));
}

TEST_F(RangeListRun, AOneMonthRangeGivesOneRowAndAFileNoMonthHoldsGivesNoReport) {
    struct Case {
        const char* th1;
        const char* th2;
        const char* mahoso;
        Strings rows;
    };
    // The first case shows the numbering starting at 1 for a range that opens after the file's
    // first month. The second range ends in April, before 0005 exists. In the third, 0002 has a
    // row for March although it is booked on 5 April, because the history follows the month tables
    // the file is in and not its dates.
    const std::vector<Case> cases{
        {"06", "06", "0005", {"1/06/2024"}},
        {"03", "04", "0005", {}},
        {"03", "07", "0002", {"1/03/2024", "2/04/2024", "3/05/2024", "4/06/2024", "5/07/2024"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.th1) + ".." + c.th2 + " " + c.mahoso);
        // Reports pile up over the cases, so the check is on the difference: one more when there
        // are rows, none otherwise.
        const size_t shownBefore = m_reports.shown().size();
        answerMonths(c.th1, c.th2);
        m_dialogs.then(testing::accept({{"mahoso1", c.mahoso}}));
        ASSERT_TRUE(run("quatrinh_kh_hoso"));
        // The work table is checked even when no report is shown. The second case runs after one
        // that wrote a row, so its empty result also proves that old rows do not stay behind.
        EXPECT_EQ(testing::tableRows(work("QTRINH_KH.DBF"), {"stt", "thang"}), c.rows);
        EXPECT_EQ(m_reports.shown().size(), shownBefore + (c.rows.empty() ? 0 : 1));
        EXPECT_TRUE(m_prompter.boxes().empty());
    }
}

TEST_F(RangeListRun, TheListHoldsTheNewFilesTheCostChangesAndEveryDisposalOfTheRange) {
    answerMonths("04", "07");
    // Accepting without changes takes the bounds the dialog opened with, 0001 to 0009, so the
    // whole register is in the selection.
    m_dialogs.then(testing::accept());
    ASSERT_TRUE(run("tang_giam"));
    EXPECT_TRUE(m_prompter.boxes().empty());
    EXPECT_EQ(settings({"tumahoso", "denmahoso"}), (Strings{"0001/0009"}));

    ASSERT_EQ(m_reports.shown().size(), 1u);
    const report::ShownReport& shown = m_reports.shown()[0];
    EXPECT_EQ(shown.name, "TANG_GIAM");
    EXPECT_EQ(shown.mode, report::ShowMode::PreviewOnly);
    // 0001 and 0002 (invoiced in February, though booked in April) are old; 0009's invoice of
    // 28 March falls in April by the closing day; 0005 came in May. Both disposals of 0001.
    const auto rows = shownRows();
    // Each mark is ghichu, stt and mahoso, which fixes the kind of row, its number and the order
    // of the rows in one comparison. The new files carry 3 and 4, matching their places among
    // 0001, 0002, 0005 and 0009, while cost changes and disposals are numbered from 1.
    Strings marks;
    for (const auto& row : rows)
        marks.push_back(row.at("ghichu") + "/" + row.at("stt") + "/" + row.at("mahoso"));
    EXPECT_EQ(marks, (Strings{"hsmoi/3/0005", "hsmoi/4/0009", "dc_ng/1/0005", "hsgiam/1/0001",
                              "hsgiam/2/0001"}));
    // Must stay fatal, because the checks below index rows 0 to 4 directly.
    ASSERT_EQ(rows.size(), 5u);

    const std::vector<Period> range{{4, 2024}, {5, 2024}, {6, 2024}, {7, 2024}};
    // Sums a file's charge over the four months from the month registers. A month without the file
    // adds nothing, as April does for 0005.
    const auto charges = [&](const char* mahoso) {
        long long sum = 0;
        for (Period month : range)
            for (const FieldRow& row : testing::fieldRows(monthFile("KHTS", month)))
                if (row.at("mahoso") == mahoso) sum += wholeNumber(row, "khkn");
        return sum;
    };
    // A new file: its first month's row with the range's depreciation.
    const struct {
        size_t at;
        const char* mahoso;
        Period first;
    } added[] = {{0, "0005", {5, 2024}}, {1, "0009", {4, 2024}}};
    for (const auto& a : added) {
        SCOPED_TRACE(a.mahoso);
        const FieldRow first = monthRow(a.first, a.mahoso);
        const auto& row = rows[a.at];
        const long long t = wholeNumber(first, "thanhtien"), h = wholeNumber(first, "hmlkktcq");
        EXPECT_EQ(number(row, "thanhtien"), t);
        EXPECT_EQ(number(row, "hmlkktcq"), h);
        EXPECT_EQ(number(row, "khkn"), charges(a.mahoso));
        EXPECT_EQ(number(row, "gtcl"), t - h);
        // The value left is the opening value of the first month less the charges of the whole
        // range, so it differs from the gtclcks stored in that month.
        EXPECT_EQ(number(row, "gtclcks"), t - h - charges(a.mahoso));
        EXPECT_EQ(number(row, "tgsdtn"), 0);
        // file() sets no manhom; the expected 02 is the group the asset code table gives MAY01.
        EXPECT_EQ(row.at("manhom"), "02");
    }
    // Without this, an unrolled charge of 0 would let the comparisons above pass for 0009 without
    // proving anything.
    EXPECT_GT(charges("0009"), 0);
    // The cost change in the cost alone.
    EXPECT_EQ(number(rows[2], "thanhtien"), kCostChange);
    // All else is 0, so the row adds to the cost column and to nothing else.
    for (const char* field : {"gtcl", "gtclcks", "khkn", "hmlkktcq", "soluong"})
        EXPECT_EQ(number(rows[2], field), 0) << field;
    // Each disposal as stored, negated.
    const std::vector<FieldRow> disposed{disposalsOf({4, 2024}).at(0),
                                         disposalsOf({6, 2024}).at(0)};
    for (size_t i = 0; i < disposed.size(); ++i) {
        SCOPED_TRACE(i);
        // The disposals come last, from row 3 on, April's before June's. The cost of each must
        // read -60,000,000.
        const auto& row = rows[3 + i];
        for (const char* field : {"soluong", "thanhtien", "hmlkktcq", "gtcl", "khkn"})
            EXPECT_EQ(number(row, field), -wholeNumber(disposed[i], field)) << field;
    }
    const std::string* period = shown.parameters.find("kybc");
    ASSERT_NE(period, nullptr);
    // The literal is already spelled the way VNI text looks in Latin letters, so it goes through
    // text::vni and not through the local vni(), which expects ordinary UTF-8 Vietnamese.
    EXPECT_EQ(*period, text::vni("Töø thaùng ") + "04/2024->07/2024");
}

TEST_F(RangeListRun, CancelInTheFileDialogShowsNothingAndWritesNoListNorHistory) {
    // Takes a snapshot of both output tables, byte for byte. A missing table is noted as "none",
    // so creating an empty one would show up as a change too.
    const auto state = [&] {
        Strings files;
        for (const char* name : {"KH_HOSO.DBF", "QTRINH_KH.DBF"})
            files.push_back(fs::exists(work(name)) ? testing::fileBytes(work(name)) : "none");
        return files;
    };
    const Strings before = state();
    for (const char* program : {"tang_giam", "quatrinh_kh_hoso"}) {
        SCOPED_TRACE(program);
        // The months are accepted and only the second dialog is cancelled, which is the last point
        // where the program can still stop before writing its rows.
        answerMonths("04", "07");
        m_dialogs.then(testing::cancel());
        // Cancelling is an ordinary end, so the status must still be a success.
        ASSERT_TRUE(run(program));
    }
    EXPECT_TRUE(m_reports.shown().empty());
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(m_prompter.boxes().empty());
}

TEST_F(RangeListRun, BothListsRunHeadlessAndPrintTheirRows) {
    // Works on the same folder SetUp rolled, with the dialog fields given as name=value. No file
    // bounds are passed, so the list runs on those the dialog opens with.
    const testing::HeadlessOutcome list = testing::runHeadless(
        root(), {"tang_giam", "th1=04", "nm1=2024", "th2=07", "nm2=2024"});
    ASSERT_EQ(list.status, 0) << list.err << list.out;
    // The text of the PDF is compared as UTF-8, unlike the recorded report, whose parameters are
    // in VNI. Amounts are grouped with dots, and -60.000.000 is a disposal printed with its sign.
    const std::string listed = testing::pdfText(pdf("TANG_GIAM"));
    for (const std::string& part :
         {std::string("DANH SÁCH TÀI SẢN CỐ ĐỊNH TĂNG, GIẢM"), std::string("Từ tháng 04/2024->07/2024"),
          std::string("Tài sản cố định tăng"), std::string("Điều chỉnh nguyên giá"),
          std::string("Tài sản cố định giảm"), std::string("Máy hàn"), std::string("Máy phay"),
          std::string("6.000.000"), std::string("-60.000.000"), std::string("Tổng cộng")})
        EXPECT_TRUE(has(listed, part)) << part << "\n" << listed;

    const testing::HeadlessOutcome history = testing::runHeadless(
        root(), {"quatrinh_kh_hoso", "th1=03", "nm1=2024", "th2=07", "nm2=2024", "mahoso1=0005"});
    ASSERT_EQ(history.status, 0) << history.err << history.out;
    const std::string page = testing::pdfText(pdf("quatrinh_kh_hoso"));
    // The cost appears as 36.000.000 up to June and as 42.000.000 in July, after the change of
    // 6.000.000.
    for (const std::string& part :
         {std::string("SỔ THEO DÕI QUÁ TRÌNH KHẤU HAO TÀI SẢN CỐ ĐỊNH"), std::string("Máy hàn"),
          std::string("05/2024"), std::string("06/2024"), std::string("07/2024"),
          std::string("36.000.000"), std::string("42.000.000"), std::string("6.000.000")})
        EXPECT_TRUE(has(page, part)) << part << "\n" << page;
}

}  // namespace
}  // namespace quvel::fixedassets
