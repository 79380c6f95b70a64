// Asset files through the lives of their depreciation, month after month by the month roll alone
// (no depreciation check in between): the roll works out each carried file's charge, so no file
// is charged past its cost or after it was wholly disposed of.
#include "fixedassets/rolled_depreciation.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/clock.h"
#include "shell/roll/month_roll.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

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
        m_session._th = data::monthText(kFirst);
        m_session._nm = data::yearText(kFirst);
        m_session.m_ngaykhoaso = 31;
        m_session.m_tenct = "Quvel";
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
    testing::RowsByKey assetRegister() const {
        return testing::rowsByKey(data::periodFile(m_dir.path(), "KHTS", m_month));
    }

    testing::TempDir m_dir;
    shell::Session m_session;
    Period m_month = kFirst;
};

TEST_F(RolledLifetime, NoFileIsChargedPastItsCostOrAfterItsDisposal) {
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

}  // namespace
}  // namespace quvel::fixedassets
