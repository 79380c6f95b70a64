/*
 * Checks the carry of fixed asset figures into the next month at two levels. The CarryAsset tests
 * call carryAsset directly with the closing month's figures, the month's summed disposals and the
 * figures the next month already holds. The AssetCarry tests write KHTS and GIAM rows into a
 * temporary folder, run chuyensolieu_tscd and read the tables back. Both expect the same
 * arithmetic: cost and life take in the month's changes, accumulated depreciation takes in khkn,
 * disposals come off, and gtcl and gtclcks are worked out again from the results.
 */
#include "shell/roll/carry_fixed_assets.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/text/compare.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::shell {
namespace {

using data::Period;
using testing::Field;
using testing::Fields;
using text::Decimal;

const Period kSource{6, 2027};
const Period kTarget{7, 2027};

// Rows read back are keyed by upper-case field names, so the lower-case names used for writing are
// converted before a lookup.
std::string upper(const char* field) { return text::upperAscii(field); }

// gtcl is derived so that a starting file is consistent: 120000 - 22000 = 98000. The month's
// changes, dctgkh and dc_ng, are set on the result by the tests that need them.
AssetFigures asset(long long soluong, long long thanhtien, long long sothangkh, long long tgdakh,
                   long long hmlkktcq, long long hmlk_dn, long long khkn) {
    AssetFigures a;
    a.soluong = soluong;
    a.thanhtien = thanhtien;
    a.sothangkh = sothangkh;
    a.tgdakh = tgdakh;
    a.hmlkktcq = hmlkktcq;
    a.hmlk_dn = hmlk_dn;
    a.khkn = khkn;
    a.gtcl = thanhtien - hmlkktcq;
    return a;
}

TEST(CarryAsset, DepreciationMovesTheCountersAndStartsTheYear) {
    const AssetFigures a = asset(1, 120000, 60, 11, 22000, 11000, 1000);
    AssetFigures next = a;  // the next month as the roll made it: this month's own khkn
    next.dctgkh = next.dc_ng = 0;
    const AssetFigures t = carryAsset(a, {}, next);
    EXPECT_EQ(t.tgdakh, Decimal(12));
    EXPECT_EQ(t.hmlkktcq, Decimal(23000));
    // 11000 + 1000 would be 12000. When tgdakh reaches 12, hmlk_dn takes the new hmlkktcq instead,
    // 22000 + 1000.
    EXPECT_EQ(t.hmlk_dn, Decimal(23000));  // the twelfth month: a new depreciation year
    EXPECT_EQ(t.gtcl, Decimal(97000));
    EXPECT_EQ(t.gtclcks, Decimal(96000));  // less the next month's own depreciation
    EXPECT_EQ(t.sothangkh, Decimal(60));
}

TEST(CarryAsset, NoDepreciationKeepsTheMonthsDepreciated) {
    // With khkn at 0 there is no charge to count, so tgdakh stays at 5 although a month has
    // passed, and both accumulated amounts stay as they were.
    const AssetFigures a = asset(2, 50000, 24, 5, 8000, 3000, 0);
    const AssetFigures t = carryAsset(a, {}, a);
    EXPECT_EQ(t.tgdakh, Decimal(5));
    EXPECT_EQ(t.hmlkktcq, Decimal(8000));
    EXPECT_EQ(t.hmlk_dn, Decimal(3000));
}

TEST(CarryAsset, TheMonthsChangesOfCostAndLifeReachTheNextMonth) {
    AssetFigures a = asset(1, 100000000, 60, 3, 5000000, 0, 1000000);
    a.dc_ng = 5000000;
    a.dctgkh = 12;
    AssetFigures next = a;
    // The result keeps the next month's own changes, while a's 5000000 and 12 go into cost and
    // life. Left set here, the same change would show twice, once inside 105000000 and once in
    // dc_ng.
    next.dc_ng = next.dctgkh = 0;
    const AssetFigures t = carryAsset(a, {}, next);
    EXPECT_EQ(t.thanhtien, Decimal(105000000));
    EXPECT_EQ(t.sothangkh, Decimal(72));
    EXPECT_EQ(t.dc_ng, Decimal(0));
    EXPECT_EQ(t.dctgkh, Decimal(0));
}

TEST(CarryAsset, AFullDisposalZeroesTheCounters) {
    AssetFigures a = asset(3, 90000, 36, 10, 25000, 12000, 2500);
    a.dc_ng = 1000;
    // The values are the number of disposal rows, then soluong, thanhtien, hmlkktcq, khkn and
    // hmlk_dn. The disposed cost is 91000 because the month's change of 1000 has joined the 90000.
    AssetDisposals g{1, 3, 91000, 25000, 2500, 12000};
    const AssetFigures t = carryAsset(a, g, a);
    EXPECT_EQ(t.soluong, Decimal(0));
    EXPECT_EQ(t.thanhtien, Decimal(0));  // cost + the month's change - the disposed cost
    // Subtraction alone would not clear these: sothangkh would stay 36, tgdakh would become 11,
    // and gtclcks would be 0 - 2500. A soluong of 0 is what resets them.
    for (Decimal value : {t.sothangkh, t.tgdakh, t.hmlkktcq, t.gtcl, t.gtclcks, t.hmlk_dn})
        EXPECT_EQ(value, Decimal(0));
}

TEST(CarryAsset, EveryDisposalRowOfTheMonthIsTakenOff) {
    const AssetFigures a = asset(10, 100000, 50, 20, 40000, 30000, 2000);
    // Two rows of the file: 2 and 3 units, summed before they reach the carry.
    AssetDisposals g{2, 5, 50000, 20000, 1000, 15000};
    const AssetFigures t = carryAsset(a, g, a);
    EXPECT_EQ(t.soluong, Decimal(5));
    EXPECT_EQ(t.thanhtien, Decimal(50000));
    EXPECT_EQ(t.hmlkktcq, Decimal(21000));  // 40000 + 2000 - 20000 - 1000
    // 30000 - 15000. The month's net charge of 2000 - 1000 goes into hmlkktcq but not here, as
    // tgdakh 21 does not start a new depreciation year.
    EXPECT_EQ(t.hmlk_dn, Decimal(15000));
    EXPECT_EQ(t.tgdakh, Decimal(21));
    EXPECT_EQ(t.gtcl, Decimal(29000));
}

class AssetCarry : public ::testing::Test {
protected:
    void SetUp() override {
        testing::makeCompany(m_dir.path(), kSource);
        testing::makeEmptyMonth(m_dir.path(), kTarget);
    }
    Status carry() {
        return chuyensolieu_tscd({m_dir.path(), m_dir.path(), kSource, kTarget}, m_prompter);
    }
    testing::RowsByKey rows(Period period) {
        return testing::rowsByKey(data::periodFile(m_dir.path(), "KHTS", period));
    }

    testing::TempDir m_dir;
    testing::ScriptedPrompter m_prompter;
};

// A forgotten step shows in these figures: dctgkh turns 40 into 46, dc_ng turns 400000 into
// 420000, and khkn turns 70000 into 80000. The stored gtclcks of 340000 differs from the carried
// 420000 - 80000 - 10000 = 330000, so a mere copy is caught.
Fields registerRow(const std::string& mahoso, const std::string& tentscd) {
    return {{"mahoso", mahoso},    {"tentscd", tentscd}, {"matscd", "TS" + mahoso},
            {"ngaygs", "20270115"}, {"soluong", "4"},     {"thanhtien", "400000"},
            {"sothangkh", "40"},    {"tgdakh", "7"},      {"dctgkh", "6"},
            {"dc_ng", "20000"},     {"hmlkktcq", "70000"}, {"hmlk_dn", "50000"},
            {"gtcl", "330000"},     {"khkn", "10000"},    {"gtclcks", "340000"},
            {"tylekh", "25.0000"},  {"hesodc", "1.50"},   {"mappkh", "01"}};
}

TEST_F(AssetCarry, AnAppendedFileAndAnExistingOneGetTheSameFigures) {
    testing::addRows(m_dir.path(), "KHTS", kSource,
                     {registerRow("0001", "Existing"), registerRow("0002", "Appended")});
    testing::addRows(m_dir.path(), "GIAM", kSource,
                     {{{"mahoso", "0001"}, {"soluong", "1"}, {"thanhtien", "100000"},
                       {"hmlkktcq", "17500"}, {"khkn", "2500"}, {"hmlk_dn", "12500"}},
                      {{"mahoso", "0001"}, {"soluong", "1"}, {"thanhtien", "100000"},
                       {"hmlkktcq", "17500"}, {"khkn", "2500"}, {"hmlk_dn", "12500"}},
                      {{"mahoso", "0002"}, {"soluong", "1"}, {"thanhtien", "100000"},
                       {"hmlkktcq", "17500"}, {"khkn", "2500"}, {"hmlk_dn", "12500"}},
                      {{"mahoso", "0002"}, {"soluong", "1"}, {"thanhtien", "100000"},
                       {"hmlkktcq", "17500"}, {"khkn", "2500"}, {"hmlk_dn", "12500"}}});
    // The next month holds 0001 as the roll made it (changes of the month at 0); 0002 is new.
    Fields existing = registerRow("0001", "Name kept in the next month");
    // registerRow has already supplied dctgkh and dc_ng; the pairs added here come later in the
    // list and have to replace those values.
    existing.push_back({"dctgkh", "0"});
    existing.push_back({"dc_ng", "0"});
    testing::addRows(m_dir.path(), "KHTS", kTarget, {existing});

    ASSERT_TRUE(carry().isOk());

    auto next = rows(kTarget);
    // The test must stop here on a wrong count, because operator[] creates missing rows: with both
    // absent, the comparisons below would match empty strings.
    ASSERT_EQ(next.size(), 2u);
    for (const char* name : {"soluong", "thanhtien", "sothangkh", "tgdakh", "hmlkktcq", "hmlk_dn",
                             "gtcl", "gtclcks", "khkn", "dctgkh", "dc_ng", "ngaygs"})
        EXPECT_EQ(next["0001"][upper(name)], next["0002"][upper(name)]) << name;
    EXPECT_EQ(next["0001"][upper("soluong")], "2");
    EXPECT_EQ(next["0001"][upper("thanhtien")], "220000");  // 400000 + 20000 - 2 x 100000
    EXPECT_EQ(next["0001"][upper("sothangkh")], "46");
    EXPECT_EQ(next["0001"][upper("hmlkktcq")], "40000");   // 70000 + 10000 - 2 x (17500 + 2500)
    EXPECT_EQ(next["0001"][upper("gtcl")], "180000");
    EXPECT_EQ(next["0001"][upper("gtclcks")], "170000");   // less the row's own khkn of 10000
    EXPECT_EQ(next["0001"][upper("tentscd")], "Name kept in the next month");
    EXPECT_EQ(next["0002"][upper("tentscd")], "Appended");
    EXPECT_EQ(next["0002"][upper("tylekh")], "25.0000");
    EXPECT_EQ(next["0002"][upper("sanluonght")], "0");
}

// The month's depreciation given to the carry sees each file as the next month holds it after
// the carry; its amount is stored and the carried remaining value follows it.
TEST_F(AssetCarry, TheGivenDepreciationSetsEachCarriedFilesChargeAndGtclcksFollows) {
    // The source values 7 and 9 differ from the 3 stored in the next month and from the 0 of an
    // appended file, so a sanluonght taken from the wrong month shows.
    Fields output = registerRow("0004", "Output kept in the next month");
    output.push_back({"sanluonght", "7"});
    Fields appended = registerRow("0005", "Appended");
    appended.push_back({"sanluonght", "9"});
    testing::addRows(m_dir.path(), "KHTS", kSource, {output, appended});
    Fields existing = registerRow("0004", "Output kept in the next month");
    for (Field change : {Field{"dctgkh", "0"}, Field{"dc_ng", "5000"}, Field{"sanluonght", "3"}})
        existing.push_back(change);
    testing::addRows(m_dir.path(), "KHTS", kTarget, {existing});

    std::map<std::string, CarriedAsset> seen;
    const CarriedDepreciation depreciation = [&](const CarriedAsset& file) {
        seen[text::trimmed(file.mahoso)] = file;
        return std::optional<Decimal>(text::trimmed(file.mahoso) == "0004" ? 4000 : 5000);
    };
    ASSERT_TRUE(chuyensolieu_tscd({m_dir.path(), m_dir.path(), kSource, kTarget}, m_prompter,
                                  depreciation)
                    .isOk());

    ASSERT_EQ(seen.size(), 2u);
    for (const char* mahoso : {"0004", "0005"}) {
        const CarriedAsset& file = seen.at(mahoso);
        EXPECT_EQ(text::trimmed(file.mappkh), "01");
        EXPECT_EQ(file.tylekh, Decimal::fromMillionths(25'000'000));
        EXPECT_EQ(file.figures.thanhtien, Decimal(420000));  // 400000 + 20000
        EXPECT_EQ(file.figures.hmlkktcq, Decimal(80000));    // 70000 + 10000
        EXPECT_EQ(file.figures.tgdakh, Decimal(8));
        EXPECT_EQ(file.figures.sothangkh, Decimal(46));
    }
    // The next month's own output and change; an appended file starts without them.
    EXPECT_EQ(seen.at("0004").sanluonght, Decimal(3));
    // This 5000 is not part of thanhtien yet: 420000 holds just the closing month's 20000. gtclcks
    // does include it, as the 341000 below shows.
    EXPECT_EQ(seen.at("0004").figures.dc_ng, Decimal(5000));
    EXPECT_EQ(seen.at("0005").sanluonght, Decimal(0));
    EXPECT_EQ(seen.at("0005").figures.dc_ng, Decimal(0));

    auto next = rows(kTarget);
    EXPECT_EQ(next["0004"][upper("khkn")], "4000");
    EXPECT_EQ(next["0004"][upper("gtclcks")], "341000");  // 5000 + 420000 - 80000 - 4000
    EXPECT_EQ(next["0005"][upper("khkn")], "5000");
    EXPECT_EQ(next["0005"][upper("gtclcks")], "335000");  // 420000 - 80000 - 5000
    EXPECT_EQ(next["0005"][upper("tentscd")], "Appended");
}

// A file whose method the depreciation leaves alone keeps the charge it has.
TEST_F(AssetCarry, AFileTheDepreciationLeavesAloneKeepsItsCharge) {
    testing::addRows(m_dir.path(), "KHTS", kSource, {registerRow("0006", "Other method")});
    // An empty optional means no amount for the file, so khkn stays at 10000. gtclcks is still
    // worked out again, replacing the stored 340000.
    const CarriedDepreciation none = [](const CarriedAsset&) { return std::optional<Decimal>(); };
    ASSERT_TRUE(
        chuyensolieu_tscd({m_dir.path(), m_dir.path(), kSource, kTarget}, m_prompter, none).isOk());
    auto next = rows(kTarget);
    EXPECT_EQ(next["0006"][upper("khkn")], "10000");
    EXPECT_EQ(next["0006"][upper("gtclcks")], "330000");  // 420000 - 80000 - 10000
}

TEST_F(AssetCarry, BlankNumberedFilesLeaveTheRegisterAndTheRunCanRepeat) {
    testing::addRows(m_dir.path(), "KHTS", kSource,
                     {registerRow("0003", "Kept"), registerRow("    ", "Not a file")});
    ASSERT_TRUE(carry().isOk());
    // The blank-numbered row is deleted from the closing month's own table too, so the carry also
    // changes its source.
    EXPECT_EQ(rows(kSource).size(), 1u);
    const auto first = rows(kTarget);
    EXPECT_EQ(first.size(), 1u);
    // The second run finds 0003 in the next month and must set it from the closing figures again:
    // tgdakh is 7 + 1 = 8 once more, not 9.
    ASSERT_TRUE(carry().isOk());
    const auto again = rows(kTarget);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again.at("0003"), first.at("0003"));
    ASSERT_EQ(m_prompter.progresses().size(), 2u);
    // The blank-numbered row is not counted, so the upper bound is 1 and not 2.
    EXPECT_EQ(m_prompter.progresses()[0]->upper, 1);
}

}  // namespace
}  // namespace quvel::shell
