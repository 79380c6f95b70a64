// The cash-flow statements as values: a table of cases for the direct statement, each a few
// posting lines over a cash opening and the lines they fill (the rest stay 0), with the
// closing-cash adjustment the books' cash forces; the indirect statement's own lines (the
// depreciation, the prepaid expenses, the balance-sheet changes, line 13). The closing cash of
// each case is worked out here from the opening and the lines on accounts beginning with 11.
#include "statements/cash_flow.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/text/literal.h"

namespace quvel::statements {
namespace {

using text::Decimal;
using Lines = std::map<std::string, long long>;

const std::vector<std::string> kDirectCodes = {
    "",   "01", "02", "03", "04", "05", "06", "07", "20", "",   "21", "22", "23", "24", "25",
    "26", "27", "30", "",   "31", "32", "33", "34", "35", "36", "40", "50", "60", "61", "70"};

const std::vector<std::string> kIndirectCodes = {
    "",   "01", "",   "02", "03", "04", "05", "06", "08", "09", "10", "11", "12",
    "13", "14", "15", "16", "20", "",   "21", "22", "23", "24", "25", "26", "27",
    "30", "",   "31", "32", "33", "34", "35", "36", "40", "50", "60", "61", "70"};

constexpr long long kOpening = 1'000'000;  // on 1111

struct Posting {
    const char* tkno;
    const char* tkco;
    long long amount;
};

std::vector<CashPosting> postingsOf(const std::vector<Posting>& lines) {
    std::vector<CashPosting> out;
    for (const Posting& p : lines)
        out.push_back({p.tkno, p.tkco, Decimal(p.amount), Decimal(p.amount)});
    return out;
}

ledger::TrialBalanceRow leafRow(std::string sotk, long long opening, long long closing) {
    ledger::TrialBalanceRow row;
    row.sotk = std::move(sotk);
    row.maxl = text::vni("Con");
    (opening >= 0 ? row.nodk : row.codk) = Decimal(opening >= 0 ? opening : -opening);
    (closing >= 0 ? row.nock : row.cock) = Decimal(closing >= 0 ? closing : -closing);
    return row;
}

// The cash leaves 1111 and 1121 with their closings from the opening and the lines, and a
// parent row 111 that a cash total must not count again.
std::vector<ledger::TrialBalanceRow> cashRows(const std::vector<Posting>& lines) {
    std::map<std::string, long long> closing = {{"1111", kOpening}, {"1121", 0}};
    for (const Posting& p : lines) {
        if (closing.contains(p.tkno)) closing[p.tkno] += p.amount;
        if (closing.contains(p.tkco)) closing[p.tkco] -= p.amount;
    }
    ledger::TrialBalanceRow parent = leafRow("111", kOpening, closing["1111"]);
    parent.maxl = text::vni("Meï");
    return {parent, leafRow("1111", kOpening, closing["1111"]),
            leafRow("1121", 0, closing["1121"])};
}

// The amounts by code, the first row of each code (rows without a code left out).
Lines byCode(const std::vector<std::string>& codes, const std::vector<Decimal>& amounts) {
    Lines out;
    for (size_t i = 0; i < codes.size(); ++i)
        if (!codes[i].empty() && !out.contains(codes[i])) out[codes[i]] = amounts[i].wholePart();
    return out;
}

// Every code of the template at 0 but those given.
Lines expectedLines(const std::vector<std::string>& codes, const Lines& given) {
    Lines out;
    for (const std::string& code : codes)
        if (!code.empty()) out[code] = given.contains(code) ? given.at(code) : 0;
    return out;
}

struct DirectCase {
    const char* name;
    std::vector<Posting> lines;
    Lines filled;  // every other line 0; 60 is always the opening
    long long adjustment;
    std::vector<std::string> codes = kDirectCodes;
};

std::vector<std::string> withoutLine27() {
    std::vector<std::string> codes;
    for (const std::string& code : kDirectCodes)
        if (code != "27") codes.push_back(code);
    return codes;
}

const DirectCase kDirectCases[] = {
    {"ACashSaleIn01",
     {{"1111", "5111", 1000}},
     {{"01", 1000}, {"20", 1000}, {"50", 1000}, {"70", kOpening + 1000}},
     0},
    {"InterestReceivedIn27NotIn01Or06",
     {{"1121", "515", 50}},
     {{"27", 50}, {"30", 50}, {"50", 50}, {"70", kOpening + 50}},
     0},
    {"CashToBankInNoLine", {{"1121", "1111", 4000}}, {{"70", kOpening}}, 0},
    {"VatPaidIn07",
     {{"33311", "1111", 300}},
     {{"07", -300}, {"20", -300}, {"50", -300}, {"70", kOpening - 300}},
     0},
    {"IncomeTaxPaidIn05Only",
     {{"3334", "1111", 200}},
     {{"05", -200}, {"20", -200}, {"50", -200}, {"70", kOpening - 200}},
     0},
    // No cash moved: line 21 counts it, and the adjustment raises 06 by as much.
    {"AnAssetBoughtOnCreditIn21AndTheAdjustmentOn06",
     {{"2111", "331", 5000}},
     {{"21", -5000}, {"30", -5000}, {"06", 5000}, {"20", 5000}, {"70", kOpening}},
     5000},
    // Counted in 06 and in 31; the adjustment takes it out of 06 again.
    {"ACapitalContributionIn06And31",
     {{"1121", "4111", 10000}},
     {{"31", 10000}, {"40", 10000}, {"50", 10000}, {"70", kOpening + 10000}},
     -10000},
    {"ARangeWithoutLines", {}, {{"70", kOpening}}, 0},
    // Proceeds of an asset sold count in 06, and the investing lines 22 to 24 stay 0 whatever
    // moves; an investment recovered counts in 26 and in 06, which the adjustment takes back.
    {"AnAssetSoldForCashIn06With22To24AtZero",
     {{"1111", "711", 700}, {"2281", "1121", 100}, {"1121", "2281", 40}},
     {{"06", 700},
      {"20", 700},
      {"25", -100},
      {"26", 40},
      {"30", -60},
      {"50", 640},
      {"70", kOpening + 640}},
     -40},
    // Without its row, line 27 still enters line 30.
    {"ATemplateWithoutLine27StillCountsItIn30",
     {{"1121", "515", 50}},
     {{"30", 50}, {"50", 50}, {"70", kOpening + 50}},
     0,
     withoutLine27()},
};

class DirectCashFlowCases : public ::testing::TestWithParam<DirectCase> {};

TEST_P(DirectCashFlowCases, FillTheirLinesAndEndOnTheClosingCash) {
    const DirectCase& c = GetParam();
    const auto rows = cashRows(c.lines);
    const CashFlowResult result = directCashFlow(c.codes, postingsOf(c.lines), rows);
    Lines filled = c.filled;
    filled["60"] = kOpening;
    EXPECT_EQ(byCode(c.codes, result.amounts), expectedLines(c.codes, filled));
    EXPECT_EQ(result.adjustment, Decimal(c.adjustment));
    EXPECT_EQ(result.adjustedLine, "06");
    EXPECT_EQ(result.openingCash, Decimal(kOpening));
    EXPECT_EQ(byCode(c.codes, result.amounts).at("70"), result.closingCash.wholePart());
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectCashFlowCases, ::testing::ValuesIn(kDirectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DirectCashFlow, ARowWhoseCodeBeginsWithAListedOneAfterItsFirstRowGetsNothing) {
    std::vector<std::string> codes = kDirectCodes;
    codes.insert(codes.begin() + 2, "01a");
    codes.push_back("01");
    const std::vector<Posting> lines = {{"1111", "5111", 1000}};
    const CashFlowResult result = directCashFlow(codes, postingsOf(lines), cashRows(lines));
    EXPECT_EQ(result.amounts[1], Decimal(1000));
    EXPECT_EQ(result.amounts[2], Decimal());
    EXPECT_EQ(result.amounts.back(), Decimal());
}

TEST(DirectCashFlow, ACollectionFallsIn06AndARefundToACustomerInNoLine) {
    const std::vector<Posting> lines = {{"1111", "131", 800}, {"131", "1111", 300}};
    const CashFlowResult result = directCashFlow(kDirectCodes, postingsOf(lines), cashRows(lines));
    const Lines got = byCode(kDirectCodes, result.amounts);
    EXPECT_EQ(got.at("07"), 0);
    EXPECT_EQ(got.at("06"), 500);  // 800 counted, then the refund absorbed by the adjustment
    EXPECT_EQ(result.adjustment, Decimal(-300));
    EXPECT_EQ(got.at("70"), kOpening + 500);
}

// ---- The indirect statement ---------------------------------------------------------------

BalanceSheetLine sheetLine(std::string maso, long long opening, long long closing) {
    BalanceSheetLine line;
    line.maso = std::move(maso);
    line.sddk = Decimal(opening);
    line.sdck = Decimal(closing);
    return line;
}

Lines indirect(const std::vector<Posting>& lines, std::vector<ledger::TrialBalanceRow> extra = {},
               const std::vector<IncomeAmount>& income = {},
               const std::vector<BalanceSheetLine>& sheet = {}, CashFlowResult* out = nullptr) {
    auto rows = cashRows(lines);
    rows.insert(rows.end(), extra.begin(), extra.end());
    const CashFlowResult result =
        indirectCashFlow(kIndirectCodes, postingsOf(lines), rows, income, sheet);
    if (out) *out = result;
    return byCode(kIndirectCodes, result.amounts);
}

TEST(IndirectCashFlow, DepreciationChargedTo627Or641CountsIn02AndTo811Not) {
    const Lines got = indirect({{"6274", "2141", 300}, {"6414", "2141", 200}, {"811", "2141", 90}});
    EXPECT_EQ(got.at("02"), 500);
    EXPECT_EQ(got.at("08"), 500);
}

TEST(IndirectCashFlow, Line12IsTheDecreaseOfThePrepaidLeavesAndZeroWithoutThem) {
    EXPECT_EQ(indirect({}).at("12"), 0);
    ledger::TrialBalanceRow parent = leafRow("242", 900, 600);
    parent.maxl = text::vni("Meï");
    const Lines got = indirect(
        {}, {parent, leafRow("2421", 900, 600), leafRow("1421", 50, 80), leafRow("2411", 70, 10)});
    EXPECT_EQ(got.at("12"), 300 - 30);
}

TEST(IndirectCashFlow, TheIncomeAndBalanceSheetLinesAndLine13) {
    const std::vector<IncomeAmount> income = {
        {"50", Decimal(4000)}, {"23", Decimal(120)}, {"230", Decimal(5)}};
    const std::vector<BalanceSheetLine> sheet = {
        sheetLine("131", 500, 300),   sheetLine("132", 100, 150),   sheetLine("140", 1000, 1200),
        sheetLine("300", 5000, 5600), sheetLine("311", 1000, 1000), sheetLine("334", 2000, 2100)};
    CashFlowResult result;
    const Lines got = indirect({{"635", "1111", 120}}, {}, income, sheet, &result);
    EXPECT_EQ(got.at("01"), 4000);
    EXPECT_EQ(got.at("06"), 125);  // every KQKD row beginning with 23
    EXPECT_EQ(got.at("13"), -got.at("06"));
    EXPECT_EQ(got.at("09"), 200 - 50);
    EXPECT_EQ(got.at("10"), -200);
    // Payables that rose (less the borrowings 311 and 334) brought cash in.
    EXPECT_EQ(got.at("11"), (5600 - 1000 - 2100) - (5000 - 1000 - 2000));
    // The adjustment goes to 15, and the totals add up as stored.
    EXPECT_EQ(result.adjustedLine, "15");
    EXPECT_EQ(got.at("70"), kOpening - 120);
    EXPECT_EQ(got.at("20"), got.at("08") + got.at("09") + got.at("10") + got.at("11") +
                                got.at("12") + got.at("13") + got.at("14") + got.at("15") +
                                got.at("16"));
    EXPECT_EQ(got.at("50"), got.at("20") + got.at("30") + got.at("40"));
}

TEST(IndirectCashFlow, Line13EntersLine20WithoutItsRow) {
    std::vector<std::string> codes;
    for (const std::string& code : kIndirectCodes)
        if (code != "13") codes.push_back(code);
    const std::vector<IncomeAmount> income = {{"23", Decimal(120)}};
    const std::vector<Posting> lines = {{"635", "1111", 120}};
    const CashFlowResult result =
        indirectCashFlow(codes, postingsOf(lines), cashRows(lines), income, {});
    const Lines got = byCode(codes, result.amounts);
    // 06 and 13 cancel; 16 leaves out 635, so the adjustment on 15 carries the payment.
    EXPECT_EQ(got.at("08"), 120);
    EXPECT_EQ(result.adjustment, Decimal(-120));
    EXPECT_EQ(got.at("20"), -120);
    EXPECT_EQ(got.at("70"), kOpening - 120);
}

TEST(IndirectCashFlow, BooksThatCloseOnTheLinesLeave15AtItsPlainSum) {
    CashFlowResult result;
    const Lines got = indirect({{"1111", "711", 700}, {"3334", "1111", 200}}, {}, {}, {}, &result);
    EXPECT_EQ(got.at("15"), 700);
    EXPECT_EQ(got.at("14"), -200);
    EXPECT_TRUE(result.adjustment.isZero());
    EXPECT_EQ(got.at("70"), kOpening + 500);
}

}  // namespace
}  // namespace quvel::statements
