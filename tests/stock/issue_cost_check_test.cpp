#include "stock/issue_cost_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <tuple>

namespace quvel::stock {
namespace {

using text::Decimal;
using Kind = StockMovement::Kind;
using FindingKind = IssueFinding::Kind;

Decimal d(const char* text) { return *Decimal::parse(text); }

// A line as a test writes it: its day of the month, note, line number, item, quantity, value and
// (issues only) stored unit cost.
struct Line {
    int day;
    const char* sophieu;
    int stt;
    const char* masp;
    const char* soluong;
    const char* thanhtien;
    const char* dongia = "0";
};

struct Opening {
    const char* masp;
    const char* slt;
    const char* thanhtien;
};

StockMovement movementOf(Kind kind, const Line& line, uint32_t recno) {
    StockMovement m;
    m.kind = kind;
    m.masp = line.masp;
    m.ngay = Date(2027, 3, line.day);
    m.sophieu = line.sophieu;
    m.stt = line.stt;
    m.recno = recno;
    m.soluong = d(line.soluong);
    m.thanhtien = d(line.thanhtien);
    return m;
}

// The month with the lines stored in the order given.
CheckedMonth monthOf(const std::vector<Opening>& openings, const std::vector<Line>& receipts,
                     const std::vector<Line>& issues) {
    CheckedMonth month;
    for (const Opening& o : openings)
        month.items[o.masp] = {std::string("Hang ") + o.masp, "kg", {d(o.slt), d(o.thanhtien)}};
    for (const Line& r : receipts)
        month.receipts.push_back(movementOf(Kind::Receipt, r, uint32_t(month.receipts.size() + 1)));
    for (const Line& i : issues)
        month.issues.push_back(
            {movementOf(Kind::Issue, i, uint32_t(month.issues.size() + 1)), d(i.dongia)});
    return month;
}

// The findings as "issue:kind" in their order.
std::vector<std::string> findingsOf(const IssueCostCheck& check) {
    std::vector<std::string> shown;
    for (const IssueFinding& f : check.findings) {
        const char* kind = f.kind == FindingKind::Shortage ? "shortage"
                           : f.kind == FindingKind::UnitCost ? "unit cost"
                                                             : "value";
        shown.push_back(std::to_string(f.issue) + ":" + kind);
    }
    return shown;
}

// The rewrites as "issue:dongia/thanhtien".
std::vector<std::string> rewritesOf(const std::vector<IssueRewrite>& rewrites) {
    std::vector<std::string> shown;
    for (const IssueRewrite& r : rewrites)
        shown.push_back(std::to_string(r.issue) + ":" + r.dongia.toFixed(2) + "/" +
                        r.thanhtien.toFixed(0));
    return shown;
}

TEST(IssueCostCheck, FindingsAndRewritesOfEachRule) {
    struct Case {
        const char* what;
        std::vector<Opening> openings;
        std::vector<Line> receipts, issues;
        std::vector<std::string> findings;
        std::vector<std::string> rewrites;
    };
    const Case cases[] = {
        {"a unit cost 0.40 away is kept, its value right against it",
         {{"A", "10", "1000"}}, {}, {{5, "0001", 1, "A", "3", "301", "100.40"}}, {}, {}},
        {"a unit cost 0.40 away is kept, its value tested against it",
         {{"A", "10", "1000"}}, {}, {{5, "0001", 1, "A", "3", "300", "100.40"}},
         {"0:value"}, {"0:100.40/301"}},
        {"exactly 0.50 away is kept", {{"A", "10", "1000"}}, {},
         {{5, "0001", 1, "A", "3", "302", "100.50"}}, {}, {}},
        {"0.51 away: the unit cost reported, the value tested against the stored cost",
         {{"A", "10", "1000"}}, {}, {{5, "0001", 1, "A", "3", "302", "100.51"}},
         {"0:unit cost"}, {"0:100.00/300"}},
        {"0.51 below: reported and rewritten", {{"A", "10", "1000"}}, {},
         {{5, "0001", 1, "A", "3", "299", "99.49"}}, {"0:unit cost", "0:value"}, {"0:100.00/300"}},
        {"a line emptying the stock one unit off the value left",
         {{"A", "3", "1000"}}, {}, {{5, "0001", 1, "A", "3", "999", "333.33"}},
         {"0:value"}, {"0:333.33/1000"}},
        {"a shortage alone: the quantities filled, no cost finding",
         {{"A", "2", "200"}}, {{5, "0007", 1, "A", "1", "100"}},
         {{6, "0001", 1, "A", "5", "500", "100"}}, {"0:shortage"}, {}},
        {"nothing held: the unit cost is not tested", {{"A", "0", "0"}}, {},
         {{5, "0001", 1, "A", "1", "55", "55"}}, {"0:shortage"}, {}},
        {"nothing held: the value against the stored cost", {{"A", "0", "0"}}, {},
         {{5, "0001", 1, "A", "1", "50", "55"}}, {"0:shortage", "0:value"}, {"0:55.00/55"}},
        {"an item the catalog lacks starts from nothing", {}, {{3, "0002", 1, "X", "4", "440"}},
         {{5, "0001", 1, "X", "2", "220", "110"}}, {}, {}},
        {"a receipt of the same day counts before the issue",
         {{"A", "10", "1000"}}, {{5, "0009", 1, "A", "10", "3000"}},
         {{5, "0001", 1, "A", "5", "500", "100"}}, {"0:unit cost"}, {"0:200.00/1000"}},
        {"a receipt of the next day does not count", {{"A", "10", "1000"}},
         {{6, "0009", 1, "A", "10", "3000"}}, {{5, "0001", 1, "A", "5", "500", "100"}}, {}, {}},
        // Note 0003 on the 5th comes before note 0002 on the 10th: the 10th sees the 5th's issue
        // and the receipt of the 7th.
        {"the date before the note number", {{"A", "10", "1000"}},
         {{7, "0009", 1, "A", "10", "3000"}},
         {{10, "0002", 1, "A", "5", "0", "0"}, {5, "0003", 1, "A", "5", "0", "0"}},
         {"1:unit cost", "0:unit cost"}, {"1:100.00/500", "0:233.33/1167"}},
        // Two notes of one date: the lower-numbered is costed without the higher one.
        {"two notes of one date", {{"A", "3", "1000"}}, {},
         {{5, "0002", 1, "A", "1", "0", "0"}, {5, "0001", 1, "A", "1", "0", "0"}},
         {"1:unit cost", "0:unit cost"}, {"1:333.33/333", "0:333.50/334"}},
        // Two lines of one item in one note: line 1 first, line 2 on line 1's new cost.
        {"two lines of one note", {{"A", "3", "1000"}}, {},
         {{5, "0001", 2, "A", "1", "0", "0"}, {5, "0001", 1, "A", "1", "0", "0"}},
         {"1:unit cost", "0:unit cost"}, {"1:333.33/333", "0:333.50/334"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckedMonth month = monthOf(c.openings, c.receipts, c.issues);
        const IssueCostCheck check = checkIssueCosts(month);
        EXPECT_EQ(findingsOf(check), c.findings);
        const bool costFinding = std::any_of(c.findings.begin(), c.findings.end(),
                                             [](const std::string& f) {
                                                 return f.find("shortage") == std::string::npos;
                                             });
        EXPECT_EQ(check.hasCostFinding(), costFinding);
        const std::vector<IssueRewrite> rewrites = rewriteIssueCosts(month);
        EXPECT_EQ(rewritesOf(rewrites), c.rewrites);

        // After the rewrite the check finds no cost finding.
        CheckedMonth rewritten = month;
        for (const IssueRewrite& r : rewrites) {
            rewritten.issues[r.issue].dongia = r.dongia;
            rewritten.issues[r.issue].movement.thanhtien = r.thanhtien;
        }
        EXPECT_FALSE(checkIssueCosts(rewritten).hasCostFinding());
    }
}

TEST(IssueCostCheck, AShortageCarriesTheQuantitiesUpToItsLine) {
    // Opening 2; receipts of 1 on the 5th and 4 on the 20th; issues of 1 on the 3rd and 5 on the
    // 6th: the 6th's line counts the opening, the 5th's receipt and both issues.
    const CheckedMonth month = monthOf(
        {{"A", "2", "200"}}, {{5, "0007", 1, "A", "1", "100"}, {20, "0008", 1, "A", "4", "400"}},
        {{6, "0002", 1, "A", "5", "500", "100"}, {3, "0001", 1, "A", "1", "100", "100"}});
    const IssueCostCheck check = checkIssueCosts(month);
    ASSERT_EQ(check.findings.size(), 1u);
    const IssueFinding& f = check.findings[0];
    EXPECT_EQ(f.kind, FindingKind::Shortage);
    EXPECT_EQ(f.issue, 0u);
    EXPECT_EQ(std::tie(f.sltdk, f.sln, f.slx, f.sltlk),
              std::make_tuple(Decimal(2), Decimal(1), Decimal(6), Decimal(-3)));
}

// The moving average worked out apart from the program, in whole numbers: quantities in
// hundredths, values in units, unit costs in cents, each rounded half away from zero.
long long roundedQuotient(long long numerator, long long denominator) {
    const bool negative = (numerator < 0) != (denominator < 0);
    const long long n = std::llabs(numerator), q = std::llabs(denominator);
    const long long r = (2 * n + q) / (2 * q);
    return negative ? -r : r;
}

struct RawLine {
    bool receipt;
    int day;
    std::string sophieu;
    int stt;
    std::string masp;
    long long quantity;  // hundredths
    long long value;     // units
    long long cost;      // cents, issues only: the stored (sale) price
};

// Each issue line's cost and value after the rewrite, by (note, line): the lines taken by date,
// receipts first, issues by note number and line number; a stored cost within 50 cents of the
// held value / quantity stays.
std::map<std::pair<std::string, int>, std::pair<long long, long long>> oracle(
    std::map<std::string, std::pair<long long, long long>> held, std::vector<RawLine> lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const RawLine& a, const RawLine& b) {
        return std::tuple(a.day, !a.receipt, a.sophieu, a.stt) <
               std::tuple(b.day, !b.receipt, b.sophieu, b.stt);
    });
    std::map<std::pair<std::string, int>, std::pair<long long, long long>> costs;
    for (const RawLine& line : lines) {
        auto& [quantity, value] = held[line.masp];
        if (line.receipt) {
            quantity += line.quantity;
            value += line.value;
            continue;
        }
        long long cost = line.cost;
        if (quantity != 0) {
            const long long expected = roundedQuotient(value * 10000, quantity);
            if (std::llabs(cost - expected) > 50) cost = expected;
        }
        const long long issued = quantity == line.quantity
                                     ? value
                                     : roundedQuotient(line.quantity * cost, 10000);
        costs[{line.sophieu, line.stt}] = {cost, issued};
        quantity -= line.quantity;
        value -= issued;
    }
    return costs;
}

Decimal hundredths(long long n) { return Decimal(n) / Decimal(100); }

// A month of `itemCount` items over 28 days: receipts, and issue notes of one to five lines,
// several a day, never taking more than is held; issue lines carry `price(item, rng)` in cents.
template <class Price>
void generate(std::mt19937& rng, int itemCount, int noteCount, Price price,
              std::map<std::string, std::pair<long long, long long>>& openings,
              std::vector<RawLine>& lines) {
    std::vector<std::string> items;
    for (int i = 0; i < itemCount; ++i) {
        items.push_back("M" + std::to_string(100 + i));
        const long long q = std::uniform_int_distribution<long long>(0, 5000)(rng);
        const long long unitCents = std::uniform_int_distribution<long long>(100, 500000)(rng);
        openings[items.back()] = {q, q == 0 ? 0 : roundedQuotient(q * unitCents, 10000)};
    }
    // Issues are generated day by day against the quantity left after every earlier day, which
    // the order by date guarantees; on one day the lines of one item never take more than the
    // quantity held at the start of that day plus that day's receipts.
    std::map<std::string, long long> left;
    for (const auto& [masp, opening] : openings) left[masp] = opening.first;
    int number = 0, receiptNumber = 0;
    for (int day = 1; day <= 28; ++day) {
        for (int r = 0; r < 3; ++r) {
            const std::string& masp = items[rng() % items.size()];
            const long long q = std::uniform_int_distribution<long long>(0, 3000)(rng);
            const long long v = std::uniform_int_distribution<long long>(0, 5000000)(rng);
            lines.push_back({true, day, "R" + std::to_string(++receiptNumber), 1, masp, q, v, 0});
            left[masp] += q;
        }
        for (int n = 0; n < noteCount / 28; ++n) {
            char sophieu[8];
            std::snprintf(sophieu, sizeof sophieu, "%04d", ++number);
            const int lineCount = 1 + int(rng() % 5);
            for (int stt = 1; stt <= lineCount; ++stt) {
                const std::string& masp = items[rng() % items.size()];
                long long& can = left[masp];
                long long q = can == 0 ? 0 : std::uniform_int_distribution<long long>(0, can)(rng);
                if (rng() % 10 == 0) q = can;  // some lines empty the item
                can -= q;
                lines.push_back({false, day, sophieu, stt, masp, q, 0, price(masp, rng)});
            }
        }
    }
}

CheckedMonth storedMonth(const std::map<std::string, std::pair<long long, long long>>& openings,
                         const std::vector<RawLine>& lines) {
    CheckedMonth month;
    for (const auto& [masp, o] : openings)
        month.items[masp] = {"Hang " + masp, "kg", {hundredths(o.first), Decimal(o.second)}};
    for (const RawLine& line : lines) {
        StockMovement m;
        m.kind = line.receipt ? Kind::Receipt : Kind::Issue;
        m.masp = line.masp;
        m.ngay = Date(2027, 3, line.day);
        m.sophieu = line.sophieu;
        m.stt = line.stt;
        m.soluong = hundredths(line.quantity);
        m.thanhtien = line.receipt ? Decimal(line.value)
                                   : (m.soluong * hundredths(line.cost)).rounded(0);
        if (line.receipt) {
            m.recno = uint32_t(month.receipts.size() + 1);
            month.receipts.push_back(m);
        } else {
            m.recno = uint32_t(month.issues.size() + 1);
            month.issues.push_back({m, hundredths(line.cost)});
        }
    }
    return month;
}

void expectOracleAfterRewrite(const std::map<std::string, std::pair<long long, long long>>& openings,
                              std::vector<RawLine> lines, std::mt19937& rng) {
    const auto expected = oracle(openings, lines);
    for (int order = 0; order < 2; ++order) {
        SCOPED_TRACE("stored order " + std::to_string(order));
        std::shuffle(lines.begin(), lines.end(), rng);
        CheckedMonth month = storedMonth(openings, lines);
        for (const IssueRewrite& r : rewriteIssueCosts(month)) {
            month.issues[r.issue].dongia = r.dongia;
            month.issues[r.issue].movement.thanhtien = r.thanhtien;
        }
        size_t wrong = 0;
        for (const IssueLine& line : month.issues) {
            const auto& [cost, value] =
                expected.at({line.movement.sophieu, int(line.movement.stt)});
            if (line.dongia != hundredths(cost) || line.movement.thanhtien != Decimal(value)) {
                if (++wrong <= 5)
                    ADD_FAILURE() << line.movement.sophieu << "/" << line.movement.stt << " "
                                  << line.movement.masp << ": " << line.dongia.toFixed(2) << " / "
                                  << line.movement.thanhtien.toFixed(0) << ", the oracle "
                                  << hundredths(cost).toFixed(2) << " / " << value;
            }
        }
        EXPECT_EQ(wrong, 0u);
        const IssueCostCheck again = checkIssueCosts(month);
        EXPECT_TRUE(again.findings.empty()) << again.findings.size() << " findings on a second run";
    }
}

TEST(IssueCostCheck, TheRewriteGivesTheMovingAverageWhateverTheStoredOrder) {
    std::mt19937 rng(20270301);
    std::map<std::string, std::pair<long long, long long>> openings;
    std::vector<RawLine> lines;
    generate(rng, 40, 28 * 12, [](const std::string&, std::mt19937&) { return 0LL; }, openings,
             lines);
    expectOracleAfterRewrite(openings, lines, rng);
}

TEST(IssueCostCheck, SalePricesAreRewrittenUnlessWithinHalfAUnitOfTheCost) {
    std::mt19937 rng(20270302);
    std::map<std::string, std::pair<long long, long long>> openings;
    std::vector<RawLine> lines;
    // Sale prices from 0 to 10,000.00; the item M100 averages under 0.5 (its opening 5,000 units
    // worth 1,500, no receipts of it) and sells at 0.40 or 0.95.
    generate(rng, 30, 28 * 10,
             [](const std::string& masp, std::mt19937& r) {
                 if (masp == "M100") return r() % 2 ? 40LL : 95LL;
                 return std::uniform_int_distribution<long long>(0, 1000000)(r);
             },
             openings, lines);
    openings["M100"] = {500000, 1500};
    std::erase_if(lines, [](const RawLine& l) { return l.receipt && l.masp == "M100"; });
    // The issues of M100 stay within its opening.
    long long left = 500000;
    for (RawLine& l : lines)
        if (!l.receipt && l.masp == "M100") l.quantity = std::min(l.quantity, left), left -= l.quantity;
    // Some prices within 0.5 of the cost they will meet: the oracle's cost, moved by up to 50 cents.
    const auto costs = oracle(openings, lines);
    int near = 0;
    for (RawLine& l : lines)
        if (!l.receipt && l.masp != "M100" && rng() % 4 == 0) {
            l.cost = costs.at({l.sophieu, l.stt}).first + static_cast<long long>(rng() % 101) - 50;
            ++near;
        }
    ASSERT_GT(near, 20);
    expectOracleAfterRewrite(openings, lines, rng);
}

}  // namespace
}  // namespace quvel::stock
