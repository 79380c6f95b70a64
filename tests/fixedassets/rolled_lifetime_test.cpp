// Asset files through the lives of their depreciation, month after month by the month roll: the
// roll works out each carried file's charge, so no file is charged past its cost or after it was
// wholly disposed of; and with the depreciation check run in every month, the check finds
// nothing to change in a month the roll made, each file standing at the figures worked out here.
#include "fixedassets/rolled_depreciation.h"

#include <gtest/gtest.h>

#include <string>

#include "fixedassets/depreciation_check_program.h"
#include "platform/base/clock.h"
#include "platform/text/decimal.h"
#include "shell/command_registry.h"
#include "shell/roll/month_roll.h"
#include "shell/roll/roll_fixture.h"
#include "support/file_bytes.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "support/test_program_host.h"

namespace quvel::fixedassets {
namespace {

using data::Period;
using testing::Fields;

const Period kFirst{1, 2025};
constexpr int kRolls = 40;  // past the end of a 36-month life

constexpr long long kExactCost = 72'000'000;  // divisible by 36
constexpr long long kPartCost = 100'000'000;  // 100,000,000 over 36 months
constexpr long long kDisposedCost = 36'000'000;

Fields straightLineFile(const std::string& mahoso, long long cost, long long firstCharge) {
    return {{"mahoso", mahoso},
            {"matscd", "TS" + mahoso},
            {"mappkh", "01"},
            {"soluong", "1"},
            {"thanhtien", std::to_string(cost)},
            {"sothangkh", "36"},
            {"tgdakh", "0"},
            {"hmlkktcq", "0"},
            {"hmlk_dn", "0"},
            {"khkn", std::to_string(firstCharge)},
            {"gtcl", std::to_string(cost)},
            {"gtclcks", std::to_string(cost - firstCharge)}};
}

using Row = std::map<std::string, std::string>;

long long number(const Row& row, const char* field) {
    const auto it = row.find(field);
    EXPECT_NE(it, row.end()) << field;
    return it == row.end() || it->second.empty() ? 0 : std::stoll(it->second);
}

class RolledLifetime : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::makeCompany(m_dir.path(), kFirst);
        m_session.ddata1 = m_dir.path();
        m_session.drepo_tscd = testing::sourceDir() / "resources" / "reports" / "DREPORT_tscd";
        m_session._th = data::monthText(kFirst);
        m_session._nm = data::yearText(kFirst);
        m_session.m_ngaykhoaso = 31;
        m_session.m_tenct = "Quvel";
    }

    // Two straight-line files and one that leaves whole in the first month.
    void addFilesAndDisposal() {
        testing::addRows(m_dir.path(), "KHTS", kFirst,
                         {straightLineFile("0001", kExactCost, kExactCost / 36),
                          straightLineFile("0002", kPartCost, 2'777'778),
                          {{"mahoso", "0003"},
                           {"mappkh", "01"},
                           {"soluong", "2"},
                           {"thanhtien", std::to_string(kDisposedCost)},
                           {"sothangkh", "36"},
                           {"tgdakh", "6"},
                           {"hmlkktcq", "6000000"},
                           {"hmlk_dn", "0"},
                           {"khkn", "1000000"},
                           {"gtcl", "30000000"},
                           {"gtclcks", "29000000"}}});
        // 0003 leaves whole in the first month: both units, its cost and its depreciation.
        testing::addRows(m_dir.path(), "GIAM", kFirst,
                         {{{"mahoso", "0003"},
                           {"soluong", "2"},
                           {"thanhtien", std::to_string(kDisposedCost)},
                           {"hmlkktcq", "6000000"},
                           {"khkn", "1000000"},
                           {"hmlk_dn", "0"}}});
    }

    // The month roll of the program into the next month, which it makes; it asks to make the
    // month and tells the new one, and says nothing else.
    void roll() {
        const Period next = data::nextPeriod(m_month);
        testing::ScriptedPrompter prompter;
        prompter.queueAnswer(kAnswerYes);
        const FixedClock clock(Date(next.year, next.month, 1));
        const auto rolled = shell::rollForward(m_session, prompter, clock, {}, rolledDepreciation);
        ASSERT_EQ(rolled.outcome, shell::MonthRollResult::Outcome::Moved);
        EXPECT_EQ(prompter.boxes().size(), 1u);
        EXPECT_EQ(prompter.notes().size(), 1u);
        m_month = next;
    }
    std::filesystem::path registerFile() const {
        return data::periodFile(m_dir.path(), "KHTS", m_month);
    }
    testing::RowsByKey assetRegister() const { return testing::rowsByKey(registerFile()); }

    // The depreciation check of the working month, every question answered "Dong y": it must
    // find nothing, so it shows its closing note alone and leaves the register as it was.
    void checkFindsNothing() {
        m_session._th = data::monthText(m_month);
        m_session._nm = data::yearText(m_month);
        const std::string before = testing::fileBytes(registerFile());
        testing::ScriptedPrompter prompter;
        prompter.queueAnswers({kAnswerYes, kAnswerYes});
        testing::RecordingFrame frame;
        shell::CommandRegistry registry;
        const FixedClock clock(Date(m_month.year, m_month.month, 1));
        shell::ShellContext context{m_session, prompter, frame, registry, clock};
        testing::TestProgramHost host(context);
        const Status checked = kiemtraTs(host.host);
        ASSERT_TRUE(checked.isOk()) << checked.message();
        EXPECT_TRUE(prompter.boxes().empty());
        for (const auto& box : prompter.boxes()) ADD_FAILURE() << box.text;
        EXPECT_EQ(prompter.notes().size(), 1u);
        for (const report::ShownReport& shown : host.reports.shown())
            for (const auto& row : shown.rows) {
                std::string listed;
                for (const std::string& value : row) listed += value + "|";
                ADD_FAILURE() << "listed: " << listed;
            }
        EXPECT_TRUE(testing::fileBytes(registerFile()) == before) << "the check changed the register";
    }

    // What the register form does when the month's output of a file is entered: the output and
    // the month's charge the user accepts.
    void enterOutput(const std::string& mahoso, long long output, long long charge) {
        auto files = testing::openPeriod(m_dir.path(), "KHTS", m_month, true);
        ASSERT_TRUE(files);
        ASSERT_TRUE(files->setOrder("MAHOSO").isOk());
        ASSERT_TRUE(files->seek(mahoso, table::SeekMode::Exact)) << mahoso;
        ASSERT_TRUE(files->replace("sanluonght", text::Decimal(output)).isOk());
        ASSERT_TRUE(files->replace("khkn", text::Decimal(charge)).isOk());
        ASSERT_TRUE(files->close().isOk());
    }

    testing::TempDir m_dir;
    shell::Session m_session;
    Period m_month = kFirst;
};

TEST_F(RolledLifetime, NoFileIsChargedPastItsCostOrAfterItsDisposal) {
    addFilesAndDisposal();
    long long partAccumulated = 0, partCharge = 2'777'778;
    for (int k = 1; k <= kRolls; ++k) {
        SCOPED_TRACE("after " + std::to_string(k) + " rolls");
        roll();
        if (HasFatalFailure()) return;
        const testing::RowsByKey files = assetRegister();
        ASSERT_EQ(files.size(), 3u);
        for (const auto& [mahoso, row] : files) {
            SCOPED_TRACE(mahoso);
            const long long cost = number(row, "THANHTIEN"), accumulated = number(row, "HMLKKTCQ"),
                            charge = number(row, "KHKN");
            EXPECT_EQ(accumulated + number(row, "GTCL"), cost);
            // The remaining value carried on follows the month's new charge.
            EXPECT_EQ(accumulated + charge + number(row, "GTCLCKS"), cost + number(row, "DC_NG"));
            EXPECT_LE(accumulated + charge, cost);
            EXPECT_GE(charge, 0);
        }

        const Row& exact = files.at("0001");
        const int charged = std::min(k, 36);
        EXPECT_EQ(number(exact, "HMLKKTCQ"), charged * (kExactCost / 36));
        EXPECT_EQ(number(exact, "TGDAKH"), charged);
        EXPECT_EQ(number(exact, "KHKN"), k < 36 ? kExactCost / 36 : 0);

        // The other file: the depreciation of the month before carried on, and the balancing
        // twelfth month of its first year as its yearly scheme gives it.
        const Row& part = files.at("0002");
        partAccumulated += partCharge;
        partCharge = number(part, "KHKN");
        EXPECT_EQ(number(part, "HMLKKTCQ"), partAccumulated);
        if (k < 12) {
            EXPECT_EQ(partCharge, k == 11 ? 2'777'775 : 2'777'778);
        } else if (k == 12) {
            EXPECT_EQ(partCharge, 2'777'778);
        }
        if (k >= 36) {
            EXPECT_EQ(partAccumulated, kPartCost);
            EXPECT_EQ(partCharge, 0);
        }

        const Row& disposed = files.at("0003");
        for (const char* field :
             {"SOLUONG", "THANHTIEN", "HMLKKTCQ", "TGDAKH", "KHKN", "GTCL", "GTCLCKS"})
            EXPECT_EQ(number(disposed, field), 0) << field;
    }
}

// The figures of the checked walk, worked out here from the methods' definitions.
constexpr long long kDecliningCost = 100'000'000;  // 60 months, rate 20 per cent, coefficient 2
constexpr int kDecliningLife = 60;
constexpr long long kOutputCost = 45'000'000;  // by output over a design output of 700
constexpr long long kDesignOutput = 700;
constexpr int kCheckedRolls = 62;  // past the end of the 60-month life

// n / d rounded half away from zero, for n >= 0 and d > 0.
long long roundedDivision(long long n, long long d) { return (2 * n + d) / (2 * d); }

// The declining file's yearly amounts: the larger of the declining balance (the rate times the
// coefficient on what is left at the start of the year) and what is left over the years left.
std::vector<long long> decliningYears() {
    std::vector<long long> years;
    long long left = kDecliningCost;
    for (int yearsLeft = kDecliningLife / 12; yearsLeft > 0; --yearsLeft) {
        const long long declining = roundedDivision(left * 20 * 2, 100);
        const long long annual = std::max(declining, roundedDivision(left, yearsLeft));
        years.push_back(annual);
        left -= annual;
    }
    return years;
}

// A yearly scheme's month: a twelfth of the year, the twelfth month what the year has left.
long long monthOfYearly(long long annual, int monthInYear) {
    const long long twelfth = roundedDivision(annual, 12);
    return monthInYear < 11 ? twelfth : annual - 11 * twelfth;
}

// The output of the by-output file in its k-th month (0 the first): enough, over the walk, to
// pass the design output.
long long outputOfMonth(int k) { return 10 + (k * 7) % 23; }

TEST_F(RolledLifetime, TheCheckFindsNothingInAnyMonthTheRollMakes) {
    const std::vector<long long> years = decliningYears();
    ASSERT_EQ(years, (std::vector<long long>{40'000'000, 24'000'000, 14'400'000, 10'800'000,
                                             10'800'000}));
    Fields declining = straightLineFile("0013", kDecliningCost, monthOfYearly(years[0], 0));
    for (auto& [field, value] : declining) {
        if (field == "mappkh") value = "02";
        if (field == "sothangkh") value = std::to_string(kDecliningLife);
    }
    declining.push_back({"tylekh", "20"});
    declining.push_back({"hesodc", "2"});
    long long outputCharge = roundedDivision(kOutputCost * outputOfMonth(0), kDesignOutput);
    Fields byOutput = straightLineFile("0014", kOutputCost, outputCharge);
    for (auto& [field, value] : byOutput) {
        if (field == "mappkh") value = "03";
        if (field == "sothangkh") value = "0";
    }
    byOutput.push_back({"sanluongtk", std::to_string(kDesignOutput)});
    byOutput.push_back({"sanluonght", std::to_string(outputOfMonth(0))});
    testing::addRows(m_dir.path(), "KHTS", kFirst,
                     {straightLineFile("0011", kExactCost, kExactCost / 36),
                      straightLineFile("0012", kPartCost, 2'777'778), declining, byOutput});
    {
        SCOPED_TRACE("the first month");
        checkFindsNothing();
    }

    long long decliningAccumulated = 0, outputAccumulated = 0;
    long long decliningCharge = monthOfYearly(years[0], 0);
    for (int k = 1; k <= kCheckedRolls; ++k) {
        SCOPED_TRACE("after " + std::to_string(k) + " rolls");
        roll();
        if (HasFatalFailure()) return;
        // The month's output, entered as the form works out its charge: never past the cost.
        outputAccumulated += outputCharge;
        outputCharge = std::min(roundedDivision(kOutputCost * outputOfMonth(k), kDesignOutput),
                                kOutputCost - outputAccumulated);
        enterOutput("0014", outputOfMonth(k), outputCharge);
        if (HasFatalFailure()) return;
        checkFindsNothing();
        if (HasFatalFailure()) return;

        const testing::RowsByKey files = assetRegister();
        ASSERT_EQ(files.size(), 4u);
        for (const auto& [mahoso, row] : files) {
            SCOPED_TRACE(mahoso);
            const long long cost = number(row, "THANHTIEN"), accumulated = number(row, "HMLKKTCQ");
            EXPECT_EQ(accumulated + number(row, "GTCL"), cost);
            EXPECT_LE(accumulated, cost);
            EXPECT_LE(accumulated + number(row, "KHKN"), cost);
            EXPECT_GE(number(row, "KHKN"), 0);
        }

        const Row& exact = files.at("0011");
        EXPECT_EQ(number(exact, "HMLKKTCQ"), std::min(k, 36) * (kExactCost / 36));
        if (k >= 36) EXPECT_EQ(number(exact, "HMLKKTCQ"), kExactCost);
        if (k >= 36) EXPECT_EQ(number(files.at("0012"), "HMLKKTCQ"), kPartCost);

        const Row& decliningRow = files.at("0013");
        decliningAccumulated += decliningCharge;
        const int year = k / 12;
        decliningCharge = year < static_cast<int>(years.size()) ? monthOfYearly(years[year], k % 12)
                                                                : 0;
        EXPECT_EQ(number(decliningRow, "HMLKKTCQ"), decliningAccumulated);
        EXPECT_EQ(number(decliningRow, "KHKN"), decliningCharge);
        if (k % 12 == 0) {
            long long sum = 0;
            for (int y = 0; y < std::min<int>(year, years.size()); ++y) sum += years[y];
            EXPECT_EQ(decliningAccumulated, sum) << "the end of year " << year;
        }
        if (k >= kDecliningLife) EXPECT_EQ(decliningAccumulated, kDecliningCost);

        const Row& output = files.at("0014");
        EXPECT_EQ(number(output, "HMLKKTCQ"), outputAccumulated);
        EXPECT_EQ(number(output, "KHKN"), outputCharge);
    }
    EXPECT_EQ(outputAccumulated + outputCharge, kOutputCost);
}

}  // namespace
}  // namespace quvel::fixedassets
