// The general journal's rows: the four class layouts on the everyday vouchers of a month, the
// account names and customer marks, the blank row between vouchers only, the voucher order of a
// day, the date range and a walk of two months into the same rows.
#include "ledger/journal_rows.h"

#include <gtest/gtest.h>

namespace quvel::ledger {
namespace {

const Date kDay{2024, 3, 5};

// Builds a line of one fixed voucher, PC 0007 on kDay, so lines made here belong together until
// stamped() moves them. The amount goes to both the debit and the credit side.
JournalLine line(std::string tkno, std::string tkco, long long amount, std::string diengiai,
                 std::string makh = {}) {
    JournalLine l;
    l.loaict = "PC";
    l.soct = "0007";
    l.sapxep = "04";
    l.ngayct = kDay;
    l.tkno = std::move(tkno);
    l.tkco = std::move(tkco);
    l.stno = amount;
    l.stco = amount;
    l.diengiai = std::move(diengiai);
    l.makh = std::move(makh);
    return l;
}

// The order matters, because a name is taken from the first account that begins with the number
// asked for: 111 has to stand before 1111.
const std::vector<JournalAccount> kChart = {
    {"111", "Tien mat"},  {"1111", "Tien Viet Nam"}, {"131", "Phai thu khach hang"},
    {"1561", "Gia mua hang hoa"}, {"333", "Thue"},   {"511", "Doanh thu"},
    {"632", "Gia von hang ban"},  {"641", "Chi phi ban hang"}, {"642", "Chi phi quan ly"},
};

// With `particulars` the row also carries number, date and kind, as the first row of a voucher
// does; without it those fields stay blank.
JournalRow debit(std::string account, long long amount, std::string text, bool particulars) {
    JournalRow row;
    if (particulars) {
        row.soct = "0007";
        row.ngayct = kDay;
        row.loaict = "PC";
    }
    row.taikhoan = std::move(account);
    row.stno = amount;
    row.diengiai = std::move(text);
    return row;
}

// Credit rows never carry number, date or kind, so it takes no switch for them.
JournalRow credit(std::string account, long long amount, std::string text) {
    JournalRow row;
    row.taikhoan = std::move(account);
    row.stco = amount;
    row.diengiai = std::move(text);
    return row;
}

// One voucher and the rows it must give, in order; `name` says which layout is meant.
struct ClassCase {
    const char* name;
    std::vector<JournalLine> voucher;
    std::vector<JournalRow> rows;
};

TEST(JournalRows, EachVoucherClassHasItsLayout) {
    // The layout depends on how many different debit and credit accounts the voucher has. Equal
    // accounts are summed in the middle three: 100 + 250 = 350, 300 + 50 = 350 with 550 in all,
    // and 900 + 400 + 100 = 1400. With several on both sides nothing is summed, so four lines give
    // eight rows, and 131/333 comes before 131/511 though it was entered second. The mark K is too
    // short to show, so 111 carries KH09. Only the one-to-one case keeps the leading blanks of a
    // description.
    const std::vector<ClassCase> cases = {
        {"one line: debit with particulars and description, credit with the name",
         {line("642", "111", 500, "Mua van phong pham")},
         {debit("642", 500, "Mua van phong pham", true), credit("111", 500, "Tien mat")}},
        {"one debit one credit: sums, first description with its leading blanks, first mark",
         {line("111", "131", 100, "  Thu tien lan 1", "KH01"),
          line("111", "131", 250, "Thu tien lan 2", "KH02")},
         {debit("111", 350, "  Thu tien lan 1", true),
          credit("131", 350, "Phai thu khach hang (KH01)")}},
        {"several debits one credit: 641 with particulars, 642 without, 111 with the total",
         {line("642", "111", 300, " Chi quan ly "), line("641", "111", 200, "Chi ban hang"),
          line("642", "111", 50, "Chi quan ly 2")},
         {debit("641", 200, "Chi ban hang", true), debit("642", 350, "Chi quan ly", false),
          credit("111", 550, "Tien mat")}},
        {"one debit several credits: the total on 111 with its name, credit rows by account",
         {line("111", "511", 900, "Ban hang", "K"), line("111", "131", 400, " Thu no ", "KH09"),
          line("111", "511", 100, "Ban hang 2")},
         {debit("111", 1400, "Tien mat (KH09)", true), credit("131", 400, "Thu no"),
          credit("511", 1000, "Ban hang")}},
        {"several and several: two rows per line in debit order, equal pairs not summed",
         {line("131", "511", 1000, "Doanh thu", "KH01"), line("131", "333", 100, "Thue GTGT"),
          line("632", "1561", 700, "Gia von"), line("131", "511", 20, "Doanh thu 2", "X")},
         {debit("131", 100, "Thue GTGT", true), credit("333", 100, "Thue"),
          debit("131", 1000, "Doanh thu", true), credit("511", 1000, "Doanh thu (KH01)"),
          debit("131", 20, "Doanh thu 2", true), credit("511", 20, "Doanh thu"),
          debit("632", 700, "Gia von", true), credit("1561", 700, "Gia mua hang hoa")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(voucherJournalRows(c.voucher, kChart), c.rows);
    }
}

// A short number finds its first sub-account, blanks around the number are ignored, and a number
// with no match gives "" and not an error.
TEST(JournalRows, NamesComeFromTheFirstAccountBeginningWithTheNumber) {
    EXPECT_EQ(journalAccountName(kChart, "111"), "Tien mat");
    EXPECT_EQ(journalAccountName(kChart, "156"), "Gia mua hang hoa");  // its first sub-account
    EXPECT_EQ(journalAccountName(kChart, " 1111 "), "Tien Viet Nam");
    EXPECT_EQ(journalAccountName(kChart, "211"), "");
    // An account the chart lacks still carries its row, with an empty name before the mark.
    const auto rows = voucherJournalRows({line("211", "331", 5, "Mua TSCD", "NCC1")}, kChart);
    // The row count is checked with a stop, since the next line reads the second row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], credit("331", 5, " (NCC1)"));
}

// The length is taken after the outer blanks are cut, so " A " counts as one character and gives
// no mark. The mark brings its own leading blank, ready to follow a name.
TEST(JournalRows, ACustomerMarkNeedsTwoCharacters) {
    EXPECT_EQ(customerMark(""), "");
    EXPECT_EQ(customerMark("A"), "");
    EXPECT_EQ(customerMark(" A "), "");
    EXPECT_EQ(customerMark("AB"), " (AB)");
    EXPECT_EQ(customerMark(" KH01 "), " (KH01)");
}

// Moves a line to another voucher by replacing the four fields that place it; accounts, amounts
// and description stay.
JournalLine stamped(JournalLine l, Date date, std::string sapxep, std::string loaict,
                    std::string soct) {
    l.ngayct = date;
    l.sapxep = std::move(sapxep);
    l.loaict = std::move(loaict);
    l.soct = std::move(soct);
    return l;
}

// The lines are stored out of order and their descriptions a to e spell the order wanted. On d1
// the sort code decides first, 01, 02, 04, and then the number parts c from d; e comes last by its
// later date.
TEST(JournalRows, VouchersFollowDateSortCodeKindNumberWithOneBlankRowBetween) {
    const Date d1{2024, 3, 1}, d2{2024, 3, 2};
    const std::vector<JournalLine> lines = {
        stamped(line("642", "111", 1, "e"), d2, "02", "PC", "0002"),
        stamped(line("111", "511", 2, "c"), d1, "04", "PT", "0001"),
        stamped(line("131", "511", 3, "a"), d1, "01", "BT", "0001"),
        stamped(line("111", "131", 4, "d"), d1, "04", "PT", "0002"),
        stamped(line("641", "111", 5, "b"), d1, "02", "PC", "0001"),
        stamped(line("111", "511", 6, "c2"), d1, "04", "PT", "0001"),  // same voucher as "c"
    };
    // The result holds positions in `lines`, not copies. Positions 1 and 5 are the same voucher
    // and keep their stored order.
    EXPECT_EQ(journalLineOrder(lines, d1, d2), (std::vector<size_t>{2, 4, 1, 5, 3, 0}));

    Journal journal;
    appendJournal(journal, lines, d1, d2, kChart, BlankRows::BetweenVouchers);
    // 5 vouchers of 2 rows each and 4 blank rows; none before the first or after the last.
    ASSERT_EQ(journal.rows.size(), 14u);
    const JournalRow blank;
    // Each voucher takes two rows and one blank, so the blanks fall at 2, 5, 8 and 11. This works
    // only because every voucher here has the two-row layout.
    for (size_t i = 0; i < journal.rows.size(); ++i)
        EXPECT_EQ(journal.rows[i] == blank, i % 3 == 2) << i;
    EXPECT_EQ(journal.rows[0].diengiai, "a");
    EXPECT_EQ(journal.rows[6].stno, Decimal(8));  // "c" and "c2" summed
    // Row 13 is the credit row of voucher e, which shows the name of account 111 instead of the
    // line's description.
    EXPECT_EQ(journal.rows[13].diengiai, "Tien mat");
    // The flat list holds every line once, in voucher order, stored order within a voucher.
    std::vector<std::string> texts;
    for (const auto& l : journal.lines) texts.push_back(l.diengiai);
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c", "c2", "d", "e"}));

    // Without blank rows the same five vouchers give 5 times 2 = 10 rows.
    Journal plain;
    appendJournal(plain, lines, d1, d2, kChart, BlankRows::None);
    EXPECT_EQ(plain.rows.size(), 10u);
}

// A line without a date is never taken, not even when the range itself starts at a blank date.
TEST(JournalRows, TheRangeTakesBothEndsAndAnInvertedRangeTakesNothing) {
    const Date d1{2024, 3, 1}, d2{2024, 3, 2}, d3{2024, 3, 3};
    const std::vector<JournalLine> lines = {
        stamped(line("642", "111", 1, "x"), d1, "02", "PC", "0001"),
        stamped(line("642", "111", 1, "y"), d2, "02", "PC", "0002"),
        stamped(line("642", "111", 1, "z"), d3, "02", "PC", "0003"),
        stamped(line("642", "111", 1, "blank"), Date{}, "02", "PC", "0004"),
    };
    // From d2 to d3 both y and z are taken, so each end day belongs to the range.
    EXPECT_EQ(journalLineOrder(lines, d2, d3), (std::vector<size_t>{1, 2}));
    EXPECT_TRUE(journalLineOrder(lines, d3, d1).empty());
    // A blank start does not mean "from the beginning": nothing is taken, although x, y and z all
    // fall before or on d3.
    EXPECT_TRUE(journalLineOrder(lines, Date{}, d3).empty());
    // An inverted range leaves the journal untouched, both the rows and the flat list of lines.
    Journal journal;
    appendJournal(journal, lines, d3, d1, kChart, BlankRows::BetweenVouchers);
    EXPECT_TRUE(journal.rows.empty());
    EXPECT_TRUE(journal.lines.empty());
}

// appendJournal adds to what the journal already holds, so a walk over months calls it once for
// each month on the same journal.
TEST(JournalRows, AWalkOfTwoMonthsPutsOneBlankRowBetweenThem) {
    const Date march{2024, 3, 10}, april{2024, 4, 10};
    const std::vector<JournalLine> first = {stamped(line("642", "111", 1, "m"), march, "02",
                                                    "PC", "0001")};
    const std::vector<JournalLine> second = {stamped(line("642", "111", 2, "a"), april, "02",
                                                     "PC", "0001")};
    Journal journal;
    appendJournal(journal, first, march, march, kChart, BlankRows::BetweenVouchers);
    // A month with no lines must not add a blank row of its own, or two would stand together
    // before April's voucher.
    appendJournal(journal, {}, april, april, kChart, BlankRows::BetweenVouchers);
    appendJournal(journal, second, april, april, kChart, BlankRows::BetweenVouchers);
    // Two rows for March, one blank, two for April. The blank belongs to the call that adds the
    // later voucher, because only then is it known that something follows.
    ASSERT_EQ(journal.rows.size(), 5u);
    EXPECT_EQ(journal.rows[2], JournalRow{});
    EXPECT_EQ(journal.rows[3].diengiai, "a");
    EXPECT_EQ(journal.lines.size(), 2u);
}

}  // namespace
}  // namespace quvel::ledger
