// The balance sheet's computation over rows of BANG_CDPS and customer sums written in code: the
// rule of each special code and of the ordinary lines (a table of cases, figures worked out by
// hand), the customers' replacement of the receivable and payable rows, and the independence
// of the template's order: a template in the usual order gives the figures of a top-down walk of
// its rows (the walk written out below, apart from the code under test), and every order in the
// table of orders gives the very same figures.
#include "statements/balance_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::statements {
namespace {

using ledger::TrialBalanceRow;
using text::Decimal;

// A static inside a function is built at first use, so the encoded text is ready even when the
// parameter tables below are set up before main.
const std::string& leaf() {
    static const std::string kind = text::vni("Con");
    return kind;
}
const std::string& parent() {
    static const std::string kind = text::vni("Meï");
    return kind;
}

// The amounts are opening debit, opening credit, closing debit and closing credit, in that order.
// Movements are left at their default, and the kind is leaf unless a case says otherwise.
TrialBalanceRow row(std::string sotk, long long nodk, long long codk, long long nock,
                    long long cock, const std::string& maxl = leaf()) {
    TrialBalanceRow r;
    r.sotk = std::move(sotk);
    r.maxl = maxl;
    r.nodk = nodk;
    r.codk = codk;
    r.nock = nock;
    r.cock = cock;
    return r;
}

BalanceSheetLine line(std::string maso, std::string ghichu, std::string tutk = "",
                      std::string dentk = "", std::string tumaso = "", std::string denmaso = "") {
    BalanceSheetLine l;
    l.maso = std::move(maso);
    l.ghichu = std::move(ghichu);
    l.tutk = std::move(tutk);
    l.dentk = std::move(dentk);
    l.tumaso = std::move(tumaso);
    l.denmaso = std::move(denmaso);
    return l;
}

// Opening and closing of each line by its code.
using Figures = std::map<std::string, std::pair<long long, long long>>;

// Keyed by code, so the template's order drops out and two orders can be compared directly. Of two
// lines with one code, the later would win.
Figures figuresOf(const std::vector<BalanceSheetLine>& lines) {
    Figures figures;
    for (const BalanceSheetLine& l : lines)
        figures[l.maso] = {l.sddk.wholePart(), l.sdck.wholePart()};
    return figures;
}

// The lines are taken by value because the computation writes its figures into them; the caller's
// template stays as it was.
Figures compute(std::vector<BalanceSheetLine> lines, const std::vector<TrialBalanceRow>& rows,
                const CustomerBalances& customers = {}) {
    Progress progress;
    computeBalanceSheet(lines, rows, customers, progress);
    return figuresOf(lines);
}

// The trial balance every case below reads.
const std::vector<TrialBalanceRow>& trialBalance() {
    // The parent 111 repeats its two leaves, 1000 + 200 = 1200, so a computation that counted
    // parents would show 2400. The range 331 to 338 mixes debit and credit leaves to tell the two
    // sides apart.
    static const std::vector<TrialBalanceRow> rows = {
        row("111", 1200, 0, 1500, 0, parent()),
        row("1111", 1000, 0, 1300, 0),
        row("1112", 200, 0, 200, 0),
        row("131", 0, 0, 0, 0),  // replaced by the customers' sums where a test says so
        row("141", 100, 0, 120, 0),
        row("142", 30, 0, 45, 0),
        row("1388", 10, 0, 20, 0),
        row("2111", 900, 0, 950, 0),
        row("2112", 0, 40, 0, 30),  // a credit balance on an asset: taken as debit minus credit
        row("2141", 0, 300, 0, 360),
        row("2191", 70, 0, 80, 0, ""),  // a leaf whose kind is blank in the chart
        row("331", 0, 0, 0, 0),
        row("33311", 0, 300, 0, 400),
        row("3334", 50, 0, 0, 0),
        row("3383", 0, 80, 0, 90),
        row("3388", 30, 0, 40, 0),
        row("3411", 0, 500, 0, 450),
        row("4111", 0, 2000, 0, 2000),
    };
    return rows;
}

struct CodeCase {
    const char* name;
    std::vector<BalanceSheetLine> lines;
    Figures expected;  // the lines named here
};

// The eight amounts all differ, so a swap of side, of account or of opening and closing (the names
// that end in ck) shows up in a figure. An ordinary net of 131 would be 500 - 200 = 300, while the
// coded lines need 500 and 200.
CustomerBalances customers() {
    CustomerBalances c;
    c.sdno131 = 500;  // the customers with a debit receivable, summed
    c.sdco131 = 200;  // those with a credit one
    c.sdno131ck = 700;
    c.sdco131ck = 50;
    c.sdno331 = 60;
    c.sdco331 = 900;
    c.sdno331ck = 15;
    c.sdco331ck = 800;
    return c;
}

// gtest finds this overload through the namespace of CodeCase and prints the name for a failing
// case instead of the bytes of the struct.
void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.name; }

class SpecialCodes : public ::testing::TestWithParam<CodeCase> {};

// Only the lines a case names are compared; the rest of its template may hold anything. The check
// for the code comes first because at() would throw on a missing one.
TEST_P(SpecialCodes, GiveTheLineItsFigures) {
    const CodeCase& c = GetParam();
    const Figures got = compute(c.lines, trialBalance(), customers());
    for (const auto& [code, figures] : c.expected) {
        ASSERT_TRUE(got.count(code)) << code;
        EXPECT_EQ(got.at(code), figures) << c.name << ", line " << code;
    }
}

// Range 338 holds a credit of 80 on 3383 and a debit of 30 on 3388: BHPT shows 80, and the 30
// joins BHTT's own 10 to give 40. For TSNH, 141 to 142 nets to 130 and CPTT's 30 is taken off,
// which leaves 100. In the last case the accounts on TCTS and TCNV leave no trace, as the final
// sums replace them. The paired cases in both orders show that a partner may stand above or below
// its line.
INSTANTIATE_TEST_SUITE_P(
    BalanceSheet, SpecialCodes,
    ::testing::Values(
        CodeCase{"PTKH puts the debit customers on its line and the credit ones on NMTT",
                 {line("131", "PTKH", "131", "131"), line("313", "NMTT")},
                 {{"131", {500, 700}}, {"313", {200, 50}}}},
        CodeCase{"NMTT above its PTKH line is written all the same",
                 {line("313", "NMTT"), line("131", "PTKH", "131", "131")},
                 {{"131", {500, 700}}, {"313", {200, 50}}}},
        CodeCase{"only the first NMTT line takes the credit customers",
                 {line("131", "PTKH", "131", "131"), line("313", "NMTT"), line("318", "NMTT")},
                 {{"313", {200, 50}}, {"318", {0, 0}}}},
        CodeCase{"PTNB puts the credit suppliers on its line and the debit ones on TTNB",
                 {line("312", "PTNB", "331", "331"), line("132", "TTNB")},
                 {{"312", {900, 800}}, {"132", {60, 15}}}},
        CodeCase{"PTTT takes the range's credit side and gives TTTT its debit side",
                 {line("314", "PTTT", "333", "333"), line("154", "TTTT")},
                 {{"314", {300, 400}}, {"154", {50, 0}}}},
        CodeCase{"BHPT takes the credit side and adds the debit side to BHTT's own figures",
                 {line("135", "BHTT", "1388", "1388"), line("319", "BHPT", "338", "338")},
                 {{"135", {10 + 30, 20 + 40}}, {"319", {80, 90}}}},
        CodeCase{"BHTT below BHPT keeps its own figures and the added ones",
                 {line("319", "BHPT", "338", "338"), line("135", "BHTT", "1388", "1388")},
                 {{"135", {40, 60}}, {"319", {80, 90}}}},
        CodeCase{"BHTT without accounts shows BHPT's debit side alone",
                 {line("135", "BHTT"), line("319", "BHPT", "338", "338")},
                 {{"135", {30, 40}}}},
        CodeCase{"TSNH nets its range and takes away the CPTT line's figures",
                 {line("151", "CPTT", "142", "142"), line("158", "TSNH", "141", "142")},
                 {{"151", {30, 45}}, {"158", {100, 120}}}},
        CodeCase{"TSNH above its CPTT line takes it away too",
                 {line("158", "TSNH", "141", "142"), line("151", "CPTT", "142", "142")},
                 {{"151", {30, 45}}, {"158", {100, 120}}}},
        CodeCase{"TSNH without a CPTT line is its range's net",
                 {line("158", "TSNH", "141", "142")},
                 {{"158", {130, 165}}}},
        CodeCase{"a range from 331 to 338 is credit minus debit",
                 {line("319", "", "331", "338")},
                 {{"319", {300 - 50 + 80 - 30, 400 + 90 - 40}}}},
        CodeCase{"a range from 211 is debit minus credit, a credit balance in it subtracts",
                 {line("222", "", "211", "211")},
                 {{"222", {900 - 40, 950 - 30}}}},
        CodeCase{"accumulated depreciation on the asset side shows negative",
                 {line("223", "", "2141", "2141")},
                 {{"223", {-300, -360}}}},
        CodeCase{"a leaf whose kind is blank is never summed; a parent never is",
                 {line("219", "", "2191", "2191"), line("110", "", "111", "111")},
                 {{"219", {0, 0}}, {"110", {1200, 1500}}}},
        CodeCase{
            "each end compares over its own length: 1 to 2 takes every asset leaf",
            {line("999", "", "1", "2")},
            {{"999",
              {1200 + 100 + 30 + 10 + 900 - 40 - 300, 1500 + 120 + 45 + 20 + 950 - 30 - 360}}}},
        CodeCase{"a coded line without both accounts takes no value, nor gives its partner one",
                 {line("131", "PTKH", "131", ""), line("313", "NMTT"),
                  line("314", "PTTT", "", "333"), line("154", "TTTT")},
                 {{"131", {0, 0}}, {"313", {0, 0}}, {"314", {0, 0}}, {"154", {0, 0}}}},
        CodeCase{"a partner code without its line is dropped",
                 {line("131", "PTKH", "131", "131"), line("319", "BHPT", "338", "338")},
                 {{"131", {500, 700}}, {"319", {80, 90}}}},
        CodeCase{"accounts that cover no leaf give 0",
                 {line("258", "", "228", "228")},
                 {{"258", {0, 0}}}},
        CodeCase{"TCTS and TCNV in the first pass follow the ordinary rule, then their sums",
                 {line("100", "", "111", "142"), line("200", "", "211", "214"),
                  line("270", "TCTS", "4111", "4111"), line("300", "", "331", "341"),
                  line("400", "", "411", "411"), line("440", "TCNV", "111", "111")},
                 {{"270", {1340 + 560, 1685 + 560}},
                  {"440", {300 - 50 + 80 - 30 + 500 + 2000, 400 + 90 - 40 + 450 + 2000}}}}),
    [](const ::testing::TestParamInfo<CodeCase>& info) {
        // gtest allows only letters, digits and underscores in a test name, and the case names are
        // sentences, so the index is used.
        return "case" + std::to_string(info.index);
    });

// Only the first row that begins with each account is replaced, and the two sides are stored
// apart, without being netted.
TEST(CustomerBalances, ReplaceTheFirstReceivableAndPayableRowsSidesApart) {
    std::vector<TrialBalanceRow> rows = {row("1111", 5, 0, 5, 0), row("131", 0, 0, 40, 0, parent()),
                                         row("1311", 1, 2, 3, 4), row("331", 7, 7, 7, 7)};
    // A movement is set so that the test can see it survive the replacement.
    rows[1].psno = 11;
    // One account has trailing blanks and the other a leading one; both must still find their
    // rows.
    putCustomerBalances(rows, "131     ", " 331", customers());
    // The first row that begins with 131 is the parent: it takes the sums (its movements stay),
    // its leaf keeps its own.
    EXPECT_EQ(rows[1].nodk, Decimal(500));
    EXPECT_EQ(rows[1].codk, Decimal(200));
    EXPECT_EQ(rows[1].nock, Decimal(700));
    EXPECT_EQ(rows[1].cock, Decimal(50));
    EXPECT_EQ(rows[1].psno, Decimal(11));
    EXPECT_EQ(rows[2].nodk, Decimal(1));
    EXPECT_EQ(rows[3].nodk, Decimal(60));
    EXPECT_EQ(rows[3].codk, Decimal(900));
    EXPECT_EQ(rows[3].nock, Decimal(15));
    EXPECT_EQ(rows[3].cock, Decimal(800));
    // A row that begins with neither account is left alone.
    EXPECT_EQ(rows[0].nodk, Decimal(5));
}

// The line has no rule code, so its range is netted by the ordinary rule: 500 - 200 = 300 at the
// opening and 700 - 50 = 650 at the closing. With PTKH the same line would show 500 and 700.
TEST(CustomerBalances, OnALeafReceivableAnOrdinaryLineSumsThemApart) {
    std::vector<TrialBalanceRow> rows = {row("131", 0, 0, 900, 0)};
    putCustomerBalances(rows, "131", "331", customers());
    const Figures got = compute({line("131", "", "131", "131")}, rows, customers());
    EXPECT_EQ(got.at("131"), (std::pair<long long, long long>{500 - 200, 700 - 50}));
}

TEST(CustomerBalances, APostingCountsOnceWhenTheChartListsAnAccountAndALongerOne) {
    // A chart that gives both 131 and 1311 the leaf kind: BANG_CDPS counts each line on its own
    // account only, so the range 131 to 131 counts every posting once.
    const std::vector<TrialBalanceRow> rows = {row("131", 100, 0, 130, 0),
                                               row("1311", 20, 0, 25, 0)};
    // The range 131 to 131 compares three characters, so 1311 falls in it as well: 100 + 20 = 120
    // and 130 + 25 = 155. Both rows count because both are leaves.
    EXPECT_EQ(compute({line("131", "", "131", "131")}, rows).at("131"),
              (std::pair<long long, long long>{120, 155}));
}

// ---- The order of the template --------------------------------------------------------------

// A template in the usual order: every total above its subtotals, every subtotal above its
// detail lines, the accounts on the detail lines only.
std::vector<BalanceSheetLine> usualTemplate() {
    // The range of 100 covers the subtotals 110, 130 and 150 as well as their detail lines. Read
    // from the top, those subtotals are still 0 when 100 is summed, so each detail line counts
    // once. The partners 132, 154 and 313 have no accounts and get their figures only from the
    // lines that name them.
    return {
        line("100", "", "", "", "110", "158"),
        line("110", "", "", "", "111", "112"),
        line("111", "", "111", "113"),
        line("130", "", "", "", "131", "139"),
        line("131", "PTKH", "131", "131"),
        line("132", "TTNB"),
        line("135", "BHTT", "1388", "1388"),
        line("150", "", "", "", "151", "158"),
        line("151", "CPTT", "142", "142"),
        line("154", "TTTT"),
        line("158", "TSNH", "141", "142"),
        line("200", "", "", "", "210", "229"),
        line("220", "", "", "", "221", "229"),
        line("221", "", "", "", "222", "223"),
        line("222", "", "211", "211"),
        line("223", "", "2141", "2141"),
        line("270", "TCTS"),
        line("300", "", "", "", "310", "339"),
        line("310", "", "", "", "311", "320"),
        line("311", "", "3411", "3411"),
        line("312", "PTNB", "331", "331"),
        line("313", "NMTT"),
        line("314", "PTTT", "333", "333"),
        line("319", "BHPT", "338", "338"),
        line("400", "", "", "", "410", "420"),
        line("411", "", "4111", "4111"),
        line("440", "TCNV"),
    };
}

// The top-down walk of a template's rows: the first pass in stored order (a partner taking
// what its line holds at that moment), then the second pass in stored order, each range summed
// over the lines as they stand when it is reached, then TCTS and TCNV from the lines as they
// stand.
Figures topDownWalk(std::vector<BalanceSheetLine> lines, const std::vector<TrialBalanceRow>& rows,
                    const CustomerBalances& c) {
    // Finds the first line whose rule begins with the code, or null. The pointer goes into lines,
    // which the walk does not resize, so it stays valid.
    const auto first = [&](const char* code) -> BalanceSheetLine* {
        for (auto& l : lines)
            if (l.ghichu.rfind(code, 0) == 0) return &l;
        return nullptr;
    };
    // A line with no special rule gets its sign from the first three characters of tutk: up to 299
    // it is debit minus credit, above that credit minus debit. So 211 shows an asset as positive
    // and 411 shows capital as positive.
    for (auto& l : lines) {
        // Totals and partners without accounts are passed over here; what a partner holds after
        // this pass was written by another line.
        if (l.tutk.empty() || l.dentk.empty()) continue;
        long long dno = 0, dco = 0, cno = 0, cco = 0;
        for (const auto& r : rows) {
            // Parents and rows with a blank kind both fail this test, so 111 and 2191 add nothing.
            if (r.maxl != leaf()) continue;
            // Padding to 8 keeps the prefix comparison meaningful when a range end is longer than
            // the account. Each end is cut to its own length, so 1 to 2 takes the whole of classes
            // 1 and 2.
            const std::string padded = text::padRight(r.sotk, 8);
            if (padded.substr(0, l.tutk.size()) < l.tutk) continue;
            if (padded.substr(0, l.dentk.size()) > l.dentk) continue;
            dno += r.nodk.wholePart();
            dco += r.codk.wholePart();
            cno += r.nock.wholePart();
            cco += r.cock.wholePart();
        }
        // Accepts null, so an amount meant for a partner the template lacks is dropped.
        const auto set = [](BalanceSheetLine* t, long long a, long long b) {
            if (t) t->sddk = a, t->sdck = b;
        };
        // PTKH and PTNB ignore the sums of their account range and take the customers' totals; the
        // range only decides whether the line is computed at all.
        if (l.ghichu == "PTKH") {
            set(&l, c.sdno131.wholePart(), c.sdno131ck.wholePart());
            set(first("NMTT"), c.sdco131.wholePart(), c.sdco131ck.wholePart());
        } else if (l.ghichu == "PTNB") {
            set(&l, c.sdco331.wholePart(), c.sdco331ck.wholePart());
            set(first("TTNB"), c.sdno331.wholePart(), c.sdno331ck.wholePart());
        } else if (l.ghichu == "PTTT") {
            set(&l, dco, cco);
            set(first("TTTT"), dno, cno);
        } else if (l.ghichu == "BHPT") {
            set(&l, dco, cco);
            // Adds to what BHTT holds at this moment. In the usual template 135 stands above 319
            // and already has its own 10, so it ends at 40. Were it below, its own turn would
            // overwrite the 30, which is why this walk is a yardstick for the usual order only.
            if (auto* b = first("BHTT"))
                set(b, b->sddk.wholePart() + dno, b->sdck.wholePart() + cno);
        } else if (l.ghichu == "TSNH") {
            // CPTT is read as it stands now, so its line must come before TSNH. In the usual
            // template 151 already holds 30 when 158 is reached, giving 130 - 30 = 100.
            auto* p = first("CPTT");
            set(&l, dno - dco - (p ? p->sddk.wholePart() : 0),
                cno - cco - (p ? p->sdck.wholePart() : 0));
        } else if (l.ghichu == "NMTT" || l.ghichu == "TTNB" || l.ghichu == "TTTT") {
        } else if (l.tutk.substr(0, 3) <= "299") {
            set(&l, dno - dco, cno - cco);
        } else {
            set(&l, dco - dno, cco - cno);
        }
    }
    // Totals come second because they read the figures that the first pass leaves on the detail
    // lines. Results are stored as the pass goes along, so a total further down sees the subtotals
    // already summed above it.
    for (auto& l : lines) {
        if (!l.tumaso.empty() || !l.denmaso.empty()) {
            // One filled end is enough to make a line a total. Codes are compared as text, which
            // agrees with their numeric order because the codes used here have three digits each.
            // The sum is stored only once the loop is done.
            Decimal a, b;
            for (const auto& o : lines)
                if (o.maso >= l.tumaso && o.maso <= l.denmaso) a += o.sddk, b += o.sdck;
            l.sddk = a;
            l.sdck = b;
        }
        // Picks the two named lines alone; a range from 100 to 200 would also take the subtotals
        // and detail lines between them.
        const auto sum = [&](const char* x, const char* y) {
            Decimal a, b;
            for (const auto& o : lines)
                if (o.maso == x || o.maso == y) a += o.sddk, b += o.sdck;
            l.sddk = a;
            l.sdck = b;
        };
        // Relies on 100 and 200 standing above 270, and on 300 and 400 above 440, so that they
        // hold their sums by now.
        if (l.ghichu == "TCTS") sum("100", "200");
        if (l.ghichu == "TCNV") sum("300", "400");
    }
    return figuresOf(lines);
}

std::vector<TrialBalanceRow> balancedTrialBalance() {
    // Openings and closings that balance once the customers' sums stand on 131 and 331.
    std::vector<TrialBalanceRow> rows = trialBalance();
    // trialBalance() returns a shared table, so the sums are put on a copy.
    putCustomerBalances(rows, "131", "331", customers());
    // At the opening the assets come to 2540 and the sources without capital to 1980, so 4111
    // needs 560. At the closing 3000 - 1790 gives 1210.
    for (TrialBalanceRow& r : rows)
        if (r.sotk == "4111") r.codk = 560, r.cock = 1210;  // the capital that balances them
    return rows;
}

// Ties the computation to the independent walk in the one order where that walk is a fair measure.
// The tests of other orders then need only compare with the usual one.
TEST(TemplateOrder, TheUsualOrderGivesTheTopDownFigures) {
    const Figures usual = compute(usualTemplate(), balancedTrialBalance(), customers());
    EXPECT_EQ(usual, topDownWalk(usualTemplate(), balancedTrialBalance(), customers()));
    // The totals by hand: 100 = 111 + 131 + 132 + 135 + 151 + 154 + 158 at the opening.
    EXPECT_EQ(usual.at("100").first, 1200 + 500 + 60 + (10 + 30) + 30 + 50 + (130 - 30));
    // At the opening this is 1980 + 560 = 2540, the same total that the capital was chosen to
    // balance.
    EXPECT_EQ(usual.at("270").first, usual.at("100").first + usual.at("200").first);
    EXPECT_EQ(usual.at("440").first, usual.at("300").first + usual.at("400").first);
}

using Order = std::vector<BalanceSheetLine> (*)(std::vector<BalanceSheetLine>);

// Does nothing, but gives the table of orders an entry for the usual order with the same signature
// as the others.
std::vector<BalanceSheetLine> asGiven(std::vector<BalanceSheetLine> lines) { return lines; }
// Puts CPTT below TSNH and BHTT below BHPT, two places where a plain walk in stored order would
// give other figures.
std::vector<BalanceSheetLine> reversed(std::vector<BalanceSheetLine> lines) {
    std::reverse(lines.begin(), lines.end());
    return lines;
}
// Every total below its detail lines (the ranges last, the grand totals first).
std::vector<BalanceSheetLine> totalsBelow(std::vector<BalanceSheetLine> lines) {
    // A stable partition keeps the lines of each group in their former order, so only the move
    // under test changes.
    std::stable_partition(lines.begin(), lines.end(), [](const BalanceSheetLine& l) {
        return l.ghichu == "TCTS" || l.ghichu == "TCNV";
    });
    // The offset of 2 steps over TCTS and TCNV, which the first partition put at the head; it
    // relies on the usual template having one line of each.
    std::stable_partition(lines.begin() + 2, lines.end(),
                          [](const BalanceSheetLine& l) { return l.tumaso.empty(); });
    return lines;
}
// The partners before the lines that write them, the sources before the assets.
std::vector<BalanceSheetLine> partnersFirst(std::vector<BalanceSheetLine> lines) {
    // TSNH is moved along with the partners, although it reads another line instead of being
    // written by one, so that it comes before the CPTT line it subtracts. Codes from 300 up are
    // the sources.
    std::stable_partition(lines.begin(), lines.end(), [](const BalanceSheetLine& l) {
        return l.ghichu == "NMTT" || l.ghichu == "TTNB" || l.ghichu == "TTTT" ||
               l.ghichu == "BHTT" || l.ghichu == "TSNH" || l.maso >= "300";
    });
    return lines;
}
// The seed is a template argument because Order is a plain function pointer and cannot carry a
// value. A fixed seed repeats the same order from run to run on one standard library; another
// library may shuffle differently, which does no harm since the figures must hold for any order.
template <unsigned Seed>
std::vector<BalanceSheetLine> shuffled(std::vector<BalanceSheetLine> lines) {
    std::mt19937 random(Seed);
    std::shuffle(lines.begin(), lines.end(), random);
    return lines;
}

// Each parameter is a readable name and the function that reorders the template.
class TemplateOrders : public ::testing::TestWithParam<std::pair<const char*, Order>> {};

// The whole map is compared, so a change in a detail line or subtotal fails even when the grand
// totals still agree.
TEST_P(TemplateOrders, LeaveEveryFigureUnchanged) {
    const Figures usual = compute(usualTemplate(), balancedTrialBalance(), customers());
    const Figures got =
        compute(GetParam().second(usualTemplate()), balancedTrialBalance(), customers());
    // The name of the order goes into the message, since the two maps alone would not tell which
    // one failed.
    EXPECT_EQ(got, usual) << GetParam().first;
    EXPECT_EQ(got.at("270"), got.at("440"));  // the two totals balance whatever the order
}

INSTANTIATE_TEST_SUITE_P(
    BalanceSheet, TemplateOrders,
    ::testing::Values(std::pair<const char*, Order>{"usual", asGiven},
                      std::pair<const char*, Order>{"reversed", reversed},
                      std::pair<const char*, Order>{"totals below", totalsBelow},
                      std::pair<const char*, Order>{"partners first", partnersFirst},
                      std::pair<const char*, Order>{"shuffled 1", shuffled<1>},
                      std::pair<const char*, Order>{"shuffled 7", shuffled<7>},
                      std::pair<const char*, Order>{"shuffled 2024", shuffled<2024>}),
    [](const ::testing::TestParamInfo<std::pair<const char*, Order>>& info) {
        // Names such as "totals below" contain blanks, which gtest does not allow in a test name,
        // so they become underscores.
        std::string name = info.param.first;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(TemplateOrder, ATotalBelowItsSubtotalsCountsEachDetailLineOnce) {
    // The top-down walk counts the detail lines twice here: the subtotals above the total
    // already hold their sums when the total is reached.
    std::vector<BalanceSheetLine> lines = {
        line("110", "", "", "", "111", "112"), line("111", "", "1111", "1111"),
        line("112", "", "1112", "1112"), line("100", "", "", "", "110", "158")};
    // 110 takes 1000 + 200 = 1200 first, then 100 adds that to the same two detail lines and
    // reaches 2400. The computation under test must give 1200, which means that it does not count
    // a subtotal together with its details.
    EXPECT_EQ(topDownWalk(lines, trialBalance(), {}).at("100").first, 2 * 1200);
    EXPECT_EQ(compute(lines, trialBalance()).at("100"),
              (std::pair<long long, long long>{1200, 1500}));
}

// The view records the upper bound and the messages and ignores the position, so the test fixes
// the number of steps and their texts.
TEST(TemplateOrder, TheProgressStepsOncePerLineWithItsCode) {
    struct View : ProgressView {
        long upper = 0;
        std::vector<std::string> messages;
        void setUpper(long u) override { upper = u; }
        void setPosition(long) override {}
        void setMessage(std::string_view m) override { messages.emplace_back(m); }
    };
    auto view = std::make_unique<View>();
    // The pointer must be taken before the move, which leaves view empty. Progress then owns the
    // object and lives to the end of the test, so seen stays valid for the checks.
    View* seen = view.get();
    Progress progress(std::move(view));
    std::vector<BalanceSheetLine> lines = {line("110", "", "", "", "111", "112"),
                                           line("111", "", "111", "111")};
    computeBalanceSheet(lines, trialBalance(), {}, progress);
    EXPECT_EQ(seen->upper, 2);
    // Stops the test before messages[1] is read if fewer than two messages came.
    ASSERT_EQ(seen->messages.size(), 2u);
    // The second message ends in 111, the code of the second line, so here the steps follow the
    // template's order. The text is compared in VNI.
    EXPECT_EQ(seen->messages[1],
              text::vni("Chöông trình ñang laäp baûng caân ñoái keá toaùn: ") + "111");
}

}  // namespace
}  // namespace quvel::statements
