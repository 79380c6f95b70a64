// A table of whole pay lines run through the formulas in the order a line is filled in (day pay,
// grade allowance, gross, insurance, tax, net pay), each figure compared with what the test works
// out itself in whole numbers: the rate in ten-thousandths, the insurance at the installed
// rates, the tax by summing the slices of the seven brackets and rounding once. The lines cover
// every grade and an unknown one, insured and uninsured employees, 0 to 3 dependants, the family
// deductions, and taxable incomes at and beside every bracket bound up to 120,000,000.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/settings_table.h"
#include "payroll/insurance_rates.h"
#include "payroll/pay_formulas.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "quvel-dataset/run_tool.h"
#include "support/installed_data.h"
#include "support/temp_dir.h"

namespace quvel::payroll {
namespace {

using Whole = long long;

// n / d rounded half away from zero; d > 0.
Whole roundedDivision(__int128 n, __int128 d) {
    const bool negative = n < 0;
    const __int128 size = negative ? -n : n;
    __int128 quotient = size / d;
    if (2 * (size % d) >= d) ++quotient;
    return static_cast<Whole>(negative ? -quotient : quotient);
}

// Hundredths of a per cent, as the settings hold the rates: 8, 1.5 and 1 per cent.
struct Rates {
    Whole social = 800, health = 150, unemployment = 100;
};

struct Slice {
    Whole from, upTo, percent;  // upTo 0: no bound
};

// The monthly schedule as slices of the income, each taxed at its own rate.
constexpr std::array<Slice, 7> kSlices{{
    {0, 5'000'000, 5},
    {5'000'000, 10'000'000, 10},
    {10'000'000, 18'000'000, 15},
    {18'000'000, 32'000'000, 20},
    {32'000'000, 52'000'000, 25},
    {52'000'000, 80'000'000, 30},
    {80'000'000, 0, 35},
}};

Whole taxBySlices(Whole income) {
    if (income <= 0) return 0;
    __int128 percentUnits = 0;  // the tax times 100
    for (const Slice& slice : kSlices) {
        const Whole top = slice.upTo == 0 || income < slice.upTo ? income : slice.upTo;
        if (top > slice.from)
            percentUnits += static_cast<__int128>(top - slice.from) * slice.percent;
    }
    return roundedDivision(percentUnits, 100);
}

// What the test puts into a line; days in hundredths.
struct Input {
    Whole lcb, pcnl, ngaychuan, ngaycong;
    const char* grade;
    Whole gradePercent;     // the grade's share of the day pay; 0 for a grade that matches none
    const char* phainopbh;  // "C" insured; anything else not
    Whole pcdoanhso, pcdatdo, luong13, gtgcbt, dependants, gtgcpt;
    Whole tamung, cuocdt, thechan, trukhac;
};

struct Expected {
    Whole luongnc, pchqabc, tongcong, trubhxh, trubhyt, bhtn, taxable, thuetncn, conlanh;
};

Expected workedOut(const Input& in, const Rates& rates) {
    Expected out{};
    if (in.ngaychuan != 0) {
        const Whole rate =  // ten-thousandths of a unit
            roundedDivision(static_cast<__int128>(in.lcb + in.pcnl) * 10'000 * 100, in.ngaychuan);
        out.luongnc = roundedDivision(static_cast<__int128>(rate) * in.ngaycong, 10'000 * 100);
    }
    out.pchqabc = roundedDivision(static_cast<__int128>(out.luongnc) * in.gradePercent, 100);
    out.tongcong = out.luongnc + in.pcdoanhso + in.pcdatdo + out.pchqabc + in.luong13;
    if (std::string(in.phainopbh) == "C") {
        out.trubhxh = roundedDivision(static_cast<__int128>(in.lcb) * rates.social, 10'000);
        out.trubhyt = roundedDivision(static_cast<__int128>(in.lcb) * rates.health, 10'000);
        out.bhtn = roundedDivision(static_cast<__int128>(in.lcb) * rates.unemployment, 10'000);
    }
    out.taxable =
        out.tongcong - out.trubhxh - out.trubhyt - out.bhtn - in.gtgcbt - in.dependants * in.gtgcpt;
    out.thuetncn = taxBySlices(out.taxable);
    out.conlanh = out.tongcong - out.trubhxh - out.trubhyt - out.bhtn - out.thuetncn - in.tamung -
                  in.cuocdt - in.thechan - in.trukhac;
    return out;
}

// The line filled in as the check expects it: each formula over what the earlier ones wrote,
// an unknown grade giving no allowance.
PayLine computed(const Input& in, const InsuranceRates& rates) {
    PayLine line;
    line.lcb = in.lcb;
    line.pcnl = in.pcnl;
    line.ngaychuan = Decimal::fromMillionths(static_cast<__int128>(in.ngaychuan) * 10'000);
    line.ngaycong = Decimal::fromMillionths(static_cast<__int128>(in.ngaycong) * 10'000);
    line.pcdoanhso = in.pcdoanhso;
    line.pcdatdo = in.pcdatdo;
    line.xeploai = in.grade;
    line.luong13 = in.luong13;
    line.gtgcbt = in.gtgcbt;
    line.songuoipt = in.dependants;
    line.gtgcpt = in.gtgcpt;
    line.tamung = in.tamung;
    line.cuocdt = in.cuocdt;
    line.thechan = in.thechan;
    line.trukhac = in.trukhac;
    line.luongnc = dayPay(line);
    line.pchqabc = performanceAllowance(line.xeploai, line.luongnc).value_or(Decimal());
    line.tongcong = gross(line);
    const Insurance deducted = insurance(line.lcb, rates, isInsured(in.phainopbh));
    line.trubhxh = deducted.social;
    line.trubhyt = deducted.health;
    line.bhtn = deducted.unemployment;
    line.thuetncn = incomeTax(taxableIncome(line));
    line.conlanh = netPay(line);
    return line;
}

struct GradeShare {
    const char* grade;
    Whole percent;
};

// Every grade, a letter after the A that no longer grade has, and grades that match none.
constexpr std::array<GradeShare, 10> kGrades{{
    {"A++", 20},
    {"A+", 10},
    {"A1/2+", 5},
    {"A-", -5},
    {"A", 0},
    {"B", -10},
    {"C", -20},
    {"AX", 0},
    {"X", 0},
    {"b", 0},
}};

struct Shape {
    Whole lcb, pcnl, ngaychuan, ngaycong;
};

constexpr std::array<Shape, 6> kShapes{{
    {5'000'000, 500'000, 2600, 2400},
    {4'000'000, 56, 2210, 2150},
    {12'345'678, 1'234'567, 2650, 2650},
    {2'457'000, 0, 2400, 1250},
    {30'000'000, 3'000'000, 2600, 2600},
    {6'000'000, 250'000, 0, 2400},  // no standard days: no day pay
}};

constexpr std::array<Whole, 4> kFamilyDeductions{11'000'000, 4'400'000, 9'000'000, 0};
constexpr std::array<Whole, 2> kDependantDeductions{4'400'000, 3'600'000};

// The lines: for each taxable income aimed at, a line of the next grade, shape and deductions
// whose sales allowance brings its taxable income there; then the same lines with no aim.
std::vector<Input> lines(const Rates& rates) {
    std::vector<Whole> aims{-23'200'000, -1, 0, 1, 10, 120'000'000, 100'000'001};
    for (Whole bound : {5'000'000, 10'000'000, 18'000'000, 32'000'000, 52'000'000, 80'000'000})
        for (Whole offset : {-1, 0, 1}) aims.push_back(bound + offset);
    std::vector<Input> out;
    for (size_t i = 0; i < aims.size() * 2; ++i) {
        const GradeShare& grade = kGrades[i % kGrades.size()];
        const Shape& shape = kShapes[i % kShapes.size()];
        Input in{shape.lcb,
                 shape.pcnl,
                 shape.ngaychuan,
                 shape.ngaycong,
                 grade.grade,
                 grade.percent,
                 i % 3 == 2 ? "K" : "C",
                 0,
                 i % 2 == 0 ? 500'000 : 0,
                 i % 4 == 1 ? 3'000'000 : 0,
                 kFamilyDeductions[i % kFamilyDeductions.size()],
                 static_cast<Whole>(i % 4),
                 kDependantDeductions[i % kDependantDeductions.size()],
                 i % 5 == 0 ? 1'000'000 : 0,
                 i % 3 == 0 ? 123'456 : 0,
                 i % 7 == 0 ? 200'000 : 0,
                 i % 2 == 1 ? 50'001 : 0};
        if (i < aims.size()) in.pcdoanhso = aims[i] - workedOut(in, rates).taxable;
        out.push_back(in);
    }
    return out;
}

class PayOracle : public ::testing::Test {
  protected:
    void SetUp() override {
        dataset::CreateOptions options;
        options.root = m_dir / "root";
        options.company = "Công ty TNHH Lương Thử";
        options.month = {5, 2026};
        options.password = "quvel";
        options.resources = dataset::builtInResources();
        const Status made = quvel::testing::createInstalledData(options);
        ASSERT_TRUE(made) << made.message();
        m_dataFolder = options.root / "DDATA1";
    }

    quvel::testing::TempDir m_dir;
    std::filesystem::path m_dataFolder;
};

TEST_F(PayOracle, EveryLineMatchesTheFiguresWorkedOutApart) {
    auto installed = readInsuranceRates(m_dataFolder);
    ASSERT_TRUE(installed.isOk()) << installed.message();
    const InsuranceRates& rates = *installed;
    ASSERT_EQ(rates.social, Decimal(8));
    ASSERT_EQ(rates.health, *Decimal::parse("1.5"));
    ASSERT_EQ(rates.unemployment, Decimal(1));

    const Rates hundredths;
    const std::vector<Input> table = lines(hundredths);
    for (size_t i = 0; i < table.size(); ++i) {
        const Input& in = table[i];
        const Expected want = workedOut(in, hundredths);
        const PayLine got = computed(in, rates);
        SCOPED_TRACE("line " + std::to_string(i) + ", grade " + in.grade + ", taxable income " +
                     std::to_string(want.taxable));
        EXPECT_EQ(got.luongnc, Decimal(want.luongnc));
        EXPECT_EQ(got.pchqabc, Decimal(want.pchqabc));
        EXPECT_EQ(got.tongcong, Decimal(want.tongcong));
        EXPECT_EQ(got.trubhxh, Decimal(want.trubhxh));
        EXPECT_EQ(got.trubhyt, Decimal(want.trubhyt));
        EXPECT_EQ(got.bhtn, Decimal(want.bhtn));
        EXPECT_EQ(taxableIncome(got), Decimal(want.taxable));
        EXPECT_EQ(got.thuetncn, Decimal(want.thuetncn));
        EXPECT_EQ(got.conlanh, Decimal(want.conlanh));
    }
}

TEST_F(PayOracle, RatesEditedInTheSettingsAreTheOnesRead) {
    auto settings = table::Table::open(table::resolveTableFile(m_dataFolder, "BienChung.dbf"),
                                       &data::settingsLayout(), table::OpenMode::ReadWrite);
    ASSERT_TRUE(settings.isOk()) << settings.message();
    (*settings)->goTop();
    ASSERT_TRUE((*settings)->replace("trubhxh", *Decimal::parse("10.5")).isOk());
    ASSERT_TRUE((*settings)->replace("trubhyt", Decimal(3)).isOk());
    ASSERT_TRUE((*settings)->replace("trubhtn", *Decimal::parse("0.25")).isOk());
    ASSERT_TRUE((*settings)->close().isOk());
    auto rates = readInsuranceRates(m_dataFolder);
    ASSERT_TRUE(rates.isOk()) << rates.message();
    EXPECT_EQ(insurance(4'000'002, *rates, true), (Insurance{420'000, 120'000, 10'000}));
}

TEST(InsuranceRates, AreRefusedNamingTheFileWhenTheSettingsAreMissing) {
    quvel::testing::TempDir dir;
    auto rates = readInsuranceRates(dir.path());
    ASSERT_FALSE(rates.isOk());
    EXPECT_NE(text::upperAscii(rates.message()).find("BIENCHUNG"), std::string::npos)
        << rates.message();
}

}  // namespace
}  // namespace quvel::payroll
