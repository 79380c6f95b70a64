/*
 * Checks the quantity and value an issue line finds in stock, and the cost worked out from them,
 * on real tables in a temporary folder. Month writes the catalog, receipt and issue rows and hands
 * them to MonthStock, which is then asked for the stock held before a given line. The first three
 * tests use sums that can be followed by hand; the last compares 400 generated lines with a
 * separate running average. The order they rest on is day, receipts before issues, note number,
 * line number, stored row.
 */
#include "stock/month_stock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "stock/issue_cost.h"
#include "support/temp_dir.h"

namespace quvel::stock {
namespace {

using text::Decimal;
using Kind = StockMovement::Kind;

Decimal d(const char* text) { return *Decimal::parse(text); }

// A line as the test writes it: its day of March 2027, note, line number, item, quantity, value.
struct Line {
    int day;
    const char* sophieu;
    int stt;
    const char* masp;
    const char* soluong;
    const char* thanhtien = "0";
};

// The month's catalog, receipt and issue tables in a temporary folder, open as a note program
// holds them.
class Month {
  public:
    Month() {
        m_catalog = make(data::materialCatalogLayout(), "NLDM032027.DBF");
        m_receipts = make(data::stockReceiptLineLayout(), "NLNK032027.DBF");
        m_issues = make(data::stockIssueLineLayout(), "NLXK032027.DBF");
    }
    void item(const char* masp, const char* slt, const char* thanhtien) {
        ledger::RowWrite row;
        row.text("masp", masp).number("slt", d(slt)).number("thanhtien", d(thanhtien));
        EXPECT_TRUE(row.appendTo(*m_catalog));
    }
    uint32_t add(Kind kind, const Line& line) {
        ledger::RowWrite row;
        row.text("sophieu", line.sophieu)
            .number("stt", line.stt)
            .date("ngay", Date(2027, 3, line.day))
            .text("masp", line.masp)
            .number("soluong", d(line.soluong))
            .number("thanhtien", d(line.thanhtien));
        table::Table& t = kind == Kind::Receipt ? *m_receipts : *m_issues;
        EXPECT_TRUE(row.appendTo(t));
        return t.recno();
    }
    // The stock goes on reading these tables, as the deletion test below shows, so the Month has
    // to outlive the stock taken from it.
    MonthStock index() {
        auto stock = MonthStock::index(*m_catalog, *m_receipts, *m_issues);
        EXPECT_TRUE(stock) << stock.status().message();
        return std::move(*stock);
    }
    table::Table& issues() { return *m_issues; }
    table::Table& receipts() { return *m_receipts; }

  private:
    std::unique_ptr<table::Table> make(const table::RecordLayout& layout, const char* name) {
        EXPECT_TRUE(table::Table::create(m_dir / name, layout));
        auto opened = table::Table::open(m_dir / name, &layout, table::OpenMode::ReadWrite);
        EXPECT_TRUE(opened);
        return std::move(*opened);
    }

    // Declared before the tables so that it is destroyed after them: the table objects are gone by
    // the time the folder's own destructor runs.
    testing::TempDir m_dir;
    std::unique_ptr<table::Table> m_catalog, m_receipts, m_issues;
};

// An issue line as its form stands: for a stored line, its row.
StockMovement issueLine(const Line& line, uint32_t recno) {
    StockMovement m;
    m.kind = Kind::Issue;
    m.masp = line.masp;
    m.ngay = Date(2027, 3, line.day);
    m.sophieu = line.sophieu;
    m.stt = line.stt;
    // The row number tells heldBefore which stored line is this one, to be left out, and settles
    // the order between lines with the same note and line number.
    m.recno = recno;
    m.soluong = d(line.soluong);
    return m;
}

TEST(MonthStock, EachIssueSeesExactlyTheLinesBeforeItInTheMonthsOrder) {
    Month month;
    month.item("A", "100", "10000");
    month.add(Kind::Receipt, {12, "0009", 1, "A", "10", "1000"});  // after every issue below
    month.add(Kind::Receipt, {5, "0009", 1, "A", "1", "500"});
    month.add(Kind::Issue, {10, "0002", 1, "A", "20", "2000"});  // 0002 on the 10th
    month.add(Kind::Issue, {5, "0003", 1, "A", "30", "3000"});   // 0003 on the 5th
    month.add(Kind::Issue, {5, "0004", 2, "A", "4", "400"});
    month.add(Kind::Issue, {5, "0004", 1, "A", "2", "200"});
    month.add(Kind::Issue, {5, "0004", 2, "A", "3", "300"});  // the same line number once more
    MonthStock stock = month.index();

    struct Case {
        const char* what;
        Line line;
        uint32_t recno;
        const char* quantity;
        const char* value;
    };
    // A row number for a line not stored yet: with it no stored line is left out as the line's
    // own, and it comes after stored lines of equal note and line number.
    const uint32_t kNew = stock.nextRecno(Kind::Issue);
    const Case cases[] = {
        {"the 10th counts the 5th's higher note", {10, "0002", 1, "A", "20"}, 1, "62", "6600"},
        {"the 5th's note does not count the 10th's lower one", {5, "0003", 1, "A", "30"}, 2, "101", "10500"},
        {"a later line of the note sees the earlier ones", {5, "0004", 2, "A", "4"}, 3, "69", "7300"},
        {"a line never sees its note's later lines", {5, "0004", 1, "A", "2"}, 4, "71", "7500"},
        {"the same line number: the one stored first", {5, "0004", 2, "A", "3"}, 5, "65", "6900"},
        {"a new line after the note's second lines", {5, "0004", 2, "A", "1"}, kNew, "62", "6600"},
        {"a new line of a new note on the 1st: the opening", {1, "0001", 1, "A", "1"}, kNew, "100", "10000"},
        {"a receipt on the same day counts, whatever its number", {12, "0001", 1, "A", "1"}, kNew, "52", "5600"},
        {"an item without lines: its opening", {5, "0004", 1, "B", "1"}, kNew, "0", "0"},
    };
    for (const Case& c : cases) {
        const StockHeld held = stock.heldBefore(issueLine(c.line, c.recno));
        EXPECT_EQ(held.quantity, d(c.quantity)) << c.what;
        EXPECT_EQ(held.value, d(c.value)) << c.what;
    }
}

TEST(MonthStock, AnEditedLineIsLeftOutOfItsOwnStockWithItsNewPlace) {
    Month month;
    month.item("A", "10", "1000");
    month.add(Kind::Issue, {6, "0001", 1, "A", "4", "400"});
    const uint32_t edited = month.add(Kind::Issue, {6, "0001", 2, "A", "5", "500"});
    MonthStock stock = month.index();
    // The form moved the line to the 1st: it no longer sees line 1, and its stored self is out.
    const StockHeld held = stock.heldBefore(issueLine({1, "0001", 2, "A", "9"}, edited));
    EXPECT_EQ(held.quantity, d("10"));
    EXPECT_EQ(held.value, d("1000"));
}

TEST(MonthStock, FollowsLinesSavedDeletedAndMovedToAnotherItem) {
    Month month;
    month.item("A", "10", "1000");
    month.item("B", "10", "2000");
    MonthStock stock = month.index();
    const Line probe{20, "0009", 1, "A", "1"};

    const uint32_t receipt = month.add(Kind::Receipt, {2, "0001", 1, "A", "10", "3000"});
    stock.lineSaved(Kind::Receipt, receipt, "A");
    EXPECT_EQ(stock.heldBefore(issueLine(probe, 100)), (StockHeld{d("20"), d("4000")}));

    // The receipt's item changed to B.
    ASSERT_TRUE(month.receipts().go(receipt));
    ASSERT_TRUE(month.receipts().replace("masp", "B"));
    // Just the new item is passed, so the stock itself has to take the line out of A, where it was
    // filed before; B then holds 10 + 10 and 2000 + 3000.
    stock.lineSaved(Kind::Receipt, receipt, "B");
    EXPECT_EQ(stock.heldBefore(issueLine(probe, 100)), (StockHeld{d("10"), d("1000")}));
    EXPECT_EQ(stock.heldBefore(issueLine({20, "0009", 1, "B", "1"}, 100)),
              (StockHeld{d("20"), d("5000")}));

    // A deleted line drops out, and the table keeps its current row through the reads.
    const uint32_t issue = month.add(Kind::Issue, {3, "0001", 1, "A", "4", "400"});
    stock.lineSaved(Kind::Issue, issue, "A");
    // No lineSaved follows the deletion: the stock has to notice the deleted row by itself. If the
    // line still counted, A would stand at 6 / 600.
    ASSERT_TRUE(month.issues().go(issue));
    ASSERT_TRUE(month.issues().deleteCurrent());
    ASSERT_TRUE(month.receipts().go(receipt));
    EXPECT_EQ(stock.heldBefore(issueLine(probe, 100)), (StockHeld{d("10"), d("1000")}));
    EXPECT_EQ(month.receipts().recno(), receipt);
}

// The moving average worked out apart: the month's lines sorted once by the test's own key and
// walked with a running quantity and value per item.
struct OracleLine {
    Kind kind;
    std::string masp;
    int day;
    std::string sophieu;
    int stt;
    size_t stored;  // position among the lines of its kind
    Decimal soluong, thanhtien, dongia;
};

// Pads to four digits so that text order is number order: 9 gives 0009, which sorts before 0010.
// The number may have at most four digits, or the count of zeros would wrap round.
std::string noteNumber(unsigned number) {
    const std::string digits = std::to_string(number);
    return std::string(4 - digits.size(), '0') + digits;
}

TEST(MonthStock, IssueCostsMatchARunningMovingAverageOverAGeneratedMonth) {
    // The fixed seed repeats the same draws on every run, and the braces below fix the order in
    // which a line's fields take them.
    std::mt19937 random(20270301);
    const std::vector<std::string> items{"A", "B", "C", "D"};
    std::vector<OracleLine> lines;
    for (int i = 0; i < 400; ++i) {
        const bool receipt = random() % 3 == 0;
        OracleLine line{receipt ? Kind::Receipt : Kind::Issue,
                        items[random() % items.size()],
                        int(1 + random() % 28),
                        noteNumber(1 + random() % 30),
                        int(1 + random() % 5),
                        0,
                        Decimal(long(1 + random() % 20)),
                        Decimal(long(random() % 5000)),
                        {}};
        lines.push_back(line);
    }
    // The oracle.
    std::map<std::string, std::pair<Decimal, Decimal>> running;
    for (const std::string& item : items) running[item] = {Decimal(50), Decimal(12345)};
    std::vector<size_t> order(lines.size());
    size_t receipts = 0, issues = 0;
    // The two kinds are numbered apart, as each has its own table. The vector itself is not
    // sorted, so an index means the same line in lines and recnos.
    for (size_t i = 0; i < lines.size(); ++i) {
        order[i] = i;
        lines[i].stored = lines[i].kind == Kind::Receipt ? receipts++ : issues++;
    }
    const auto key = [&](size_t i) {
        const OracleLine& l = lines[i];
        const bool isIssue = l.kind == Kind::Issue;
        return std::tuple(l.day, isIssue, isIssue ? l.sophieu : std::string(),
                          isIssue ? l.stt : 0, l.stored);
    };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
    for (size_t i : order) {
        OracleLine& l = lines[i];
        auto& [quantity, value] = running[l.masp];
        if (l.kind == Kind::Issue) {
            // Nothing held gives a cost of 0 instead of a division by zero. From the opening,
            // 12345 / 50 is 246.9 a unit, so an issue of 7 comes to 1728.3, rounded to 1728, and
            // leaves 43 / 10617.
            const Decimal cost = quantity.isZero() ? Decimal() : text::unitCostOf(value, quantity);
            l.dongia = cost;
            // An issue of exactly what is held takes the whole value, so no rounding remainder
            // stays behind on an empty item.
            l.thanhtien = quantity == l.soluong ? value : (l.soluong * cost).rounded(0);
            quantity -= l.soluong;
            value -= l.thanhtien;
        } else {
            quantity += l.soluong;
            value += l.thanhtien;
        }
    }

    // The program: every line stored with no cost yet, then each issue costed in the oracle's
    // order, as the line forms would, and its cost saved.
    Month month;
    for (const std::string& item : items) month.item(item.c_str(), "50", "12345");
    std::vector<uint32_t> recnos(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const OracleLine& l = lines[i];
        const std::string value = l.kind == Kind::Receipt ? l.thanhtien.toFixed(0) : "0";
        recnos[i] = month.add(l.kind, {l.day, l.sophieu.c_str(), l.stt, l.masp.c_str(),
                                       l.soluong.toFixed(2).c_str(), value.c_str()});
    }
    MonthStock stock = month.index();
    // The order matters: an issue costed too early would count uncosted issues before it at a
    // value of 0. The index was built before the first cost, so the values saved here have to
    // reach later heldBefore calls without lineSaved.
    for (size_t i : order) {
        const OracleLine& l = lines[i];
        if (l.kind != Kind::Issue) continue;
        ASSERT_TRUE(month.issues().go(recnos[i]));
        const StockMovement line = movementAt(month.issues(), Kind::Issue);
        const IssueCost cost = issueCostOf(stock.heldBefore(line), line.soluong, "");
        ASSERT_EQ(cost.dongia, l.dongia) << "issue line " << i;
        ASSERT_EQ(cost.thanhtien, l.thanhtien) << "issue line " << i;
        ASSERT_TRUE(month.issues().go(recnos[i]));
        ASSERT_TRUE(month.issues().replace("dongia", cost.dongia));
        ASSERT_TRUE(month.issues().replace("thanhtien", cost.thanhtien));
    }
    // Each item's closing: what a line after the month's last would see.
    for (const std::string& item : items) {
        const StockHeld closing = stock.heldBefore(
            issueLine({31, "9999", 9999, item.c_str(), "0"}, stock.nextRecno(Kind::Issue)));
        EXPECT_EQ(closing.quantity, running[item].first) << item;
        EXPECT_EQ(closing.value, running[item].second) << item;
    }
}

}  // namespace
}  // namespace quvel::stock
