/*
 * Runs invoiceTotals, vatOf and nextNumber over tables of cases and compares each result with a
 * figure written out by hand. The totals cases go through rowOf, which turns a short Line into the
 * field names and padded values of a table row. Expected amounts are whole numbers wrapped in
 * Decimal, so a result left with a fraction fails. Each failure message carries its case's text or
 * input, because all the cases of a test share one loop.
 */
#include "stock/invoice_totals.h"

#include <gtest/gtest.h>

namespace quvel::stock {
namespace {

using text::Decimal;

struct Line {
    const char* masp;
    const char* thanhtien;
    const char* ck;
};

// Names and values pair by position, so a field added to one list needs its value at the same
// place in the other. The cases expect a bare "A" back from "A   ", so the padding also checks the
// trimming.
table::RowValues rowOf(const Line& line) {
    // Stored bytes as the table holds them: right-aligned numbers, blank-padded texts.
    return {{"sophieu", "MANHOM", "masp", "tensp", "thanhtien", "ck"},
            {"00001", "01", std::string(line.masp) + "   ", std::string("Ten ") + line.masp,
             std::string("   ") + line.thanhtien, line.ck}};
}

TEST(InvoiceTotalsTest, TheHeaderFiguresFromTheLines) {
    struct Case {
        const char* what;
        std::vector<Line> lines;
        long long ts;
        long long gross, discount, thanhtien, thuegtgt, tongcong;
        const char* masp;  // "" for a blank item
    };
    // In the second case 1% of 150 is 1.5, which rounds to 2 on each line and gives 4; rounding
    // the sum of 3.0 instead would give 3 and a net of 297. The first case puts the largest line
    // second, so taking the first line's item would fail.
    const Case cases[] = {
        {"a discounted line and a plain one, VAT 10",
         {{"B", "500000", "0.0"}, {"A", "1000000", "5.0"}}, 10,
         1'500'000, 1'000'000 * 5 / 100, 1'500'000 - 50'000, 1'450'000 / 10,
         1'450'000 + 145'000, "A"},
        {"each line's discount rounded before it is added",
         {{"A", "150", "1.0"}, {"B", "150", "1.0"}}, 0,
         300, 2 + 2, 296, 0, 296, "A"},
        {"two equal largest lines: the first in the lines' order",
         {{"C", "70", " "}, {"D", "90", " "}, {"E", "90", " "}}, 5,
         250, 0, 250, 13 /* 12.5 away from zero */, 263, "D"},
        {"every line 0: a blank item",
         {{"A", "0", "5.0"}, {"B", "0", " "}}, 10, 0, 0, 0, 0, 0, ""},
        {"no line at all", {}, 10, 0, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        std::vector<table::RowValues> rows;
        for (const Line& line : c.lines) rows.push_back(rowOf(line));
        const InvoiceTotals t = invoiceTotals(rows, Decimal(c.ts));
        EXPECT_EQ(t.gross, Decimal(c.gross)) << c.what;
        EXPECT_EQ(t.thanhtien, Decimal(c.thanhtien)) << c.what;
        EXPECT_EQ(t.thuegtgt, Decimal(c.thuegtgt)) << c.what;
        EXPECT_EQ(t.tongcong, Decimal(c.tongcong)) << c.what;
        EXPECT_EQ(t.discount, Decimal(c.discount)) << c.what;
        EXPECT_EQ(t.masp, c.masp) << c.what;
        // The expected name is derived from the expected item, so a blank item must come with a
        // blank name.
        EXPECT_EQ(t.tensp, *c.masp ? std::string("Ten ") + c.masp : "") << c.what;
    }
}

TEST(InvoiceTotalsTest, TheVatIsRoundedToWholeUnits) {
    struct Case {
        long long thanhtien, ts, vat;
    };
    // Halves go away from zero on both sides: 1010 at 5% is 50.5 and gives 51, -1010 gives -51,
    // while 1005 gives 50.25 and so 50.
    const Case cases[] = {{1'450'000, 10, 145'000}, {1005, 5, 50}, {1010, 5, 51}, {999, 0, 0},
                          {-1010, 5, -51}};
    for (const Case& c : cases)
        EXPECT_EQ(vatOf(Decimal(c.thanhtien), Decimal(c.ts)), Decimal(c.vat)) << c.thanhtien;
}

TEST(InvoiceTotalsTest, TheNextNumberOnItsDigitsOrNothing) {
    struct Case {
        const char* current;
        int digits;
        const char* next;  // null: the digits cannot hold it
    };
    // Only the leading digits count, so "12AB" gives 13 and "AB" counts as 0. Width is judged on
    // the new number without its old zeros: "0001234" fits 5 digits as 01235, but "0099999"
    // becomes 100000 and does not.
    const Case cases[] = {
        {"00041", 5, "00042"},  {"0001234", 5, "01235"}, {"", 5, "00001"},
        {"     ", 5, "00001"},  {"000123", 5, "00124"},  {"000123", 6, "000124"},
        {"000123", 7, "0000124"}, {"99999", 5, nullptr}, {"99998", 5, "99999"},
        {"9999999", 7, nullptr}, {"0099999", 5, nullptr}, {"12AB", 5, "00013"},
        {"AB", 5, "00001"},     {" 41", 5, "00042"},     {"5", 0, nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> next = nextNumber(c.current, c.digits);
        if (c.next) {
            // Comparing optionals makes a missing result a plain failure instead of a read of an
            // empty optional.
            EXPECT_EQ(next, std::optional<std::string>(c.next)) << c.current << "/" << c.digits;
        } else {
            EXPECT_FALSE(next) << c.current << "/" << c.digits << " gave " << next.value_or("");
        }
    }
}

}  // namespace
}  // namespace quvel::stock
